/*
 * Implements the game session's message dispatch and card take-back. OnReceive looks up each
 * message type in a fixed route table and calls the matched member handler. Until the first board
 * sets initialised_, it refuses any type not marked as taken at any time. UndoCard checks that the
 * hand and the play record agree on the latest card before changing either, then brings the lead
 * suit, broken flag and hearts first-trick flag back in line. All logging goes through game_log_,
 * tagged with the own user name.
 */
#include "tabula1/engine/game/game_c.h"

#include <algorithm>

#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/rules/result_code.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

// The received game messages routed to their handlers, and the cards taken back.

GameC::GameC(GameTable* table, BaseTableGui* gui, Logging& log, bool spades, bool hearts,
             bool rubber)
    : BaseGame(log, spades, false, hearts, rubber),
      table_(table),
      gui_(gui),
      watching_(table->GetKibitzMode() != engine::KibitzSeated),
      game_log_(log) {
    game_log_.SetClassName("GameC");
    game_log_.Add(DebugDetail, "GameC created");
}

GameC::~GameC() {
    game_log_.Add(DebugDetail, "GameC destroyed");
}

engine::ResultCode GameC::OnReceive(std::string /*sender*/, std::span<const uint8_t> message) {
    using Handler = engine::ResultCode (GameC::*)(std::span<const uint8_t>);
    struct Route {
        int32_t type;
        Handler handler;
        // Taken before the first board as well.
        bool any_time;
        const char* name;
    };
    static constexpr Route kRoutes[] = {
        {FuncGame_GetBoard, &GameC::BoardReceived, true, "FuncGame_GetBoard"},
        {FuncGame_GetFullInfo, &GameC::FullInfoReceived, true, "FuncGame_GetFullInfo"},
        // The answer to a teaching board is logged under the name of the full state.
        {FuncGame_AnswerEducationBoard, &GameC::EducationBoardReceived, true,
         "FuncGame_GetFullInfo"},
        {FuncGame_GetHeartsPassStatus, &GameC::HeartsPassStatusReceived, true,
         "FuncGame_GetHeartsPassStatus"},
        {FuncGame_AddBid, &GameC::BidReceived, false, "FuncGame_AddBid"},
        {FuncGame_PlayCard, &GameC::CardReceived, false, "FuncGame_PlayCard"},
        {FuncGame_AskForBidExplanation, &GameC::ExplainBidAsked, false,
         "FuncGame_AskForBidExplanation"},
        {FuncGame_AcceptBidExplanation, &GameC::BidExplanationReceived, false,
         "FuncGame_AcceptBidExplanation"},
        {FuncGame_AcceptRejectClaim, &GameC::ClaimAsked, false, "FuncGame_AcceptRejectClaim"},
        {FuncGame_ClaimRejected, &GameC::ClaimRejectedReceived, false, "FuncGame_ClaimRejected"},
        {FuncGame_ClaimAccepted, &GameC::ClaimAcceptedReceived, false, "FuncGame_ClaimAccepted"},
        {FuncGame_AcceptRejectUndo, &GameC::AcceptRejectUndo, false, "FuncGame_AcceptRejectUndo"},
        {FuncGame_UndoRejected, &GameC::UndoRejected, false, "FuncGame_UndoRejected"},
        {FuncGame_UndoAccepted, &GameC::UndoAccepted, false, "FuncGame_UndoAccepted"},
        {FuncGame_AdjustScore, &GameC::ScoreAdjusted, false, "FuncGame_AdjustScore"},
    };
    const int32_t type = ReadMessageType(message);
    // A linear search of the route table by type; a type not listed yields end().
    const auto found = std::ranges::find(kRoutes, type, &Route::type);
    const bool any_time = found != std::end(kRoutes) && found->any_time;
    // Before the first board every other type is refused with its line, one the game never
    // takes as well; after it, such a type is refused without one.
    if (!any_time && !initialised_) {
        game_log_.Add(DebugStep,
                      "OnReceive - Game not initialized yet - do not perform message type %d",
                      type);
        return engine::kGameMessageRefused;
    }
    // After the first board, an unknown type is refused without a log line.
    if (found == std::end(kRoutes)) {
        return engine::kGameMessageRefused;
    }
    game_log_ << DebugStep << "OnReceive - Received message " << found->name << Me();
    // Calls the handler through its member pointer on this session.
    return (this->*found->handler)(message);
}

