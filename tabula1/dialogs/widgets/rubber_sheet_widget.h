#pragma once

#include <QWidget>

#include <array>

#include "tabula1/dialogs/models/rubber_score_sheet_model.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace dialogs {

// The rubber score sheet's window (template 738) at the top left of the side tab's page it is
// made in: the headings and pair names over the two columns, each side's vulnerability mark, the
// lists above and below the line, the totals, and the buttons Replay (379) and Clear (207). Lists
// 530 to 533 take a click on a row as the choice of its board. They are made when the sheet is
// first shown (only rubber tables show it); the sheet keeps what the table gives it until then.
class RubberSheetWidget : public QWidget, private RubberScoreSheetModel::Window {
  public:
    explicit RubberSheetWidget(QWidget* page);

    // What the table calls.
    RubberScoreSheetModel& sheet() { return sheet_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Build();
    void Refresh() override;
    QTableWidget* MakeList(int id, QRect place);

    RubberScoreSheetModel sheet_;
    std::array<QTableWidget*, dialogs::kLists> lists_{};
    QLabel* first_heading_ = nullptr;
    QLabel* second_heading_ = nullptr;
    QLabel* first_names_ = nullptr;
    QLabel* second_names_ = nullptr;
    QLabel* first_vulnerability_ = nullptr;
    QLabel* second_vulnerability_ = nullptr;
    QLabel* first_total_ = nullptr;
    QLabel* second_total_ = nullptr;
    QPushButton* replay_ = nullptr;
    QPushButton* clear_ = nullptr;
};

}  // namespace dialogs
