#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "testserver/board_play.h"
#include "testserver/rubber_score.h"
#include "testserver/server_link.h"
#include "testserver/server_records.h"
#include "wirelink/protocol/base_comm_st.h"

namespace testserver {

// How the robots answer a claim against them.
enum class ClaimAnswer { kByPlay, kAccept, kReject };

// The room the table is in. A money room charges a fee a board, tells each user the category and
// the cash balance, keeps a user waiting for the robots with the leave countdown, pays the prize
// of a board or rubber won (or gives the fee back when nobody wins) and asks for every next
// board; in a tournament room the table is named round-table ("1-1"), the round time follows
// the table shown and each deal, and the director adjusts each scored board (one trick fewer
// for the declarer) before the ranking is sent; at a teacher table the first user to sit is the
// teacher, who may freeze the others' play and expose every hand to them. Money and tournament
// tables compare the boards in per cent, the others in IMPs.
enum class Room { kFree, kMoney, kTournament, kTeacher };

struct TableConfig {
    // At most kMaxTableName characters: the channel is "Table" + the name. A tournament table's
    // name is its round, "-" and its number.
    std::string table_name = "1";
    // Seats the robots take once the other seats hold users; with 4 the table is dealt once
    // someone watches.
    int robots = 3;
    int32_t first_board = 1;
    // Boards to score before the table is finished; 0 plays on.
    int board_count = 0;
    // The dummy plays the declarer's cards.
    bool dummy_plays = false;
    engine::Edition::Game edition = engine::Edition::Game::kBridge;
    // The deals' shuffle: the same seed gives the same boards (0: the board number alone).
    uint32_t seed = 0;
    // What a robot waits before each call and card.
    std::chrono::milliseconds pace{0};
    ClaimAnswer claims = ClaimAnswer::kByPlay;
    // The robots accept an undo (a well-formed one; others are refused).
    bool undo_accepted = true;
    Room room = Room::kFree;
    // The tournament director among the users: never seated by the tournament.
    std::string director;
    // Bridge scored as rubbers: the deal's vulnerability by the games won, each board's
    // rubber score (440), the rubber so far to a player who comes (441) and, in a money room,
    // the winners of a finished rubber (442).
    bool rubber = false;
};

// One table of the loopback game server: seats users and robots, takes watchers, deals boards,
// checks and relays calls (spades bets), hearts passes and cards, lets robots call, pass and play
// (each after the pace), answers claims, undo, leaving and replays, scores each board and starts
// the next once every seat that asks has asked. Every received message is checked as strictly as
// the protocol allows: a violation is logged with its reason ("Violation - ...") and changes
// nothing. Not thread-safe: the caller hands it one event at a time.
class TableServer {
  public:
    static constexpr size_t kMaxTableName = BaseCommSt::kNameWidth - 1 - 5;
    static constexpr const char* kRobotPrefix = "Robot";

    // Empty when `name` makes a channel name, else the reason.
    static std::string CheckTableName(const std::string& name);

    TableServer(const TableConfig& config, ServerLink& link, const Logging& log);
    ~TableServer();

    const std::string& channel() const { return channel_; }
    // A user left the server: a seat is kept for its return, a watcher is gone.
    void OnGone(const std::string& player);
    void OnMessage(const std::string& player, std::span<const uint8_t> message);
    // The time asked for through the wake hook has come: a robot acts, or the next board is
    // dealt.
    void OnWake();

    // The board count was scored and every user who asks for the next board has asked.
    bool finished() const { return finished_; }
    int boards_scored() const { return boards_scored_; }
    int boards_started() const { return boards_started_; }
    int violations() const { return violations_; }
    // The deal in play, or null before the table fills.
    const BoardPlay* board() const { return board_.get(); }
    const std::string& SeatName(int32_t seat) const;
    // A user, not a robot, sits at `seat`.
    bool IsUser(int32_t seat) const;
    // Called after every card with the number of cards of the board so far.
    void SetCardHook(std::function<void(int)> hook) { card_hook_ = std::move(hook); }
    // Asks to be woken (OnWake) after the delay; without it the robots act at once.
    void SetWakeHook(std::function<void(std::chrono::milliseconds)> hook) {
        wake_hook_ = std::move(hook);
    }

