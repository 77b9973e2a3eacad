#pragma once

#include <QPointer>

#include <array>
#include <string>

#include "sundrykit/ql_font.h"
#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/hearts_score_sheets.h"

class QAbstractButton;
class QLabel;

namespace dialogs {

// The hearts board sheet's window (template 723) on the dialogs' look: background 245, caption
// "Results of Board number: " and the number, over anchor 414 of the table window. The four
// seats' points of the board in a group box, and OK (1).
class HeartsScoringWidget : public DialogLook {
  public:
    static constexpr int kOk = 1;

    HeartsScoringWidget(QWidget* table, int board_number, const std::array<int, 4>& points);

    // The value statics of North, East, South, West (516 to 519).
    QLabel* score(int seat) const { return scores_[static_cast<size_t>(seat)]; }
    QAbstractButton* ok_button() const { return ok_; }

  private:
    std::array<QLabel*, 4> scores_{};
    QAbstractButton* ok_ = nullptr;
};

// The hearts final sheet's window (template 727) on the dialogs' look: background 245, caption
// "GAME OVER", over anchor 414 of the table window. The winner line (479), "Final score : "
// (523) over its underline (524), the four seats' totals (521, 488, 489, 490), and OK (1).
class HeartsFinalWidget : public DialogLook {
  public:
    static constexpr int kOk = 1;

    HeartsFinalWidget(QWidget* table, const std::array<int, 4>& totals);

    QLabel* winner() const { return winner_; }
    QLabel* total(int seat) const { return totals_[static_cast<size_t>(seat)]; }
    QAbstractButton* ok_button() const { return ok_; }

  private:
    TextFont winner_font_{21, 700};
    TextFont line_font_{18, 400};
    QLabel* winner_ = nullptr;
    std::array<QLabel*, 4> totals_{};
    QAbstractButton* ok_ = nullptr;
};

// Runs the hearts sheets modally over the table window, one of each kind at a time, and ends
// them from outside.
class HeartsSheetRunner : public HeartsScoreSheets {
  public:
    explicit HeartsSheetRunner(QWidget* table) : table_(table) {}

    int RunBoardSheet(int board_number, const std::array<int, 4>& points) override;
    int RunFinalSheet(const std::array<int, 4>& totals) override;
    void EndBoardSheet(int result) override;
    void EndFinalSheet(int result) override;

    HeartsScoringWidget* board_sheet() const { return board_; }
    HeartsFinalWidget* final_sheet() const { return final_; }

  private:
    QPointer<QWidget> table_;
    QPointer<HeartsScoringWidget> board_;
    QPointer<HeartsFinalWidget> final_;
};

}  // namespace dialogs
