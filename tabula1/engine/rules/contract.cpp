#include "tabula1/engine/rules/contract.h"

#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/direction.h"

bool Contract::IsValid() const {
    return static_cast<uint32_t>(strain) - 1u < 5u && static_cast<uint32_t>(level) - 1u < 7u &&
           static_cast<uint32_t>(tricks) <= 13u;
}

std::string ContractText(const Contract& contract) {
    static const char* const strains[] = {"C", "D", "H", "S", "NT"};
    if (contract.strain == Contract::kPassedOut) {
        return "All pass";
    }
    if (contract.strain < kBidClubs || contract.strain > kBidNoTrump) {
        return {};
    }
    std::string text = std::to_string(contract.level) + strains[StrainIndex(contract.strain)];
    if (contract.doubling == kDouble) {
        text += "X";
    } else if (contract.doubling == kRedouble) {
        text += "XX";
    }
    return text;
}

std::string FormatContractResult(const Contract& contract, int32_t result, int32_t declarer) {
    if (contract.strain == Contract::kPassedOut) {
        return "All pass";
    }
    std::string text = ContractText(contract);
    if (result > 0) {
        text += "+" + std::to_string(result);
    } else if (result < 0) {
        text += std::to_string(result);
    } else {
        text += "=";
    }
    return text + " " + DeclarerName(declarer);
}

int32_t ComputeContractResult(int32_t declarer, Contract& contract, int32_t tricks_ns,
                              int32_t tricks_ew) {
    contract.tricks = IsNorthSouth(declarer) ? tricks_ns : tricks_ew;
    return contract.GetResult();
}

const char* DeclarerName(int32_t declarer) {
    static const char* const names[] = {"N", "E", "S", "W"};
    return IsDirection(declarer) ? names[declarer] : "Illegal";
}

int32_t StrainIndex(int32_t strain) {
    return strain - 1;
}

bool IsValidAdjustment(int32_t declarer, const Contract& contract) {
    return IsDirection(declarer) && contract.IsValid() && contract.doubling >= kDouble &&
           contract.doubling <= kNoCall;
}
