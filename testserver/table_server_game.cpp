/*
 * Runs a table's deals. StartBoard deals a board and resets the per-deal state. The On* handlers
 * check each player's call, card, pass or request against the seat and the board, then relay it.
 * Advance then lets robots act until a user is due, a claim or undo waits, or the board ends. With
 * a pace and a wake hook set, each robot move is deferred to OnWake, one move per wake. A finished
 * board goes through Score, and StartNextBoardWhenAsked deals the next one once every user seat
 * that must ask has asked.
 */
#include <algorithm>

#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/deal.h"
#include "testserver/robot_rules.h"
#include "testserver/server_records.h"
#include "testserver/table_server.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {

// The deal: boards dealt, calls, passes and cards checked and relayed, the robots' turns, the
// score and the next board.

namespace {

// A side that reaches this total ends a spades game; the totals and bags start again.
constexpr int32_t kSpadesGame = 500;

}  // namespace

// Deals the numbered board with the configured seed and scoring type, replaces the previous
// BoardPlay and resets the per-deal state, then announces the deal and lets Advance start the
// robots.
void TableServer::StartBoard(int32_t number) {
    // A side at kSpadesGame or more ends the game before the next deal: totals of 510 to 380 are
    // logged, then both totals and both bags go back to 0.
    if (config_.edition == engine::Edition::Game::kSpades &&
        std::max(ns_total_, ew_total_) >= kSpadesGame) {
        log_ << DebugStep << "The spades game ends at " << ns_total_ << " to " << ew_total_
             << Print();
        ns_total_ = ew_total_ = 0;
        ns_bags_ = ew_bags_ = 0;
    }
    board_number_ = number;
    BoardInfoSt deal = DealBoard(number, config_.seed);
    deal.scoring_mode = ScoringType();
    // In rubber play the vulnerability comes from the rubber's state rather than from the dealt
    // board.
    if (config_.rubber) {
        deal.vulnerability = rubber_.Vulnerability();
    }
    board_ = std::make_unique<BoardPlay>(deal, config_.dummy_plays, config_.edition);
    cards_played_ = 0;
    scored_ = false;
    // A claim or undo left from the last deal is dropped, since Advance stays blocked while either
    // is set.
    claim_.reset();
    undo_.reset();
    ++boards_started_;
    // Robots count as holding the board at once, while a user seat holds it only after OnGetBoard,
    // so Advance waits for every user. Each seat's request for the next board is cleared for this
    // deal.
    for (Seat& seat : seats_) {
        seat.has_board = seat.robot;
        seat.asked_next = false;
    }
    log_ << DebugStep << "Board " << number << " dealt" << Print();
    RoomOnDeal();
    SendToTable(testserver::Bare(FuncTableC_GameCreated));
    // If a user seat still lacks the board this does nothing, and the first OnGetBoard from that
    // seat resumes play.
    Advance();
}

// True when each occupied seat holds the board; a seat with an empty name counts as holding it, so
// empty seats never hold up play.
bool TableServer::EveryUserHasTheBoard() const {
    return std::all_of(seats_.begin(), seats_.end(),
                       [](const Seat& seat) { return seat.name.empty() || seat.has_board; });
}

// Sends the board to a seated player or a watcher, preceded at hearts by the pass status. A
// missing board returns false without counting as a violation. Only a seated player is marked as
// holding it, which may let Advance start the robots.
bool TableServer::OnGetBoard(const std::string& player) {
    const int32_t seat = SeatOf(player);
    if (seat < 0 && !IsWatcher(player)) {
        return Violation(FuncGame_GetBoard, player, "neither seated nor watching");
    }
    if (board_ == nullptr) {
        log_ << DebugNotice << "No board is dealt yet for " << player << Print();
        return false;
    }
    // Passing counts as done when Passing() is false; a watcher has seat -1, so its has-passed
    // flag is always false.
    if (config_.edition == engine::Edition::Game::kHearts) {
        SendTo(player, testserver::PassStatus(
                           HeartsPassStatusSt{board_->PassDirection(), !board_->Passing(),
                                              seat >= 0 && board_->HasPassed(seat)}));
    }
    // A player who comes back to a deal under way gets its whole state.
    SendTo(player, board_->UnderWay() ? testserver::GameState(board_->State())
                                      : testserver::Board(board_->board()));
    if (seat >= 0) {
        seats_[static_cast<size_t>(seat)].has_board = true;
        Advance();
    }
    return true;
}

