#pragma once

#include <memory>

#include "controls/common/event_control.h"
#include "controls/seatcard/seat_picture_widget.h"
#include "controls/seatcard/seatcard_interfaces.h"

namespace seatcard {

class SeatPicture;

// The player picture control: shows the picture of one seat and raises ClickPicture.
class SeatcardCtl : public controls::EventControl<ISeatcardCtl, SeatPictureWidget> {
  public:
    SeatcardCtl();

    HRESULT SetPicture(std::string* picture) override;
    HRESULT PlayerLeft() override;
    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    SeatPictureWidget* MakeWidget() override;

  private:
    HRESULT SetPictureByDispatch(std::string picture);

    std::shared_ptr<SeatPicture> picture_;
};

}  // namespace seatcard
