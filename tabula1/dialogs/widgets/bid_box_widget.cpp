/*
 * Hosts the bidding box control inside a non-modal dialog window and routes its events to
 * BidBoxDialog. The constructor creates the control, embeds it over the client area, attaches it
 * to the dialog and registers a sink table that unpacks each event's arguments and calls the
 * matching BidBoxDialog handler. As BidBoxDialog::Window the widget shows itself over the table
 * window's anchor, hides, and shows OK-only messages.
 */
#include "tabula1/dialogs/widgets/bid_box_widget.h"

#include "platform/com/dispatch_args.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/message_boxes.h"

namespace dialogs {

namespace {

constexpr int kBidBox = 236;
constexpr int kAnchor = 414;
constexpr int kTemplateWidth = 108;
constexpr int kTemplateHeight = 170;

}  // namespace

BidBoxWidget::BidBoxWidget(QWidget* table_window)
    : DialogLook(0, table_window), table_window_(table_window), dialog_(*this) {
    setModal(false);
    SetTemplateSize(qtkit::DialogUnits::Size(kTemplateWidth, kTemplateHeight));
    // A failure in creating or querying the control returns early, leaving hosted_ false and
    // sinks_ null, so no events are registered and the destructor skips Unadvise.
    if (FAILED(host_.Create(CLSID_Callpad2))) {
        return;
    }
    com::ComPtr<ICallpad2> control;
    if (FAILED(host_.Query(IID_ICallpad2, &control))) {
        return;
    }
    host_.Embed(client(), client()->rect());
    dialog_.Attach(control);
    hosted_ = true;
    using namespace callpad_events;
    BidBoxDialog* dialog = &dialog_;
    sinks_ = std::make_unique<com::SinkTable>(std::vector<com::SinkEntry>{
        {kBidBox, kOnBidSelected,
         [dialog](const std::vector<com::Variant>& args) {
             // An event is forwarded only when every argument reads; otherwise it is dropped.
             int16_t bid = 0, level = 0, doubling = 0, alert = 0;
             if (SUCCEEDED(com::ReadArgs(args, &bid, &level, &doubling, &alert))) {
                 dialog->OnBidSelected(bid, level, doubling, alert);
             }
         }},
        {kBidBox, kUndo, [dialog](const std::vector<com::Variant>&) { dialog->OnUndo(); }},
        {kBidBox, kOnOkButNoBid,
         [dialog](const std::vector<com::Variant>&) { dialog->OnOkButNoBid(); }},
        {kBidBox, kOnBidExplanationSelected,
         [dialog](const std::vector<com::Variant>& args) {
             int16_t bid = 0, level = 0, doubling = 0, alert = 0;
             std::string explanation;
             if (SUCCEEDED(com::ReadArgs(args, &bid, &level, &doubling, &alert, &explanation))) {
                 dialog->OnBidExplanationSelected(bid, level, doubling, alert, explanation);
             }
         }},
    });
    com::ComPtr<IUnknown> unknown;
    host_.Query(IID_IUnknown, &unknown);
    sinks_->Advise(kBidBox, unknown.get(), DIID__ICallpad2Events);
}

// The sinks are unadvised before any member goes; sinks_, declared after dialog_, is also
// destroyed first, so no handler can reach a destroyed dialog.
BidBoxWidget::~BidBoxWidget() {
    if (sinks_ != nullptr) {
        sinks_->Unadvise(kBidBox);
    }
}

void BidBoxWidget::ShowPlaced(bool teacher) {
    ShowPlacedOver(table_window_, kAnchor, teacher);
}

void BidBoxWidget::HideWindow() {
    hide();
}

void BidBoxWidget::Message(const std::string& text) {
    qtkit::QtMessageBoxes().Show(this, text, "", qtkit::MessageBoxes::Buttons::Ok);
}

}  // namespace dialogs