// Checks a call in order: readable, not from a watcher, board dealt, from the seat it names, and
// no undo pending. BoardPlay::Call then judges it and returns a non-empty text on refusal. An
// accepted call goes to the whole table, caller included, before Advance lets the following robots
// call.
bool TableServer::OnCall(const std::string& player, std::span<const uint8_t> message) {
    BidMessageSt bid;
    std::string problem;
    if (!BidMessageSt::Read(message, bid, problem)) {
        return Violation(FuncGame_AddBid, player, problem);
    }
    if (IsWatcher(player)) {
        return Violation(FuncGame_AddBid, player,
                         std::string("a watcher calls for ") + DirectionName(bid.direction));
    }
    if (board_ == nullptr) {
        return Violation(FuncGame_AddBid, player, "no board is dealt");
    }
    if (SeatOf(player) < 0 || SeatOf(player) != bid.direction) {
        return Violation(
            FuncGame_AddBid, player,
            std::string("the call is not theirs to make for ") + DirectionName(bid.direction));
    }
    if (undo_) {
        return Violation(FuncGame_AddBid, player, "an undo waits for its answer");
    }
    problem = board_->Call(bid.direction,
                           BidSeq(bid.bid, bid.level, bid.alert, bid.explanation, bid.board_id));
    if (!problem.empty()) {
        return Violation(FuncGame_AddBid, player, problem);
    }
    LogCall(bid.direction, bid.bid, bid.level);
    SendToTable(engine::records::Message(FuncGame_AddBid, bid));
    Advance();
    return true;
}

// At spades the level is the bet, with kNil and kDoubleNil shown by name; other games print the
// call through BidSeq without alert, explanation or board id.
void TableServer::LogCall(int32_t seat, int32_t bid, int32_t level) {
    if (config_.edition != engine::Edition::Game::kSpades) {
        log_ << DebugStep << DirectionName(seat) << " calls "
             << BidSeq(bid, level, false, {}, 0).ToString() << Print();
        return;
    }
    log_ << DebugStep << DirectionName(seat) << " bets "
         << (level == testserver::kNil         ? std::string("nil")
             : level == testserver::kDoubleNil ? std::string("double nil")
                                               : std::to_string(level))
         << Print();
}

// Like OnCall, but the player may play for any seat that BoardPlay::ActingSeat maps to their own.
// The check therefore compares ActingSeat of the card's direction with the sender's seat, not the
// direction itself.
bool TableServer::OnCard(const std::string& player, std::span<const uint8_t> message) {
    PlayCardSt card;
    std::string problem;
    if (!PlayCardSt::Read(message, card, problem)) {
        return Violation(FuncGame_PlayCard, player, problem);
    }
    if (IsWatcher(player)) {
        return Violation(FuncGame_PlayCard, player,
                         std::string("a watcher plays for ") + DirectionName(card.direction));
    }
    if (board_ == nullptr) {
        return Violation(FuncGame_PlayCard, player, "no board is dealt");
    }
    const int32_t seat = SeatOf(player);
    if (!engine::IsDirection(card.direction) || seat < 0 ||
        board_->ActingSeat(card.direction) != seat) {
        return Violation(
            FuncGame_PlayCard, player,
            std::string("the card is not theirs to play for ") + DirectionName(card.direction));
    }
    // While an undo waits for answers no card is taken, until EndUndo clears undo_.
    if (undo_) {
        return Violation(FuncGame_PlayCard, player, "an undo waits for its answer");
    }
    problem = board_->Play(card.direction, card.card);
    if (!problem.empty()) {
        return Violation(FuncGame_PlayCard, player, problem);
    }
    SendCard(card.direction, card.card, player);
    Advance();
    return true;
}

