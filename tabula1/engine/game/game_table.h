#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "logging/seat_direction.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/rules/spades_hearts_hands.h"

// What a game session uses of the table session that owns it: the user's seat and name, the
// table's channel, and the running spades and hearts lists and totals.
class GameTable {
  public:
    virtual ~GameTable() = default;

    // The user's seat, or the seat watched.
    virtual Direction& GetMyDirection() = 0;
    virtual engine::KibitzMode GetKibitzMode() const = 0;
    virtual const std::string& GetMyUserName() const = 0;
    // Sends a whole message on the table's channel; negative when it could not be sent.
    virtual engine::ResultCode Send(std::span<const uint8_t> message) = 0;

    // The running bag counts of each side; both -1 at tables scored without bags.
    virtual int16_t& GetSpadesBagsNS() = 0;
    virtual int16_t& GetSpadesBagsEW() = 0;
    virtual std::vector<SpadesHandRecord>& GetSpadesHands() = 0;
    virtual void SetSpadesTotalNS(int32_t total) = 0;
    virtual void SetSpadesTotalEW(int32_t total) = 0;
    virtual std::vector<HeartsHandRecord>& GetHeartsHands() = 0;
    virtual void SetHeartsTotals(int32_t north, int32_t east, int32_t south, int32_t west) = 0;
};
