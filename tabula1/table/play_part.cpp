/*
 * Drives the card play on the table: who leads, whose hand is enabled at each turn, the cards
 * shown on the felt, the dummy's layout, and the card chosen for the user in automatic play or on
 * the last trick. SetLeader, SetCurrentDirection, AddCard and ShowDummy are the entry points as
 * play goes on; HandleTurnToPlay and EnableTurnHand enable hands and the claim button.
 * ChooseAutomaticCard stores a card with its game, seat and turn and starts kMainWorkTimer. Table
 * guards detect when a box run in between ended the table or the game. deal_state().last_trick is
 * shared with other parts and kept by AddCard, RecountLastTrick and ForgetLastTrick.
 */
#include "tabula1/table/play_part.h"

#include <array>
#include <string>
#include <utility>

#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "platform/qtkit/hand_over.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The play on the table: the lead, the turn to play, the cards on the felt and the dummy.

namespace table {

namespace {

// How long a completed trick stays on the felt under kTrickShownTimer; the next card kills that
// timer.
constexpr int kTrickShownMilliseconds = 4000;

// The last trick has its first card on the table.
bool LastTrickUnderWay(const Playing& play) {
    // A finished play has no current trick; otherwise the trick numbered kTricks - 1 with at least
    // one card counts as under way.
    const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    return play.GetTrickNumber() == Playing::kTricks - 1 && trick != nullptr &&
           trick->GetCardCount() >= 1;
}

}  // namespace

PlayPart::PlayPart(TableContext& table, ChatPart& chat, ConventionPart& convention,
                   ClaimsPart& claims, HandsPart& hands, AuctionPart& auction)
    : table_(table),
      chat_(chat),
      convention_(convention),
      claims_(claims),
      hands_(hands),
      auction_(auction) {}

void PlayPart::SetLeader(Direction leader, Direction dummy) {
    table_.Log().Add(DebugNotice, "Tabula - SetLeader %s Dummy:%s", DirectionName(leader),
                     DirectionName(dummy));
    hands_.MoveTurnIndicator(leader);
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    const bool seated = table_.GrantedKibitzMode() == engine::KibitzSeated;
    const Direction me = session->GetMyDirection();
    // Only a seated leader hears the sound; the hand is enabled and prompted when no teacher
    // controls the table, or when the user is in teacher mode.
    if (seated && leader == me) {
        table_.PlaySoundEvent("qlPlayCard");
        if (!table_.TeacherControl() || table_.teacher_state().teacher_mode) {
            if (IHand* own = table_.HandOf(me)) {
                own->Enable(1);
            }
            chat_.OnChat("", "", table::kChatSystemLine, "Please lead");
        }
    }
    EnableTurnHand(leader);
    auction_.ShowCallBox(false);
    // Automatic play chooses the lead card at once for the seated leader.
    if ((table_.RoomFlags() & kAutomaticPlay) != 0 && seated && leader == me) {
        ChooseAutomaticCard(table_.seat_map().PositionOf(leader));
    }
    // The contract display and the dummy playing for the declarer apply to bridge only.
    if (!table_.Edition().bridge()) {
        return;
    }
    Contract contract;
    // The contract is shown at the declarer only when one exists and has text.
    if (game->GetBidCollection().GetContract(contract) && !ContractText(contract).empty()) {
        hands_.ShowContractAtDeclarer(contract, dummy);
    }
    const Direction declarer = engine::PartnerOf(dummy);
    Player* declaring = session->GetPlayer(declarer);
    if (seated && me == dummy && declaring != nullptr && declaring->IsRobot()) {
        // The user's partner is a robot: the user plays the robot's cards as declarer.
        session->SetDummyInsteadDeclarerFlag(true);
        session->SetDummyInsteadDeclarer(1);
        ShowDummyInsteadDeclarer(dummy);
        table_.PostBox("You have now become the declarer. Please play the hand.", "Quillory");
    }
}

void PlayPart::SetCurrentDirection(Direction direction) {
    table_.Log().Add(DebugNotice, "Tabula - SetCurrentDirection %s", DirectionName(direction));
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    // Once play is finished the indicators are hidden and no hand is enabled.
    if (game->GetPlaying().IsFinished()) {
        hands_.HideTurnIndicators();
        return;
    }
    hands_.MoveTurnIndicator(direction);
    HandleTurnToPlay(direction);
}

void PlayPart::HandleTurnToPlay(Direction direction) {
    EnableTurnHand(direction);
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    // Before the auction is complete there is no card play to prepare.
    if (game == nullptr || !game->GetBidCollection().IsComplete()) {
        return;
    }
    const bool seated = table_.GrantedKibitzMode() == engine::KibitzSeated;
    const Direction me = session->GetMyDirection();
    const Direction dummy = table_.Dummy();
    const Direction declarer = engine::PartnerOf(dummy);
    const bool for_declarer = session->GetDummyInsteadDeclarerFlag();
    const bool bridge = table_.Edition().bridge();
    // Enables a hand to play from and may choose its card; the sound plays even when the hand
    // stays disabled.
    const auto prepare = [&](Direction hand_direction) {
        const int position = table_.seat_map().PositionOf(hand_direction);
        IHand* hand = table_.HandOf(hand_direction);
        if (hand == nullptr) {
            return;
        }
        table_.PlaySoundEvent("qlPlayCard");
        // On the last trick the hand stays disabled, its one card being chosen below; a
        // teacher-controlled table or a replaced declarer also disables it unless the user is in
        // teacher mode.
        if (!table_.deal_state().last_trick &&
            ((!table_.TeacherControl() && !session->GetDeclarerReplacedFlag()) ||
             table_.teacher_state().teacher_mode)) {
            hand->Enable(1);
            claims_.EnableClaimButton(true);
        }
        // The single card left of the last trick is played for the player, as every card is in
        // automatic play: chosen once.
        if (table_.deal_state().last_trick || (table_.RoomFlags() & kAutomaticPlay) != 0) {
            ChooseAutomaticCard(position);
        }
    };
    // Example: seated at South as dummy with for_declarer set and North to play, own_turn is true;
    // in bridge the dummy's own turn is never own_turn and is prepared below instead.
    bool own_turn =
        seated && (direction == me || (for_declarer && me == dummy && direction == declarer));
    if (bridge && direction == dummy) {
        own_turn = false;
    }
    if (own_turn) {
        prepare(direction);
    }
    // The dummy's cards are prepared for the declarer, or for the dummy who plays for him.
    if (bridge && direction == dummy && seated &&
        (me == declarer || (me == dummy && for_declarer))) {
        prepare(dummy);
    }
    // In a director room the claim button is enabled on every turn.
    if ((table_.RoomFlags() & kDirectorRoom) != 0) {
        claims_.EnableClaimButton(true);
    }
}

void PlayPart::EnableTurnHand(Direction direction) {
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    IHand* hand = table_.HandOf(direction);
    if (game == nullptr || hand == nullptr) {
        return;
    }
    // Only two cases enable here: teacher mode, watching all or seated, without teacher control;
    // and the dummy playing for the declarer, for the dummy's and declarer's hands. Otherwise the
    // hand is left as it was.
    if (table_.teacher_state().teacher_mode &&
        (mode == engine::KibitzAll || mode == engine::KibitzSeated) && !table_.TeacherControl()) {
        hand->Enable(1);
        claims_.EnableClaimButton(true);
        return;
    }
    const Direction dummy = table_.Dummy();
    if (session->GetDummyInsteadDeclarerFlag() && session->GetMyDirection() == dummy &&
        (direction == dummy || direction == engine::PartnerOf(dummy))) {
        hand->Enable(1);
        claims_.EnableClaimButton(true);
    }
}

void PlayPart::AskToSkipHand(int kind) {
    // Any pending automatic card is dropped and the game of the request recorded, so
    // ChooseAutomaticCard chooses nothing more in that game.
    automatic_card_ = -1;
    skip_asked_game_.emplace(table_.Guard());
    table_.Session()->SkipHandReq(kind);
}

void PlayPart::ChooseAutomaticCard(int position) {
    if (position < 0 || (skip_asked_game_ && skip_asked_game_->SameGame())) {
        return;
    }
    IHand* hand = table_.seats()[position].hand.get();
    GameC* game = table_.Game();
    if (hand == nullptr || game == nullptr) {
        return;
    }
    // A slot whose read fails counts as empty (-1).
    std::array<int16_t, 13> held{};
    for (int16_t slot = 0; slot < 13; ++slot) {
        int16_t card = -1;
        if (FAILED(hand->GetCard(slot, &card))) {
            card = -1;
        }
        held[static_cast<size_t>(slot)] = card;
    }
    const TrickState trick{game->GetLeadSuit(), table_.Edition().game(), game->IsSuitBroken(),
                           game->IsFirstTrick()};
    // The card is kept with the game guard, its seat and the number of cards played when it was
    // chosen; the timer is set to 500 ms.
    automatic_card_ = AutomaticCard(held, trick);
    automatic_card_game_.emplace(table_.Guard());
    automatic_card_seat_ = table_.seat_map().DirectionAt(position);
    automatic_card_turn_ = CardsPlayed(game->GetPlaying());
    table_.View().SetTimer(kMainWorkTimer, 500);
}

void PlayPart::AddCard(Direction direction, const Card& card) {
    Logging& log = table_.Log();
    TableView& view = table_.View();
    SeatRecords& seats = table_.seats();
    log.Add(DebugNotice, "Tabula - AddCard %s Card:%d", DirectionName(direction), card.GetValue());
    // A completed trick still on show is cleared by the next card rather than by its timer.
    view.KillTimer(kTrickShownTimer);
    GameC* game = table_.Game();
    const int position = table_.seat_map().PositionOf(direction);
    if (game == nullptr || position < 0) {
        return;
    }
    const Playing& play = game->GetPlaying();
    const Trick* trick = play.GetTrick(play.GetTrickNumber());
    // in_trick 1 marks a lead; 0 while play goes on marks a trick just completed, which then stays
    // shown for kTrickShownMilliseconds.
    const int in_trick = trick != nullptr && !play.IsFinished() ? trick->GetCardCount() : 0;
    if (in_trick == 1) {
        // A new trick is led: the cards of the one before go at once.
        for (int other = 0; other < 4; ++other) {
            if (other != position) {
                view.Show(seats[other].played_card, false);
            }
        }
    }
    view.SetCardPicture(seats[position].played_card, card.GetValue());
    view.Show(seats[position].played_card, true);
    if (!play.IsFinished() && in_trick == 0) {
        view.SetTimer(kTrickShownTimer, kTrickShownMilliseconds);
        claims_.OnTrickEnded();
    }
    claims_.EnableClaimButton(false);
    // Listeners learn the seat and whether the card led a trick.
    listeners_.Tell([direction, lead = in_trick == 1](Listener& listener) {
        listener.OnCardPlayed(direction, lead);
    });
    hands_.RemoveCard(direction, card);
    // last_trick is only set here, never cleared.
    if (LastTrickUnderWay(play)) {
        table_.deal_state().last_trick = true;
    }
    if (table_.deal_state().last_trick || play.IsFinished()) {
        listeners_.Tell([](Listener& listener) { listener.OnLastTrick(); });
    }
    convention_.FocusChatUnlessCardShown();
    log.Add(DebugNotice, "Tabula - AddCard end %s Card:%d", DirectionName(direction),
            card.GetValue());
}

void PlayPart::OnCardSelect(int position, const char* hand, int16_t slot) {
    IHand* control = table_.seats()[position].hand.get();
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    if (control == nullptr || game == nullptr) {
        return;
    }
    int16_t chosen = -1;
    // An empty slot plays nothing.
    if (FAILED(control->GetCard(slot, &chosen)) || chosen < 0) {
        return;
    }
    const Card card(engine::CardValueOfControlCard(chosen));
    Player* me = session->GetMyPlayer();
    // A teacher in teacher mode who watches all sets skip_echo_ for good and the game skips the
    // next card; otherwise the game gets the current skip_echo_.
    if (table_.teacher_state().teacher_mode && me != nullptr &&
        me->GetKibitzMode() == engine::KibitzAll) {
        skip_echo_ = true;
        game->SetSkipNextCard(true);
    } else {
        game->SetSkipNextCard(skip_echo_);
    }
    // A refused card's box runs a loop of its own, which may end the table or the deal.
    const TableGuard guard = table_.Guard();
    // A negative result from PlayCard means the card was refused.
    const bool refused = game->PlayCard(card) < 0;
    if (!guard.Alive()) {
        return;
    }
    table_.Log().Add(DebugNotice, "Tabula - %s Card:%d", hand, card.GetValue());
    // The raised card is lowered only while the same game is on.
    if (refused && guard.SameGame()) {
        LowerRefusedCard(position, static_cast<int16_t>(card.GetValue()));
    }
}

void PlayPart::LowerRefusedCard(int position, int16_t card) {
    IHand* control = table_.seats()[position].hand.get();
    int16_t slot = -1;
    // The hand keeps a raised card through every new layout: taking the card out and putting
    // it back is what lowers it.
    if (control == nullptr || FAILED(control->FindCard(card, &slot)) || slot < 0 ||
        FAILED(control->RemoveCard(slot))) {
        return;
    }
    // Putting the removed card back is what lowers it.
    control->UndoCard();
    // The hand is laid out anew, still to be played from.
    hands_.SetSingleHand(table_.seat_map().DirectionAt(position), true);
    control->Enable(1);
}

void PlayPart::ShowDummy(Direction dummy) {
    table_.Log().Add(DebugNotice, "Tabula - ShowDummy guy direction: %s",
                     static_cast<int>(dummy) >= 0 ? DirectionName(dummy) : "none");
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    // Only bridge has a dummy; a negative direction means there is none yet.
    if (!table_.Edition().bridge() || game == nullptr || static_cast<int>(dummy) < 0) {
        return;
    }
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool seated = mode == engine::KibitzSeated;
    const Direction me = session->GetMyDirection();
    const int position = table_.seat_map().PositionOf(dummy);
    if (seated && me == dummy) {
        listeners_.Tell([](Listener& listener) { listener.OnOwnDummyDown(); });
    }
    Contract contract;
    if (game->GetBidCollection().GetContract(contract)) {
        // The dummy's suits are sorted for the contract's strain and the seat's position, unless
        // DummySuitOrder gives no order.
        const std::string order = DummySuitOrder(contract.strain, position);
        if (!order.empty()) {
            game->SortDummyHand(dummy, order);
        }
    }
    hands_.SetSingleHand(dummy, false);
    hands_.ShowFaces(position);
    if (seated && me == dummy) {
        ShowDummyHands(dummy);
    }
    // A kibitzer watching the dummy's seat also sees the declarer's hand faced.
    if (WatchDirection(mode) == dummy) {
        hands_.ShowFaces(table_.seat_map().PositionOf(engine::PartnerOf(dummy)));
    }
}

void PlayPart::ShowDummyHands(Direction dummy) {
    SeatRecords& seats = table_.seats();
    hands_.ShowFaces(kTop);
    if (IHand* own = seats[kBottom].hand.get()) {
        own->SetCardSpacing(hands_.FaceSpacing(kBottom));
        own->ShowCtrl(1);
    }
    const Player* declarer = table_.Session()->GetPlayer(engine::PartnerOf(dummy));
    // Example: show-all-hands on with a robot declarer leaves the side hands hidden; teacher mode
    // faces them regardless.
    const bool all_four =
        table_.deal_state().show_all_hands && (declarer == nullptr || !declarer->IsRobot());
    for (const int side : {kLeft, kRight}) {
        if (IHand* hand = seats[side].hand.get()) {
            hand->ShowCards(0);
        }
        if (table_.teacher_state().teacher_mode || all_four) {
            hands_.ShowFaces(side);
        }
    }
}

void PlayPart::OnScoreShown() {
    // A card chosen for the timer is dropped, as on an accepted claim.
    DropAutomaticCard();
}

// The claim ends the play: a card chosen for the timer is not played.
void PlayPart::OnClaimAccepted() {
    DropAutomaticCard();
}

// The turn of the declarer's side that is already due is run again for the dummy who now plays
// it: the hand takes his click, or automatic play chooses its card.
void PlayPart::ShowDummyInsteadDeclarer(Direction dummy) {
    // Spades and hearts have no dummy to play for a declarer.
    if (!table_.Edition().bridge()) {
        return;
    }
    GameC* game = table_.Game();
    if (game != nullptr && engine::IsDirection(dummy)) {
        const Playing& play = game->GetPlaying();
        if (const Trick* trick = play.GetTrick(play.GetTrickNumber())) {
            const Direction next = trick->GetNextDirection();
            const Direction declarer = engine::PartnerOf(dummy);
            if (next == dummy || next == declarer) {
                HandleTurnToPlay(next);
            }
        }
    }
    // Listeners hear of the switch even when no turn was run again, but never outside bridge.
    listeners_.Tell([dummy](Listener& listener) { listener.OnDummyInsteadDeclarer(dummy); });
}

void PlayPart::RecountLastTrick() {
    GameC* game = table_.Game();
    // Recomputed from the game, and cleared when there is no game.
    table_.deal_state().last_trick = game != nullptr && LastTrickUnderWay(game->GetPlaying());
}

void PlayPart::ForgetLastTrick() {
    table_.deal_state().last_trick = false;
}

}  // namespace table
