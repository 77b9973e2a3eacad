/*
 * Makes a table control's window: a TableWindow whose reports go to a CTable through a router that
 * first checks a shared flag. CTableWindow keeps the router in a base listed before TableWindow.
 * The router therefore exists while TableWindow's constructor reports the start, and still exists
 * when its destructor reports the end. When the window starts, the router builds the table's
 * dialogs and hands them to the table. It also answers the window's questions about background,
 * paint items and contract. Every call into the table is skipped once the flag is gone or false.
 */
#include "tabula1/window/make_table_window.h"
#include "tabula1/table/table_parts.h"

#include <QListWidget>
#include <QWidget>

#include "tabula1/conventioncard/card_dialog_place.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/replay/replay_widget.h"
#include "tabula1/dialogs/widgets/accept_undo_widget.h"
#include "tabula1/dialogs/widgets/bid_box_widget.h"
#include "tabula1/dialogs/widgets/bid_explanation_widget.h"
#include "tabula1/dialogs/widgets/claim_widgets.h"
#include "tabula1/dialogs/widgets/director_widgets.h"
#include "tabula1/dialogs/widgets/hearts_sheet_widgets.h"
#include "tabula1/dialogs/widgets/kibitzer_list_widget.h"
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"
#include "tabula1/dialogs/widgets/lobby_view_widget.h"
#include "tabula1/dialogs/widgets/message_widgets.h"
#include "tabula1/dialogs/widgets/money_dialog_widgets.h"
#include "tabula1/dialogs/widgets/options_widgets.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"
#include "tabula1/dialogs/widgets/rubber_sheet_widget.h"
#include "tabula1/dialogs/widgets/spades_bet_widgets.h"
#include "tabula1/dialogs/widgets/spades_sheet_widgets.h"
#include "tabula1/engine/session/user_data_folder.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/window_layout.h"

namespace window {

namespace {

// Routes the window's reports, and the card dialog's, to the table control, as long as the
// control lives.
class CTableEvents : public TableWindowEvents, public conventioncard::CardTable {
  public:
    // `alive` is held weakly: the router never keeps the flag alive, and it drops every report
    // once no owner remains or the flag reads false.
    CTableEvents(CTable& table, std::weak_ptr<bool> alive)
        : table_(table), alive_(std::move(alive)) {}

    // Runs from TableWindow's constructor after all controls and hosted controls exist, so Find
    // works for the kibitzer page and the rubber sheet.
    void OnInitTable(table::TableView& view) override {
        if (!Alive()) {
            return;
        }
        // The dialogs are children of the window and end with it.
        auto* window = dynamic_cast<QWidget*>(&view);
        dialogs::TableDialogs dialogs;
        if (window != nullptr) {
            // Widgets made with new are kept as raw pointers because their parent is the window;
            // runners live in this router's unique_ptr members.
            bid_box_ = new dialogs::BidBoxWidget(window);
            wait_ = new dialogs::WaitWindowWidget(window);
            notice_ = new dialogs::NoticeWindowWidget(window);
            explanation_ = std::make_unique<dialogs::BidExplanationRunner>(window);
            dialogs.bid_box = &bid_box_->dialog();
            dialogs.wait = wait_;
            dialogs.notice = notice_;
            dialogs.explanation = explanation_.get();
            replay_ = std::make_unique<dialogs::ReplayDialogRunner>(window);
            dialogs.replay = replay_.get();
            card_dialog_ = std::make_unique<conventioncard::CardDialogPlace>(
                window, *this, conventioncard::ModuleFolder(), engine::user_files::DataFolder());
            dialogs.convention_card = card_dialog_.get();
            claims_ = std::make_unique<dialogs::ClaimDialogRunner>(window);
            dialogs.claims = claims_.get();
            undo_question_ = std::make_unique<dialogs::UndoQuestionRunner>(window);
            dialogs.undo_question = undo_question_.get();
            lobby_view_ = std::make_unique<dialogs::LobbyViewRunner>(window);
            dialogs.lobby_view = lobby_view_.get();
            // Captures lobby_view_'s raw pointer, which stays valid as long as this router holds
            // lobby_view_, so the details runner can call the lobby view's open().
            details_ = std::make_unique<dialogs::PlayerDetailsRunner>(
                window, [lobby_view = lobby_view_.get()] { return lobby_view->open(); });
            dialogs.player_details = details_.get();
            spade_box_ = new dialogs::SpadeBoxWidget(window);
            show_cards_ = new dialogs::ShowCardsBoxWidget(window);
            spades_sheets_ = std::make_unique<dialogs::SpadesSheetsRunner>(window);
            dialogs.spades_bet_box = &spade_box_->dialog();
            dialogs.show_cards = &show_cards_->dialog();
            dialogs.spades_sheets = spades_sheets_.get();
            legend_teacher_ = std::make_unique<dialogs::LegendTeacherRunner>(window);
            dialogs.legend = legend_teacher_.get();
            // One runner serves both the legend and the teacher board; likewise the money runner
            // below fills two entries.
            dialogs.teacher_board = legend_teacher_.get();
            director_ = std::make_unique<dialogs::DirectorDialogRunner>(window);
            dialogs.director = director_.get();
            hearts_sheets_ = std::make_unique<dialogs::HeartsSheetRunner>(window);
            dialogs.hearts_sheets = hearts_sheets_.get();
            options_ = std::make_unique<dialogs::OptionsDialogRunner>(window);
            dialogs.options = options_.get();
            money_dialogs_ = std::make_unique<dialogs::MoneyDialogRunner>(window);
            dialogs.leave_countdown = money_dialogs_.get();
            dialogs.money_spades_sheet = money_dialogs_.get();
            // The kibitzer list and rubber sheet need TableWindow's Find, so they are skipped for
            // any other view. The rubber sheet is made only when its page exists, as a Qt child of
            // that page.
            if (auto* table_window = dynamic_cast<window::TableWindow*>(window)) {
                dialogs::KibitzerListPage::Build(
                    table_window->Find(window::kKibitzersPage),
                    qobject_cast<QListWidget*>(table_window->Find(table::kKibitzerList)));
                if (QWidget* page = table_window->Find(table::kRubberScoreSheet)) {
                    dialogs.rubber_score_sheet = &(new dialogs::RubberSheetWidget(page))->sheet();
                }
            }
        }
        // Called even when the view is not a QWidget; the table then gets a dialog set with no
        // entries filled.
        table_.OnInitTable(view, dialogs);
    }
    void OnDestroy() override {
        if (Alive()) {
            table_.OnDestroy();
        }
    }
    void OnCommand(int id, int notification) override {
        if (Alive()) {
            table_.OnCommand(id, notification);
        }
    }
    void OnNotify(int id, int code) override {
        if (Alive()) {
            table_.OnNotify(id, code);
        }
    }
    void OnTimer(int id) override {
        if (Alive()) {
            table_.OnTimer(id);
        }
    }
    void OnFocusRequest() override {
        if (Alive()) {
            table_.OnFocusRequest();
        }
    }

