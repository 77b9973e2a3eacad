#pragma once

#include <string>

namespace dialogs {

// The bid explanation dialog (CExplainBid), run modally for one question.
class BidExplanationDialog {
  public:
    virtual ~BidExplanationDialog() = default;
    // Asks the user what `call` meant to `asker`; the explanation typed (at most 254
    // characters).
    virtual std::string Run(const std::string& asker, const std::string& call) = 0;
};

}  // namespace dialogs
