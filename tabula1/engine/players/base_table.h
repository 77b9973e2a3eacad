#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/players/player.h"
#include "tabula1/engine/records/table_options.h"
#include "tabula1/engine/rules/result_code.h"

// What every table object keeps: its name and section, options, the four seats with their
// players and pending join requests, the kibitzers, and the names a tournament assigned to the
// seats. A seat shares ownership of its player, so a caller that also keeps the record (the
// session's own player) never holds a freed one. Seat operations take a direction 0 to 3 and
// refuse any other.
class BaseTable {
  public:
    explicit BaseTable(Logging& log);
    BaseTable(const BaseTable&) = delete;
    BaseTable& operator=(const BaseTable&) = delete;
    virtual ~BaseTable() = default;

    // The seated player, or null.
    Player* GetPlayer(int direction);
    // Stores the record (null frees the seat).
    void SetPlayer(int direction, std::shared_ptr<Player> player);
    // Seats the player. A seat that holds a player of another name refuses with engine::kSeatTaken
    // and the caller keeps its record; the same name is replaced.
    virtual engine::ResultCode AddPlayer(std::shared_ptr<Player> player, const int& direction);
    // Frees the seat; engine::kPlayerDoesNotExist when it was free.
    virtual engine::ResultCode RemovePlayer(const int& direction);
    // Adds the name at the end of the list, once.
    virtual engine::ResultCode AddKibitzer(std::string name);
    virtual engine::ResultCode RemoveKibitzer(std::string name);
    const std::vector<std::string>& GetKibitzers() const { return kibitzers_; }

    bool IsSeatTaken(const int& direction);
    bool IsTableFull() const;
    int GetPlayerCount() const;
    // Empty when the seat is free.
    std::string GetPlayerName(int direction) const;
    // The seat opposite; with `seated_only`, -1 when nobody sits there. -1 for a direction
    // outside 0 to 3.
    int GetPartnerDirection(int direction, bool seated_only) const;

    bool IsJoinPending(int direction) const;
    void JoinAsked(std::string name, int direction);
    // Clears the pending join when `name` is the one who asked for the seat.
    void JoinCancelled(std::string name, int direction);
    std::string GetJoiningPlayerName(int direction) const;
    void SetJoiningPlayerName(int direction, std::string name);

    TableOptions* GetOptions() { return &options_; }
    void SetOptions(const TableOptions& options) { options_ = options; }
    std::string GetTableName() const { return table_name_; }
    void SetTableName(std::string name) { table_name_ = std::move(name); }
    std::string GetSectionName() const { return section_name_; }
    void SetSectionName(std::string name) { section_name_ = std::move(name); }
    // Tournament tables are named "<round>-<table>": the table number is the number after the
    // first "-" (or the whole name without one), the round the number before it (0 without).
    int GetTableID() const;
    int GetRoundID() const;
    void SetAssignedName(int direction, std::string name);
    std::string GetAssignedName(int direction) const;

  protected:
    struct Seat {
        std::shared_ptr<Player> player;
        bool join_pending = false;
        std::string joining_name;
    };

    // Null for a direction outside 0 to 3.
    Seat* SeatAt(int direction);
    const Seat* SeatAt(int direction) const;
    // The seat's record, shared.
    std::shared_ptr<Player> SharedPlayer(int direction) const;
    // Frees every seat and empties the kibitzer list.
    void ClearSeats();
    // Frees a taken seat and its joining name without a line; the player who sat there, or null
    // (nothing changed) for a free seat.
    std::shared_ptr<Player> TakePlayer(int direction);
    // Ends a streamed log line with the user's own name (empty until a session names it).
    Print Me() const { return Print(own_name_); }

    // The log of the derived table, which names itself.
    Logging log_;
    std::string own_name_;
    std::vector<std::string> kibitzers_;

  private:
    // The lines of the seat operations, under the name "BaseTable".
    Logging base_log_;
    std::string table_name_;
    std::string section_name_;
    TableOptions options_;
    std::array<Seat, 4> seats_;
    std::array<std::string, 4> assigned_names_;
};
