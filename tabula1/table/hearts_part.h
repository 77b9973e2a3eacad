#pragma once

#include <array>
#include <cstdint>

#include "tabula1/gui/gui_records.h"
#include "tabula1/table/hearts_passing.h"
#include "tabula1/table/listener_list.h"
#include "tabula1/table/table_context.h"

class Card;
class GameC;

namespace table {

class ChatPart;
class DealPart;
class HandsPart;
class MoneyPart;
class ResultsPart;

// Hearts: passing three cards at the start of a deal, the cards received marked in the hand,
// the Sum page, the board's score sheet and the end of the game at 100 points.
class HeartsPart {
  public:
    // What happens in the passing, told to each part above that reacts, in the order they were
    // added; a part overrides the events it reacts to.
    class Listener {
      public:
        // The passing of a deal is shown.
        virtual void OnPassingStarted() {}

      protected:
        ~Listener() = default;
    };

    HeartsPart(TableContext& table, ChatPart& chat, ResultsPart& results, HandsPart& hands,
               DealPart& deal, MoneyPart& money);
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    // A deal that starts with a pass: the table cleared, the hands laid out for choosing three
    // cards, the Pass button and the pass direction's arrow and line.
    void StartHeartsPassing();
    // A click on the bottom hand chooses the card in `slot`, or unchooses it.
    void OnPassingCardSelectBottom(int16_t slot);
    // The Pass button: exactly three chosen cards are sent and leave the hand.
    void OnPassCards();
    const table::PassSelection& pass_selection() const { return pass_selection_; }

    // The passes reported: the three cards the own seat received.
    void AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info);
    const std::array<int32_t, 3>& received_cards() const { return received_cards_; }
    // The own hand's slots of the three cards received (0 for one not held) for the next
    // StartGame, which marks them; the received cards are forgotten.
    std::array<int16_t, 3> TakeReceivedCardPositions();

    // The Sum page: the players' names and, outside tournament and money rooms, the running
    // totals.
    void ShowHeartsSum();
    // The hands of a new deal are laid out: the Sum page in place of the bidding history; a
    // seated player's received cards go up, one card at a time.
    void RaiseReceivedCards(GameC& game, bool seated);

    // The deal's pass direction as its picture, at a hearts game of the table's own.
    void ShowPassDirection(GameC& game);

    // Automatic play owes the deal's pass; the main work timer makes it.
    bool automatic_pass() const { return automatic_pass_; }
    void ForgetAutomaticPass() { automatic_pass_ = false; }
    // The main work timer's pass of automatic play: three cards of the own hand.
    void PassAutomatically();

    // The main work timer's end of a hearts deal: the totals in the history, the board's sheet,
    // then the end of the game.
    void ShowHeartsScoreSheet();
    // The same at the end of a deal of the table's own game; a tournament's or a money
    // table's shows none.
    void ShowScoreSheetAtDealEnd();
    // Ends the game when a running total reached 100: the final sheet runs. False then.
    bool CheckHeartsGameEnd();
    // Timers 130 and 140 end the board's and the final sheet.
    void OnHeartsSheetTimer();
    void OnHeartsFinalTimer();

    // The table is opened again: nothing is chosen, and the cards the last table passed to the
    // user are not marked in the next table's hand.
    void ResetSelection() {
        pass_selection_.Reset();
        received_cards_ = {};
    }

  private:
    TableContext& table_;
    ChatPart& chat_;
    ResultsPart& results_;
    HandsPart& hands_;
    DealPart& deal_;
    MoneyPart& money_;
    ListenerList<Listener> listeners_;
    table::PassSelection pass_selection_;
    std::array<int32_t, 3> received_cards_{};
    bool automatic_pass_ = false;
    int hearts_sheet_result_ = 0;
    int hearts_final_result_ = 0;
};

}  // namespace table
