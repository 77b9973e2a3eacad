#pragma once

#include <cstddef>
#include <string>

namespace dialogs {

// The bid explanation dialog without its window: who asks, the call, and the OK button that
// comes alive with the first change of the explanation and stays so.
class BidExplanation {
  public:
    static constexpr size_t kMaxLength = 254;

    BidExplanation(std::string asker, std::string call)
        : asker_(std::move(asker)), call_(std::move(call)) {}

    const std::string& asker() const { return asker_; }
    const std::string& call() const { return call_; }
    // The call as the card font shows it: a bid's suit letter (C, D, H, S) as its symbol.
    std::string shown_call() const;
    bool ok_enabled() const { return ok_enabled_; }
    void OnTextChanged() { ok_enabled_ = true; }
    // OK: the explanation typed, cut to kMaxLength characters (the message's Windows-1252
    // bytes).
    std::string Accept(const std::string& typed) const;

  private:
    std::string asker_;
    std::string call_;
    bool ok_enabled_ = false;
};

}  // namespace dialogs
