/*
 * Adds the room's layer to the table's play: cash, fee, prizes and the next-board offer for the
 * money room; round time, adjusted results and a ranking for the tournament room; and teacher and
 * director requests. In a money room, RoomOnDeal takes the fee and clears every seat's continues
 * flag. RoomOnScore then credits any winners and offers the next board. OnNextBoardReply sets a
 * seat's flag back and calls StartNextBoardWhenAsked, and EveryUserContinues reads those flags.
 * cash_, dealt_at_, ns_per_cent_ and ranked_boards_ carry state from one board to the next, and
 * each board's result is compared in the scoring type ScoringType picks.
 */
#include <algorithm>
#include <cstdlib>

#include "tabula1/engine/records/money_notices.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/records/tour_results_reader.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "testserver/board_comparison.h"
#include "testserver/server_records.h"
#include "testserver/table_server.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {

// What the room adds to the play: the money room's category, cash, leave countdown, prizes and
// next-board offer; the tournament room's round time, the director's adjustments and the
// ranking; the comparison of each board in the table's scoring type.

namespace {

// The money category: robots fill the other seats, and each board is compared with this table
// alone.
constexpr double kFee = 5;
constexpr double kPrize = 18;
constexpr int32_t kCompared = 1;
constexpr int32_t kRobotsCategory = 3;
// Seconds the client is given to answer the next-board offer, sent in NextBoard4MoneySt after each
// scored board.
constexpr int32_t kNextBoardSeconds = 60;

// The client's winners page: a best North-South result below this has no winner, and the fee
// goes back; between the two halves the prize is shared by two places.
constexpr double kLeastWinning = 75;
// For example, a North-South result of 83.5 is credited 18 / 2 = 9, 90 is credited the whole 18,
// and 70 gets the 5 fee back.
constexpr double kSharedFrom = 83;
constexpr double kSharedTo = 84;

// Shown as the round count in every RoundTimeSt. kWhole makes East-West's ranking 100 minus
// North-South's.
constexpr int32_t kRounds = 3;
constexpr double kWhole = 100;

}  // namespace

// shown is read before SeatTournamentPlayer runs, so a player seated by this very refresh gets no
// round time here. The money check reads SeatOf again, so it does see that new seat.
void TableServer::RoomOnRefresh(const std::string& player) {
    // The table information that answers a player already at the table shows the table; what
    // the room paints on it follows.
    const bool shown = SeatOf(player) >= 0 || IsWatcher(player);
    SeatTournamentPlayer(player);
    if (config_.room == Room::kTournament && shown) {
        SendTo(player, RoundTime());
    }
    if (config_.room == Room::kMoney && SeatOf(player) >= 0) {
        SendTo(player, engine::records::Message(
                           FuncTableC_ShowMoneyCategoryInfo,
                           MoneyCategoryInfoSt{kFee, kPrize, kCompared, kRobotsCategory, cash_}));
        SendTo(player,
               engine::records::Message(FuncTableC_UpdateCashBalance4Money, CashBalanceSt{cash_}));
    }
}

// In a money room, a player who sits before the robots are seated is sent GameCreated with
// kLeaveForMoney, which is the leave countdown.
void TableServer::RoomOnSeat(const std::string& player) {
    RubberSoFar(player);
    if (config_.room == Room::kMoney && !robots_seated_) {
        log_ << DebugStep << player << " waits for the robots" << Print();
        SendTo(player, testserver::Bare(FuncTableC_GameCreated,
                                        static_cast<int32_t>(engine::kLeaveForMoney)));
    }
}

// Money and tournament tables compare boards in per cent; every other room compares in IMPs.
int32_t TableServer::ScoringType() const {
    return config_.room == Room::kMoney || config_.room == Room::kTournament
               ? testserver::kPerCentTable
               : testserver::kImpTable;
}

// Reads the number before the first dash of the table name, so "2-5" gives 2. A name without a
// dash, or one whose first part has no digits, gives 0 through atoi.
int32_t TableServer::TableRound() const {
    const size_t dash = config_.table_name.find('-');
    return dash == std::string::npos ? 0 : std::atoi(config_.table_name.substr(0, dash).c_str());
}

// The elapsed time is counted from opened_at_, so it keeps growing across boards; the last field
// is always 0.
std::vector<uint8_t> TableServer::RoundTime() const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - opened_at_);
    return engine::records::Message(
        FuncTableC_AcceptRoundTime,
        RoundTimeSt{static_cast<int32_t>(seconds.count()), TableRound(), kRounds, 0});
}

