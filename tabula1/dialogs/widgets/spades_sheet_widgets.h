#pragma once

#include <QPointer>

#include <map>

#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/spades_score_sheets.h"

class QAbstractButton;
class QLabel;

namespace dialogs {

// The spades board sheet's window (template 680) on the dialogs' look: background 230, caption
// "Results of Board number: <n>", over the table window's anchor 414. A group for each side
// with its players' bets and tricks made, the side's total bet and tricks, bonus, penalty and
// score; OK (1) ends it.
class SpadesScoringWidget : public DialogLook {
  public:
    static constexpr int kOk = 1;

    SpadesScoringWidget(QWidget* table_window, const SpadesBoardSheet& sheet);

    // The value static of control `id` (458 to 475); null for another id.
    QLabel* Value(int id) const;
    QAbstractButton* ok_button() const { return ok_; }

  private:
    std::map<int, QLabel*> values_;
    QAbstractButton* ok_ = nullptr;
};

// The spades final sheet's window (template 682): background 245, caption "GAME OVER", over the
// table window's anchor 414. The winner and both final scores; OK (1) ends it.
class SpadesFinalWidget : public DialogLook {
  public:
    static constexpr int kOk = 1;

    SpadesFinalWidget(QWidget* table_window, int north_south, int east_west);

    QLabel* winner() const { return winner_; }
    QLabel* north_south() const { return north_south_; }
    QLabel* east_west() const { return east_west_; }
    QAbstractButton* ok_button() const { return ok_; }

  private:
    QLabel* winner_ = nullptr;
    QLabel* north_south_ = nullptr;
    QLabel* east_west_ = nullptr;
    QAbstractButton* ok_ = nullptr;
};

// Runs the spades sheets modally over the table window, one of each at a time, and ends them
// from outside as if OK was pressed.
class SpadesSheetsRunner : public SpadesScoreSheets {
  public:
    explicit SpadesSheetsRunner(QWidget* table) : table_(table) {}

    int RunBoardSheet(const SpadesBoardSheet& sheet) override;
    void EndBoardSheet() override;
    int RunFinalSheet(int north_south, int east_west) override;
    void EndFinalSheet() override;

    SpadesScoringWidget* board_sheet() const { return board_; }
    SpadesFinalWidget* final_sheet() const { return final_; }

  private:
    QWidget* table_;
    QPointer<SpadesScoringWidget> board_;
    QPointer<SpadesFinalWidget> final_;
};

}  // namespace dialogs