// An empty sender, as for a robot's card, sends the card to the whole table. The card hook, when
// set, gets the running count of cards relayed this deal; the count only advances while a hook is
// set.
void TableServer::SendCard(int32_t seat, int32_t card, const std::string& sender) {
    std::vector<uint8_t> message =
        engine::records::Message(FuncGame_PlayCard, PlayCardSt{seat, card});
    // A player's own card is not sent back.
    if (sender.empty()) {
        SendToTable(std::move(message));
    } else {
        SendToOthers(sender, std::move(message));
    }
    if (card_hook_) {
        card_hook_(++cards_played_);
    }
}

// Only checks a report that a suit is broken: it must come from a seated spades or hearts player
// with a flag of 1, and the board must agree. Nothing is relayed or changed.
bool TableServer::OnSuitBroken(const std::string& player, std::span<const uint8_t> message) {
    ByteRequestSt broken;
    std::string problem;
    if (!ByteRequestSt::Read(message, broken, problem)) {
        return Violation(FuncTableS_SuitBroken, player, problem);
    }
    if (SeatOf(player) < 0 || board_ == nullptr ||
        config_.edition == engine::Edition::Game::kBridge) {
        return Violation(FuncTableS_SuitBroken, player, "not a seated player of spades or hearts");
    }
    if (broken.value != 1 || !board_->Broken()) {
        return Violation(FuncTableS_SuitBroken, player,
                         "the suit is not broken (flag " + std::to_string(broken.value) + ")");
    }
    return true;
}

// Accepts a hearts pass from the seat it names, then lets Advance continue. The broadcast after
// the last pass comes from Pass.
bool TableServer::OnPassCards(const std::string& player, std::span<const uint8_t> message) {
    PassHeartsCardsSt pass;
    std::string problem;
    if (!PassHeartsCardsSt::Read(message, pass, problem)) {
        return Violation(FuncGame_PassHeartsCards, player, problem);
    }
    if (board_ == nullptr) {
        return Violation(FuncGame_PassHeartsCards, player, "no board is dealt");
    }
    if (SeatOf(player) < 0 || SeatOf(player) != pass.direction) {
        return Violation(
            FuncGame_PassHeartsCards, player,
            std::string("the cards are not theirs to pass for ") + DirectionName(pass.direction));
    }
    problem = Pass(pass.direction, pass.cards);
    if (!problem.empty()) {
        return Violation(FuncGame_PassHeartsCards, player, problem);
    }
    Advance();
    return true;
}

// Hands three cards to BoardPlay::PassCards and returns its refusal text, empty on success. Only
// the pass that ends the passing phase, after which Passing() is false, makes the table hear the
// passed cards, a status with both flags set, and the board after the exchange. Earlier passes
// send nothing.
std::string TableServer::Pass(int32_t seat, const std::array<int32_t, 3>& cards) {
    std::string problem = board_->PassCards(seat, cards);
    if (problem.empty() && !board_->Passing()) {
        log_ << DebugStep << "Board " << board_number_ << ": the cards are passed" << Print();
        SendToTable(testserver::PassedCards(board_->PassedCards()));
        SendToTable(
            testserver::PassStatus(HeartsPassStatusSt{board_->PassDirection(), true, true}));
        SendToTable(testserver::Board(board_->board()));
    }
    return problem;
}

// True at bridge during the play when the robot declarer has not been taken over, the dummy is a
// user, and declarer or dummy is due. Advance then stops, and OnTakeover is what clears the
// condition.
bool TableServer::AwaitsTakeover(int32_t due) const {
    const int32_t declarer = board_->Declarer();
    const int32_t dummy = board_->Dummy();
    return config_.edition == engine::Edition::Game::kBridge && !board_->InAuction() &&
           declarer >= 0 && !board_->TakenOver() && seats_[static_cast<size_t>(declarer)].robot &&
           IsUser(dummy) && (due == declarer || due == dummy);
}

