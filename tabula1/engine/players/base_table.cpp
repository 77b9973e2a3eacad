/*
 * Keeps a table's four seats in a fixed array indexed by direction. Each seat holds a shared
 * player record, a pending-join flag and a joining name. Every seat operation goes through SeatAt,
 * which turns a direction outside 0 to 3 into null, and the callers treat null as a refused or
 * free seat. AddPlayer sets the joining name, and TakePlayer clears it. JoinAsked and
 * JoinCancelled handle the pending flag on their own. Table and round numbers are parsed from the
 * table name on each call.
 */
#include "tabula1/engine/players/base_table.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"

namespace {

// The decimal value at the start of the text, as C's atol reads it, held within an int.
int DecimalValue(const std::string& text) {
    // strtol skips leading whitespace, reads an optional sign and digits, and stops at the first
    // other character, so text without leading digits gives 0. Clamping stops an out-of-range long
    // from wrapping in the cast: "99999999999" becomes INT_MAX where long is 64 bits.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

}  // namespace

// Both logs start as copies of the caller's log named "BaseTable". Only log_ is reachable from
// derived tables; base_log_ carries the seat lines.
BaseTable::BaseTable(Logging& log) : log_(log), base_log_(log) {
    log_.SetClassName("BaseTable");
    base_log_.SetClassName("BaseTable");
}

BaseTable::Seat* BaseTable::SeatAt(int direction) {
    // The array is indexed only after IsDirection accepts the direction.
    return engine::IsDirection(direction) ? &seats_[static_cast<size_t>(direction)] : nullptr;
}

const BaseTable::Seat* BaseTable::SeatAt(int direction) const {
    return engine::IsDirection(direction) ? &seats_[static_cast<size_t>(direction)] : nullptr;
}

// Hands out a copy of the shared pointer, so the caller's record stays alive even if the seat is
// freed afterwards.
std::shared_ptr<Player> BaseTable::SharedPlayer(int direction) const {
    const Seat* seat = SeatAt(direction);
    return seat != nullptr ? seat->player : nullptr;
}

Player* BaseTable::GetPlayer(int direction) {
    try {
        // The raw pointer comes from a temporary copy and stays valid only while the seat or
        // another owner still holds the record.
        Player* player = SharedPlayer(direction).get();
        base_log_ << DebugStep << "GetPlayer - checking, table " << table_name_ << ", direction "
                  << DirectionName(direction) << ", player - "
                  << (player != nullptr ? player->GetUserName() : std::string("NULL")) << Me();
        return player;
    } catch (...) {
        base_log_ << DebugStep << "GetPlayer - Exception !!! , table" << table_name_
                  << ", direction " << DirectionName(direction) << Me();
        return nullptr;
    }
}

void BaseTable::SetPlayer(int direction, std::shared_ptr<Player> player) {
    try {
        Seat* seat = SeatAt(direction);
        if (seat == nullptr) {
            base_log_ << DebugError << "BaseTable::SetPlayer - no seat in direction " << direction
                      << Me();
            return;
        }
        if (player != nullptr) {
            base_log_ << DebugStep << "SetPlayer - checking, table " << table_name_
                      << ", add player to direction " << DirectionName(direction)
                      << ", player name - " << player->GetUserName() << Me();
        } else {
            base_log_ << DebugStep << "SetPlayer - checking, table " << table_name_
                      << ", set NULL player to direction " << DirectionName(direction) << Me();
        }
        // A null record frees the seat but, unlike TakePlayer, leaves join_pending and
        // joining_name as they were.
        seat->player = std::move(player);
    } catch (...) {
        base_log_ << DebugError << "BaseTable::SetPlayer - Exception !!!" << Me();
    }
}

engine::ResultCode BaseTable::AddPlayer(std::shared_ptr<Player> player, const int& direction) {
    Seat* seat = SeatAt(direction);
    // A null player is reported with the same code as a bad direction.
    if (seat == nullptr || player == nullptr) {
        base_log_ << DebugError << "AddPlayer - no player or no seat in direction " << direction
                  << Me();
        return engine::kInvalidDirection;
    }
    const std::string name = player->GetUserName();
    base_log_ << DebugStep << "AddPlayer - checking, table " << table_name_
              << ", add player to direction " << DirectionName(direction) << ", player name - "
              << name << Me();
    if (seat->player == nullptr) {
        base_log_ << DebugStep << "AddPlayer - checking1" << Me();
    } else {
        base_log_ << DebugStep << "AddPlayer - checking2" << Me();
        // Only a different user name refuses the seat. A new record with the sitting user's name
        // replaces the old one.
        if (seat->player->GetUserName() != name) {
            return engine::kSeatTaken;
        }
    }
    seat->player = std::move(player);
    // Seating sets the joining name to the seated user's name but does not touch join_pending.
    seat->joining_name = name;
    return engine::kSuccess;
}

engine::ResultCode BaseTable::RemovePlayer(const int& direction) {
    base_log_ << DebugStep << "RemovePlayer - checking1 : player from direction "
              << DirectionName(direction) << Me();
    // A null result covers both a free seat and an invalid direction, and both report
    // kPlayerDoesNotExist.
    const std::shared_ptr<Player> removed = TakePlayer(direction);
    if (removed == nullptr) {
        base_log_ << DebugError << "RemovePlayer - player in direction " << DirectionName(direction)
                  << " does not exist" << Me();
        return engine::kPlayerDoesNotExist;
    }
    base_log_ << DebugStep << "RemovePlayer - checking2 : player name " << removed->GetUserName()
              << Me();
    return engine::kSuccess;
}

std::shared_ptr<Player> BaseTable::TakePlayer(int direction) {
    Seat* seat = SeatAt(direction);
    if (seat == nullptr || seat->player == nullptr) {
        return nullptr;
    }
    // The joining name is cleared together with the player, but join_pending is kept.
    seat->joining_name.clear();
    return std::exchange(seat->player, nullptr);
}

engine::ResultCode BaseTable::AddKibitzer(std::string name) {
    // Erasing first moves an existing name to the end instead of adding a duplicate: with "a","b",
    // adding "a" gives "b","a". Names compare exactly, case included.
    std::erase(kibitzers_, name);
    kibitzers_.push_back(std::move(name));
    return engine::kSuccess;
}

engine::ResultCode BaseTable::RemoveKibitzer(std::string name) {
    // A name that is not listed changes nothing and still gives kSuccess.
    std::erase(kibitzers_, name);
    return engine::kSuccess;
}

bool BaseTable::IsSeatTaken(const int& direction) {
    try {
        base_log_ << DebugStep << "IsSeatTaken - checking1 : direction " << DirectionName(direction)
                  << Me();
        const Seat* seat = SeatAt(direction);
        // An invalid direction reads as a free seat.
        const bool taken = seat != nullptr && seat->player != nullptr;
        base_log_ << DebugStep << "IsSeatTaken - checking1 : bTaken = " << (taken ? 1 : 0) << Me();
        if (taken) {
            base_log_ << DebugStep
                      << "IsSeatTaken - checking1 : bTaken = true, player on direction "
                      << seat->player->GetUserName() << Me();
        }
        return taken;
    } catch (...) {
        base_log_ << DebugError << "IsSeatTaken - checking1 :Exception " << Me();
        return false;
    }
}

bool BaseTable::IsTableFull() const {
    // Only held records count, so a seat with a pending join does not make the table full.
    return GetPlayerCount() == 4;
}

int BaseTable::GetPlayerCount() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(),
                                          [](const Seat& seat) { return seat.player != nullptr; }));
}

