#pragma once

#include <string>

// The modeless convention-card dialog (CConventionCardDlg) as the table control calls it.
class ConventionCardDialog {
  public:
    virtual ~ConventionCardDialog() = default;

    // Shows our stored card or the opponents' in the dialog; the dialog window itself is shown
    // by the table. `text` is not used.
    virtual void ShowCard(const std::string& text, bool ours, bool seat_captions, bool read_only,
                          bool no_buttons) = 0;
    // Stores a received card as ours or as the opponents'.
    virtual void SetCardText(const std::string& text, bool ours) = 0;
    // Stores one received card as both (a teacher's card).
    virtual void SetBothCardTexts(const std::string& text) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Hide() = 0;
};
