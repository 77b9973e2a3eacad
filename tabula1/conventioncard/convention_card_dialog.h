#pragma once

#include <string>

// The text form of one convention card, as the editor writes and reads it; the table session
// carries it unchanged.
using ConventionCardText = std::string;

namespace conventioncard {

// What the card dialog needs of the table that owns it.
class CardTable {
  public:
    virtual ~CardTable() = default;
    // Sends our card to the table and gives the keyboard focus to the chat input.
    virtual void DistributeCC(const ConventionCardText& card_text) = 0;
    virtual void SetFocusChat() = 0;
};

}  // namespace conventioncard

// The modeless convention-card dialog (CConventionCardDlg) as the table control calls it.
class ConventionCardDialog {
  public:
    virtual ~ConventionCardDialog() = default;

    // Prepares the dialog for our stored card or the opponents': the caption, the pages and the
    // buttons that change our card (enabled for our card without seat captions, outside money
    // rooms and without a robot partner). The window is shown by Show.
    virtual void ShowCard(bool ours, bool seat_captions, bool money_room, bool partner_robot) = 0;
    // Stores a received card as ours or as the opponents'; the pages do not change.
    virtual void SetCardText(const ConventionCardText& text, bool ours) = 0;
    // Stores one received card as both (a teacher's card).
    virtual void SetBothCardTexts(const ConventionCardText& text) = 0;
    // Shows the window and brings it to the top.
    virtual void Show() = 0;
    virtual bool IsVisible() const = 0;
    virtual void Hide() = 0;
};

// Where the table window makes its card dialog: on first use, as a window of its own owned by
// the table window, reporting to the table control. The dialog ends with the table window.
class ConventionCardDialogs {
  public:
    virtual ~ConventionCardDialogs() = default;
    // The dialog once made; null before.
    virtual ConventionCardDialog* Dialog() = 0;
    // Makes the dialog unless it exists and answers it; null when it cannot be made.
    virtual ConventionCardDialog* Create() = 0;
};
