/*
 * Handles seats, watchers, leaving and the lookups about them. Each handler decodes its record,
 * answers a malformed or mismatched request with Violation, and otherwise acts and returns true. A
 * sit goes through TakeSeat, which announces the seat and adds the room's notices. Once humans
 * plus configured robots reach four, TakeSeat seats the robots, or in a paced money room with a
 * wake hook sets robots_pending_ and wakes instead. When the table is full, Filled starts, offers
 * or resumes a board. watchers_ maps each watcher's name to a kibitz mode, and a name is never
 * both seated and watching.
 */
#include <algorithm>

#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "testserver/server_records.h"
#include "testserver/table_server.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {

// Seats, watchers and leaving.

namespace {

// The range is inclusive at both ends.
bool IsWatchMode(int32_t mode) {
    return mode >= engine::KibitzNorth && mode <= engine::KibitzAll;
}

}  // namespace

// A join request is only answered here; it takes no seat. A seat already taken gets JoinRejected
// and returns false, not a Violation.
bool TableServer::OnJoin(const std::string& player, std::span<const uint8_t> message) {
    JoinRequestSt request;
    std::string problem;
    if (!JoinRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_JoinAsPlayerReq, player, problem);
    }
    if (request.name != player) {
        return Violation(FuncTableS_JoinAsPlayerReq, player, "it names " + request.name);
    }
    if (!engine::IsDirection(request.direction)) {
        return Violation(FuncTableS_JoinAsPlayerReq, player,
                         "seat " + std::to_string(request.direction));
    }
    if (SeatOf(player) >= 0) {
        return Violation(FuncTableS_JoinAsPlayerReq, player, "already seated");
    }
    if (!seats_[static_cast<size_t>(request.direction)].name.empty()) {
        log_ << DebugNotice << "The seat " << DirectionName(request.direction) << " asked by "
             << player << " is taken" << Print();
        SendTo(player, testserver::JoinRejected(player, request.direction, 0));
        return false;
    }
    SendTo(player, testserver::JoinAccepted(player, request.direction));
    return true;
}

bool TableServer::OnSit(const std::string& player, std::span<const uint8_t> message) {
    SeatRequestSt request;
    std::string problem;
    if (!SeatRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_Sit, player, problem);
    }
    if (request.name != player) {
        return Violation(FuncTableS_Sit, player, "it names " + request.name);
    }
    if (!engine::IsDirection(request.direction)) {
        return Violation(FuncTableS_Sit, player, "seat " + std::to_string(request.direction));
    }
    if (SeatOf(player) >= 0) {
        return Violation(FuncTableS_Sit, player, "already seated");
    }
    if (IsWatcher(player)) {
        return Violation(FuncTableS_Sit, player, "still watching the table");
    }
    const Seat& seat = seats_[static_cast<size_t>(request.direction)];
    // Until the robots sit, seats beyond the configured robot count are held for them. With 3
    // robots configured and one person seated, a second person is refused.
    if (!seat.name.empty() || (!robots_seated_ && Humans() + config_.robots >= 4)) {
        log_ << DebugNotice << "The seat " << DirectionName(request.direction) << " " << player
             << " sits at is taken" << Print();
        SendTo(player, testserver::Bare(FuncTableC_PlayerSeated, engine::kSeatTaken));
        return false;
    }
    TakeSeat(player, request.direction);
    return true;
}

void TableServer::TakeSeat(const std::string& player, int32_t direction) {
    // A player back at a board that is over has no next board to ask for.
    seats_[static_cast<size_t>(direction)] = Seat{player, false, false, scored_, scored_};
    // In a teacher room, the first person to sit becomes the teacher and stays so.
    if (config_.room == Room::kTeacher && teacher_.empty()) {
        teacher_ = player;
    }
    Seated(direction);
    RoomOnSeat(player);
    // The exact count of four triggers robot seating once; robots_seated_ keeps it from running
    // again.
    if (!robots_seated_ && Humans() + config_.robots == 4) {
        // A person at a money table sees the leave countdown while the robots come.
        if (config_.room == Room::kMoney && config_.pace.count() > 0 && wake_hook_) {
            robots_pending_ = true;
            Wake();
            return;
        }
        SeatRobots();
    }
    if (Full()) {
        Filled();
    }
}

void TableServer::SeatTournamentPlayer(const std::string& player) {
    // The director, anyone already seated or watching, and anyone while the held robot seats leave
    // no room are not seated automatically.
    if (config_.room != Room::kTournament || player == config_.director || SeatOf(player) >= 0 ||
        IsWatcher(player) || (!robots_seated_ && Humans() + config_.robots >= 4)) {
        return;
    }
    // Free seats are filled in the order South, North, East, West.
    for (const int32_t direction : {South, North, East, West}) {
        if (seats_[static_cast<size_t>(direction)].name.empty()) {
            log_ << DebugStep << "The tournament seats " << player << Print();
            TakeSeat(player, direction);
            return;
        }
    }
}

