#include "testserver/board_play.h"

#include <algorithm>
#include <span>
#include <utility>

#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/card_number.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "testserver/robot_rules.h"

namespace testserver {

namespace {

Direction Seat(int32_t value) {
    return static_cast<Direction>(value);
}

HandCardsSt HandRecord(const Hand& hand) {
    HandCardsSt record;
    record.count = hand.GetCardCount();
    for (int32_t slot = 0; slot < record.count; ++slot) {
        record.cards[static_cast<size_t>(slot)] =
            hand.GetCards()[static_cast<size_t>(slot)].GetValue();
    }
    return record;
}

std::span<const Card> Held(const Hand& hand) {
    return std::span(hand.GetCards()).first(static_cast<size_t>(hand.GetCardCount()));
}

bool Holds(const HandCardsSt& hand, int32_t card) {
    return std::find(hand.cards.begin(), hand.cards.begin() + hand.count, card) !=
           hand.cards.begin() + hand.count;
}

void FillCommon(BoardResultsCommon& results, const BoardInfoSt& board,
                const std::string& table_name) {
    results.board_id = board.board_id;
    results.board_number = board.board_number;
    results.game_id = board.board_id;
    results.table_name = table_name;
}

bool IsPointCard(const Card& card) {
    return card.GetSuit() == engine::kHearts || card.GetValue() == Card::kQueenOfSpades;
}

// Seats from `from` clockwise to `to`, 0 to 3.
int32_t SeatsBetween(int32_t from, int32_t to) {
    return (to - from + 4) % 4;
}

}  // namespace

// What the actions made of the deal so far; rebuilt from the deal when actions are taken back.
struct BoardPlay::Game {
    explicit Game(const BoardInfoSt& deal) : board(deal) {}