// Has the robot at the due seat call during the auction, or play a card after it, and relays the
// move. Calls go without alert or explanation; cards go to the whole table. Returns false, after
// logging, when the board refuses the robot's own choice.
bool TableServer::RobotActs() {
    const int32_t due = board_->SeatDue();
    std::string problem;
    if (board_->InAuction()) {
        const BidSeq call = board_->RobotCall();
        problem = board_->Call(due, call);
        if (problem.empty()) {
            LogCall(due, call.GetBid(), call.GetLevel());
            SendToTable(engine::records::Message(
                FuncGame_AddBid,
                BidMessageSt{due, call.GetBid(), call.GetLevel(), false, call.GetBoardID(), {}}));
        }
    } else {
        const int32_t card = board_->RobotCard();
        problem = board_->Play(due, card);
        if (problem.empty()) {
            SendCard(due, card, {});
        }
    }
    if (!problem.empty()) {
        log_ << DebugError << "The robot at " << DirectionName(due) << " is stuck: " << problem
             << Print();
        return false;
    }
    return true;
}

// Drives the board between user moves. Nothing moves while no board is dealt, a claim or undo
// waits, or a user lacks the board. Robots pass first, then act in turn until a user or a takeover
// chance is due. A finished, unscored board is scored here.
void TableServer::Advance() {
    if (board_ == nullptr || claim_ || undo_) {
        return;
    }
    // Robot passes go in seat order North to West, skipping robots that already passed. The first
    // refusal stops Advance altogether.
    if (board_->Passing() && EveryUserHasTheBoard()) {
        for (int32_t seat = North; seat <= West; ++seat) {
            if (!seats_[static_cast<size_t>(seat)].robot || board_->HasPassed(seat)) {
                continue;
            }
            if (const std::string problem = Pass(seat, board_->RobotPass(seat)); !problem.empty()) {
                log_ << DebugError << "The robot at " << DirectionName(seat)
                     << " is stuck: " << problem << Print();
                return;
            }
        }
    }
    // Each round is one call or card; the due seat is read again because each move changes it.
    while (!board_->Finished() && !board_->Passing() && EveryUserHasTheBoard()) {
        const int32_t due = board_->SeatDue();
        // ActingSeat maps the due seat to the seat that moves for it, so a user playing dummy's
        // cards stops the loop just as a user's own turn does.
        if (AwaitsTakeover(due) || !seats_[static_cast<size_t>(board_->ActingSeat(due))].robot) {
            return;
        }
        // A paced table moves no robot here. OnWake makes the move later and calls Advance, which
        // schedules the next one, so robots act one move per pace.
        if (config_.pace.count() > 0 && wake_hook_) {
            Wake();
            return;
        }
        if (!RobotActs()) {
            return;
        }
    }
    // scored_ keeps Score from running twice when Advance is called again after the last card.
    if (board_->Finished() && !scored_) {
        Score();
    }
}

// Schedules one OnWake after the pace; wake_pending_ absorbs further requests until OnWake clears
// it.
void TableServer::Wake() {
    if (!wake_pending_) {
        wake_pending_ = true;
        wake_hook_(config_.pace);
    }
}

// Runs deferred work in a fixed order: seating robots, then dealing the next board, then one robot
// move. The board is checked again because a claim, an undo or a user's move may have come in
// during the wait; if so nothing happens, and later Advance calls schedule anew.
void TableServer::OnWake() {
    wake_pending_ = false;
    if (robots_pending_) {
        robots_pending_ = false;
        SeatRobots();
        Filled();
        return;
    }
    if (deal_pending_) {
        deal_pending_ = false;
        StartBoard(board_number_ + 1);
        return;
    }
    if (board_ == nullptr || claim_ || undo_ || board_->Finished() || board_->Passing() ||
        !EveryUserHasTheBoard()) {
        return;
    }
    const int32_t due = board_->SeatDue();
    // After a successful move, Advance checks the next seat and schedules the following wake; a
    // stuck robot ends the chain.
    if (!AwaitsTakeover(due) && seats_[static_cast<size_t>(board_->ActingSeat(due))].robot &&
        RobotActs()) {
        Advance();
    }
}