// robots_seated_ is set first, so the Humans() checks in OnSit and TakeSeat stop holding seats for
// robots.
void TableServer::SeatRobots() {
    robots_seated_ = true;
    // A money room names its robots clockwise from the user, as the rubber sheet lists them
    // (the user, then Robot1, Robot2 and Robot3): the user's partner is Robot2.
    int32_t first = North;
    if (config_.room == Room::kMoney) {
        const auto user = std::ranges::find_if(
            seats_, [](const Seat& seat) { return !seat.name.empty() && !seat.robot; });
        first = user == seats_.end() ? North : static_cast<int32_t>(user - seats_.begin());
    }
    int number = 1;
    // Numbers go only to empty seats, counting from 1 in rotation order. With the user at step 0,
    // the partner at step 2 is Robot2 whenever the step 1 seat is empty too.
    for (int32_t step = 0; step < 4; ++step) {
        const Direction direction = RotateDirection(first, step);
        Seat& free = seats_[static_cast<size_t>(direction)];
        if (free.name.empty()) {
            free = Seat{kRobotPrefix + std::to_string(number++), true, true};
            Seated(direction);
        }
    }
}

void TableServer::Seated(int32_t seat) {
    // Every seating, a robot's included, is announced to the whole table with the Shown marks.
    const Seat& at = seats_[static_cast<size_t>(seat)];
    log_ << DebugStep << at.name << " sits at " << DirectionName(seat) << Print();
    SendToTable(testserver::PlayerSeated(Shown(at.name, at.robot), seat));
}

// With no board yet, the first board starts. After a scored board, the next one waits for every
// user's answer. Otherwise the board under way resumes.
void TableServer::Filled() {
    if (board_ == nullptr) {
        StartBoard(config_.first_board);
    } else if (scored_) {
        StartNextBoardWhenAsked();
    } else {
        Advance();
    }
}

bool TableServer::OnLeave(const std::string& player, std::span<const uint8_t> message) {
    SeatRequestSt request;
    std::string problem;
    if (!SeatRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_LeaveTableReq, player, problem);
    }
    const int32_t seat = SeatOf(player);
    if (seat < 0) {
        return Violation(FuncTableS_LeaveTableReq, player, "not seated");
    }
    // The request must name the sender, the sender's own seat, and a leave value of exactly 1.
    if (request.name != player || request.direction != seat || request.leave != 1) {
        return Violation(FuncTableS_LeaveTableReq, player,
                         "it names " + request.name + " at " + std::to_string(request.direction) +
                             " with leave " + std::to_string(request.leave));
    }
    log_ << DebugStep << player << " leaves " << DirectionName(seat) << Print();
    SendToTable(engine::records::Message(FuncTableC_PlayerLeft, PlayerLeftSt{seat, 0}));
    // The emptied seat is a default Seat, so it counts as free for OnSit and SeatRobots.
    seats_[static_cast<size_t>(seat)] = Seat{};
    return true;
}

bool TableServer::OnWatch(const std::string& player, std::span<const uint8_t> message) {
    KibitzRequestSt request;
    std::string problem;
    if (!KibitzRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_JoinAsKibitzerReq, player, problem);
    }
    // Modes outside the inclusive watch range are refused.
    if (!IsWatchMode(request.mode)) {
        return Violation(FuncTableS_JoinAsKibitzerReq, player,
                         "kibitz mode " + std::to_string(request.mode));
    }
    if (SeatOf(player) >= 0) {
        return Violation(FuncTableS_JoinAsKibitzerReq, player, "seated at the table");
    }
    if (IsWatcher(player)) {
        return Violation(FuncTableS_JoinAsKibitzerReq, player, "watching already");
    }
    watchers_[player] = request.mode;
    log_ << DebugStep << player << " watches in mode " << request.mode << Print();
    SendToTable(engine::records::Message(
        FuncTableC_PlayerKibitzing,
        KibitzRequestSt{player, false, request.mode, request.director, request.second}));
    RubberSoFar(player);
    // A watcher arriving at a full table that has no board yet starts the first board.
    if (Full() && board_ == nullptr) {
        StartBoard(config_.first_board);
    }
    return true;
}