void TableServer::RoomOnDeal() {
    // Sets the start time PlayingSeconds measures from, so each board's row reports only its own
    // time.
    dealt_at_ = std::chrono::steady_clock::now();
    if (config_.room == Room::kTournament) {
        SendToTable(RoundTime());
    }
    if (config_.room != Room::kMoney) {
        return;
    }
    cash_ -= kFee;
    // Clears every seat's flag after each deal, so EveryUserContinues is false until each user
    // answers the next offer again; robots pass through their robot flag.
    for (Seat& seat : seats_) {
        seat.continues = false;
    }
    SendToTable(engine::records::Message(FuncTableC_UpdateCashBalance4Money, CashBalanceSt{cash_}));
}

void TableServer::RoomResults(BoardResultsSt& results) const {
    for (BoardResultsSt::Row& row : results.rows) {
        // The score is from the declarer's side, so it is negated when East-West declare:
        // East-West making +420 is compared as -420 for North-South.
        const int32_t ns_score = IsNorthSouth(row.declarer) ? row.score : -row.score;
        const testserver::SideResults compared = testserver::CompareBoard(ScoringType(), ns_score);
        row.ns_result = compared.north_south;
        row.ew_result = compared.east_west;
        row.playing_seconds = PlayingSeconds();
    }
}

void TableServer::RoomResults(SpadesBoardResultsSt& results) const {
    for (SpadesBoardResultsSt::Row& row : results.rows) {
        // Spades rows carry both sides' scores, so North-South's margin is compared directly: 250
        // against 180 is compared as 70.
        const testserver::SideResults compared =
            testserver::CompareBoard(ScoringType(), row.ns_score - row.ew_score);
        row.ns_result = compared.north_south;
        row.ew_result = compared.east_west;
        row.playing_seconds = PlayingSeconds();
    }
}

// Whole seconds since the last RoomOnDeal. The same value goes into every row of a results set
// built at one moment.
int32_t TableServer::PlayingSeconds() const {
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::steady_clock::now() - dealt_at_)
                                    .count());
}

// Every change of cash goes through here, so the log and each client's shown balance stay in step
// with cash_.
void TableServer::Credit(double amount, const std::string& why) {
    cash_ += amount;
    log_ << DebugStep << why << ": the balance is " << static_cast<float>(cash_) << Print();
    SendToTable(engine::records::Message(FuncTableC_UpdateCashBalance4Money, CashBalanceSt{cash_}));
}

void TableServer::RoomOnBoardWinners(double ns_result) {
    // Rubber money tables are paid per rubber in RoomOnRubberBoard, not per board.
    if (config_.room != Room::kMoney || config_.rubber) {
        return;
    }
    // Robots fill the other seats: the board is won by North-South or by nobody.
    if (ns_result < kLeastWinning) {
        Credit(kFee,
               "Board " + std::to_string(board_number_) + " has no winner, the fee goes back");
    } else if (IsUser(North) || IsUser(South)) {
        const bool shared = ns_result >= kSharedFrom && ns_result <= kSharedTo;
        Credit(shared ? kPrize / 2 : kPrize,
               "North-South win board " + std::to_string(board_number_));
    }
}

void TableServer::RoomOnScore() {
    // board_ns_result_ is read as it stands at scoring time; the offer also carries the balance
    // after any credit.
    if (config_.room == Room::kMoney) {
        RoomOnBoardWinners(board_ns_result_);
        SendToTable(engine::records::Message(FuncTableC_RequestNextBoard4Money,
                                             NextBoard4MoneySt{kNextBoardSeconds, cash_, true}));
        return;
    }
    // The tournament ranking is kept only for bridge boards with a non-zero board id.
    if (config_.room != Room::kTournament || config_.edition != engine::Edition::Game::kBridge ||
        board_->board().board_id == 0) {
        return;
    }
    BoardResultsSt adjusted = board_->Results(config_.table_name, Names(), -1);
    RoomResults(adjusted);
    // Only the first row is read for the ranking and the log.
    const BoardResultsSt::Row& row = adjusted.rows[0];
    // The ranking is the average of the boards' adjusted results, as the results list shows.
    ns_per_cent_ += row.ns_result;
    ++ranked_boards_;
    log_ << DebugStep << "The director adjusts board " << board_number_ << ": " << row.score
         << " for the declarer" << Print();
    SendToTable(engine::records::Message(FuncTableC_AcceptOneBoardResult, adjusted));

    // ranked_boards_ was just incremented, so it is at least 1. For two boards of 60 and 70,
    // North-South rank 65 and East-West 35.
    const double ns_percent = ns_per_cent_ / ranked_boards_;
    const std::array<std::string, 4> names = Names();
    TourResSt ranking;
    ranking.scoring_method = 'M';
    ranking.rows = {{names[North], names[South], ns_percent},
                    {names[East], names[West], kWhole - ns_percent}};
    // The higher result always comes first in the list sent out.
    if (ranking.rows[1].result > ranking.rows[0].result) {
        std::swap(ranking.rows[0], ranking.rows[1]);
    }
    SendToTable(engine::records::Message(FuncChat_TourResults, ranking));
}