// Scores a finished board once. It stores a replay copy keyed by board id, where a repeated id
// overwrites the earlier copy, and keeps passed hearts cards apart. Spades adds to the totals that
// StartBoard checks, hearts only reports points, and bridge converts the declarer's score for both
// sides and counts toward the rubber.
void TableServer::Score() {
    scored_ = true;
    ++boards_scored_;
    const int32_t board_id = board_->board().board_id;
    // The board kept for its replay names its players and carries both sides' scores.
    GameInfoMessageSt& played = played_[board_id] = board_->State();
    played.seat_names = Names();
    if (config_.edition == engine::Edition::Game::kHearts &&
        board_->PassDirection() != BoardPlay::kNoPass) {
        passed_[board_id] = board_->PassedCards();
    }
    // board_ns_result_ stays 0 for hearts, where no side result is set.
    board_ns_result_ = 0;
    switch (config_.edition) {
        case engine::Edition::Game::kSpades: {
            SpadesBoardResultsSt results =
                board_->SpadesResults(config_.table_name, Names(), ns_bags_, ew_bags_);
            RoomResults(results);
            // Only the first row of the results is read for this table's scores.
            const SpadesBoardResultsSt::Row& row = results.rows[0];
            ns_total_ += row.ns_score;
            ew_total_ += row.ew_score;
            played.ns_score = row.ns_score;
            played.ew_score = row.ew_score;
            played.ns_result = board_ns_result_ = row.ns_result;
            played.ew_result = row.ew_result;
            log_ << DebugStep << "Board " << board_number_ << " scored: North-South "
                 << row.ns_score << ", East-West " << row.ew_score << Print();
            SendToTable(testserver::BoardResults(results));
            break;
        }
        case engine::Edition::Game::kHearts: {
            const std::array<int32_t, 4> points = board_->HeartsPoints();
            log_ << DebugStep << "Board " << board_number_ << " scored: North " << points[0]
                 << ", East " << points[1] << ", South " << points[2] << ", West " << points[3]
                 << Print();
            SendToTable(testserver::BoardResults(board_->HeartsResults(config_.table_name)));
            break;
        }
        case engine::Edition::Game::kBridge: {
            BoardResultsSt results = board_->Results(config_.table_name, Names());
            RoomResults(results);
            const BoardResultsSt::Row& row = results.rows[0];
            // Declarer East scoring 620 gives North-South -620 and East-West 620; declarer North
            // scoring -100 gives North-South -100 and East-West 100.
            played.ns_score = IsNorthSouth(row.declarer) ? row.score : -row.score;
            played.ew_score = -played.ns_score;
            played.ns_result = board_ns_result_ = row.ns_result;
            played.ew_result = row.ew_result;
            log_ << DebugStep << "Board " << board_number_ << " scored: " << row.score
                 << " for the declarer" << Print();
            SendToTable(testserver::BoardResults(results));
            RoomOnRubberBoard();
            break;
        }
    }
    RoomOnScore();
    StartNextBoardWhenAsked();
}

// Records a seated player's request for the next board. It counts only after scoring, only from a
// seat the board lists as one that asks, and only once per seat per deal.
bool TableServer::OnGameOver(const std::string& player) {
    if (IsWatcher(player)) {
        return Violation(FuncTableS_GameOver, player, "a watcher asks for the next board");
    }
    const int32_t seat = SeatOf(player);
    if (seat < 0) {
        return Violation(FuncTableS_GameOver, player, "not seated");
    }
    if (board_ == nullptr) {
        return Violation(FuncTableS_GameOver, player, "no board is dealt");
    }
    if (!scored_) {
        // A 313 belongs to the deal it ends.
        return Violation(FuncTableS_GameOver, player,
                         "board " + std::to_string(board_number_) + " is under way (" +
                             std::to_string(board_->CallCount()) + " calls), not over");
    }
    if (!board_->AsksNextBoard(seat)) {
        return Violation(FuncTableS_GameOver, player,
                         std::string(DirectionName(seat)) + " does not ask for the next board");
    }
    Seat& at = seats_[static_cast<size_t>(seat)];
    if (at.asked_next) {
        return Violation(FuncTableS_GameOver, player, "asked already");
    }
    at.asked_next = true;
    StartNextBoardWhenAsked();
    return true;
}

