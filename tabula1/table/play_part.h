#pragma once

#include <cstdint>
#include <optional>

#include "logging/seat_direction.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/listener_list.h"
#include "tabula1/table/table_context.h"

class Card;

namespace table {

class AuctionPart;
class ChatPart;
class ConventionPart;
class HandsPart;

// The play of the cards: the lead, the hand whose card is due, the cards on the felt, the dummy
// and the automatic card (played from the main work timer), and timer 50 that takes the trick
// shown off the felt.
class PlayPart : public DealPart::Listener, public ClaimsPart::Listener {
  public:
    // What happens in the play, told to each part above it that reacts, in the order they were
    // added; a part overrides the events it reacts to.
    class Listener {
      public:
        // The card of `player` is on the felt; `lead` when it leads a trick.
        virtual void OnCardPlayed(Direction /*player*/, bool /*lead*/) {}
        // The last trick is under way, or the play is over.
        virtual void OnLastTrick() {}
        // The user's own hand is down as the dummy.
        virtual void OnOwnDummyDown() {}
        // The dummy plays the declarer's hand for him.
        virtual void OnDummyInsteadDeclarer(Direction /*dummy*/) {}

      protected:
        ~Listener() = default;
    };

    PlayPart(TableContext& table, ChatPart& chat, ConventionPart& convention, ClaimsPart& claims,
             HandsPart& hands, AuctionPart& auction);
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    void SetLeader(Direction leader, Direction dummy);
    // The turn to play moves to `direction`; at the end of the play no turn shows.
    void SetCurrentDirection(Direction direction);
    // The hand of `direction` is due: enabled for the user when it is his to play.
    void HandleTurnToPlay(Direction direction);
    // The teacher's and the dummy-for-declarer's hands are enabled whatever the turn.
    void EnableTurnHand(Direction direction);
    void AddCard(Direction direction, const Card& card);
    // The hand at the screen position chose the card in `slot`; `hand` names it in the log.
    void OnCardSelect(int position, const char* hand, int16_t slot);
    void ShowDummy(Direction dummy);
    // The dummy plays for the declarer: the turn of the declarer's side that is due is run
    // again for him, and the parts above are told (Undo is enabled).
    void ShowDummyInsteadDeclarer(Direction dummy);
    // Chooses the card the rules play for the hand at the screen position; the main work timer
    // plays it while the game is the one it was chosen in.
    void ChooseAutomaticCard(int position);

    // Whether the last trick is under way (`DealState::last_trick`, written here only): set by
    // its first card, counted again after an undo, forgotten by every deal that starts.
    void RecountLastTrick();
    void ForgetLastTrick();
    // A new table: a card the server sends there is skipped only for a teacher's card played
    // there.
    void ForgetTable() { skip_echo_ = false; }

    // Asks the server to skip the deal (`kind` as the session sends it); no automatic card goes
    // out for that deal any more.
    void AskToSkipHand(int kind);

    int automatic_card() const { return automatic_card_; }
    void DropAutomaticCard() { automatic_card_ = -1; }
    // Plays the automatic card chosen, from the main work timer; false when none is due.
    bool PlayAutomaticCard();

    void OnTrickShownTimer();

  private:
    // What the deal tells.
    void OnScoreShown() override;
    // What claims tell.
    void OnClaimAccepted() override;
    // The dummy's own view: the declarer's hand across, the own faced, the sides by the options.
    void ShowDummyHands(Direction dummy);
    // A refused card goes down again: taken out and put back, the hand laid out anew.
    void LowerRefusedCard(int position, int16_t card);

    TableContext& table_;
    ChatPart& chat_;
    ConventionPart& convention_;
    ClaimsPart& claims_;
    HandsPart& hands_;
    AuctionPart& auction_;
    ListenerList<Listener> listeners_;
    int automatic_card_ = -1;
    std::optional<TableGuard> automatic_card_game_;
    // The hand and the turn the automatic card was chosen for: played only while still due.
    Direction automatic_card_seat_ = engine::kNoSeat;
    int automatic_card_turn_ = -1;
    // The game whose skip was asked for.
    std::optional<TableGuard> skip_asked_game_;
    // The teacher who watches every hand does not see his own card come back from the server.
    bool skip_echo_ = false;
};

}  // namespace table
