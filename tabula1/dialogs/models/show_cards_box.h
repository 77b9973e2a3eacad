#pragma once

class TableC;

namespace dialogs {

// The show-cards dialog (CShowCardsDlg): before the player sees the cards of a spades deal,
// the choice between double nil and showing the cards.
class ShowCardsBox {
  public:
    virtual ~ShowCardsBox() = default;
    virtual void Init(TableC* session) = 0;
    // Makes the double-nil bet (14); an illegal one shows "Illegal bid".
    virtual void BidDoubleNil() = 0;
    virtual void Show(bool shown) = 0;
};

}  // namespace dialogs