std::string BaseTable::GetPlayerName(int direction) const {
    const std::shared_ptr<Player> player = SharedPlayer(direction);
    return player != nullptr ? player->GetUserName() : std::string();
}

int BaseTable::GetPartnerDirection(int direction, bool seated_only) const {
    if (!engine::IsDirection(direction)) {
        return -1;
    }
    // A rotation of 2 gives the seat opposite, and it is checked for a player only when
    // seated_only is set.
    const int partner = RotateDirection(direction, 2);
    if (seated_only && SharedPlayer(partner) == nullptr) {
        return -1;
    }
    return partner;
}

bool BaseTable::IsJoinPending(int direction) const {
    const Seat* seat = SeatAt(direction);
    return seat != nullptr && seat->join_pending;
}

void BaseTable::JoinAsked(std::string name, int direction) {
    base_log_ << DebugStep << "JoinAsked - player " << name << " direction "
              << DirectionName(direction) << Me();
    if (Seat* seat = SeatAt(direction)) {
        // A new request overwrites any earlier joining name at that seat.
        seat->join_pending = true;
        seat->joining_name = std::move(name);
    }
}

void BaseTable::JoinCancelled(std::string name, int direction) {
    Seat* seat = SeatAt(direction);
    if (seat == nullptr) {
        return;
    }
    base_log_ << DebugNotice << "JoinCancelled - player " << name << ", " << seat->joining_name
              << " Is sitting there." << Me();
    // Only the name that asked clears the request; an empty name matches a seat whose joining name
    // is empty.
    if (seat->joining_name == name) {
        base_log_ << DebugNotice << "JoinCancelled - remove player " << name << " direction "
                  << DirectionName(direction) << Me();
        seat->join_pending = false;
        seat->joining_name.clear();
    }
}

std::string BaseTable::GetJoiningPlayerName(int direction) const {
    const Seat* seat = SeatAt(direction);
    return seat != nullptr ? seat->joining_name : std::string();
}

void BaseTable::SetJoiningPlayerName(int direction, std::string name) {
    // Changes only the name; the pending flag stays.
    if (Seat* seat = SeatAt(direction)) {
        seat->joining_name = std::move(name);
    }
}

int BaseTable::GetTableID() const {
    // Only the first dash counts: "3-12" gives table 12 and round 3, and "12" gives table 12 and
    // round 0. "1-2-3" gives table 2, because strtol stops at the second dash.
    const size_t dash = table_name_.find('-');
    return DecimalValue(dash == std::string::npos ? table_name_ : table_name_.substr(dash + 1));
}

int BaseTable::GetRoundID() const {
    const size_t dash = table_name_.find('-');
    return dash == std::string::npos ? 0 : DecimalValue(table_name_.substr(0, dash));
}

void BaseTable::SetAssignedName(int direction, std::string name) {
    // A direction outside 0 to 3 is ignored.
    if (engine::IsDirection(direction)) {
        assigned_names_[static_cast<size_t>(direction)] = std::move(name);
    }
}

std::string BaseTable::GetAssignedName(int direction) const {
    return engine::IsDirection(direction) ? assigned_names_[static_cast<size_t>(direction)]
                                          : std::string();
}

void BaseTable::ClearSeats() {
    for (Seat& seat : seats_) {
        // Assigning a default Seat drops each record and clears its join flag and joining name.
        // Assigned names and options are kept.
        seat = Seat();
    }
    kibitzers_.clear();
}
