/*
 * Makes the two spades bet windows. Each fills itself with a hosted control and passes the
 * control's events to its dialog model. If creating the control fails, the window stays empty,
 * hosted stays false and no sink table is made, which each destructor checks before unadvising.
 * The models call back through ShowPlaced, HideWindow and Message to place the window, hide it or
 * report to the user.
 */
#include "tabula1/dialogs/widgets/spades_bet_widgets.h"

#include "controls/revealpad/revealpad_interfaces.h"
#include "platform/com/dispatch_args.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/message_boxes.h"

namespace dialogs {

namespace {

constexpr int kBetBox = 457;
constexpr int kShowCards = 483;
constexpr int kBetAnchor = 466;
// Both templates, in dialog units; the hosted control fills the window.
constexpr int kBoxWidth = 134;
constexpr int kBoxHeight = 124;

void ShowMessage(QWidget* parent, const std::string& text) {
    // Shows a message box with only an Ok button over the bet window; the call's result isn't
    // read.
    qtkit::QtMessageBoxes().Show(parent, text, "", qtkit::MessageBoxes::Buttons::Ok);
}

}  // namespace

SpadeBoxWidget::SpadeBoxWidget(QWidget* table_window)
    : DialogLook(0, table_window), table_window_(table_window), dialog_(*this) {
    setObjectName(QStringLiteral("674"));
    setModal(false);
    SetTemplateSize(qtkit::DialogUnits::Size(kBoxWidth, kBoxHeight));
    // Any failure returns early. hosted_ stays false and sinks_ stays null, so the destructor does
    // nothing.
    if (FAILED(host_.Create(CLSID_SpadeBox2))) {
        return;
    }
    com::ComPtr<ISpadeBox2> control;
    if (FAILED(host_.Query(IID_ISpadeBox2, &control))) {
        return;
    }
    host_.Embed(client(), client()->rect());
    dialog_.Attach(control);
    hosted_ = true;
    // The handlers hold a pointer to the member dialog_. The destructor unadvises before any
    // member is destroyed, so no event reaches a destroyed model.
    SpadeBoxDialog* dialog = &dialog_;
    sinks_ = std::make_unique<com::SinkTable>(std::vector<com::SinkEntry>{
        {kBetBox, betpad_events::kOnBidSelected,
         [dialog](const std::vector<com::Variant>& args) {
             // The four event arguments are read as 16-bit values in order. If they can't be read,
             // the event is dropped.
             int16_t bid = 0, level = 0, doubling = 0, alert = 0;
             if (SUCCEEDED(com::ReadArgs(args, &bid, &level, &doubling, &alert))) {
                 dialog->OnBidSelected(bid, level, doubling, alert);
             }
         }},
        {kBetBox, betpad_events::kOnShowCards,
         [dialog](const std::vector<com::Variant>&) { dialog->OnShowCards(); }},
    });
    com::ComPtr<IUnknown> unknown;
    host_.Query(IID_IUnknown, &unknown);
    // Events from the hosted control, reached through the host's IUnknown, go to the kBetBox
    // entries above.
    sinks_->Advise(kBetBox, unknown.get(), DIID__ISpadeBox2Events);
}

SpadeBoxWidget::~SpadeBoxWidget() {
    if (sinks_ != nullptr) {
        sinks_->Unadvise(kBetBox);
    }
}

void SpadeBoxWidget::ShowPlaced(bool teacher) {
    ShowPlacedOver(table_window_, kBetAnchor, teacher);
}

void SpadeBoxWidget::HideWindow() {
    hide();
}

void SpadeBoxWidget::Message(const std::string& text) {
    ShowMessage(this, text);
}

ShowCardsBoxWidget::ShowCardsBoxWidget(QWidget* table_window)
    : DialogLook(0, table_window), table_window_(table_window), dialog_(*this) {
    setObjectName(QStringLiteral("687"));
    setModal(false);
    SetTemplateSize(qtkit::DialogUnits::Size(kBoxWidth, kBoxHeight));
    // Unlike the bet box, no interface is queried and the model is not attached to the control;
    // the model only receives its events.
    if (FAILED(host_.Create(CLSID_ShowCards2))) {
        return;
    }
    host_.Embed(client(), client()->rect());
    hosted_ = true;
    ShowCardsDialog* dialog = &dialog_;
    sinks_ = std::make_unique<com::SinkTable>(std::vector<com::SinkEntry>{
        {kShowCards, revealpad_events::kOnBidSelected,
         [dialog](const std::vector<com::Variant>&) { dialog->OnDoubleNilChosen(); }},
        {kShowCards, revealpad_events::kOnShowCards,
         [dialog](const std::vector<com::Variant>&) { dialog->OnShowCardsChosen(); }},
    });
    com::ComPtr<IUnknown> unknown;
    host_.Query(IID_IUnknown, &unknown);
    sinks_->Advise(kShowCards, unknown.get(), DIID__IShowCards2Events);
}

ShowCardsBoxWidget::~ShowCardsBoxWidget() {
    if (sinks_ != nullptr) {
        sinks_->Unadvise(kShowCards);
    }
}

void ShowCardsBoxWidget::ShowPlaced(bool) {
    // The teacher flag is ignored, and this box is always placed over anchor 466 as it would be
    // for a player.
    ShowPlacedOver(table_window_, kBetAnchor, false);
}

void ShowCardsBoxWidget::HideWindow() {
    hide();
}

void ShowCardsBoxWidget::Message(const std::string& text) {
    ShowMessage(this, text);
}

}  // namespace dialogs