void TableServer::RubberSoFar(const std::string& player) {
    // Only a rubber under way is sent; an empty or finished rubber sends nothing.
    if (config_.rubber && !rubber_.Empty() && !rubber_.Over()) {
        SendTo(player, engine::records::Message(FuncTableC_RubberGameResult, rubber_.SoFar()));
    }
}

// The side is named by its first seat unless only the partner is a user. With a robot at North and
// a user at South, North-South take South's name.
std::string TableServer::SideName(int32_t first) const {
    const int32_t partner = RotateDirection(first, 2);
    return IsUser(partner) && !IsUser(first) ? SeatName(partner) : SeatName(first);
}

void TableServer::RoomOnRubberBoard() {
    if (!config_.rubber) {
        return;
    }
    // The table's last board ends the rubber under way.
    const bool last = config_.board_count > 0 && boards_scored_ >= config_.board_count;
    const RubberBoardResultSt board =
        rubber_.Add(board_->RubberPoints(), board_->board().board_id, last);
    log_ << DebugStep << "Rubber " << rubber_.number() << ", board " << board.board_number
         << ": North-South " << board.ns_total << ", East-West " << board.ew_total << Print();
    SendToTable(engine::records::Message(FuncTableC_RubberBoardResult, board));
    if (!rubber_.Over()) {
        return;
    }
    // Both flags can be set at once, and the log then names both sides.
    const bool both = board.rubber_end_ns && board.rubber_end_ew;
    log_ << DebugStep
         << (both                  ? "Both sides"
             : board.rubber_end_ns ? "North-South"
                                   : "East-West")
         << " win rubber " << rubber_.number() << Print();
    if (config_.room != Room::kMoney) {
        return;
    }
    SendToTable(engine::records::Message(FuncTableC_RubberGameWinner,
                                         rubber_.Winner(SideName(North), SideName(East))));
    // The winners page gives the prize to the higher total, and none on equal totals.
    const std::string rubber = "rubber " + std::to_string(rubber_.number());
    // Equal totals refund the fee instead of paying a prize.
    if (board.ns_total == board.ew_total) {
        Credit(kFee, "No side wins " + rubber + ", the fee goes back");
        return;
    }
    const int32_t first = board.ns_total > board.ew_total ? North : East;
    // The prize is paid only when a user sits on the winning side, checking both seats of the
    // pair.
    if (IsUser(first) || IsUser(RotateDirection(first, 2))) {
        Credit(kPrize, std::string(first == North ? "North-South" : "East-West") +
                           " win the prize of " + rubber);
    }
}

// A valid reply names the sender's own seat, has first and second as one 0 and one 1, and comes
// once per offer. first set to 1 means leaving: it is only logged, and the seat stays taken. first
// set to 0 means playing on.
bool TableServer::OnNextBoardReply(const std::string& player, std::span<const uint8_t> message) {
    NextBoardReplySt reply;
    std::string problem;
    if (!NextBoardReplySt::Read(message, reply, problem)) {
        return Violation(FuncTableS_SendReplyNextBoard4Money, player, problem);
    }
    const int32_t seat = SeatOf(player);
    // An offer exists only after the current board is scored (scored_), and only at a money table.
    if (config_.room != Room::kMoney || seat < 0 || board_ == nullptr || !scored_) {
        return Violation(FuncTableS_SendReplyNextBoard4Money, player,
                         "no next board was offered to " + player);
    }
    Seat& at = seats_[static_cast<size_t>(seat)];
    if (reply.direction != seat || reply.first == reply.second || reply.first > 1 ||
        reply.second > 1 || at.continues) {
        return Violation(FuncTableS_SendReplyNextBoard4Money, player,
                         "answer (" + std::to_string(reply.first) + ", " +
                             std::to_string(reply.second) + ") for " +
                             std::to_string(reply.direction));
    }
    if (reply.first == 1) {
        log_ << DebugStep << player << " leaves the money table" << Print();
        return true;
    }
    log_ << DebugStep << player << " plays the next board for money" << Print();
    at.continues = true;
    StartNextBoardWhenAsked();
    return true;
}