bool TableServer::OnChangeWatch(const std::string& player, std::span<const uint8_t> message) {
    KibitzModeRequestSt request;
    std::string problem;
    if (!KibitzModeRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_ChangeKibitzModeReq, player, problem);
    }
    if (!IsWatcher(player)) {
        return Violation(FuncTableS_ChangeKibitzModeReq, player, "not watching");
    }
    if (!IsWatchMode(request.mode)) {
        return Violation(FuncTableS_ChangeKibitzModeReq, player,
                         "kibitz mode " + std::to_string(request.mode));
    }
    watchers_[player] = request.mode;
    SendToTable(engine::records::Message(
        FuncTableC_PlayerKibitzing, KibitzRequestSt{player, false, request.mode, false, false}));
    return true;
}

bool TableServer::OnStopWatching(const std::string& player, std::span<const uint8_t> message) {
    SeatRequestSt request;
    std::string problem;
    if (!SeatRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_LeaveKibitzingReq, player, problem);
    }
    if (!IsWatcher(player)) {
        return Violation(FuncTableS_LeaveKibitzingReq, player, "not watching");
    }
    // A watcher cannot report itself as ejected. The leave flag is passed on in the notice.
    if (request.name != player || request.ejected) {
        return Violation(FuncTableS_LeaveKibitzingReq, player,
                         "it names " + request.name + (request.ejected ? ", ejected" : ""));
    }
    watchers_.erase(player);
    log_ << DebugStep << player << " stops watching" << Print();
    // A watcher who takes a seat stays at the table.
    SendToTable(engine::records::Message(
        FuncTableC_KibitzerLeft, KibitzerLeftSt{player, request.leave == 1, false, false, false}));
    return true;
}

bool TableServer::OnOwnRecord(const std::string& player) {
    if (SeatOf(player) < 0 && !IsWatcher(player)) {
        return Violation(FuncTableS_GetMyFullPlayer, player, "neither seated nor watching");
    }
    const auto watching = watchers_.find(player);
    // A watcher's card shows the watch mode; a seated player's shows KibitzSeated.
    const auto mode = watching != watchers_.end()
                          ? static_cast<engine::KibitzMode>(watching->second)
                          : engine::KibitzSeated;
    SendTo(player, testserver::FullSeatcard(Shown(player, false), mode));
    return true;
}

bool TableServer::OnPicture(const std::string& player, std::span<const uint8_t> message) {
    PictureRequestSt request;
    std::string problem;
    if (!PictureRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_GetPlayerPicture, player, problem);
    }
    // A direction of -1 skips the seat check; 0 through West must match the name at that seat. The
    // answer is always NoPicture.
    if (request.direction < -1 || request.direction > West ||
        (request.direction >= 0 && SeatName(request.direction) != request.name)) {
        return Violation(FuncTableS_GetPlayerPicture, player,
                         request.name + " does not sit at " + std::to_string(request.direction));
    }
    SendTo(player, testserver::NoPicture(request.name, request.direction));
    return true;
}

bool TableServer::OnLobby(const std::string& player, std::span<const uint8_t> message) {
    NameRequestSt request;
    std::string problem;
    if (!NameRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_GetFullInfoLobby, player, problem);
    }
    if (request.name != player) {
        return Violation(FuncTableS_GetFullInfoLobby, player, "it names " + request.name);
    }
    std::vector<LobbyPlayerSt> players;
    LobbyTableSt table = testserver::LobbyTable(config_.table_name);
    table.kibitzer_count = static_cast<int32_t>(watchers_.size());
    // game_state is 1 while any board exists, scored or not.
    table.game_state = board_ != nullptr ? 1 : 0;
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        if (!seats_[seat].name.empty()) {
            table.seats[seat] = testserver::LobbyPlayer(
                Shown(seats_[seat].name, seats_[seat].robot), engine::KibitzSeated);
            players.push_back(table.seats[seat]);
        }
    }
    // Watchers follow the seated players in the list, and they never carry the robot mark.
    for (const auto& [name, mode] : watchers_) {
        players.push_back(
            testserver::LobbyPlayer(Shown(name, false), static_cast<engine::KibitzMode>(mode)));
    }
    SendTo(player, testserver::LobbyView(players, {table}));
    return true;
}

bool TableServer::OnPlayerDetails(const std::string& player, std::span<const uint8_t> message) {
    NameRequestSt request;
    std::string problem;
    if (!NameRequestSt::Read(message, request, problem)) {
        return Violation(FuncTableS_GetPlayerDetails, player, problem);
    }
    const auto seated = std::find_if(seats_.begin(), seats_.end(),
                                     [&](const Seat& seat) { return seat.name == request.name; });
    // Any name seated or watching can be looked up, and the sender need not be either.
    if (seated == seats_.end() && !IsWatcher(request.name)) {
        return Violation(FuncTableS_GetPlayerDetails, player, request.name + " is not in the room");
    }
    SendTo(player, testserver::PlayerDetails(request.name));
    return true;
}

}  // namespace testserver
