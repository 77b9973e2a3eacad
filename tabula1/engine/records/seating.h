#pragma once

#include <cstdint>

namespace engine {

// What the user does at a table: sit at a seat or watch one seat or all of them.
enum KibitzMode : int32_t {
    KibitzSeated = 0,
    KibitzNorth = 1,
    KibitzEast = 2,
    KibitzSouth = 3,
    KibitzWest = 4,
    KibitzAll = 5,
    KibitzNone = 6,
};

// Why a request to sit was refused; any value other than these two means the server does not
// let the user play at the table now.
enum RejectReason : int32_t {
    RejectedByPlayer = 1,
    RejectedTableClosed = 3,
};

// Why a player left a seat; 4 to 6 end a money session.
enum LeaveReason : int32_t {
    LeftTable = 0,
    LeftDisconnected = 1,
    LeftEjected = 2,
    LeftMoneySessionFirst = 4,
    LeftMoneySessionLast = 6,
};

inline bool EndsMoneySession(int32_t reason) {
    return reason >= LeftMoneySessionFirst && reason <= LeftMoneySessionLast;
}

}  // namespace engine