// Deals the next board once the board is scored, the table is full, EveryUserContinues holds, and
// each user seat the board lists as asking has asked. Robot seats never hold this up. A positive
// board count, once reached, sets finished_ and blocks all later deals: with a count of 4, the
// fourth scored board ends the table. A count of 0 sets no limit.
void TableServer::StartNextBoardWhenAsked() {
    if (finished_ || !scored_ || !Full() || !EveryUserContinues()) {
        return;
    }
    for (int32_t seat = North; seat <= West; ++seat) {
        if (IsUser(seat) && board_->AsksNextBoard(seat) &&
            !seats_[static_cast<size_t>(seat)].asked_next) {
            return;
        }
    }
    if (config_.board_count > 0 && boards_scored_ >= config_.board_count) {
        finished_ = true;
        log_ << DebugStep << "The board count " << config_.board_count
             << " is reached and every seat that asks has asked" << Print();
        return;
    }
    // A table of robots deals after the pace, not inside the scoring of the board before.
    if (Humans() == 0 && wake_hook_) {
        deal_pending_ = true;
        Wake();
        return;
    }
    StartBoard(board_number_ + 1);
}

// Call numbers count from 1 at the dealer, so call n was made n-1 seats on: call 3 belongs to the
// seat two on from the dealer. A robot bidder gets an empty explanation sent back at once; a user
// bidder is forwarded the request and answers through OnExplanation.
bool TableServer::OnExplainRequest(const std::string& player, std::span<const uint8_t> message) {
    ExplainBidSt request;
    std::string problem;
    if (!ExplainBidSt::Read(message, request, problem)) {
        return Violation(FuncGame_AskForBidExplanation, player, problem);
    }
    if (board_ == nullptr || SeatOf(player) < 0 || SeatOf(player) != request.asker ||
        !engine::IsDirection(request.bidder) || request.number < 1 ||
        request.number > board_->CallCount() ||
        RotateDirection(board_->dealer(), request.number - 1) != request.bidder) {
        return Violation(FuncGame_AskForBidExplanation, player, "no such call or asker");
    }
    const Seat& bidder = seats_[static_cast<size_t>(request.bidder)];
    if (bidder.robot) {
        BidExplanationSt answer{request.asker, {}, request.number};
        SendTo(player, engine::records::Message(FuncGame_AcceptBidExplanation, answer));
    } else {
        SendTo(bidder.name, engine::records::Message(FuncGame_AskForBidExplanation, request));
    }
    return true;
}

// Forwards an explanation unchanged to the asking seat, which must hold a user; the sender only
// needs a seat.
bool TableServer::OnExplanation(const std::string& player, std::span<const uint8_t> message) {
    BidExplanationSt explanation;
    std::string problem;
    if (!BidExplanationSt::Read(message, explanation, problem)) {
        return Violation(FuncGame_SetBidExplanation, player, problem);
    }
    if (SeatOf(player) < 0 || !engine::IsDirection(explanation.asker) ||
        !IsUser(explanation.asker)) {
        return Violation(FuncGame_SetBidExplanation, player, "no such asker");
    }
    SendTo(SeatName(explanation.asker),
           engine::records::Message(FuncGame_AcceptBidExplanation, explanation));
    return true;
}

// The request's game id must equal its board id. At hearts with a pass, the passed cards go first,
// then the stored state under the accept-game-info message type.
bool TableServer::OnReplay(const std::string& player, std::span<const uint8_t> message) {
    GameInfoRequestSt request;
    std::string problem;
    if (!GameInfoRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_GetGameInfo, player, problem);
    }
    const auto played = played_.find(request.board_id);
    if (played == played_.end() || request.game_id != request.board_id) {
        return Violation(FuncTableS_GetGameInfo, player,
                         "no board " + std::to_string(request.board_id) + " (game " +
                             std::to_string(request.game_id) + ") was played here");
    }
    if (const auto passed = passed_.find(request.board_id); passed != passed_.end()) {
        SendTo(player,
               engine::records::Message(FuncTableC_HeartsGameAdditionalInfo, passed->second));
    }
    SendTo(player, testserver::GameState(played->second, FuncTableC_AcceptGameInfo));
    return true;
}

}  // namespace testserver
