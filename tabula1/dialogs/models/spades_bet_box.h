#pragma once

#include <cstdint>

class TableC;

namespace dialogs {

// The spades bet dialog (CSpadeBoxDlg): hosts the bet box and makes the bet it reports.
class SpadesBetBox {
  public:
    virtual ~SpadesBetBox() = default;
    // A spades deal starts: the session whose game takes the bets; every bet offered again.
    virtual void Init(TableC* session) = 0;
    // Offers at most what the partner's bet leaves (13 - bet for a bet of 1 to 13, else 13).
    virtual void OnShowCards() = 0;
    // Makes the bet `level` (0 nil, 1 to 13); an illegal one shows "Illegal bid".
    virtual void OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) = 0;
    // Shown over its anchor and brought to the top, or hidden.
    virtual void Show(bool shown) = 0;
};

}  // namespace dialogs
