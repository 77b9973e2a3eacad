/*
 * Turns the Game into records for the table. State copies the board, the hands as held now, every
 * trick with its cards, times, leader and winner, and every call in order. Results, RubberPoints
 * and SpadesResults score the contract or the bets with a CScore that each of them builds for
 * itself, so no score is kept between calls except the bag counts the caller passes in. The hearts
 * results carry only the common fields, and the points come from Playing.
 */
#include <algorithm>

#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/board_play.h"
#include "testserver/board_play_game.h"

// The whole state for a player coming back, and the board's results and points.

namespace testserver {

namespace {

// Only the cards still held are copied; slots past count keep the default of HandCardsSt.
HandCardsSt HandRecord(const Hand& hand) {
    HandCardsSt record;
    record.count = hand.GetCardCount();
    for (int32_t slot = 0; slot < record.count; ++slot) {
        record.cards[static_cast<size_t>(slot)] =
            hand.GetCards()[static_cast<size_t>(slot)].GetValue();
    }
    return record;
}

void FillCommon(BoardResultsCommon& results, const BoardInfoSt& board,
                const std::string& table_name) {
    results.board_id = board.board_id;
    results.board_number = board.board_number;
    // game_id also takes the board id.
    results.game_id = board.board_id;
    results.table_name = table_name;
}

}  // namespace

GameInfoMessageSt BoardPlay::State() const {
    const Playing& playing = game_->playing;
    GameInfoMessageSt state;
    // In hearts, after the passing, this is the board with the exchanged hands.
    state.board = game_->board;
    for (size_t seat = 0; seat < game_->hands.size(); ++seat) {
        state.hands[seat] = HandRecord(*game_->hands[seat]);
    }
    state.dummy = Dummy();
    state.lead_suit = playing.IsTrickEmpty() ? engine::kNoSuit : playing.GetLeadSuit();
    PlayRecord& play = state.play;
    play.trick_number = playing.GetTrickNumber();
    // -1 while the auction runs.
    play.next_player = InAuction() ? -1 : playing.GetNextPlayer();
    play.ns_tricks = playing.GetTricksNS();
    play.ew_tricks = playing.GetTricksEW();
    play.trump = playing.GetTrump();
    play.lead_suit = state.lead_suit;
    // A negative start time is sent as 0.
    play.start_time = std::max(playing.GetStartTime(), 0);
    // Every one of the kTricks trick records is filled, the ones not yet played included.
    for (int32_t index = 0; index < Playing::kTricks; ++index) {
        const Trick* trick = playing.GetTrick(index);
        TrickRecord& record = play.tricks[static_cast<size_t>(index)];
        for (Direction seat : {North, East, South, West}) {
            record.cards[seat] = trick->GetCard(seat).GetValue();
            record.times[seat] = trick->GetCardTime(seat);
        }
        record.leader = trick->GetLeader();
        record.next = trick->GetNextDirection();
        Direction winner = North;
        // -1 while the trick has no winner.
        record.winner = trick->GetWinner(winner) ? winner : -1;
    }
    for (Direction seat : {North, East, South, West}) {
        state.tricks_by_seat[seat] = static_cast<int16_t>(playing.GetTricksOf(seat));
    }
    state.suit_broken = game_->broken;
    // The calls come in auction order, starting with the dealer's.
    for (int32_t index = 0; index < game_->auction.GetCallCount(); ++index) {
        BidSeq call;
        game_->auction.GetBid(index, call);
        state.calls.push_back(call);
    }
    return state;
}

BoardResultsSt BoardPlay::Results(const std::string& table_name,
                                  const std::array<std::string, 4>& names,
                                  int32_t adjustment) const {
    BoardResultsSt results;
    FillCommon(results, game_->board, table_name);
    results.vulnerability = static_cast<int16_t>(game_->board.vulnerability);
    BoardResultsSt::Row row;
    row.game_id = game_->board.board_id;
    for (size_t seat = 0; seat < names.size(); ++seat) {
        row.players[seat].user_name = names[seat];
    }
    // A passed-out board still gets a row with the names, but with no contract fields.
    if (game_->declarer >= 0) {
        Contract played = game_->contract;
        // Example: the declaring side took 9 and the adjustment is -1, so 8 is scored; the clamp
        // keeps the count between 0 and kTricks.
        played.tricks = std::clamp(SideTricks(game_->declarer) + adjustment, 0, Playing::kTricks);
        Logging score_log;
        CScore score(score_log, false);
        score.SetScore(Seat(game_->declarer), played, game_->board.vulnerability);
        row.result = played.GetResult();
        row.score = score.GetScore(Seat(game_->declarer));
        row.declarer = game_->declarer;
        row.level = played.level;
        row.strain = played.strain;
        row.doubling = played.doubling;
    }
    results.rows.push_back(row);
    return results;
}

std::array<int32_t, 4> BoardPlay::RubberPoints() const {
    if (game_->declarer < 0) {
        return {};
    }
    Contract played = game_->contract;
    // Unlike Results, there is no adjustment and no clamp here.
    played.tricks = SideTricks(game_->declarer);
    Logging score_log;
    CScore score(score_log, true);
    score.SetScore(Seat(game_->declarer), played, game_->board.vulnerability);
    return {score.GetNSPremium(), score.GetEWPremium(), score.GetNSTrickScore(),
            score.GetEWTrickScore()};
}

SpadesBoardResultsSt BoardPlay::SpadesResults(const std::string& table_name,
                                              const std::array<std::string, 4>& names,
                                              int16_t& ns_bags, int16_t& ew_bags) const {
    SpadesBoardResultsSt results;
    FillCommon(results, game_->board, table_name);
    SpadesBoardResultsSt::Row row;
    row.game_id = game_->board.board_id;
    for (size_t seat = 0; seat < names.size(); ++seat) {
        row.players[seat].user_name = names[seat];
    }
    // The bets as made: double nil stays 14 for the scoring.
    const auto bet = [this](int32_t seat) {
        BidSeq call;
        game_->auction.GetBid(SeatsBetween(dealer(), seat), call);
        return call.GetLevel();
    };
    const Playing& playing = game_->playing;
    Logging score_log;
    CScore score(score_log, false);
    // Bet and tricks go in pairs for North, South, East, West; the bag counts are passed by
    // reference, so the caller has to keep them from board to board.
    score.SetSpadesScore(bet(North), playing.GetTricksOf(North), bet(South),
                         playing.GetTricksOf(South), bet(East), playing.GetTricksOf(East),
                         bet(West), playing.GetTricksOf(West), ns_bags, ew_bags);
    row.ns_score = score.GetNSScore();
    row.ew_score = score.GetEWScore();
    results.rows.push_back(row);
    return results;
}

// Only the common fields are filled; the points come from HeartsPoints.
HeartsBoardResultsSt BoardPlay::HeartsResults(const std::string& table_name) const {
    HeartsBoardResultsSt results;
    FillCommon(results, game_->board, table_name);
    return results;
}

std::array<int32_t, 4> BoardPlay::HeartsPoints() const {
    std::array<int32_t, 4> points{};
    game_->playing.CalcHeartsPoints(points);
    return points;
}

}  // namespace testserver
