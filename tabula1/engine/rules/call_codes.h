#pragma once

#include <cstdint>

// The numbers of strains, calls and doublings as the auction, the contract and the wire carry
// them. Code 8 has three meanings, each with its name: no call, a contract not doubled, and (in
// Contract) a strain not set.
namespace engine {

// Strains, numbered as the bids in them.
inline constexpr int32_t kStrainClubs = 1;
inline constexpr int32_t kStrainDiamonds = 2;
inline constexpr int32_t kStrainHearts = 3;
inline constexpr int32_t kStrainSpades = 4;
inline constexpr int32_t kStrainNoTrump = 5;

// Call codes: pass, a bid (its strain), double, redouble, and no call.
inline constexpr int32_t kCallPass = 0;
inline constexpr int32_t kCallDouble = 6;
inline constexpr int32_t kCallRedouble = 7;
inline constexpr int32_t kCallNone = 8;

// Doubling of a contract: the code of the call that made it, or not doubled.
inline constexpr int32_t kDoubled = kCallDouble;
inline constexpr int32_t kRedoubled = kCallRedouble;
inline constexpr int32_t kUndoubled = 8;

}  // namespace engine
