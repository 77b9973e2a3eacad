#pragma once

#include <string>
#include <vector>

#include "tabula1/conventioncard/card_dialog_model.h"
#include "tabula1/conventioncard/convention_card_dialog.h"

namespace table_control_test {

// The card dialog without a window: the dialog's own model keeps the stored cards and answers
// the caption and the buttons of the card shown.
class FakeCardDialog : public ConventionCardDialog {
  public:
    void ShowCard(bool ours, bool seat_captions, bool money_room, bool partner_robot) override {
        model.ShowCard(ours, seat_captions, money_room, partner_robot);
        ++shown_cards;
    }
    void SetCardText(const std::string& text, bool ours) override { model.SetCardText(text, ours); }
    void SetBothCardTexts(const std::string& text) override { model.SetBothCardTexts(text); }
    void Show() override { visible = true; }
    bool IsVisible() const override { return visible; }
    void Hide() override { visible = false; }

    conventioncard::CardDialogModel model{"/nonexistent", ""};
    bool visible = false;
    int shown_cards = 0;
};

// The window's place for the card dialog: counts how often it was asked to make the dialog.
class FakeCardDialogs : public ConventionCardDialogs {
  public:
    ConventionCardDialog* Dialog() override { return created > 0 ? &dialog : nullptr; }
    ConventionCardDialog* Create() override {
        ++created;
        return &dialog;
    }

    FakeCardDialog dialog;
    int created = 0;
};

}  // namespace table_control_test
