/*
 * Drives the hand controls and seat pictures of a table. It fills each hand control from the
 * game's hands and decides seat by seat whether the faces show, going by teacher mode, kibitz
 * mode, the dummy and the own seat. It also draws the contract picture, the trick counts and the
 * turn arrow. Directions become screen positions through seat_map().PositionOf, and a negative
 * position stops the drawing steps that check for it. The contract picture is created on first use
 * by SetContract or ShowContract and dropped by ClearContractPictures. The Restore methods rebuild
 * the trick counts, the contract and the current trick of a deal joined midway.
 */
#include "tabula1/table/hands_part.h"

#include <string>

#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/table_view.h"

namespace table {

namespace {

// Face spacing for the side seats, and for the top and bottom when large cards are off.
constexpr double kSideSpacing = 0.26;
// Wider face spacing for the top and bottom seats when the large-cards setting is on.
constexpr double kLargeSpacing = 0.32;
// Font weight and height of the trick-count text drawn by ShowTrickCount.
constexpr int kTrickCountWeight = 700;
constexpr int kTrickCountHeight = 15;

}  // namespace

HandsPart::HandsPart(TableContext& table, ConventionPart& convention, ResultsPart& results,
                     SpadesPart& spades)
    : table_(table), convention_(convention), results_(results), spades_(spades) {}

// For example, kLeft or kRight gives 0.26 whatever the settings say. Top and bottom give 0.32 with
// large cards and 0.26 without.
double HandsPart::FaceSpacing(int position) {
    if (position == kLeft || position == kRight) {
        return kSideSpacing;
    }
    return table_.settings().large_cards ? kLargeSpacing : kSideSpacing;
}

void HandsPart::ShowFaces(int position) {
    // A negative position, as callers may pass straight from PositionOf, shows nothing.
    if (position < 0) {
        return;
    }
    // A seat without a hand control is skipped without a message.
    if (IHand* hand = table_.seats()[position].hand.get()) {
        hand->SetCardSpacing(FaceSpacing(position));
        hand->ShowCards(1);
    }
}

// The claim is judged with the other hands' faces up.
void HandsPart::OnClaimAsked() {
    // Only the three other screen positions are turned, so the bottom hand keeps its faces as they
    // are.
    for (const int position : {kRight, kTop, kLeft}) {
        ShowFaces(position);
    }
}

void HandsPart::SetHandCards() {
    Logging& log = table_.Log();
    log.Add(DebugDetail, "Tabula - SetHandCards - Start");
    // Without a game no control is touched, so every hand keeps the cards it already shows.
    if (table_.Game() == nullptr) {
        log.Add(DebugStep, "Tabula - SetHandCards - no game - do nothing");
        return;
    }
    for (const Direction direction : {North, East, South, West}) {
        // With show false, the other hands turn face up only where SetSingleHand's own rules call
        // for it.
        SetSingleHand(direction, false);
    }
}

bool HandsPart::PutCards(Direction direction) {
    GameC* game = table_.Game();
    IHand* control = table_.HandOf(direction);
    const Hand* hand = game != nullptr ? game->GetHand(direction) : nullptr;
    if (control == nullptr || hand == nullptr) {
        return false;
    }
    // All 13 slots are emptied first, so no card from an earlier deal can remain in the control.
    for (int16_t slot = 0; slot < 13; ++slot) {
        control->RemoveCard(slot);
    }
    const auto gap = static_cast<float>(table_.settings().SuitGap());
    int suit = -1;
    // Slots are filled in the hand's own order. A card with value 0 or less leaves its slot empty
    // and does not change the suit being tracked.
    for (int16_t slot = 0; slot < 13; ++slot) {
        const Card& card = hand->GetCards()[static_cast<size_t>(slot)];
        if (card.GetValue() <= 0) {
            continue;
        }
        // The control takes a zero-based card index, so card value 1 goes in as 0.
        control->AddCard(static_cast<int16_t>(card.GetValue() - 1), slot);
        // A gap opens before the first card of each new suit. Since suit starts at -1, the first
        // card never gets one. For example, suits 2, 2, 3 get gaps 0, 0 and gap.
        control->AddSpace(slot, suit >= 0 && card.GetSuit() != suit ? gap : 0);
        suit = card.GetSuit();
    }
    return true;
}

void HandsPart::SetSingleHand(Direction direction, bool show) {
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    Logging& log = table_.Log();
    log.Add(DebugDetail, "Tabula - SetSingleHand start");
    const int position = table_.seat_map().PositionOf(direction);
    // Stops when either the hand control or the game's hand is missing.
    if (!PutCards(direction)) {
        return;
    }
    IHand* control = table_.HandOf(direction);
    // Every call first resets the control to shown, face down and disabled with the common
    // spacing. The cases below only ever turn the faces up.
    control->SetCardSpacing(kHandCardSpacing);
    control->ShowCtrl(1);
    control->ShowCards(0);
    control->Enable(0);

    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const Direction dummy = table_.Dummy();
    // Teacher mode shows the faces of every hand before any kibitz rule is checked.
    if (table_.teacher_state().teacher_mode) {
        log.Add(DebugDetail, "Tabula - SetSingleHand - Teacher show cards direction: %s",
                DirectionName(direction));
        ShowFaces(position);
        return;
    }
    // A kibitzer sees a hand face up in four cases: when watching all, for the watched hand, for
    // the dummy once a card is played, and for the declarer when the watched hand is the dummy and
    // a card is played. Any other hand stays face down.
    if (mode != engine::KibitzSeated) {
        log.Add(DebugDetail, "Tabula - SetSingleHand - mode kibitzer: %d", static_cast<int>(mode));
        const Direction watched = table::WatchDirection(mode);
        // Before the first card the dummy and its partner stay hidden from kibitzers, even after
        // the auction.
        const bool lead_made = !game->GetPlaying().IsBeforeFirstCard();
        if (mode == engine::KibitzAll) {
            log.Add(DebugDetail, "Tabula - SetSingleHand - KibitzingAll show cards direction: %s",
                    DirectionName(direction));
        } else if (direction == watched) {
            log.Add(DebugDetail,
                    "Tabula - SetSingleHand - show cards of the hand I am kibitzing direction: %s",
                    DirectionName(direction));
        } else if (lead_made && direction == dummy) {
            log.Add(DebugDetail, "Tabula - SetSingleHand - show cards of dummy, direction: %s",
                    DirectionName(direction));
        } else if (lead_made && watched == dummy && direction == engine::PartnerOf(dummy)) {
            log.Add(
                DebugDetail,
                "Tabula - SetSingleHand - I am kibitzing dummy, show declarer  direction(dummy): "
                "%s",
                DirectionName(dummy));
        } else {
            return;
        }
        ShowFaces(position);
        return;
    }
    log.Add(DebugDetail, "Tabula - SetSingleHand - mode not kibitzing");
    const Direction me = table_.Session()->GetMyDirection();
    if (direction == me) {
        // The own hand uses face spacing, not the common spacing set above.
        control->SetCardSpacing(FaceSpacing(position));
        // A spades player sees the own cards once they are shown or a bet is made.
        control->ShowCards(table_.Edition().spades() && !spades_.own_cards_shown() ? 0 : 1);
        return;
    }
    // A player seated as dummy sees the declarer's hand once the auction is complete. Setting show
    // turns up the faces of any other hand.
    const bool declarer_for_dummy = me == dummy && direction == engine::PartnerOf(dummy) &&
                                    game->GetBidCollection().IsComplete();
    if (show || declarer_for_dummy) {
        ShowFaces(position);
    }
}

void HandsPart::ShowMyCards() {
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    if (IHand* own = table_.HandOf(session->GetMyDirection())) {
        own->ShowCards(1);
    }
}

void HandsPart::RemoveCard(Direction direction, const Card& card) {
    IHand* hand = table_.HandOf(direction);
    if (hand == nullptr) {
        return;
    }
    int16_t slot = -1;
    // FindCard is looked up by card value, not by slot. A failed lookup or a negative slot is
    // logged and boxed, and the hand stays as it was.
    if (FAILED(hand->FindCard(static_cast<int16_t>(card.GetValue()), &slot)) || slot < 0) {
        table_.Log().Add(DebugError, "Tabula - Cannot remove card %d", card.GetValue());
        table_.PostBox("Cannot remove card", "");
        return;
    }
    hand->RemoveCard(slot);
    hand->Enable(0);
}

void HandsPart::ShowContractAtDeclarer(const Contract& contract, Direction dummy) {
    // The declarer is the dummy's partner, so the picture is anchored at that seat's marker.
    const Direction declarer = engine::PartnerOf(dummy);
    const int position = table_.seat_map().PositionOf(declarer);
    if (position < 0) {
        return;
    }
    // The pictures at all four markers are removed first, so only one seat shows the contract.
    // This also resets contract_picture_, which ShowContract then creates anew.
    ClearContractPictures();
    ShowContract(contract);
    table_.paint_items().AddBitmap(ContractPicture::kCanvas,
                                   table_.seats()[position].marker_position);
}

void HandsPart::ClearContractPictures() {
    // Every seat's marker is cleared, so the caller need not know which seat held the picture.
    for (int position = 0; position < 4; ++position) {
        table_.paint_items().RemoveBitmap(ContractPicture::kCanvas,
                                          table_.seats()[position].marker_position);
    }
    contract_picture_.reset();
}

void HandsPart::SetContract(const Contract& contract) {
    if (contract_picture_ == nullptr) {
        contract_picture_ = std::make_unique<ContractPicture>();
    }
    contract_picture_->SetContract(contract);
}

const ContractPicture& HandsPart::ShowContract(const Contract& contract) {
    if (contract_picture_ == nullptr) {
        contract_picture_ = std::make_unique<ContractPicture>();
    }
    return contract_picture_->ShowContract(contract);
}

void HandsPart::UpdateTrickScore(Direction winner, int tricks) {
    table_.Log().Add(DebugNotice, "Tabula - UpdateTrickScore ");
    // A direction without a screen position changes nothing, not even the last-trick display or
    // the chat focus.
    const int position = table_.seat_map().PositionOf(winner);
    if (position < 0) {
        return;
    }
    ShowTrickCount(position, tricks);
    results_.UpdateLastTrick();
    convention_.FocusChatUnlessCardShown();
}

void HandsPart::ShowTrickCount(int position, int count) {
    const SeatRecord& seat = table_.seats()[position];
    OnPaintItems& paint_items = table_.paint_items();
    const std::string text = std::to_string(count);
    // The count goes into the view's text and into a bitmap at the same position. The old bitmap
    // is removed first so the counts do not stack.
    table_.View().SetText(seat.trick_count_position, text);
    paint_items.RemoveBitmap(seat.trick_count_picture, seat.trick_count_position);
    // Bridge and the other games pass different size and flag arguments to the same bitmap text.
    if (table_.Edition().bridge()) {
        paint_items.AddBitmapText(seat.trick_count_picture, seat.trick_count_position, text,
                                  kTrickCountWeight, kTrickCountHeight, 14, 13, false);
    } else {
        paint_items.AddBitmapText(seat.trick_count_picture, seat.trick_count_position, text,
                                  kTrickCountWeight, kTrickCountHeight, 12, 10, true);
    }
}

void HandsPart::MoveTurnIndicator(Direction direction) {
    // The arrow is skipped only if both hold: the same direction is recorded and its arrow still
    // shows on the paint items.
    if (turn_shown_ == direction &&
        table_.turn_indicators().Shown(table_.seat_map().PositionOf(direction),
                                       table_.paint_items())) {
        // The arrow already points there: taking it away and back would only repaint it.
        return;
    }
    // A recorded turn below 0 has no arrow to hide.
    if (turn_shown_ >= 0) {
        table_.turn_indicators().Hide(table_.seat_map().PositionOf(turn_shown_),
                                      table_.paint_items());
    }
    turn_shown_ = direction;
    table_.turn_indicators().Show(table_.seat_map().PositionOf(direction), table_.paint_items());
}

void HandsPart::HideTurnIndicators() {
    for (int position = 0; position < 4; ++position) {
        table_.turn_indicators().Hide(position, table_.paint_items());
    }
    // Clearing the record makes the next MoveTurnIndicator draw its arrow again, even for the same
    // direction.
    turn_shown_ = engine::kNoSeat;
}

void HandsPart::RestoreTrickScores(GameC& game) {
    const engine::Edition& edition = table_.Edition();
    const Playing& play = game.GetPlaying();
    // Games other than bridge count tricks per player. Each of the four calls also repeats the
    // last-trick refresh and the chat focus of UpdateTrickScore.
    if (!edition.bridge()) {
        int north = 0;
        int south = 0;
        int east = 0;
        int west = 0;
        play.GetTricksByDirection(north, south, east, west);
        UpdateTrickScore(North, north);
        UpdateTrickScore(West, west);
        UpdateTrickScore(South, south);
        UpdateTrickScore(East, east);
        table_.Log().Add(DebugNotice, "Tabula - %s Trick score N: %d S:%d E: %d W: %d",
                         edition.spades() ? "Spades" : "Hearts", north, south, east, west);
    } else {
        int ns = 0;
        int ew = 0;
        play.GetTricks(ns, ew);
        // North and West stand for their sides, because UpdateTrickScore draws at the winner's
        // seat. For example, ns 7 and ew 4 draw 7 at North's position and 4 at West's.
        UpdateTrickScore(North, ns);
        UpdateTrickScore(West, ew);
        table_.Log().Add(DebugNotice, "Tabula - Trick score NS: %d EW: %d", ns, ew);
    }
}

void HandsPart::RestoreContract(GameC& game) {
    Contract contract;
    // A contract whose text is empty counts as none and clears the pictures, just as a missing
    // contract does.
    if (game.GetBidCollection().GetContract(contract) && !ContractText(contract).empty()) {
        ShowContractAtDeclarer(contract, table_.Dummy());
    } else {
        ClearContractPictures();
    }
}

bool HandsPart::RestoreTrick(GameC& game) {
    const Playing& play = game.GetPlaying();
    const int number = play.GetTrickNumber();
    // A trick number of 1 or more already means the dummy is down. Below that, any card shown in
    // the current trick decides it.
    bool dummy_down = number >= 1;
    const Trick* trick = play.GetTrick(number);
    TableView& view = table_.View();
    for (const Direction direction : {North, East, South, West}) {
        const int position = table_.seat_map().PositionOf(direction);
        // A missing trick counts as value 0 at every seat, which hides all four played-card
        // pictures.
        const int value = trick != nullptr ? trick->GetCard(direction).GetValue() : 0;
        if (value > 0) {
            table_.Log().Add(DebugDetail, "Tabula - show card%d", value);
            view.SetCardPicture(table_.seats()[position].played_card, value);
            view.Show(table_.seats()[position].played_card, true);
            // The opening lead is made.
            dummy_down = true;
        } else {
            table_.Log().Add(DebugDetail, "Tabula - show card illegal card: %d", value);
            view.Show(table_.seats()[position].played_card, false);
        }
    }
    return dummy_down;
}

}  // namespace table