    Logging auction_log;
    Logging play_log;
    Logging hand_log;
    BoardInfoSt board;
    BidCollection auction{auction_log};
    Playing playing{play_log};
    std::array<std::unique_ptr<Hand>, 4> hands;
    Contract contract;
    int32_t declarer = -1;
    bool broken = false;
    std::array<std::array<int32_t, 3>, 4> passed{};
    // A claim accepted: the tricks of North-South; the play ends there.
    std::optional<int32_t> claimed_ns;
};

BoardPlay::BoardPlay(const BoardInfoSt& deal, bool dummy_plays, engine::Edition::Game edition)
    : dealt_(deal), dummy_plays_(dummy_plays), edition_(edition) {
    if (edition == engine::Edition::Game::kHearts) {
        pass_direction_ = (deal.board_number - 1) % 4;
    }
    Rebuild({});
}

BoardPlay::~BoardPlay() = default;

void BoardPlay::Rebuild(const std::vector<Action>& actions) {
    game_ = std::make_unique<Game>(dealt_);
    game_->auction.SetSpadesMode(edition_ == engine::Edition::Game::kSpades);
    game_->auction.SetHeartsMode(edition_ == engine::Edition::Game::kHearts);
    for (size_t seat = 0; seat < game_->hands.size(); ++seat) {
        game_->hands[seat] =
            std::make_unique<Hand>(game_->hand_log, dealt_.hands[seat], Hand::kDefaultSuitOrder);
    }
    if (edition_ == engine::Edition::Game::kHearts && pass_direction_ == kNoPass) {
        game_->playing.Init(dealer(), engine::kNoSuit);
    }
    actions_.clear();
    for (const Action& action : actions) {
        Record(action);
    }
}

const BoardInfoSt& BoardPlay::board() const {
    return game_->board;
}

Direction BoardPlay::dealer() const {
    if (edition_ == engine::Edition::Game::kHearts) {
        for (Direction seat : {North, East, South, West}) {
            if (Holds(game_->board.hands[seat], Card::kTwoOfClubs)) {
                return seat;
            }
        }
    }
    // Board 1 is dealt by North, each next board by the next seat.
    return RotateDirection(dealt_.board_number, -1);
}

bool BoardPlay::InAuction() const {
    return !game_->auction.IsComplete();
}

bool BoardPlay::Passing() const {
    return edition_ == engine::Edition::Game::kHearts && pass_direction_ != kNoPass &&
           !std::all_of(game_->passed.begin(), game_->passed.end(),
                        [](const std::array<int32_t, 3>& cards) { return cards[0] != 0; });
}

bool BoardPlay::Finished() const {
    if (InAuction() || Passing()) {
        return false;
    }
    return (edition_ == engine::Edition::Game::kBridge && game_->declarer < 0) ||
           game_->claimed_ns.has_value() || game_->playing.IsFinished();
}

bool BoardPlay::UnderWay() const {
    return CallCount() > 0 || (!InAuction() && !Passing() && !BeforeFirstCard());
}

bool BoardPlay::BeforeFirstCard() const {
    return game_->playing.IsBeforeFirstCard();
}

int32_t BoardPlay::SeatDue() const {
    if (Finished() || Passing()) {
        return -1;
    }
    return InAuction() ? game_->auction.GetNextBidder(dealer()) : game_->playing.GetNextPlayer();
}

int32_t BoardPlay::Dummy() const {
    return game_->declarer < 0 || edition_ == engine::Edition::Game::kHearts
               ? -1
               : RotateDirection(game_->declarer, 2);
}

int32_t BoardPlay::Declarer() const {
    return game_->declarer;
}

int32_t BoardPlay::ActingSeat(int32_t seat) const {
    if (edition_ != engine::Edition::Game::kBridge || InAuction() || game_->declarer < 0) {
        return seat;
    }
    const int32_t silent = dummy_plays_ || taken_over_ ? game_->declarer : Dummy();
    return seat == silent ? RotateDirection(seat, 2) : seat;
}

bool BoardPlay::AsksNextBoard(int32_t seat) const {
    const int32_t dummy = game_->declarer < 0 ? North : RotateDirection(game_->declarer, 2);
    return seat != (dummy_plays_ ? RotateDirection(dummy, 2) : dummy);
}

int32_t BoardPlay::CallCount() const {
    return game_->auction.GetCallCount();
}

bool BoardPlay::HasPassed(int32_t seat) const {
    return engine::IsDirection(seat) && game_->passed[static_cast<size_t>(seat)][0] != 0;
}

HeartsGameAdditionalInfoSt BoardPlay::PassedCards() const {
    HeartsGameAdditionalInfoSt record;
    record.value = pass_direction_;
    for (int32_t seat = North; seat <= West; ++seat) {
        record.passed[static_cast<size_t>(seat)] = {game_->passed[static_cast<size_t>(seat)], seat};
    }
    return record;
}

bool BoardPlay::Broken() const {
    return game_->broken;
}

int32_t BoardPlay::BetOf(int32_t seat) const {
    BidSeq bet;
    if (edition_ != engine::Edition::Game::kSpades ||
        !game_->auction.GetBid(SeatsBetween(dealer(), seat), bet)) {
        return -1;
    }
    return bet.GetLevel() == testserver::kDoubleNil ? testserver::kNil : bet.GetLevel();
}

std::string BoardPlay::CheckBet(int32_t seat, const BidSeq& call) const {
    if (call.GetBid() != engine::kStrainSpades) {
        return "call code " + std::to_string(call.GetBid()) + " is not a bet";
    }
    if (call.GetLevel() < 0 || call.GetLevel() > testserver::kDoubleNil) {
        return "bet " + std::to_string(call.GetLevel()) + " is out of range";
    }
    const int32_t partner = std::max(BetOf(RotateDirection(seat, 2)), 0);
    const int32_t bet = call.GetLevel() == testserver::kDoubleNil ? 0 : call.GetLevel();
    if (partner + bet > Playing::kTricks) {
        return "bet " + std::to_string(bet) + " and the partner's " + std::to_string(partner) +
               " are more than 13 tricks";
    }
    return {};
}

std::string BoardPlay::Call(int32_t seat, const BidSeq& call) {
    Action action{Action::Kind::kCall, seat, call, {}};
    return Record(std::move(action));
}

std::string BoardPlay::PassCards(int32_t seat, const std::array<int32_t, 3>& cards) {
    return Record(Action{Action::Kind::kPass, seat, {}, cards});
}

std::string BoardPlay::Play(int32_t seat, int32_t card) {
    return Record(Action{Action::Kind::kCard, seat, {}, {card, 0, 0}});
}

std::string BoardPlay::Record(Action action) {
    std::string problem = Apply(action);
    if (problem.empty()) {
        actions_.push_back(std::move(action));
    }
    return problem;
}

std::string BoardPlay::Apply(const Action& action) {
    switch (action.kind) {
        case Action::Kind::kCall:
            return ApplyCall(action.seat, action.call);
        case Action::Kind::kPass:
            return ApplyPass(action.seat, action.cards);
        case Action::Kind::kCard:
            return ApplyCard(action.seat, action.cards[0]);
    }
    return "no such action";
}

std::string BoardPlay::ApplyCall(int32_t seat, const BidSeq& call) {
    if (edition_ == engine::Edition::Game::kHearts) {
        return "a hearts table has no calls";
    }
    if (!InAuction()) {
        return "the auction is over";
    }
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    if (call.GetBoardID() != dealt_.board_id) {
        return "call for board " + std::to_string(call.GetBoardID());
    }
    if (edition_ == engine::Edition::Game::kSpades) {
        if (std::string problem = CheckBet(seat, call); !problem.empty()) {
            return problem;
        }
    }
    if (!game_->auction.IsLegalBid(call)) {
        return "illegal call " + call.ToString();
    }
    game_->auction.AddBid(call);
    if (game_->auction.IsComplete()) {
        // The bets of spades make the dealer declarer, with spades as trumps.
        Direction declarer = North;
        if (game_->auction.GetContract(game_->contract) &&
            game_->auction.GetDeclarer(dealer(), declarer)) {
            game_->declarer = declarer;
            game_->playing.Init(NextDirection(declarer), game_->contract.strain - 1);
        }
    }
    return {};
}

std::string BoardPlay::ApplyPass(int32_t seat, const std::array<int32_t, 3>& cards) {
    if (!Passing()) {
        return "no cards are passed now";
    }
    if (HasPassed(seat)) {
        return std::string(DirectionName(seat)) + " has passed already";
    }
    const auto count = std::count_if(cards.begin(), cards.end(), engine::IsCardValue);
    if (count != 3) {
        return std::to_string(count) + " cards passed, not 3";
    }
    for (const int32_t card : cards) {
        if (std::count(cards.begin(), cards.end(), card) > 1) {
            return "card " + std::to_string(card) + " passed twice";
        }
        if (!Holds(game_->board.hands[static_cast<size_t>(seat)], card)) {
            return "card " + std::to_string(card) + " is not in the hand of " + DirectionName(seat);
        }
    }
    game_->passed[static_cast<size_t>(seat)] = cards;
    if (!Passing()) {
        TakePassedCards();
    }
    return {};
}

void BoardPlay::TakePassedCards() {
    // Left is the next seat round the table, right the one before.
    const int32_t steps = pass_direction_ == 0 ? 1 : pass_direction_ == 1 ? 3 : 2;
    std::array<std::vector<int32_t>, 4> held;
    for (int32_t giver = North; giver <= West; ++giver) {
        const HandCardsSt& dealt = game_->board.hands[static_cast<size_t>(giver)];
        const std::array<int32_t, 3>& cards = game_->passed[static_cast<size_t>(giver)];
        for (int32_t slot = 0; slot < dealt.count; ++slot) {
            const int32_t card = dealt.cards[static_cast<size_t>(slot)];
            if (std::find(cards.begin(), cards.end(), card) == cards.end()) {
                held[static_cast<size_t>(giver)].push_back(card);
            }
        }
        std::vector<int32_t>& taker = held[static_cast<size_t>(RotateDirection(giver, steps))];
        taker.insert(taker.end(), cards.begin(), cards.end());
    }
    for (size_t seat = 0; seat < held.size(); ++seat) {
        std::sort(held[seat].begin(), held[seat].end());
        HandCardsSt& hand = game_->board.hands[seat];
        std::copy(held[seat].begin(), held[seat].end(), hand.cards.begin());
        hand.count = static_cast<int32_t>(held[seat].size());
        game_->hands[seat] = std::make_unique<Hand>(game_->hand_log, hand, Hand::kDefaultSuitOrder);
    }
    game_->playing.Init(dealer(), engine::kNoSuit);
}

std::string BoardPlay::ApplyCard(int32_t seat, int32_t card) {
    if (InAuction() || Passing() || Finished()) {
        return "no card is due";
    }
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    Playing& playing = game_->playing;
    Hand& hand = *game_->hands[static_cast<size_t>(seat)];
    const int32_t lead_suit = playing.IsTrickEmpty() ? engine::kNoSuit : playing.GetLeadSuit();
    const engine::ResultCode played =
        edition_ == engine::Edition::Game::kHearts
            ? hand.HeartsPlayCard(Card(card), lead_suit, game_->broken,
                                  playing.GetTrickNumber() == 0)
            : hand.PlayCard(Card(card), lead_suit, edition_ == engine::Edition::Game::kSpades,
                            game_->broken);
    if (played != engine::kSuccess) {
        return "card " + std::to_string(card) + " is not legal for " + DirectionName(seat);
    }
    const Card taken(card);
    game_->broken =
        game_->broken ||
        (edition_ == engine::Edition::Game::kSpades && taken.GetSuit() == engine::kSpades) ||
        (edition_ == engine::Edition::Game::kHearts && IsPointCard(taken));
    int32_t state = 0;
    Direction next = North;
    int32_t ns = 0;
    int32_t ew = 0;
    playing.AddCard(taken, state, next, ns, ew);
    return {};
}

int32_t BoardPlay::CardsPlayed() const {
    return static_cast<int32_t>(
        std::count_if(actions_.begin(), actions_.end(),
                      [](const Action& a) { return a.kind == Action::Kind::kCard; }));
}

std::string BoardPlay::CountTakenBack(int32_t seat, bool call, int32_t trick_number,
                                      int32_t& count) const {
    if (Finished()) {
        return "the board is over";
    }
    if (call) {
        if (edition_ == engine::Edition::Game::kHearts || CardsPlayed() > 0) {
            return "no call can be taken back now";
        }
        // The client takes back the calls from the seat's own to the seat due next.
        const int32_t next = RotateDirection(dealer(), CallCount());
        count = SeatsBetween(seat, next) == 0 ? 4 : SeatsBetween(seat, next);
        if (count > CallCount()) {
            return std::string(DirectionName(seat)) + " has no call to take back";
        }
        return {};
    }
    const Playing& playing = game_->playing;
    if (CardsPlayed() == 0) {
        return "no card has been played";
    }
    if (trick_number != playing.GetTrickNumber()) {
        return "trick " + std::to_string(trick_number) + " is not the trick under way, " +
               std::to_string(playing.GetTrickNumber());
    }
    if (playing.IsTrickEmpty()) {
        // The seat's card completed the trick before: back to it and the cards after it.
        const Trick* previous = playing.GetTrick(playing.GetTrickNumber() - 1);
        count = 1 + SeatsBetween(seat, RotateDirection(previous->GetLeader(), 3));
        return {};
    }
    count = SeatsBetween(seat, playing.GetNextPlayer());
    if (count == 0 || count > playing.GetTrick(playing.GetTrickNumber())->GetCardCount()) {
        return std::string(DirectionName(seat)) + " has no card in the trick";
    }
    return {};
}

std::string BoardPlay::CheckTakeBack(int32_t seat, bool call, int32_t trick_number) const {
    int32_t count = 0;
    return CountTakenBack(seat, call, trick_number, count);
}

std::string BoardPlay::TakeBack(int32_t seat, bool call, int32_t trick_number) {
    int32_t count = 0;
    if (std::string problem = CountTakenBack(seat, call, trick_number, count); !problem.empty()) {
        return problem;
    }
    std::vector<Action> kept(actions_.begin(), actions_.end() - count);
    Rebuild(kept);
    return {};
}

int32_t BoardPlay::SideTricks(int32_t seat) const {
    return IsNorthSouth(seat) ? game_->playing.GetTricksNS() : game_->playing.GetTricksEW();
}

int32_t BoardPlay::PlayedOnByRobots(int32_t seat) const {
    BoardPlay copy(dealt_, dummy_plays_, edition_);
    copy.Rebuild(actions_);
    while (!copy.Finished() && !copy.InAuction() && !copy.Passing()) {
        if (!copy.Play(copy.SeatDue(), copy.RobotCard()).empty()) {
            break;
        }
    }
    return copy.SideTricks(seat);
}

void BoardPlay::SettleByClaim(int32_t seat, int32_t total) {
    game_->claimed_ns = IsNorthSouth(seat) ? total : Playing::kTricks - total;
    if (IsNorthSouth(seat)) {
        game_->playing.SetNSTricksByClaim(total);
    } else {
        game_->playing.SetEWTricksByClaim(total);
    }
}

BidSeq BoardPlay::RobotCall() const {
    const int32_t seat = SeatDue();
    const std::span<const Card> hand = Held(*game_->hands[static_cast<size_t>(seat)]);
    if (edition_ == engine::Edition::Game::kSpades) {
        return BidSeq(engine::kStrainSpades, testserver::Bet(hand, BetOf(RotateDirection(seat, 2))),
                      false, {}, dealt_.board_id);
    }
    return testserver::Call(hand, game_->auction, Seat(seat), dealer(), dealt_.board_id);
}

std::array<int32_t, 3> BoardPlay::RobotPass(int32_t seat) const {
    if (!engine::IsDirection(seat)) {
        return {};
    }
    return testserver::PassedCards(Held(*game_->hands[static_cast<size_t>(seat)]));
}

int32_t BoardPlay::RobotCard() const {
    const int32_t seat = SeatDue();
    if (seat < 0 || InAuction()) {
        return 0;
    }
    const Playing& playing = game_->playing;
    testserver::PlayState state;
    state.edition = edition_;
    state.lead_suit = playing.IsTrickEmpty() ? engine::kNoSuit : playing.GetLeadSuit();
    state.first_trick = playing.GetTrickNumber() == 0;
    state.broken = game_->broken;
    return testserver::CardToPlay(Held(*game_->hands[static_cast<size_t>(seat)]), state);
}

GameInfoMessageSt BoardPlay::State() const {
    const Playing& playing = game_->playing;
    GameInfoMessageSt state;
    state.board = game_->board;
    for (size_t seat = 0; seat < game_->hands.size(); ++seat) {
        state.hands[seat] = HandRecord(*game_->hands[seat]);
    }
    state.dummy = Dummy();
    state.lead_suit = playing.IsTrickEmpty() ? engine::kNoSuit : playing.GetLeadSuit();
    PlayRecord& play = state.play;
    play.trick_number = playing.GetTrickNumber();
    play.next_player = InAuction() ? -1 : playing.GetNextPlayer();
    play.ns_tricks = playing.GetTricksNS();
    play.ew_tricks = playing.GetTricksEW();
    play.trump = playing.GetTrump();
    play.lead_suit = state.lead_suit;
    play.start_time = std::max(playing.GetStartTime(), 0);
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
        record.winner = trick->GetWinner(winner) ? winner : -1;
    }
    for (Direction seat : {North, East, South, West}) {
        state.tricks_by_seat[seat] = static_cast<int16_t>(playing.GetTricksOf(seat));
    }
    state.suit_broken = game_->broken;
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
    if (game_->declarer >= 0) {
        Contract played = game_->contract;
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
    score.SetSpadesScore(bet(North), playing.GetTricksOf(North), bet(South),
                         playing.GetTricksOf(South), bet(East), playing.GetTricksOf(East),
                         bet(West), playing.GetTricksOf(West), ns_bags, ew_bags);
    row.ns_score = score.GetNSScore();
    row.ew_score = score.GetEWScore();
    results.rows.push_back(row);
    return results;
}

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