// Outside a money room this is always true. In a money room every seat must be a robot or have
// answered yes, and an empty seat is neither, so it fails.
bool TableServer::EveryUserContinues() const {
    return config_.room != Room::kMoney ||
           std::all_of(seats_.begin(), seats_.end(),
                       [](const Seat& seat) { return seat.robot || seat.continues; });
}

testserver::SeatedPlayer TableServer::Shown(const std::string& name, bool robot) const {
    // Robots and empty names never carry the teacher or director marks; the director mark shows
    // only in a tournament room.
    const bool user = !robot && !name.empty();
    return {name, robot, user && name == teacher_,
            user && config_.room == Room::kTournament && name == config_.director};
}

bool TableServer::OnTeacherBlock(const std::string& player, std::span<const uint8_t> message) {
    ByteRequestSt request;
    std::string problem;
    if (!ByteRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_BlockFromTeacher, player, problem);
    }
    // The value must be 0 or 1 and must change the state: asking for control while already in
    // control, or releasing it while not, is a violation.
    if (player != teacher_ || request.value > 1 || (request.value == 1) == teacher_controls_) {
        return Violation(FuncTableS_BlockFromTeacher, player,
                         "control " + std::to_string(request.value) + " from " + player);
    }
    teacher_controls_ = request.value == 1;
    log_ << DebugStep
         << (teacher_controls_ ? "The teacher takes control" : "The teacher gives control back")
         << Print();
    // The teacher is left out of the notice, since that client sent the change.
    SendToOthers(player, engine::records::Message(FuncTableC_AcceptBlockFromTeacher,
                                                  TableFlagSt{teacher_controls_}));
    return true;
}

bool TableServer::OnExposeHands(const std::string& player, std::span<const uint8_t> message) {
    ByteRequestSt request;
    std::string problem;
    if (!ByteRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_SetExposeHand, player, problem);
    }
    // Unlike the block request, the same value may be sent again; it only needs a board in play.
    if (player != teacher_ || request.value > 1 || board_ == nullptr) {
        return Violation(FuncTableS_SetExposeHand, player,
                         "exposing " + std::to_string(request.value) + " from " + player);
    }
    exposed_ = request.value == 1;
    log_ << DebugStep
         << (exposed_ ? "The teacher exposes every hand" : "The teacher hides the hands again")
         << Print();
    SendToOthers(player,
                 engine::records::Message(FuncTableC_AcceptExposeAll, TableFlagSt{exposed_}));
    return true;
}

bool TableServer::OnDirectorCall(const std::string& player, int32_t type) {
    // An empty director name never matches, so without a configured director only seated players
    // may call.
    const bool director = !config_.director.empty() && player == config_.director;
    // A player calls for the table, the director sets a call from the TD menu.
    if (config_.room != Room::kTournament ||
        (type == FuncTableS_CancellTableCall ? !director : !director && SeatOf(player) < 0)) {
        return Violation(type, player, "no call of the director from " + player);
    }
    if (type == FuncTableS_CallTD) {
        log_ << DebugStep << player << " calls the director" << Print();
    } else if (type == FuncTableS_DismissTD) {
        log_ << DebugStep << player << " dismisses the director" << Print();
    } else {
        log_ << DebugStep << "The director cancels the table's calls" << Print();
        SendToTable(testserver::Bare(FuncTableC_CancellAllCalls));
    }
    return true;
}

bool TableServer::OnSkipHand(const std::string& player, std::span<const uint8_t> message) {
    ValueRequestSt request;
    std::string problem;
    if (!ValueRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_SkipHandReq, player, problem);
    }
    // The request's value says who skips; it must agree with both the room and the sender.
    constexpr int32_t kByDirector = 1;
    constexpr int32_t kByTeacher = 2;
    const bool allowed =
        (request.value == kByTeacher && config_.room == Room::kTeacher && player == teacher_) ||
        (request.value == kByDirector && config_.room == Room::kTournament &&
         player == config_.director);
    // Only a board in play and not yet scored can be skipped.
    if (!allowed || board_ == nullptr || scored_) {
        return Violation(FuncTableS_SkipHandReq, player,
                         "skip " + std::to_string(request.value) + " from " + player);
    }
    log_ << DebugStep << (request.value == kByTeacher ? "The teacher" : "The director")
         << " skips board " << board_number_ << Print();
    // The next board is simply the current number plus one.
    StartBoard(board_number_ + 1);
    return true;
}

}  // namespace testserver
