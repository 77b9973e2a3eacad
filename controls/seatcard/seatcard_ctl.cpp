/*
 * Implements the seat picture control around one SeatPicture, created with the control and shared
 * with each widget it makes. Bytes set by SetPicture, or dropped by PlayerLeft, reach the screen
 * through the next paint of that widget. Dispatch calls reach the same methods through a fixed
 * table keyed by dispid. Widget clicks come back through a queued-context connection and leave as
 * ClickPicture events.
 */
#include "controls/seatcard/seatcard_ctl.h"

#include "controls/seatcard/seat_picture.h"
#include "platform/com/dispatch_table.h"

namespace seatcard {

using com::Variant;

SeatcardCtl::SeatcardCtl()
    : EventControl(IID_ISeatcardCtl, DIID__ISeatcardCtlEvents),
      picture_(std::make_shared<SeatPicture>()) {}

HRESULT SeatcardCtl::SetPicture(std::string* picture) {
    if (picture == nullptr) {
        return E_POINTER;
    }
    picture_->SetBytes(*picture);
    Repaint();
    return S_OK;
}

HRESULT SeatcardCtl::PlayerLeft() {
    picture_->Clear();
    Repaint();
    return S_OK;
}

HRESULT SeatcardCtl::SetPictureByDispatch(std::string picture) {
    // Takes the text by value so the table can pass a dispatch argument, then hands SetPicture a
    // pointer to this local copy.
    return SetPicture(&picture);
}

HRESULT SeatcardCtl::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    static const com::DispatchTable<SeatcardCtl> table{
        {ISeatcardCtl::kDispidSetPicture, com::Method<&SeatcardCtl::SetPictureByDispatch>},
        {ISeatcardCtl::kDispidPlayerLeft, com::Method<&SeatcardCtl::PlayerLeft>},
    };
    return table.Invoke(*this, dispid, args, result);
}

SeatPictureWidget* SeatcardCtl::MakeWidget() {
    auto* widget = new SeatPictureWidget(picture_);
    // Repaint runs before Fire, so the control is repainted before the container hears of the
    // click.
    QObject::connect(widget, &SeatPictureWidget::Clicked, context(), [this](int x, int y) {
        Repaint();
        Fire(seatcard_events::kClickPicture, {Variant(int32_t{x}), Variant(int32_t{y})});
    });
    return widget;
}

}  // namespace seatcard