  private:
    struct Seat {
        std::string name;
        bool robot = false;
        bool has_board = false;
        bool asked_next = false;
        // Money rooms: the user answered the next-board offer with "continue".
        bool continues = false;
    };
    // A claim or an undo waits for the answers of the users among the opponents.
    struct Question {
        int32_t asker = 0;
        // Claims: the claimant's direction and its side's total; undo: the seat whose call or
        // card goes, and the kind.
        int32_t direction = 0;
        int32_t tricks = 0;
        bool call = false;
        int32_t trick_number = 0;
        std::set<int32_t> waiting;
        int32_t answered_by = -1;
    };

    bool Violation(int32_t type, const std::string& player, const std::string& reason);
    int32_t SeatOf(const std::string& player) const;
    bool IsWatcher(const std::string& player) const;
    int Humans() const;
    bool Full() const;
    std::array<std::string, 4> Names() const;
    // Every seat of the four players, robots included, from North.
    std::vector<uint8_t> TableInfo() const;

    // Seating, watching and leaving (table_server_seats.cpp).
    bool OnJoin(const std::string& player, std::span<const uint8_t> message);
    bool OnSit(const std::string& player, std::span<const uint8_t> message);
    bool OnLeave(const std::string& player, std::span<const uint8_t> message);
    bool OnWatch(const std::string& player, std::span<const uint8_t> message);
    bool OnChangeWatch(const std::string& player, std::span<const uint8_t> message);
    bool OnStopWatching(const std::string& player, std::span<const uint8_t> message);
    bool OnOwnRecord(const std::string& player);
    bool OnPicture(const std::string& player, std::span<const uint8_t> message);
    // The lobby view (332, answered by 423: the room's players, this table) and a player's
    // details asked for from it (333, answered by 424).
    bool OnLobby(const std::string& player, std::span<const uint8_t> message);
    bool OnPlayerDetails(const std::string& player, std::span<const uint8_t> message);
    void TakeSeat(const std::string& player, int32_t direction);
    // A tournament player who opens the table is seated at the first free of South, North,
    // East and West, as the tournament assigns the seats.
    void SeatTournamentPlayer(const std::string& player);
    void Seated(int32_t seat);
    void SeatRobots();
    // The table holds its four players: the first board, or the next one, or the deal goes on.
    void Filled();

    // The deal (table_server_game.cpp).
    bool OnGameOver(const std::string& player);
    bool OnGetBoard(const std::string& player);
    bool OnCall(const std::string& player, std::span<const uint8_t> message);
    bool OnCard(const std::string& player, std::span<const uint8_t> message);
    bool OnSuitBroken(const std::string& player, std::span<const uint8_t> message);
    bool OnPassCards(const std::string& player, std::span<const uint8_t> message);
    bool OnExplainRequest(const std::string& player, std::span<const uint8_t> message);
    bool OnExplanation(const std::string& player, std::span<const uint8_t> message);
    bool OnReplay(const std::string& player, std::span<const uint8_t> message);
    void StartBoard(int32_t number);
    bool EveryUserHasTheBoard() const;
    // Applies a hearts pass; the last one tells the table the cards passed and the board after.
    std::string Pass(int32_t seat, const std::array<int32_t, 3>& cards);
    // The seat due waits for a user's 340 before the robot declarer's or the dummy's card.
    bool AwaitsTakeover(int32_t due) const;
    // The robot due acts, or false when no robot is due.
    bool RobotActs();
    // Lets the robots act while it is their turn (at once, or one per wake at the pace), then
    // scores a board that is over.
    void Advance();
    void Wake();
    void Score();
    void StartNextBoardWhenAsked();
    void SendCard(int32_t seat, int32_t card, const std::string& sender);
    void LogCall(int32_t seat, int32_t bid, int32_t level);

    // Claims, undo and the dummy's takeover (table_server_questions.cpp).
    bool OnClaim(const std::string& player, std::span<const uint8_t> message);
    bool OnClaimAnswer(const std::string& player, std::span<const uint8_t> message);
    bool OnUndoRequest(const std::string& player, std::span<const uint8_t> message);
    bool OnUndoAnswer(const std::string& player, std::span<const uint8_t> message);
    bool OnTakeover(const std::string& player, std::span<const uint8_t> message);
    // A robot's answer to the claim now asked.
    bool RobotAccepts(const Question& claim);
    void EndClaim(bool accepted, int32_t answering);
    void EndUndo(bool accepted, int32_t answering);

