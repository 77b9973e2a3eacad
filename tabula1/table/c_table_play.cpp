/*
 * Drives the card play on the table view from session events. SetLeader and SetCurrentDirection
 * move the turn indicator, then HandleTurnToPlay and EnableTurnHand enable the hand the user may
 * play from, including the declarer's when the user, as dummy, plays for a robot declarer. AddCard
 * lays the played card on the felt, clears the earlier trick's cards when a new one is led and
 * removes the card from its hand; a timer hides a completed trick after four seconds. AddCard also
 * sets last_trick_, which HandleTurnToPlay reads to choose a card for the player through
 * ChooseAutomaticCard. UpdateTrickScore, ShowTrickCount and ShowDummy redraw trick counts and lay
 * out the dummy.
 */
#include <array>
#include <string>
#include <utility>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/undo_part.h"

using namespace table;

// The play on the table: the lead, the turn to play, the cards on the felt, the trick counts
// and the dummy.

namespace {

// How long a completed trick stays on the felt before OnTrickShownTimer hides it.
constexpr int kTrickShownMilliseconds = 4000;
// Passed to AddBitmapText for each trick count text.
constexpr int kCountWeight = 700;
constexpr int kCountHeight = 15;

}  // namespace

void CTable::SetLeader(Direction leader, Direction dummy) {
    log_.Add(DebugStep, "Tabula - SetLeader %s Dummy:%s", DirectionName(leader),
             DirectionName(dummy));
    // The indicator moves even when there is no game, before the null check.
    MoveTurnIndicator(leader);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    const bool seated = OwnKibitzMode() == KibitzSeated;
    const int me = session_->GetMyDirection();
    // Only the seated leader gets the sound and the lead prompt; under teacher control the hand
    // stays closed unless the user is the teacher.
    if (seated && leader == me) {
        PlaySoundEvent("qlPlayCard");
        if (!TeacherControl() || teacher_mode_) {
            if (IHand* own = HandOf(me)) {
                own->Enable(1);
            }
            Chat().OnChat("", "", chat_display::kSystemLine, "Please lead");
        }
    }
    EnableTurnHand(leader);
    ShowCallBox(false);
    // In an automatic-play room the seated leader's card is chosen for them.
    if ((room_flags_ & table::kAutomaticPlay) != 0 && seated && leader == me) {
        ChooseAutomaticCard(seat_map_.PositionOf(leader));
    }
    // The contract display and playing for a robot declarer are bridge only.
    if (!edition_.bridge()) {
        return;
    }
    Contract contract;
    if (game->GetBidCollection().GetContract(contract) && !ContractText(contract).empty()) {
        ShowContractAtDeclarer(contract, dummy);
    }
    // The declarer is the dummy's partner.
    const int declarer = table::PartnerOf(dummy);
    Player* declaring = session_->GetPlayer(declarer);
    if (seated && me == dummy && declaring != nullptr && declaring->IsRobot()) {
        // The user's partner is a robot: the user plays the robot's cards as declarer.
        session_->SetDummyInsteadDeclarerFlag(true);
        session_->SetDummyInsteadDeclarer(1);
        ShowDummyInsteadDeclarer(dummy);
        // Posted rather than shown at once, because this runs while a received message is handled.
        PostBox("You have now become the declarer. Please play the hand.", "Quillory");
    }
}

void CTable::SetCurrentDirection(Direction direction) {
    log_.Add(DebugStep, "Tabula - SetCurrentDirection %s", DirectionName(direction));
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    // After the last card all four indicators are hidden and previous_turn_ is reset to -1.
    if (game->GetPlaying().IsFinished()) {
        for (int position = 0; position < 4; ++position) {
            turn_indicators_.Hide(position, *paint_items_);
        }
        previous_turn_ = -1;
        return;
    }
    MoveTurnIndicator(direction);
    HandleTurnToPlay(direction);
}

void CTable::HandleTurnToPlay(Direction direction) {
    EnableTurnHand(direction);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    // Until the auction is complete only EnableTurnHand runs.
    if (game == nullptr || !game->GetBidCollection().IsComplete()) {
        return;
    }
    const bool seated = OwnKibitzMode() == KibitzSeated;
    const int me = session_->GetMyDirection();
    const int dummy = game->GetDummy();
    const int declarer = table::PartnerOf(dummy);
    const bool for_declarer = session_->GetDummyInsteadDeclarerFlag();
    const bool bridge = edition_.bridge();
    // Opens one hand for play: on the last trick the card is chosen for the player, otherwise the
    // hand and claim button are enabled unless a teacher controls the table or the declarer was
    // replaced.
    const auto prepare = [&](int hand_direction) {
        const int position = seat_map_.PositionOf(hand_direction);
        IHand* hand = HandOf(hand_direction);
        if (hand == nullptr) {
            return;
        }
        PlaySoundEvent("qlPlayCard");
        if (last_trick_) {
            // The single card left is played for the player.
            ChooseAutomaticCard(position);
        } else if ((!TeacherControl() && !session_->GetDeclarerReplacedFlag()) || teacher_mode_) {
            hand->Enable(1);
            EnableClaimButton(true);
        }
        // In an automatic-play room a card is chosen as well, after the steps above.
        if ((room_flags_ & table::kAutomaticPlay) != 0) {
            ChooseAutomaticCard(position);
        }
    };
    // The user's own turn, or the declarer's turn when the user as dummy plays for the declarer.
    // In bridge the dummy's turn is never the dummy's own; the next check gives it to whoever
    // plays the dummy's cards, e.g. dummy's turn with me == declarer prepares the dummy's hand.
    bool own_turn =
        seated && (direction == me || (for_declarer && me == dummy && direction == declarer));
    if (bridge && direction == dummy) {
        own_turn = false;
    }
    if (own_turn) {
        prepare(direction);
    }
    if (bridge && direction == dummy && seated &&
        (me == declarer || (me == dummy && for_declarer))) {
        prepare(dummy);
    }
    // In a director room the claim button is enabled on every turn.
    if ((room_flags_ & table::kDirectorRoom) != 0) {
        EnableClaimButton(true);
    }
}