void GameC::SetSkipNextBid(bool skip) {
    // The own call is marked pending whatever `skip` is; `skip` only decides whether the next
    // received call is passed over.
    own_call_pending_ = true;
    skip_next_call_ = skip;
}

void GameC::SortDummyHand(int32_t direction, const std::string& suit_order) {
    game_log_ << DebugStep << "Sorting dummy's hand" << Me();
    // GetHand is null for a seat outside 0 to 3, and then nothing changes.
    if (Hand* hand = GetHand(direction)) {
        hand->SetSuitOrder(suit_order);
    }
}

void GameC::UndoCard(int32_t direction) {
    game_log_ << DebugStep << "Entering UndoCard. " << Me();
    Hand* hand = GetHand(direction);
    // A placeholder that GetLastCard overwrites with the seat of the latest card.
    Direction seat = North;
    Card card;
    // The seat must have played the play's latest card, and that card must also be its hand's last
    // played card. Otherwise hand and play would fall out of step.
    if (hand == nullptr || !play_.GetLastCard(seat, card) || seat != direction ||
        !(hand->GetLastPlayedCard() == card)) {
        game_log_ << DebugError << "UndoCard - " << DirectionName(direction)
                  << " did not play the latest card" << Me();
        return;
    }
    // The hand is undone first, so a refusal there leaves the play record untouched.
    if (!hand->UndoPlay()) {
        return;
    }
    play_.UndoCard();
    // The lead suit is read back from the play, since the card taken back may have been the lead.
    lead_suit_ = play_.GetLeadSuit();
    // The card taken back may have been the one that broke the suit.
    if (BreaksSuit(card)) {
        // The play is rescanned only when the removed card could have broken the suit, because
        // another played card may still keep it broken.
        broken_ = AnyPlayedCardBreaksSuit();
    }
    if (hearts_) {
        // In hearts, the first trick is under way again once the trick number is back at 0.
        first_trick_ = play_.GetTrickNumber() == 0;
    }
}

bool GameC::BreaksSuit(const Card& card) const {
    // In spades any spade breaks; in hearts any heart or the queen of spades does.
    return (spades_ && card.GetSuit() == engine::kSpades) ||
           (hearts_ &&
            (card.GetSuit() == engine::kHearts || card.GetValue() == Card::kQueenOfSpades));
}

bool GameC::AnyPlayedCardBreaksSuit() const {
    // Clamped so the scan never indexes past the last trick slot, even once the trick number has
    // moved beyond it.
    const int32_t last = std::min(play_.GetTrickNumber(), Playing::kTricks - 1);
    for (int32_t index = 0; index <= last; ++index) {
        const Trick* trick = play_.GetTrick(index);
        // Tricks the play does not hold are skipped.
        if (trick == nullptr) {
            continue;
        }
        for (const Direction seat : {North, East, South, West}) {
            const Card played = trick->GetCard(seat);
            // Empty seats in a trick are skipped by the IsCard test.
            if (played.IsCard() && BreaksSuit(played)) {
                return true;
            }
        }
    }
    return false;
}

engine::ResultCode GameC::Refuse(const char* operation, std::span<const uint8_t> message,
                                 std::string_view reason) {
    // The type logged is read from the message itself, so it matches what arrived.
    engine::records::LogRefused(game_log_, {operation, ReadMessageType(message), message.size()},
                                reason, Me());
    return engine::kGameMessageRefused;
}

Direction GameC::MyDirection() const {
    return table_->GetMyDirection();
}

Print GameC::Me() const {
    return Print(table_->GetMyUserName());
}