    // The room (table_server_rooms.cpp): what a user is told on sitting down, when a board is
    // dealt and once it is scored, and the answer to the next-board offer.
    void RoomOnRefresh(const std::string& player);
    void RoomOnSeat(const std::string& player);
    // 'M' (per cent) in money and tournament rooms, 'I' (IMPs) elsewhere.
    int32_t ScoringType() const;
    // The round of a table named round-table, 0 for any other name.
    int32_t TableRound() const;
    // 418: the table's round of 3, as long under way as the table is open.
    std::vector<uint8_t> RoundTime() const;
    void RoomOnDeal();
    // The board compared: the sides' results in the unit of the scoring type, its time.
    void RoomResults(BoardResultsSt& results) const;
    void RoomResults(SpadesBoardResultsSt& results) const;
    int32_t PlayingSeconds() const;
    // Money rooms: the cash changes by `amount`, and the table is told.
    void Credit(double amount, const std::string& why);
    // Money rooms outside rubbers: the prize to the users of the side that won the board by the
    // winners page's rules, or the fee back when nobody won it.
    void RoomOnBoardWinners(double ns_result);
    void RoomOnScore();
    bool OnNextBoardReply(const std::string& player, std::span<const uint8_t> message);
    bool OnTeacherBlock(const std::string& player, std::span<const uint8_t> message);
    bool OnExposeHands(const std::string& player, std::span<const uint8_t> message);
    // A tournament player calls the director (317) or dismisses the call (318); the director
    // cancels the table's calls (327), which the table hears as 420.
    bool OnDirectorCall(const std::string& player, int32_t type);
    // The host (0), the director (1) or the teacher (2) skips the deal under way: the next
    // board is dealt, this one goes unscored.
    bool OnSkipHand(const std::string& player, std::span<const uint8_t> message);
    // A player as the seat notices and records show it: a robot, the teacher or a user.
    testserver::SeatedPlayer Shown(const std::string& name, bool robot) const;
    // Rubber tables: the board's rubber score, and the winners once the rubber is over.
    void RoomOnRubberBoard();
    // 441 to a player who comes while a rubber is under way.
    void RubberSoFar(const std::string& player);
    // The entry of a side in the rubber's winners: its user, or its first seat.
    std::string SideName(int32_t first) const;
    // Every user who asks has answered the next-board offer (true outside money rooms).
    bool EveryUserContinues() const;

    void SendTo(const std::string& player, std::vector<uint8_t> message);
    void SendToTable(std::vector<uint8_t> message);
    // To every member of the table but `player`.
    void SendToOthers(const std::string& player, std::vector<uint8_t> message);

    TableConfig config_;
    ServerLink& link_;
    Logging log_;
    std::string channel_;
    std::set<std::string> members_;
    std::array<Seat, 4> seats_;
    bool robots_seated_ = false;
    // Watchers by name, with the kibitz mode each watches in.
    std::map<std::string, int32_t> watchers_;
    std::unique_ptr<BoardPlay> board_;
    int32_t board_number_ = 0;
    int cards_played_ = 0;
    bool scored_ = false;
    std::optional<Question> claim_;
    std::optional<Question> undo_;
    // The running spades totals and bag counts of North-South and East-West.
    int32_t ns_total_ = 0;
    int32_t ew_total_ = 0;
    int16_t ns_bags_ = 0;
    int16_t ew_bags_ = 0;
    // The boards played, for a replay: each one's state, and in hearts the cards passed.
    std::map<int32_t, GameInfoMessageSt> played_;
    std::map<int32_t, HeartsGameAdditionalInfoSt> passed_;
    int boards_started_ = 0;
    int boards_scored_ = 0;
    int violations_ = 0;
    bool finished_ = false;
    bool wake_pending_ = false;
    bool deal_pending_ = false;
    // Money rooms: the robots sit down after the pace, while the user's leave countdown runs.
    bool robots_pending_ = false;
    double cash_ = 100;
    std::chrono::steady_clock::time_point opened_at_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point dealt_at_;
    // The North-South result of the board last scored.
    double board_ns_result_ = 0;
    // Tournament rooms: the sum of North-South's adjusted results in per cent, and the boards.
    double ns_per_cent_ = 0;
    int ranked_boards_ = 0;
    testserver::RubberScore rubber_;
    // Teacher tables: the teacher's name, who controls the play, whether the hands are exposed.
    std::string teacher_;
    bool teacher_controls_ = false;
    bool exposed_ = false;
    std::function<void(int)> card_hook_;
    std::function<void(std::chrono::milliseconds)> wake_hook_;
};

}  // namespace testserver
