#pragma once

#include <cstdint>
#include <string>

#include "logging/logging.h"
#include "tabula1/engine/rules/contract.h"

// A score set by a tournament director in place of the played result: the adjusted contract
// with its tricks and declarer, and the director's comment.
class CAdjustedScore {
  public:
    // The kind the game engine creates for a received adjustment.
    static constexpr int32_t kContractAdjustment = 1;

    CAdjustedScore(Logging& log, int32_t type);
    CAdjustedScore(const CAdjustedScore& other) = default;
    CAdjustedScore& operator=(const CAdjustedScore& other) = default;
    virtual ~CAdjustedScore() = default;

    void SetComment(std::string comment) { comment_ = std::move(comment); }
    void SetContract(const Contract& contract) { contract_ = contract; }
    void SetDeclarer(int32_t declarer) { declarer_ = declarer; }

    int32_t GetType() const { return type_; }
    const Contract& GetContract() const { return contract_; }
    int32_t GetDeclarer() const { return declarer_; }
    const std::string& GetComment() const { return comment_; }
    bool IsNSAdjusted() const { return ns_adjusted_; }
    bool IsEWAdjusted() const { return ew_adjusted_; }
    int32_t GetNSScore() const { return ns_score_; }
    int32_t GetEWScore() const { return ew_score_; }

    std::string ToString() const;

  private:
    int32_t type_;
    bool ns_adjusted_ = false;
    bool ew_adjusted_ = false;
    int32_t ns_score_ = -1;
    int32_t ew_score_ = -1;
    Contract contract_;
    int32_t declarer_ = -1;
    std::string comment_;
    Logging log_;
};
