#pragma once

#include <cstdint>

class TableC;

namespace dialogs {

// The bidding-box dialog (CCallpadDlg) of a bridge table: hosts the bidding box and makes the
// call it reports.
class BidBox {
  public:
    virtual ~BidBox() = default;
    // A bridge deal starts: the session whose game takes the calls, the teacher's setting and
    // an empty explanation.
    virtual void Init(TableC* session) = 0;
    // The lowest legal bid (strain 1 to 5, 8 when none), its level and the double open (6, 7
    // or 8 for none).
    virtual void SetLegalBids(int16_t bid, int16_t level, int16_t doubling) = 0;
    virtual void ClearTextExplanation() = 0;
    // Makes the call as the bidding box reports it: (bid, level, 8) for a bid, (0, 0, 8) for a
    // pass, (8, 0, 6 or 7) for double and redouble. An illegal call shows "Illegal bid".
    virtual void OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) = 0;
    // Shown over its anchor and brought to the top, or hidden.
    virtual void Show(bool shown) = 0;
};

}  // namespace dialogs
