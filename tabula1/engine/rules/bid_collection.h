#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"

// The auction of one deal: the calls in order (call i made by the dealer advanced i seats),
// the legality of the next call, its end, the contract, the declarer and the next bidder. In
// spades it holds the four bets; in hearts there is no auction.
class BidCollection {
  public:
    explicit BidCollection(Logging& log);
    virtual ~BidCollection() = default;

    void SetSpadesMode(bool spades) { spades_ = spades; }
    void SetHeartsMode(bool hearts) { hearts_ = hearts; }

    // Appends a legal call; an illegal one is refused (false) and never stored.
    bool AddBid(const BidSeq& call);
    bool IsLegalBid(const BidSeq& call) const;
    // Why the call may not be made next ("Invalid bid (...)"), empty when it may.
    std::string GetBidRefusal(const BidSeq& call) const;
    bool IsComplete() const;
    int32_t GetCallCount() const { return count_; }
    // False for an index outside the calls made.
    bool GetBid(int32_t index, BidSeq& out) const;
    // Replaces a stored call (an explanation received later); false outside the sequence.
    bool SetBid(int32_t index, const BidSeq& call);
    // Takes back the latest call; false when there is none.
    bool RemoveLastBid();
    Direction GetNextBidder(Direction dealer) const;
    // False while the auction is incomplete (and in hearts, which has no calls).
    bool GetContract(Contract& out) const;
    // False when there is no contract or the dealer is not a seat.
    bool GetDeclarer(Direction dealer, Direction& out) const;
    // The lowest contract bid still open (code 8 after 7NT) and the doubling call open to the
    // next bidder (6 double, 7 redouble, 8 none). False when the auction is complete.
    bool GetNextPossibleBid(int32_t& bid, int32_t& level, int32_t& doubling) const;
    // Index of the latest call from n down that is not a pass (nor a double or redouble when
    // asked); -1 when there is none.
    int32_t FindLastCall(int32_t n, bool skip_doublings) const;

  private:
    static constexpr size_t kInitialCalls = 20;
    static constexpr size_t kGrowth = 11;

    const BidSeq& Call(int32_t index) const { return calls_[static_cast<size_t>(index)]; }
    std::string AuctionText() const;

    std::vector<BidSeq> calls_;
    int32_t count_ = 0;
    mutable Logging log_;
    bool spades_ = false;
    bool hearts_ = false;
};