    void DistributeCC(const std::string& card_text) override {
        if (Alive()) {
            table_.DistributeCC(card_text);
        }
    }
    void SetFocusChat() override {
        if (Alive()) {
            table_.SetFocusChat();
        }
    }

    // With the table gone this answers with the bridge background. Spades is checked before
    // hearts.
    int Background() const {
        if (!Alive()) {
            return window::kBridgeBackground;
        }
        if (table_.core().Edition().spades()) {
            return window::kSpadesBackground;
        }
        if (table_.core().Edition().hearts()) {
            return window::kHeartsBackground;
        }
        return window::kBridgeBackground;
    }
    // Returns null once the table is gone, so callers of the paint-items and contract options must
    // accept null.
    OnPaintItems* PaintItems() { return Alive() ? &table_.core().paint_items() : nullptr; }
    const table::ContractPicture* Contract() const {
        return Alive() ? table_.core().parts().hands.contract_picture() : nullptr;
    }

  private:
    // Both must hold: some owner still keeps the flag, and it reads true.
    bool Alive() const {
        const std::shared_ptr<bool> alive = alive_.lock();
        return alive && *alive;
    }

    CTable& table_;
    std::weak_ptr<bool> alive_;
    dialogs::BidBoxWidget* bid_box_ = nullptr;
    dialogs::WaitWindowWidget* wait_ = nullptr;
    dialogs::NoticeWindowWidget* notice_ = nullptr;
    std::unique_ptr<dialogs::BidExplanationRunner> explanation_;
    std::unique_ptr<dialogs::ReplayDialogRunner> replay_;
    std::unique_ptr<conventioncard::CardDialogPlace> card_dialog_;
    std::unique_ptr<dialogs::ClaimDialogRunner> claims_;
    std::unique_ptr<dialogs::UndoQuestionRunner> undo_question_;
    std::unique_ptr<dialogs::LobbyViewRunner> lobby_view_;
    std::unique_ptr<dialogs::PlayerDetailsRunner> details_;
    dialogs::SpadeBoxWidget* spade_box_ = nullptr;
    dialogs::ShowCardsBoxWidget* show_cards_ = nullptr;
    std::unique_ptr<dialogs::SpadesSheetsRunner> spades_sheets_;
    std::unique_ptr<dialogs::LegendTeacherRunner> legend_teacher_;
    std::unique_ptr<dialogs::DirectorDialogRunner> director_;
    std::unique_ptr<dialogs::HeartsSheetRunner> hearts_sheets_;
    std::unique_ptr<dialogs::OptionsDialogRunner> options_;
    std::unique_ptr<dialogs::MoneyDialogRunner> money_dialogs_;
};

// Holds the router before the window is built and after the window has reported its end.
struct RouterHolder {
    // Set before TableWindow is built; it is destroyed only after TableWindow's destructor has
    // run.
    std::unique_ptr<CTableEvents> router;
};

// The table window with the router it reports to.
class CTableWindow : private RouterHolder, public window::TableWindow {
  public:
    // Bases are built in the order listed, so `router` exists before TableWindow's constructor
    // calls OnInitTable. They are destroyed in reverse, so it survives OnDestroy in TableWindow's
    // destructor.
    explicit CTableWindow(std::unique_ptr<CTableEvents> events)
        : RouterHolder{std::move(events)}, window::TableWindow(*router, OptionsFor(*router)) {}

  private:
    // The lambdas capture `events` by reference; this is valid because the router outlives the
    // TableWindow that calls them.
    static Options OptionsFor(CTableEvents& events) {
        Options options;
        options.background = [&events] { return events.Background(); };
        options.paint_items = [&events] { return events.PaintItems(); };
        options.contract = [&events] { return events.Contract(); };
        // The table's fonts are copied into the options, so the window keeps its own list.
        options.text_fonts.assign(table::OpeningPart::kShowTableFonts.begin(),
                                  table::OpeningPart::kShowTableFonts.end());
        return options;
    }
};

}  // namespace

// The window has no parent, and the caller owns it; the router goes with the window.
QWidget* MakeTableWindow(CTable& table, std::weak_ptr<bool> alive) {
    return new CTableWindow(std::make_unique<CTableEvents>(table, std::move(alive)));
}

}  // namespace window
