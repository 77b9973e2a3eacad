#pragma once

#include "logging/seat_direction.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/table/listener_list.h"
#include "tabula1/table/table_context.h"

struct Contract;
class CScore;
class GameC;

namespace table {

class AuctionPart;
class ClaimsPart;
class HandsPart;
class ResultsPart;
class RoundPart;
class SpadesPart;

// The deal as a whole: the steps of its start that belong to no other topic (the board panel,
// the substitute declarer), the score that ends it, its end from the main work timer and the
// clearing of the table afterwards.
class DealPart {
  public:
    // What happens to the deal, told to each part above it that reacts, in the order they were
    // added; a part overrides the events it reacts to.
    class Listener {
      public:
        virtual void OnScoreShown() {}
        virtual void OnTableCleared() {}

      protected:
        ~Listener() = default;
    };

    DealPart(TableContext& table, ResultsPart& results, RoundPart& round, ClaimsPart& claims,
             SpadesPart& spades, HandsPart& hands, AuctionPart& auction);
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    // The deal start's steps, in the order the start takes them (`StartGame`).
    void ShowBoardPanel(GameC& game);
    // Who plays the declarer's hand for him: the seated user as the dummy, or the user's
    // partner as the dummy for the user.
    enum class SubstituteDummy { kNone, kUser, kPartner };
    SubstituteDummy SubstituteDummyOf(bool seated);

    // The end of the deal and the clearing of the table.
    void ShowScore(const Contract& contract, Direction declarer, int result, const CScore& score);
    // The deal was scored: ends it once, from the main work timer; false when it was not.
    bool EndDeal();
    bool deal_over() const { return deal_over_; }
    void ClearTable(bool leave_form, bool round_finished);
    // A new table: nothing of the last table's deal waits for the main work timer (the score to
    // finish, an automatic call, questions to explain), nor the board it announced.
    void ForgetDeal();
    void HideSitButtons();
    // The server skipped the hand because the table is not full: the table is cleared and a
    // watcher is offered the empty seats.
    void SkipHand();

  private:
    TableContext& table_;
    ResultsPart& results_;
    RoundPart& round_;
    ClaimsPart& claims_;
    SpadesPart& spades_;
    HandsPart& hands_;
    AuctionPart& auction_;
    ListenerList<Listener> listeners_;
    bool deal_over_ = false;
};

}  // namespace table
