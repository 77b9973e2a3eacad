/*
 * Checks a contract, measures its result, and formats contracts, results and seats as short text.
 */
#include "tabula1/engine/rules/contract.h"

#include <algorithm>
#include <limits>

#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/direction.h"

bool Contract::IsValid() const {
    return strain >= engine::kStrainClubs && strain <= engine::kStrainNoTrump && level >= 1 &&
           level <= 7 && tricks >= 0 && tricks <= 13;
}

int32_t Contract::GetResult() const {
    // Widened to 64 bits so unset or extreme fields cannot overflow; 4S with 8 tricks gives 8 - (4
    // + 6) = -2, and the unset 99/99 gives -6.
    const int64_t result = int64_t{tricks} - (int64_t{level} + 6);
    return static_cast<int32_t>(std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string ContractText(const Contract& contract) {
    static const char* const strains[] = {"C", "D", "H", "S", "NT"};
    // Checked before the range test, since the passed-out strain 0 would otherwise yield empty
    // text.
    if (contract.strain == Contract::kPassedOut) {
        return "All pass";
    }
    if (contract.strain < engine::kStrainClubs || contract.strain > engine::kStrainNoTrump) {
        return {};
    }
    // StrainIndex shifts strains 1..5 to the array's 0..4, so level 3 in strain 5 reads "3NT".
    std::string text = std::to_string(contract.level) + strains[StrainIndex(contract.strain)];
    if (contract.doubling == engine::kDoubled) {
        text += "X";
    } else if (contract.doubling == engine::kRedoubled) {
        text += "XX";
    }
    return text;
}

std::string FormatContractResult(const Contract& contract, int32_t result, int32_t declarer) {
    if (contract.strain == Contract::kPassedOut) {
        return "All pass";
    }
    std::string text = ContractText(contract);
    // Results print as +1, -2 or =, so three no trump down two by East reads "3NT-2 E".
    if (result > 0) {
        text += '+';
        text += std::to_string(result);
    } else if (result < 0) {
        text += std::to_string(result);
    } else {
        text += "=";
    }
    return text + " " + DeclarerName(declarer);
}

int32_t ComputeContractResult(int32_t declarer, Contract& contract, int32_t tricks_ns,
                              int32_t tricks_ew) {
    // Stores only the declaring side's trick count; a declarer that is no seat counts as
    // East-West.
    contract.tricks = IsNorthSouth(declarer) ? tricks_ns : tricks_ew;
    return contract.GetResult();
}

const char* DeclarerName(int32_t declarer) {
    static const char* const names[] = {"N", "E", "S", "W"};
    return engine::IsDirection(declarer) ? names[declarer] : "Illegal";
}

int32_t StrainIndex(int32_t strain) {
    return strain - 1;
}