void CTable::PostBox(std::string text, std::string caption) {
    // A box needs a modal loop, which never runs inside a received message.
    hand_over_->Post([this, guard = Guard(), text = std::move(text), caption = std::move(caption)] {
        if (guard.SameSession()) {
            view_->MessageBox(text, caption, TableView::Buttons::Ok);
        }
    });
}

void CTable::SetUndoEnabled(bool enabled) {
    view_->Enable(kUndo, enabled);
    Undo().set_enabled(enabled);
}

void CTable::EnableTurnHand(Direction direction) {
    const KibitzMode mode = OwnKibitzMode();
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    IHand* hand = HandOf(direction);
    if (game == nullptr || hand == nullptr) {
        return;
    }
    // A teacher-mode user who is seated or sees all hands gets each hand that comes to turn,
    // unless under teacher control.
    if (teacher_mode_ && (mode == KibitzAll || mode == KibitzSeated) && !TeacherControl()) {
        hand->Enable(1);
        EnableClaimButton(true);
        return;
    }
    const int dummy = game->GetDummy();
    // Otherwise only a dummy playing for a robot declarer gets the dummy's or declarer's hand
    // enabled; every other case leaves the hand as it is.
    if (session_->GetDummyInsteadDeclarerFlag() && session_->GetMyDirection() == dummy &&
        (direction == dummy || direction == table::PartnerOf(dummy))) {
        hand->Enable(1);
        EnableClaimButton(true);
    }
}

void CTable::ChooseAutomaticCard(int position) {
    // A negative position, with no seat mapped, is ignored.
    if (position < 0) {
        return;
    }
    IHand* hand = seats_[position].hand.get();
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (hand == nullptr || game == nullptr) {
        return;
    }
    // All 13 slots are read; a failed read stores -1 for that slot.
    std::array<int16_t, 13> held{};
    for (int16_t slot = 0; slot < 13; ++slot) {
        int16_t card = -1;
        if (FAILED(hand->GetCard(slot, &card))) {
            card = -1;
        }
        held[static_cast<size_t>(slot)] = card;
    }
    const table::TrickState trick{game->GetLeadSuit(), edition_.spades(), edition_.hearts(),
                                  game->IsSuitBroken(), game->IsFirstTrick()};
    // The choice is kept in automatic_card_, and the main work timer is started at 500 ms.
    automatic_card_ = table::AutomaticCard(held, trick);
    view_->SetTimer(kMainWorkTimer, 500);
}

void CTable::AddCard(Direction direction, const Card& card) {
    log_.Add(DebugStep, "Tabula - AddCard %s Card:%d", DirectionName(direction), card.GetValue());
    // Stops any pending hide of the last trick, so that timer cannot hide the card laid now.
    view_->KillTimer(kTrickShownTimer);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    const int position = seat_map_.PositionOf(direction);
    if (game == nullptr || position < 0) {
        return;
    }
    const Playing& play = game->GetPlaying();
    const Trick* trick = play.GetTrick(play.GetTrickNumber());
    // The game already holds this card, so the count includes it: 1 means it led a new trick, and
    // 0 means it completed a trick and the game moved on to an empty one (or play is finished).
    const int in_trick = trick != nullptr && !play.IsFinished() ? trick->GetCardCount() : 0;
    if (in_trick == 1) {
        // A new trick is led: the cards of the one before go at once.
        for (int other = 0; other < 4; ++other) {
            if (other != position) {
                view_->Show(seats_[other].played_card, false);
            }
        }
    }
    view_->SetCardPicture(seats_[position].played_card, card.GetValue());
    view_->Show(seats_[position].played_card, true);
    // Only a completed trick with play continuing starts the hide timer and tells the claims part
    // the trick ended.
    if (!play.IsFinished() && in_trick == 0) {
        view_->SetTimer(kTrickShownTimer, kTrickShownMilliseconds);
        Claims().OnTrickEnded();
    }
    EnableClaimButton(false);
    Undo().ButtonAfterCard(direction, in_trick == 1);
    RemoveCard(direction, card);
    // The first card of the trick numbered kTricks - 1 sets last_trick_; nothing here clears it.
    if (play.GetTrickNumber() == Playing::kTricks - 1 && in_trick >= 1) {
        last_trick_ = true;
    }
    // No undo on the last trick or once play is over.
    if (last_trick_ || play.IsFinished()) {
        view_->Enable(kUndo, false);
        Undo().set_enabled(false);
    }
    Convention().FocusChatUnlessCardShown();
    log_.Add(DebugStep, "Tabula - AddCard end %s Card:%d", DirectionName(direction),
             card.GetValue());
}

