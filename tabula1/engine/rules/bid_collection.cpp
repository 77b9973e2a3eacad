/*
 * Stores the calls of one deal in a vector presized to 20 slots and grown by 11, with count_
 * marking how many slots hold real calls. A call is stored only after GetBidRefusal finds no
 * objection. Completion, contract, declarer and the next open bid are all found by scanning back
 * from the latest call. Hearts mode is complete from the start, and spades mode takes any four
 * calls.
 */
#include "tabula1/engine/rules/bid_collection.h"

#include <algorithm>

BidCollection::BidCollection(Logging& log) : calls_(kInitialCalls), log_(log) {
    log_.SetClassName("BidCollection");
}

bool BidCollection::AddBid(const BidSeq& call) {
    if (!IsLegalBid(call)) {
        log_.Add(DebugStep, "Invalid Bid bid=%d level=%d size=%u", call.GetBid(), call.GetLevel(),
                 static_cast<unsigned>(count_));
        return false;
    }
    // The vector is full when count_ reaches its size, and 20 slots then become 31.
    if (static_cast<size_t>(count_) == calls_.size()) {
        log_.Add(DebugDetail, "Growing bidding vector");
        calls_.resize(static_cast<size_t>(count_) + kGrowth);
    }
    calls_[static_cast<size_t>(count_)] = call;
    ++count_;
    log_.Add(DebugDetail, "addded bid=%d level=%d size=%u", call.GetBid(), call.GetLevel(),
             static_cast<unsigned>(count_));
    return true;
}

bool BidCollection::IsLegalBid(const BidSeq& call) const {
    std::string refusal = GetBidRefusal(call);
    if (refusal.empty()) {
        return true;
    }
    log_.Add(DebugError, "%s", refusal.c_str());
    return false;
}

std::string BidCollection::GetBidRefusal(const BidSeq& call) const {
    if (IsComplete()) {
        return "Invalid bid (bidding complete)";
    }
    // Passes are open while the auction runs, and in spades so is every call.
    if (spades_ || call.IsPass()) {
        return {};
    }
    if (call.GetBid() == engine::kCallDouble || call.GetBid() == engine::kCallRedouble) {
        const bool doubles = call.GetBid() == engine::kCallDouble;
        // A double or redouble is checked against the latest non-pass call, counting an earlier
        // double or redouble.
        int32_t last = FindLastCall(count_ - 1, false);
        if (last < 0) {
            return doubles ? "Invalid bid (double on passes)"
                           : "Invalid bid (redouble on all passes)";
        }
        if (doubles && Call(last).IsDoubling()) {
            return "Invalid bid (double on double or redouble)";
        }
        if (!doubles && Call(last).GetBid() != engine::kCallDouble) {
            return "Invalid bid (redouble on non double bid)";
        }
        // count_ is the index the new call would take, so last + 2 == count_ means the caller's
        // partner made the latest call: after 1H P, a double would be of partner's 1H.
        if (last + 2 == count_) {
            return doubles ? "Invalid bid (double of partner's bid)"
                           : "Invalid bid (redouble on partners double)";
        }
        return {};
    }
    int32_t last = FindLastCall(count_ - 1, true);
    if (last < 0) {
        return {};
    }
    if (call.GetLevel() < Call(last).GetLevel()) {
        return "Invalid bid (level is too low)";
    }
    // At the same level the strain code must be higher, so 2H after 2S is refused.
    if (call.GetLevel() == Call(last).GetLevel() && call.GetBid() <= Call(last).GetBid()) {
        return "Invalid bid (rank is too low)";
    }
    return {};
}

bool BidCollection::IsComplete() const {
    // Hearts has no auction, and spades ends once the four bets are made.
    if (hearts_) {
        return true;
    }
    if (spades_) {
        return count_ >= 4;
    }
    // The auction needs at least four calls ending in three passes: 1C P P P is complete, P P P is
    // not.
    return count_ >= 4 && Call(count_ - 1).IsPass() && Call(count_ - 2).IsPass() &&
           Call(count_ - 3).IsPass();
}

bool BidCollection::GetBid(int32_t index, BidSeq& out) const {
    if (index < 0 || index >= count_) {
        return false;
    }
    out = Call(index);
    return true;
}

bool BidCollection::SetBid(int32_t index, const BidSeq& call) {
    // The range checked is calls_.size(), not count_, and count_ is left unchanged.
    if (index < 0 || static_cast<size_t>(index) >= calls_.size()) {
        log_ << DebugError << "Tried to set bid number:" << static_cast<long>(index) + 1
             << " There are only " << static_cast<unsigned long>(calls_.size()) << " bids"
             << Print();
        return false;
    }
    calls_[static_cast<size_t>(index)] = call;
    return true;
}

bool BidCollection::RemoveLastBid() {
    if (count_ == 0) {
        return false;
    }
    // The vacated slot is reset so nothing of the taken-back call remains in it.
    calls_[static_cast<size_t>(--count_)] = BidSeq();
    return true;
}

Direction BidCollection::GetNextBidder(Direction dealer) const {
    if (count_ == 0 || !engine::IsDirection(dealer)) {
        return dealer;
    }
    // With dealer North and five calls made, the next bidder is East.
    return RotateDirection(dealer, count_);
}

