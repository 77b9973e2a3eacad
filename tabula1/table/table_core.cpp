/*
 * Holds one table's sessions and services and switches it between a detached view and a real
 * window. The constructor builds everything against a view that draws nothing. AttachWindow and
 * DetachWindow swap the view, bump the window generation and rebuild the paint items. A session
 * that ends inside its own notice is parked in ending_sessions_ and freed by a posted task, and
 * retired GUIs are freed only once no session or chat still points at them.
 */
#include "tabula1/table/table_core.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/qtkit/window_thread_hand_over.h"
#include "sundrykit/registry_key.h"
#include "tabula1/engine/session/tournament_table_c.h"
#include "tabula1/engine/session/user_data_folder.h"
#include "tabula1/table/hosted_control.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"

namespace table {

// The view of a control whose window does not exist yet: shows nothing, answers no box.
class TableCore::DetachedView : public TableView {
  public:
    void Show(int, bool) override {}
    void Enable(int, bool) override {}
    void SetText(int, const std::string&) override {}
    void SetPicture(int, int) override {}
    void SetCardPicture(int, int) override {}
    void Focus(int) override {}
    void SetToolTip(int, const std::string&) override {}
    void AddItem(int, const std::string&) override {}
    void RemoveItem(int, const std::string&) override {}
    bool HasItem(int, const std::string&) override { return false; }
    int ItemCount(int) override { return 0; }
    std::string ItemText(int, int) override { return ""; }
    void SelectItem(int, const std::string&) override {}
    std::string SelectedItem(int) override { return ""; }
    void ClearItems(int) override {}
    void AddChatRow(int, const std::string&, const std::string&, int, bool) override {}
    int RowsBelowView(int) override { return 0; }
    void ScrollToLastRow(int) override {}
    std::string GetText(int) override { return ""; }
    void MarkPrivateTarget(bool) override {}
    void SetTabText(int, int, const std::string&) override {}
    void SetTabPadding(int, int, int) override {}
    void SetProgressRange(int, int, int) override {}
    void SetProgressStep(int, int) override {}
    void SetProgressPosition(int, int) override {}
    void StepProgress(int) override {}
    void SetTimer(int, int) override {}
    void KillTimer(int) override {}
    // Every box answers kCancel, so a caller that asks a question without a window takes the
    // cancel path.
    int MessageBox(const std::string&, const std::string&, Buttons) override { return kCancel; }
    int PopupMenu(int, const MenuItems&, const std::vector<int>&) override { return 0; }
    void SetWaitCursor(bool) override {}
    bool HasFocus(int) override { return false; }
    void Invalidate(int, int, int, int) override {}
    // Out-parameters are zeroed so callers read defined origins and sizes.
    void ControlOrigin(int, int& x, int& y) override { x = y = 0; }
    void PictureSize(int, int& width, int& height) override { width = height = 0; }
    void TextExtent(const std::string&, int, int, int& width, int& height) override {
        width = height = 0;
    }
    IUnknown* Control(int) override { return nullptr; }
};

// The detached view is made before view_ points at it, and the paint items and kibitzers bind to
// it, so no member starts without a view; member order makes this hold.
TableCore::TableCore(Host& host, TableServices services, std::weak_ptr<bool> alive)
    : host_(host),
      services_(std::move(services)),
      alive_(std::move(alive)),
      detached_view_(std::make_unique<DetachedView>()),
      view_(detached_view_.get()),
      paint_items_(std::make_unique<OnPaintItems>(*view_)),
      kibitzers_(*view_),
      chat_channel_([this]() -> TableChannel* {
          // The chat sends through the session only while it is open and not terminated; otherwise
          // it gets null.
          return session_ != nullptr && !session_->IsTerminated() ? session_->GetComm() : nullptr;
      }) {
    log_.SetClassName("Tabula");
    if (services_.hand_over == nullptr) {
        // An injected hand-over or sound player is used as given; only when none is injected does
        // the core make and own one.
        own_hand_over_ = std::make_unique<qtkit::WindowThreadHandOver>();
    }
    hand_over_ = services_.hand_over != nullptr ? services_.hand_over : own_hand_over_.get();
    if (services_.sounds == nullptr) {
        own_sounds_ = sundrykit::MakeSoundPlayer();
    }
    sounds_ = services_.sounds != nullptr ? services_.sounds : own_sounds_.get();
    // The parts come last because they take the whole core.
    parts_ = std::make_unique<TableParts>(*this);
}

TableCore::~TableCore() {
    // The sessions end as a left table's do; neither reports to its window while it ends.
    chat_.reset();
    if (session_ != nullptr) {
        session_->Terminate();
        session_.reset();
    }
    ending_sessions_.clear();
}

TableGeneration TableCore::Generation() const {
    return GenerationOf(window_generation_, session_.get());
}

void TableCore::AttachWindow(TableView& view, dialogs::TableDialogs dialogs) {
    // The bump changes Generation(), telling this window apart from any earlier one.
    ++window_generation_;
    view_ = &view;
    dialogs_ = dialogs;
    // The paint items are rebuilt on the new view; the old ones drew on the previous view.
    paint_items_ = std::make_unique<OnPaintItems>(*view_);
    kibitzers_.Bind(*view_);
    seat_map_.Reset();
    seat_names_ = {};
    parts_->teaching.PutExposeAll(false);
    parts_->chat.ResetTargets();
    view_->ClearItems(kSideTab);
    // The side tab's pages are cleared and refilled, so a second attach does not double them.
    for (const char* page : {"Bids", "Last Trick", "Kibitzers", "Results"}) {
        view_->AddItem(kSideTab, page);
    }
    board_ = ControlAs<IBoardX>(*view_, kBoard, IID_IBoardX);
    history_ = ControlAs<IAuctrail>(*view_, kBiddingHistory, IID_IAuctrail);
    auctrail_.Attach(history_);
    view_->Show(kBoard, false);
    for (const int sit : kSit) {
        view_->Show(sit, false);
    }
}

void TableCore::ApplySettings() {
    settings_.Read();
    parts_->options.ApplyCardSize();
    InstallSoundScheme((engine::user_files::DataFolder() / "sounds").string());
}

void TableCore::EndWindowSessions() {
    log_.Add(DebugStep, "Tabula - OnDestroy %s", user_name_.c_str());
    if (session_ != nullptr) {
        // The leave request goes out once: seated players leave the table, others leave kibitzing,
        // and the flag stops a second request.
        if (!parts_->leaving.ending().leave_requested()) {
            parts_->video.VideoStopped();
            session_->BlockRx();
            if (session_->GetMyPlayer() != nullptr) {
                log_.Add(DebugStep, "Tabula - OnDestroy: Exiting table and room");
                if (session_->GetMyPlayer()->GetKibitzMode() != engine::KibitzSeated) {
                    session_->LeaveKibitzingReq(false, -1, true);
                } else {
                    session_->LeaveTableReq(true);
                }
                parts_->leaving.ending().SetLeaveRequested();
            }
        }
    }
    // The chat ends with the session it sends through; it sends nothing as it ends.
    chat_.reset();
    chat_gui_ = nullptr;
    EndSession();
    view_->KillTimer(kMainWorkTimer);
    parts_->round.StopGameClock();
    // GUIs are freed only when no ending session remains, as those may still refer to theirs.
    if (ending_sessions_.empty()) {
        gui_.reset();
        retired_guis_.clear();
    }
}

void TableCore::DetachWindow() {
    seats_.Unbind();
    board_ = nullptr;
    history_ = nullptr;
    auctrail_.Attach(nullptr);
    // Back on the detached view, with a new generation, no dialogs and paint items that draw
    // nothing.
    view_ = detached_view_.get();
    ++window_generation_;
    // The window's dialogs go with it.
    dialogs_ = {};
    paint_items_ = std::make_unique<OnPaintItems>(*view_);
    kibitzers_.Bind(*view_);
}

const std::string& TableCore::Caption() const {
    return EditionCaption(edition_.game());
}

void TableCore::PlaySoundEvent(const std::string& event) {
    if (!settings_.sounds) {
        return;
    }
    // The registry key is opened on the first sound and kept.
    if (!sound_key_) {
        sound_key_ = std::make_unique<RegistryKey>("client");
    }
    const std::string file = sound_key_->GetSoundFile(event);
    if (!file.empty()) {
        sounds_->Play(file);
    }
}

void TableCore::Fire(DISPID dispid, const std::vector<com::Variant>& args) {
    host_.FireEvent(dispid, args);
}

void TableCore::OpenInBrowser(const std::string& address) {
    // An injected page opener wins; otherwise the registry key opens the browser.
    // PageProcessOpener and OpenFile choose the same way.
    if (services_.open_page) {
        services_.open_page(address);
    } else {
        RegistryKey("client").OpenInBrowser(address);
    }
}

ContentPage::Opener TableCore::PageProcessOpener() {
    if (services_.open_page) {
        return services_.open_page;
    }
    return [](const std::string& page) { return RegistryKey("client").OpenInBrowserProcess(page); };
}

void TableCore::OpenFile(const std::string& path) {
    if (services_.open_file) {
        services_.open_file(path);
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
}

void TableCore::EmbedControl(IControlWidget& control, int left, int top, int width, int height) {
    host_.EmbedControl(control, left, top, width, height);
}

void TableCore::OpenChat() {
    // The earlier chat ends before the new one is made, and chat_gui_ records the GUI it uses so
    // FreeRetiredGuis keeps it.
    chat_.reset();
    chat_ = std::make_unique<ChatC>(user_name_, gui_.get(), log_, &chat_channel_);
    chat_gui_ = gui_.get();
    chat_->Init(room_name_, session_->GetTableName());
    chat_->SetPlayer(session_->SharedMyPlayer());
    FreeRetiredGuis();
}

void TableCore::DropChat() {
    chat_.reset();
    chat_gui_ = nullptr;
}

void TableCore::OpenSession(const std::string& table_name) {
    // Only one session is open at a time: an open one is ended first.
    if (session_ != nullptr) {
        log_.Add(DebugNotice, "Tabula - a table session is open: it is ended first");
        EndSession();
    }
    if (edition_.tournament()) {
        session_ = std::make_unique<TournamentTableC>(log_);
    } else {
        session_ = std::make_unique<TableC>(log_);
    }
    session_->SetEndedHandler([this](TableC* ended) { OnSessionEnded(ended); });
    // The edition flags are set before prepare_session sees the session and before Init.
    session_->SetSpades(edition_.spades());
    session_->SetRubber(edition_.rubber());
    session_->SetMoneyPlay(edition_.money());
    session_->SetHearts(edition_.hearts());
    if (services_.prepare_session) {
        services_.prepare_session(*session_);
    }
    session_->Init(gui_.get(), user_name_, table_name, server_address_, room_name_);
}

void TableCore::EndSession() {
    if (session_ == nullptr) {
        return;
    }
    parts_->convention.HideConventionCardDlg();
    results_.ForgetSession(session_.get());
    session_->Terminate();
    session_.reset();
    FreeRetiredGuis();
}

void TableCore::ForgetSession(const char* line) {
    if (session_ == nullptr) {
        return;
    }
    log_.Add(DebugNotice, "%s %s", line, user_name_.c_str());
    results_.ForgetSession(session_.get());
    session_->BlockRx();
    // Asked before Terminate: a session inside its own notice still has its code running on the
    // stack, so it must not be freed yet.
    const bool inside_its_notice = session_->IsReceiving();
    if (!session_->IsTerminated()) {
        session_->Terminate();
    }
    if (inside_its_notice) {
        // Its ended handler frees it once the notice is done.
        ending_sessions_.push_back(std::move(session_));
    } else {
        session_.reset();
    }
    FreeRetiredGuis();
}

void TableCore::OnSessionEnded(TableC* ended) {
    results_.ForgetSession(ended);
    parts_->convention.HideConventionCardDlg();
    // Only the current session is moved into ending_sessions_; it stays alive there until the
    // posted task runs.
    if (session_.get() == ended) {
        ending_sessions_.push_back(std::move(session_));
    }
    // Freeing waits for a posted task that runs after the end notice has returned. The task
    // matches by generation, which is read now while the session is alive.
    hand_over_->Post([this, guard = Guard(), generation = ended->GetGeneration()] {
        // The table may have gone before the task runs.
        if (!guard.Alive()) {
            return;
        }
        std::erase_if(ending_sessions_, [generation](const auto& session) {
            return session->GetGeneration() == generation;
        });
        FreeRetiredGuis();
    });
}

void TableCore::FreeRetiredGuis() {
    // A retired GUI stays while the open session, the chat or any ending session still points to
    // it; all others are freed.
    std::erase_if(retired_guis_, [this](const std::unique_ptr<BaseTableGui>& gui) {
        const BaseTableGui* old = gui.get();
        if (session_ != nullptr && session_->GetGui() == old) {
            return false;
        }
        if (chat_gui_ == old) {
            return false;
        }
        for (const auto& ending : ending_sessions_) {
            if (ending->GetGui() == old) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace table
