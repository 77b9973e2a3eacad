#pragma once

#include <QPointer>

#include <optional>

#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/legend_dialog.h"
#include "tabula1/dialogs/models/teacher_board_dialog.h"

class QAbstractButton;
class QLineEdit;

namespace dialogs {

// The legend's window (template 619) in a thin border at (80, 80) units of the table window:
// the legend picture of the edition and room at its own size, and the Close button (379) with
// its pictures stretched, which alone ends it, with 1.
class LegendWidget : public DialogLook {
  public:
    static constexpr int kClose = 379;

    LegendWidget(QWidget* parent, const engine::Edition& edition);

    int picture() const { return picture_; }
    QAbstractButton* close_button() const { return close_; }

  private:
    int picture_;
    QAbstractButton* close_ = nullptr;
};

// The teacher's board question (template 626) on background 230 without a caption: "Board ID"
// with the number edit (209), OK (1) or Enter keeps the number typed, Cancel (2) or Escape.
class TeacherWidget : public DialogLook {
  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    TeacherWidget(QWidget* parent, int board_id);

    // The identifier shown at the start, or read at OK.
    int board_id() const { return board_id_; }
    QLineEdit* edit() const { return edit_; }
    QAbstractButton* ok_button() const { return ok_; }
    QAbstractButton* cancel_button() const { return cancel_; }

  private:
    int board_id_;
    QLineEdit* edit_;
    QAbstractButton* ok_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
};

// Runs the legend and the teacher's question modally over the table window, one at a time.
class LegendTeacherRunner : public LegendDialog, public TeacherBoardDialog {
  public:
    explicit LegendTeacherRunner(QWidget* table) : table_(table) {}

    void Run(const engine::Edition& edition) override;
    std::optional<int> Run(int board_id) override;

    LegendWidget* legend() const { return legend_; }
    TeacherWidget* teacher() const { return teacher_; }

  private:
    QWidget* table_;
    QPointer<LegendWidget> legend_;
    QPointer<TeacherWidget> teacher_;
};

}  // namespace dialogs
