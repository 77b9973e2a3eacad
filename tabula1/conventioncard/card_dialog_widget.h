#pragma once

#include <QDialog>

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/qtkit/message_boxes.h"
#include "tabula1/conventioncard/card_dialog_model.h"
#include "tabula1/conventioncard/card_units.h"

class QAbstractButton;
class QImage;
class QPushButton;

namespace conventioncard {

class CardPageWidget;
class CardTabStrip;

// The convention card dialog: five tabs over the six pages, the buttons of the card, and the
// message boxes and file dialogs they ask through. Modeless; its owner shows it after ShowCard.
// A caption and no window menu or close box; Escape is "Close", Enter presses the button that
// has the focus.
class CardDialogWidget : public QDialog, public ConventionCardDialog {
    Q_OBJECT

  public:
    // `boxes`: where its message boxes are shown; null: Qt's.
    CardDialogWidget(std::filesystem::path module_folder, std::filesystem::path data_folder,
                     QWidget* parent = nullptr, qtkit::MessageBoxes* boxes = nullptr);

    void SetTable(CardTable* table) { table_ = table; }

    // ConventionCardDialog.
    void ShowCard(bool ours, bool seat_captions, bool money_room, bool partner_robot) override;
    void SetCardText(const ConventionCardText& card_text, bool ours) override {
        model_.SetCardText(card_text, ours);
    }
    void SetBothCardTexts(const ConventionCardText& card_text) override {
        model_.SetBothCardTexts(card_text);
    }
    void Show() override;
    bool IsVisible() const override { return isVisible(); }
    void Hide() override { hide(); }

    CardDialogModel& model() { return model_; }
    void SelectTab(int tab);
    // The picture printed for the selected tab: the 785 x 340 pixels at the top-left corner of its
    // first page, which take in the page beside it on the slam tab.
    QImage CapturePage() const;
    // Shows the model's card, tab and buttons again.
    void Refresh();
    // The templates' units as the dialog lays them out.
    const CardUnits& Units() const { return units_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    void Run(void (CardDialogModel::*command)(CardDialogUser&));
    void PrintCard();

    CardDialogModel model_;
    std::unique_ptr<qtkit::MessageBoxes> own_boxes_;
    qtkit::MessageBoxes* boxes_;
    CardTable* table_ = nullptr;
    CardUnits units_;
    CardTabStrip* strip_ = nullptr;
    bool shown_before_ = false;
    std::array<CardPageWidget*, kPageCount> pages_{};
    std::map<std::string, QPushButton*> buttons_;
};

}  // namespace conventioncard
