#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "controls/auctrail/auctrail_interfaces.h"
#include "logging/seat_direction.h"
#include "platform/com/com_ptr.h"

// The bidding history as the table calls it. Each call throws com::ComError when the control
// refuses it, except SetHoverText, which drops the failure; without a control nothing happens.
class GuiAuctrailCtl {
  public:
    void Attach(com::ComPtr<IAuctrail> control) { control_ = std::move(control); }
    IAuctrail* control() const { return control_.get(); }

    // Dealer North and no names.
    void Clear();
    // The edition and money play; money play also lays out the columns.
    void SetSpades();
    void SetHearts();
    void SetMoneyPlay(bool money);
    void SetDealer(Direction dealer);
    void AddBid(int bid, int level, bool alert);
    // The text of call `number` (from 1); with seconds above 0 it also pops up that long.
    void SetHoverText(int number, const std::string& text, int seconds);
    std::string GetHoverText(int number);
    void HighlightNextBid();
    void SetUserName(Direction direction, const std::string& name);
    void SetHeartsScores(const std::array<int, 4>& scores);

  private:
    com::ComPtr<IAuctrail> control_;
};