int32_t BidCollection::FindLastCall(int32_t n, bool skip_doublings) const {
    // An n past the latest call is clamped to it. With 1H X P, skipping doublings gives 0,
    // otherwise 1.
    for (int32_t index = std::min(n, count_ - 1); index >= 0; --index) {
        const BidSeq& call = Call(index);
        if (!call.IsPass() && !(skip_doublings && call.IsDoubling())) {
            return index;
        }
    }
    return -1;
}

bool BidCollection::GetContract(Contract& out) const {
    log_.Add(DebugStep, "GetContract IN for result %s", ContractText(out).c_str());
    log_.Add(DebugStep, "GetContract Bidding so far is %s", AuctionText().c_str());
    if (!IsComplete()) {
        log_.Add(DebugStep, "GetContract returns false because bidding incomplete");
        return false;
    }
    if (count_ < 4) {
        log_.Add(DebugStep, "GetContract returns false because there is no auction");
        return false;
    }
    // The call before the three closing passes decides the contract. A double or redouble there
    // becomes the doubling, and the contract bid is searched for from that call back.
    int32_t last = count_ - 4;
    int32_t doubling = engine::kUndoubled;
    if (Call(last).IsDoubling()) {
        doubling = Call(last).GetBid();
        last = FindLastCall(last, true);
        if (last < 0) {
            log_.Add(DebugStep, "GetContract returns false because nothing was doubled");
            return false;
        }
    }
    if (Call(last).IsPass()) {
        out = Contract(Contract::kPassedOut, 0, 0, doubling);
    } else {
        out = Contract(Call(last).GetBid(), Call(last).GetLevel(), 0, doubling);
    }
    log_.Add(DebugStep, "GetContract returns %s", ContractText(out).c_str());
    return true;
}

bool BidCollection::GetDeclarer(Direction dealer, Direction& out) const {
    out = engine::kNoSeat;
    log_.Add(DebugStep, "GetDeclarer dealer = %d", static_cast<int>(dealer));
    Contract contract;
    if (!GetContract(contract)) {
        log_.Add(DebugStep, "GetDeclerer returns false because get contract failed");
        return false;
    }
    if (contract.strain == Contract::kPassedOut) {
        log_.Add(DebugStep, "GetDeclerer returns false because bidding is passed out");
        return false;
    }
    if (!engine::IsDirection(dealer)) {
        log_.Add(DebugError, "GetDeclarer returns false because the dealer is not a seat");
        return false;
    }
    int32_t final_bid = count_ - 4;
    while (final_bid >= 0 && Call(final_bid).GetBid() != contract.strain) {
        --final_bid;
    }
    if (final_bid < 0) {
        return false;
    }
    int32_t first = final_bid;
    // Going back two calls at a time stays with the declaring side, and its earliest call of the
    // strain is the declarer's: dealer North with 1H P 4H P P P gives North.
    for (int32_t index = final_bid - 2; index >= 0; index -= 2) {
        if (Call(index).GetBid() == contract.strain) {
            first = index;
        }
    }
    out = RotateDirection(dealer, first);
    log_.Add(DebugStep, "GetDeclarer declarer= %d", static_cast<int>(out));
    return true;
}

bool BidCollection::GetNextPossibleBid(int32_t& bid, int32_t& level, int32_t& doubling) const {
    log_.Add(DebugStep, "GetNextPossibleBid start");
    if (IsComplete()) {
        log_.Add(DebugStep, "GetNextPossibleBid returns false because bidding is complete");
        return false;
    }
    int32_t contract_bid = FindLastCall(count_ - 1, true);
    if (contract_bid < 0) {
        bid = engine::kStrainClubs;
        level = 1;
        doubling = engine::kCallNone;
        log_.Add(DebugStep, "GetNextPossibleBid detected all passes so far and returns 1C");
    } else {
        // The next bid is one strain above the latest contract bid, wrapping to clubs one level
        // up: after 2NT it is 3C, and after 7NT there is none.
        bid = Call(contract_bid).GetBid() + 1;
        level = Call(contract_bid).GetLevel();
        if (bid > engine::kStrainNoTrump) {
            if (level >= 7) {
                bid = engine::kCallNone;
            } else {
                bid = engine::kStrainClubs;
                ++level;
            }
        }
        int32_t last = FindLastCall(count_ - 1, false);
        // After a double or redouble, a redouble is open unless the call was already a redouble or
        // the caller's partner made it.
        if (last > contract_bid) {
            doubling = Call(last).GetBid() == engine::kCallRedouble || last + 2 == count_
                           ? engine::kCallNone
                           : engine::kCallRedouble;
        } else {
            // Otherwise a double is open unless the partner made the bid, so after 1S P there is
            // none.
            doubling = last + 2 == count_ ? engine::kCallNone : engine::kCallDouble;
        }
    }
    log_.Add(DebugStep, "GetNextPossibleBid returns bid=%d level=%d, double=%d", bid, level,
             doubling);
    return true;
}

std::string BidCollection::AuctionText() const {
    std::string text;
    for (int32_t index = 0; index < count_; ++index) {
        if (index) {
            text += ' ';
        }
        text += Call(index).ToString();
    }
    return text;
}
