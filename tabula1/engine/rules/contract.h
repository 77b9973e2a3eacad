#pragma once

#include <cstdint>
#include <string>

#include "tabula1/engine/rules/call_codes.h"

// The final contract of an auction: strain engine::kStrainClubs to kStrainNoTrump (kPassedOut),
// level 1 to 7, doubling (engine::kDoubled, kRedoubled, kUndoubled) and the tricks the declaring
// side took.
struct Contract {
    static constexpr int32_t kPassedOut = 0;
    static constexpr int32_t kUnsetStrain = 8;
    static constexpr int32_t kUnsetLevel = 99;
    static constexpr int32_t kUnsetTricks = 99;

    Contract() = default;
    Contract(int32_t strain, int32_t level, int32_t tricks, int32_t doubling)
        : strain(strain), level(level), doubling(doubling), tricks(tricks) {}

    // Strain 1 to 5, level 1 to 7 and tricks 0 to 13.
    bool IsValid() const;
    // Overtricks (positive) or undertricks (negative); kept within 32 bits for any contract.
    int32_t GetResult() const;
    bool operator==(const Contract& other) const = default;

    int32_t strain = kUnsetStrain;
    int32_t level = kUnsetLevel;
    int32_t doubling = engine::kUndoubled;
    int32_t tricks = kUnsetTricks;
};

// "4HX", "3NT", "All pass" when passed out, empty when unset.
std::string ContractText(const Contract& contract);
// "3NT-2 E", "4S= N", "All pass".
std::string FormatContractResult(const Contract& contract, int32_t result, int32_t declarer);
// Stores the declaring side's tricks in the contract and returns its result.
int32_t ComputeContractResult(int32_t declarer, Contract& contract, int32_t tricks_ns,
                              int32_t tricks_ew);
// "N", "E", "S", "W"; "Illegal" for any other value.
const char* DeclarerName(int32_t declarer);
// Clubs 0 to no trump 4.
int32_t StrainIndex(int32_t strain);