void CTable::RemoveCard(Direction direction, const Card& card) {
    IHand* hand = HandOf(direction);
    if (hand == nullptr) {
        return;
    }
    int16_t slot = -1;
    // A card not found is logged and reported in a posted box, and the hand stays as it was.
    if (FAILED(hand->FindCard(static_cast<int16_t>(card.GetValue()), &slot)) || slot < 0) {
        log_.Add(DebugError, "Tabula - Cannot remove card %d", card.GetValue());
        PostBox("Cannot remove card", "");
        return;
    }
    hand->RemoveCard(slot);
    // The hand is disabled after any card until a turn handler enables it again.
    hand->Enable(0);
}

void CTable::OnTrickShownTimer() {
    // The timer is one-shot: it is killed at once, then all four played cards are hidden.
    view_->KillTimer(kTrickShownTimer);
    for (int position = 0; position < 4; ++position) {
        view_->Show(seats_[position].played_card, false);
    }
}

void CTable::UpdateTrickScore(Direction winner, int tricks) {
    log_.Add(DebugStep, "Tabula - UpdateTrickScore ");
    // A winner with no mapped position changes nothing.
    const int position = seat_map_.PositionOf(winner);
    if (position < 0) {
        return;
    }
    ShowTrickCount(position, tricks);
    Results().UpdateLastTrick();
    Convention().FocusChatUnlessCardShown();
}

void CTable::ShowTrickCount(int position, int count) {
    const SeatRecord& seat = seats_[position];
    const std::string text = std::to_string(count);
    view_->SetText(seat.trick_count_position, text);
    // The old count picture is removed before a new one is added at the same place.
    paint_items_->RemoveBitmap(seat.trick_count_picture, seat.trick_count_position);
    // Bridge and the other editions draw the count with different final arguments.
    if (edition_.bridge()) {
        paint_items_->AddBitmapText(seat.trick_count_picture, seat.trick_count_position, text,
                                    kCountWeight, kCountHeight, 14, 13, false);
    } else {
        paint_items_->AddBitmapText(seat.trick_count_picture, seat.trick_count_position, text,
                                    kCountWeight, kCountHeight, 12, 10, true);
    }
}

void CTable::ShowDummy(Direction dummy) {
    log_.Add(DebugStep, "Tabula - ShowDummy guy direction: %s",
             static_cast<int>(dummy) >= 0 ? DirectionName(dummy) : "none");
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    // Only bridge has a dummy; a negative direction means there is none.
    if (!edition_.bridge() || game == nullptr || static_cast<int>(dummy) < 0) {
        return;
    }
    const KibitzMode mode = OwnKibitzMode();
    const bool seated = mode == KibitzSeated;
    const int me = session_->GetMyDirection();
    const int position = seat_map_.PositionOf(dummy);
    // A seated dummy cannot undo.
    if (seated && me == dummy) {
        view_->Enable(kUndo, false);
        Undo().set_enabled(false);
    }
    Contract contract;
    if (game->GetBidCollection().GetContract(contract)) {
        // The sort order comes from the strain and the dummy's screen position; an empty order
        // leaves the hand unsorted.
        const std::string order = table::DummySuitOrder(contract.strain, position);
        if (!order.empty()) {
            game->SortDummyHand(dummy, order);
        }
    }
    SetSingleHand(dummy, false);
    ShowFaces(position);
    // The seated dummy sees the top hand and its own; the side hands are hidden, and their faces
    // are shown for a teacher, or with show all hands when the declarer is not a robot.
    if (seated && me == dummy) {
        ShowFaces(kTop);
        if (IHand* own = seats_[kBottom].hand.get()) {
            own->SetCardSpacing(FaceSpacing(kBottom));
            own->ShowCtrl(1);
        }
        const Player* declarer = session_->GetPlayer(table::PartnerOf(dummy));
        const bool all_four = show_all_hands_ && (declarer == nullptr || !declarer->IsRobot());
        for (const int side : {kLeft, kRight}) {
            if (IHand* hand = seats_[side].hand.get()) {
                hand->ShowCards(0);
            }
            if (teacher_mode_ || all_four) {
                ShowFaces(side);
            }
        }
    }
    // A kibitzer watching the dummy's seat also sees the declarer's faces.
    if (table::WatchDirection(mode) == dummy) {
        ShowFaces(seat_map_.PositionOf(table::PartnerOf(dummy)));
    }
}
