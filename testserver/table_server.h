#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "outside/logging/logging.h"
#include "testserver/board_play.h"
#include "testserver/server_link.h"
#include "wirelink/protocol/base_comm_st.h"

struct TableConfig {
    // At most kMaxTableName characters: the channel is "Table" + the name.
    std::string table_name = "1";
    // Seats the robots take once the other seats hold users.
    int robots = 3;
    int32_t first_board = 1;
    // Boards to score before the table is finished; 0 plays on.
    int board_count = 0;
    // The dummy plays the declarer's cards.
    bool dummy_plays = false;
    Edition edition = Edition::kBridge;
};

// One table of the loopback game server: seats users and robots, deals boards, checks and relays
// calls (spades bets), hearts passes and cards, lets robots call, pass and play, scores each
// board and starts the next once every seat that asks has asked. A refused message is logged with
// its reason and changes nothing. Not thread-safe: the caller hands it one event at a time.
class TableServer {
  public:
    static constexpr size_t kMaxTableName = BaseCommSt::kNameWidth - 1 - 5;
    static constexpr const char* kRobotPrefix = "Robot";
    // The result of a seat notice whose seat is taken.
    static constexpr int32_t kSeatTakenResult = static_cast<int32_t>(0x80004000u);

    // Empty when `name` makes a channel name, else the reason.
    static std::string CheckTableName(const std::string& name);

    TableServer(const TableConfig& config, ServerLink& link, const Logging& log);

    const std::string& channel() const { return channel_; }
    // A user left the server: its seat is kept for its return.
    void OnGone(const std::string& player);
    void OnMessage(const std::string& player, std::span<const uint8_t> message);

    // The board count was reached.
    bool finished() const { return finished_; }
    int boards_scored() const { return boards_scored_; }
    int boards_started() const { return boards_started_; }
    // The deal in play, or null before the table fills.
    const BoardPlay* board() const { return board_.get(); }
    const std::string& SeatName(int32_t seat) const;
    // A user, not a robot, sits at `seat`.
    bool IsUser(int32_t seat) const;
    // Called after every card with the number of cards of the board so far.
    void SetCardHook(std::function<void(int)> hook) { card_hook_ = std::move(hook); }

  private:
    struct Seat {
        std::string name;
        bool robot = false;
        bool has_board = false;
        bool asked_next = false;
    };

    bool Refuse(int32_t type, const std::string& player, const std::string& reason);
    int32_t SeatOf(const std::string& player) const;
    int Humans() const;
    std::array<std::string, 4> Names() const;

    bool OnJoin(const std::string& player, std::span<const uint8_t> message);
    bool OnSit(const std::string& player, std::span<const uint8_t> message);
    bool OnGameOver(const std::string& player);
    bool OnGetBoard(const std::string& player);
    bool OnCall(const std::string& player, std::span<const uint8_t> message);
    bool OnCard(const std::string& player, std::span<const uint8_t> message);
    bool OnPassCards(const std::string& player, std::span<const uint8_t> message);
    bool OnExplainRequest(const std::string& player, std::span<const uint8_t> message);
    bool OnExplanation(const std::string& player, std::span<const uint8_t> message);
    bool OnUndoRequest(const std::string& player, std::span<const uint8_t> message);

    void Seated(int32_t seat);
    void StartBoard(int32_t number);
    bool EveryUserHasTheBoard() const;
    // Applies a hearts pass; the last one tells the table the cards passed and the board after.
    std::string Pass(int32_t seat, const std::array<int32_t, 3>& cards);
    // Lets the robots act while it is their turn, then scores a board that is over.
    void Advance();
    void Score();
    void StartNextBoardWhenAsked();

    void SendTo(const std::string& player, std::vector<uint8_t> message);
    void SendToTable(std::vector<uint8_t> message);

    TableConfig config_;
    ServerLink& link_;
    Logging log_;
    std::string channel_;
    std::set<std::string> members_;
    std::array<Seat, 4> seats_;
    std::unique_ptr<BoardPlay> board_;
    int32_t board_number_ = 0;
    int cards_played_ = 0;
    bool scored_ = false;
    // The running spades bag counts of North-South and East-West.
    int16_t ns_bags_ = 0;
    int16_t ew_bags_ = 0;
    int boards_started_ = 0;
    int boards_scored_ = 0;
    bool finished_ = false;
    std::function<void(int)> card_hook_;
};
