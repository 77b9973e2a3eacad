#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "logging/seat_direction.h"
#include "tabula1/table/listener_list.h"
#include "tabula1/table/table_context.h"

class GameC;

namespace table {

// Spades at the table: the bets at the seats, the running totals with the bags, the end of a
// game at 500, the show-cards choice and the bet turn, the dummy who plays for the declarer,
// and the board and final sheets.
class SpadesPart {
  public:
    // What happens at spades, told to each part above that reacts, in the order they were
    // added; a part overrides the events it reacts to.
    class Listener {
      public:
        // The user's bet is due and the own cards are seen.
        virtual void OnBetDue() {}

      protected:
        ~Listener() = default;
    };

    explicit SpadesPart(TableContext& table);
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    // The bets by screen position: a bet arrives by direction; -1 for none.
    void StoreSpadesBet(Direction direction, int bet);
    int BetAtPosition(int position) const;
    void ClearBets() { bets_ = {-1, -1, -1, -1}; }
    void ShowSpadesBets();
    void ShowSpadesTotals();
    // A side reached 500: the totals and bags start again and the final sheet is due.
    void CheckSpadesGameEnd();
    // A deal rebuilt: the bets made so far shown, with the totals of the table's own game; the
    // seated user who bet has seen his cards.
    void RestoreSpadesBets(GameC& game, bool seated);

    // A deal starts: the show-cards choice is forgotten unless it was made for the board on the
    // table, and no bet box waits for it.
    void StartDeal();
    // The table is cleared: a rebuilt deal no longer keeps the choice.
    void ForgetChoiceBoard() { spades_choice_board_ = -1; }
    // The show-cards choice, made by the dialog or by the own bet.
    void SetShowCards();
    void SetDoubleNil();
    // The own cards are shown without the choice (tournament and money rooms, automatic play).
    void MarkOwnCardsShown() { own_cards_shown_ = true; }
    bool own_cards_shown() const { return own_cards_shown_; }
    bool double_nil_chosen() const { return double_nil_chosen_; }
    bool bet_box_waiting() const { return bet_box_waiting_; }
    // The your-turn timer's bet turn: double nil bets at once, the bet box waits for the choice.
    void ShowBetTurn();

    // The sheets run from the main work timer; timers 90 and 100 end them.
    void RunSpadesBoardSheet();
    void RunSpadesFinalSheet();
    bool final_sheet_due() const { return spades_final_.has_value() && !spades_sheet_open_; }
    // A new table: the last one's final sheet is not shown on it.
    void ForgetFinalSheet() { spades_final_.reset(); }
    void OnSpadesSheetTimer();
    void OnSpadesFinalTimer();

  private:
    void RememberSpadesChoiceBoard();
    // The choice is made: the dialog goes, and a bet box that waited for it comes.
    void ChoiceMade();

    TableContext& table_;
    ListenerList<Listener> listeners_;
    std::array<int, 4> bets_{-1, -1, -1, -1};
    bool own_cards_shown_ = false;
    bool double_nil_chosen_ = false;
    // The board the show-cards choice was made for: a rebuilt deal of that board keeps it.
    int32_t spades_choice_board_ = -1;
    // The bet turn came before the show-cards choice: the choice brings the bet box.
    bool bet_box_waiting_ = false;
    // The final scores of a spades game that reached 500, until the final sheet shows them.
    std::optional<std::pair<int, int>> spades_final_;
    bool spades_sheet_open_ = false;
};

}  // namespace table
