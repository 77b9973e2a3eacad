#pragma once

#include <cstdint>
#include <string>

#include "controls/betpad/betpad_interfaces.h"
#include "platform/com/com_ptr.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/engine/rules/bid_seq.h"

namespace dialogs {

inline constexpr int16_t kDoubleNil = 14;

// A bet as a call: bid code 4, the bet (0 nil, 1 to 13, 14 double nil) as the level.
BidSeq BetCall(int16_t bet, bool alert, int32_t board_id);

// The highest bet the partner's bet leaves: 13 - bet for a bet of 1 to 13; 13 when the partner
// has not bet, bet nil or double nil.
int16_t HighestBet(int partner_bet);

// How a bet went.
enum class Outcome { kNoGame, kIllegal, kMade };

// Makes the bet in the session's game after the legality check. A teacher watching every seat,
// or seated without a student in control, has the server's echo of the bet passed over once;
// that is armed only for a bet that is made, and `teacher_call` then set.
Outcome MakeBet(TableC* session, int16_t bet, bool alert, bool& teacher_call);

// What the two spades dialogs need of their windows.
class SpadesBoxWindow {
  public:
    virtual ~SpadesBoxWindow() = default;
    // Shown over the table's anchor, or at the bottom right of the screen for a teacher.
    virtual void ShowPlaced(bool teacher) = 0;
    virtual void HideWindow() = 0;
    // A message box with OK.
    virtual void Message(const std::string& text) = 0;
};

// The spades bet dialog without its window: makes the bets the hosted bet box reports and
// limits the box by the partner's bet.
class SpadeBoxDialog : public SpadesBetBox {
  public:
    explicit SpadeBoxDialog(SpadesBoxWindow& window) : window_(window) {}

    // The bet box hosted in the window; null until it exists.
    void Attach(com::ComPtr<ISpadeBox2> control) { control_ = std::move(control); }

    void Init(TableC* session) override;
    void OnShowCards() override;
    void OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) override;
    void Show(bool shown) override;

    bool teacher_call() const { return teacher_call_; }

  private:
    SpadesBoxWindow& window_;
    bool teacher_call_ = false;
    TableC* session_ = nullptr;
    com::ComPtr<ISpadeBox2> control_;
};

// The show-cards dialog without its window: "Double NIL" and "Show Cards" reveal the hand and
// tell the table the choice; the double-nil bet itself waits for the player's turn.
class ShowCardsDialog : public ShowCardsBox {
  public:
    explicit ShowCardsDialog(SpadesBoxWindow& window) : window_(window) {}

    void Init(TableC* session) override;
    void BidDoubleNil() override;
    void Show(bool shown) override;
    // The control's buttons: "Double NIL" and "Show Cards".
    void OnDoubleNilChosen();
    void OnShowCardsChosen();

    bool teacher_call() const { return teacher_call_; }

  private:
    SpadesBoxWindow& window_;
    bool teacher_call_ = false;
    TableC* session_ = nullptr;
};

}  // namespace dialogs
