/*
 * Runs one table session's lifecycle. Init makes the channel through a replaceable factory, and
 * Terminate tears down the channel, the game session and the seats. The request helpers send
 * through the channel or report that the session is not initialized. Game sessions come from a
 * second factory. While a notice is being handled, a dropped game is parked in dropped_games_
 * rather than freed, and the generation counters let holders tell sessions and games apart. Held
 * end-of-table notices are handed back one at a time through DeliverHeldNotice.
 */
#include "tabula1/engine/session/table_c.h"

#include <atomic>
#include <optional>
#include <utility>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/wirelink_channel.h"

namespace {

constexpr int kChannelTimeoutSeconds = 120;
constexpr int kChannelSockets = 3;

// One counter is shared by every session in the process. The pre-increment means the first session
// gets 1 and no two sessions get the same number, even across threads.
uint64_t NextGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

TableC::TableC(Logging& log)
    : Table(log),
      channel_factory_([](Communicating* listener, const Logging& channel_log) {
          return std::make_unique<WirelinkChannel>(listener, channel_log);
      }),
      game_factory_([](GameTable* table, BaseTableGui* gui, Logging& game_log, bool spades,
                       bool hearts, bool rubber) {
          return std::make_unique<GameC>(table, gui, game_log, spades, hearts, rubber);
      }),
      generation_(NextGeneration()) {
    log_.SetClassName("TableC");
    for (int direction = North; direction <= West; ++direction) {
        SetPlayer(direction, nullptr);
    }
}

TableC::~TableC() {
    game_.reset();
    dropped_games_.clear();
    channel_.reset();
}

unsigned long TableC::Init(BaseTableGui* gui, std::string user_name, std::string table_name,
                           std::string server_address, std::string /*room_name*/) {
    log_.SetTableName(table_name.c_str());
    log_.Add(DebugNotice, "Init - TableName: %s", table_name.c_str());
    gui_ = gui;
    user_name_ = std::move(user_name);
    own_name_ = user_name_;
    SetTableName(table_name);
    // A factory replaced by an empty one makes no channel, and this is reported as out of memory,
    // like a failed allocation.
    channel_ = channel_factory_ ? channel_factory_(this, log_) : nullptr;
    if (channel_ == nullptr) {
        log_.Add(DebugError, "Init - Memory allocation error - error allocating session");
        return engine::ToUnsignedLong(engine::kTableOutOfMemory);
    }
    // Cleared so that a session initialised again after Terminate no longer reports itself as
    // terminated.
    terminated_ = false;
    return channel_->Init(std::move(server_address), "Table" + table_name, user_name_, 0,
                          kChannelTimeoutSeconds, kChannelSockets);
}

unsigned long TableC::Terminate() {
    log_ << DebugNotice << "Terminate - TableName: " << GetTableName() << Me();
    channel_.reset();
    // Inside a notice, DropGame only parks the game. The flag set below makes NoticeDone call the
    // ended handler once the outermost notice is done.
    DropGame();
    terminated_ = true;
    if (receiving_ > 0) {
        terminated_while_receiving_ = true;
    }
    ClearSeats();
    my_player_.reset();
    SetTableName(std::string());
    log_.Add(DebugNotice, "Terminate - result = %d", 0);
    return engine::ToUnsignedLong(engine::kSuccess);
}

engine::ResultCode TableC::RemovePlayer(const int& direction) {
    if (TakePlayer(direction) == nullptr) {
        log_ << DebugError << "RemovePlayer - player in direction " << DirectionName(direction)
             << " does not exist" << Me();
        return engine::kPlayerDoesNotExist;
    }
    return engine::kSuccess;
}

unsigned long TableC::BlockRx() {
    return channel_ != nullptr ? channel_->BlockRx() : engine::ToUnsignedLong(engine::kSuccess);
}

bool TableC::DeliverHeldNotice() {
    std::optional<HeldNotices::Notice> notice = held_notices_.Take();
    if (!notice) {
        return false;
    }
    // The notice may end this session: nothing of it is touched after the call.
    OnReceive(std::move(notice->sender), notice->bytes.data(), notice->bytes.size());
    return true;
}

unsigned long TableC::GetIP(std::string& address) {
    return channel_ != nullptr ? channel_->GetIP(address)
                               : engine::ToUnsignedLong(engine::kSuccess);
}

void TableC::SetReconnectPlayer(bool reconnect, int direction) {
    reconnect_ = reconnect;
    if (reconnect) {
        reconnect_direction_ = direction;
    }
}

bool TableC::TakeCountAsPlayedFlag() {
    const bool flag = count_as_played_;
    count_as_played_ = false;
    return flag;
}

void TableC::SetSpades(bool spades) {
    if (spades) {
        edition_.SetGame(engine::Edition::Game::kSpades);
    } else if (edition_.spades()) {
        edition_.SetGame(engine::Edition::Game::kBridge);
    }
}

void TableC::SetHearts(bool hearts) {
    if (hearts) {
        edition_.SetGame(engine::Edition::Game::kHearts);
    } else if (edition_.hearts()) {
        edition_.SetGame(engine::Edition::Game::kBridge);
    }
}

void TableC::SetMoneyPlay(bool money) {
    edition_.SetRoom(engine::Edition::kMoney, money);
    // Without rubber, money play sets both running bag counts to -1, which CScore::SetSpadesScore
    // takes as scoring without bags. Turning money off leaves the counts as they are.
    if (money && !edition_.rubber()) {
        bags_ns_ = -1;
        bags_ew_ = -1;
    }
}

void TableC::SetHeartsTotals(int32_t north, int32_t east, int32_t south, int32_t west) {
    hearts_totals_ = {north, east, south, west};
}

int32_t TableC::GetHeartsTotal(int direction) const {
    return engine::IsDirection(direction) ? hearts_totals_[static_cast<size_t>(direction)] : 0;
}

engine::ResultCode TableC::Send(std::span<const uint8_t> message) {
    if (channel_ == nullptr) {
        return engine::kSessionNotInitialized;
    }
    return static_cast<engine::ResultCode>(
        channel_->Send(message.data(), static_cast<int>(message.size())));
}

unsigned long TableC::SendMessage(const std::vector<uint8_t>& message) {
    return engine::ToUnsignedLong(Send(message));
}

unsigned long TableC::NotInitialized(const char* operation) {
    log_ << DebugError << operation << " - Session not initialized." << Me();
    return engine::ToUnsignedLong(engine::kSessionNotInitialized);
}

void TableC::DropGame() {
    // The moved game stays alive in dropped_games_ until the outermost notice is done, because its
    // own handler may still be on the stack.
    if (game_ != nullptr && receiving_ > 0) {
        dropped_games_.push_back(std::move(game_));
    }
    if (game_ != nullptr) {
        ++game_generation_;
    }
    game_.reset();
}

GameC* TableC::NewGame() {
    // Worked out before DropGame empties game_: true when the game being replaced had scored its
    // deal and GameOver had not run for it.
    ended_deal_replaced_ = game_ != nullptr && game_->IsDealScored() && !game_over_done_;
    game_over_done_ = false;
    DropGame();
    if (game_factory_) {
        game_ = game_factory_(this, gui_, log_, edition_.spades(), edition_.hearts(),
                              edition_.rubber());
        // Bumped for the new game as well, so the generation read after NewGame differs from the
        // one read before, even when there was no old game.
        ++game_generation_;
    }
    return game_.get();
}

engine::ResultCode TableC::StartNewGame(const char* operation) {
    GameC* game = NewGame();
    if (game == nullptr) {
        log_ << DebugError << operation << " - Memory allocation error" << Me();
        return engine::kTableOutOfMemory;
    }
    return game->GetBoard();
}

bool TableC::HasDealInPlay() const {
    return game_ != nullptr && game_->IsInitialised();
}
