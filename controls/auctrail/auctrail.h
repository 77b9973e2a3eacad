/*
 * Declares the control for the bidding history under IAuctrail. It keeps a BiddingHistoryModel
 * that holds the grid's state, and MakeWidget makes a BiddingHistoryWidget as its window. The
 * interface methods, and Invoke, which takes calls by the DISPIDs of IAuctrail, are its entry
 * points. Refresh shows the model again in the window after a change and passes an HRESULT through
 * unchanged.
 */
#pragma once

#include <memory>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/auctrail/bidding_history_model.h"
#include "controls/auctrail/bidding_history_widget.h"
#include "controls/common/event_control.h"

namespace auctrail {

// The bidding history control: the model of the auction grid and its window, whose hover and
// click it raises as _IAuctrailEvents.
class Auctrail : public controls::EventControl<IAuctrail, BiddingHistoryWidget> {
  public:
    Auctrail();

    HRESULT get_Dealer(int16_t* dealer) override;
    HRESULT put_Dealer(int16_t dealer) override;
    HRESULT AddBid(int16_t bid, int16_t level, int16_t Alert) override;
    HRESULT Undo() override;
    HRESULT get_HighlightNextBid(int32_t* highlight) override;
    HRESULT put_HighlightNextBid(int32_t highlight) override;
    HRESULT get_HoverText(int16_t BidNumber, std::string* text) override;
    HRESULT put_HoverText(int16_t BidNumber, const std::string& text) override;
    HRESULT SetColor(int16_t Red, int16_t Green, int16_t Blue) override;
    HRESULT get_UserName(int16_t Direction, std::string* name) override;
    HRESULT put_UserName(int16_t Direction, const std::string& name) override;
    HRESULT put_MyDirection(int16_t seat) override;
    HRESULT popup_HoverText(int16_t BidNumber, int16_t numSeconds) override;
    HRESULT SetSpades() override;
    HRESULT SetMoneyPlay(int32_t bMoneyPlay, int16_t nDirection) override;
    HRESULT SetHearts() override;
    HRESULT AddHeartsScore(int16_t Direction, int32_t nScore) override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    // Makes the window that EventControl hosts. The widget reports hover and click through its
    // Hovered and ExplanationRequested signals, each with the call number.
    BiddingHistoryWidget* MakeWidget() override;

  private:
    // Shows the model again; passes `hr` through.
    HRESULT Refresh(HRESULT hr = S_OK);

    // Held through a shared pointer, the form in which BiddingHistoryWidget's constructor takes
    // the model.
    std::shared_ptr<BiddingHistoryModel> model_;
};

}  // namespace auctrail
