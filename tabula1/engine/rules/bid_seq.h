#pragma once

#include <cstdint>
#include <string>

#include "tabula1/engine/rules/call_codes.h"

// One call of an auction: the call code, the level (1 to 7 for a contract bid, 0 otherwise; in
// spades the tricks bet, 0 nil and 14 double nil), the alert, the explanation and the board.
class BidSeq {
  public:
    BidSeq() = default;
    BidSeq(int32_t bid, int32_t level, bool alert, std::string explanation, int32_t board_id);

    void Set(int32_t bid, int32_t level, bool alert, std::string explanation, int32_t board_id);
    void SetExplanation(std::string explanation) { explanation_ = std::move(explanation); }

    int32_t GetBid() const { return bid_; }
    int32_t GetLevel() const { return level_; }
    bool IsAlerted() const { return alert_; }
    const std::string& GetExplanation() const { return explanation_; }
    int32_t GetBoardID() const { return board_id_; }

    bool IsPass() const { return bid_ == engine::kCallPass; }
    bool IsDoubling() const { return bid_ == engine::kCallDouble || bid_ == engine::kCallRedouble; }
    // A short text for log lines: "P", "X", "XX", "-" or the level and strain ("1C", "3NT").
    std::string ToString() const;

  private:
    int32_t bid_ = engine::kCallNone;
    int32_t level_ = 0;
    bool alert_ = false;
    std::string explanation_;
    int32_t board_id_ = -1;
};
