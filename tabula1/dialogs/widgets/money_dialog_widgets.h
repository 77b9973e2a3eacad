#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/leave_countdown.h"
#include "tabula1/dialogs/models/leave_countdown_dialog.h"
#include "tabula1/dialogs/models/money_spades_sheet_dialog.h"

class QAbstractButton;
class QLabel;
class QProgressBar;

namespace dialogs {

// The money leave countdown's window (template 711) on the dialogs' look: background 245, no
// caption, over the table window's anchor 415. The waiting text (375), the progress bar (495)
// and Leave (489), which ends it with the leave; so does the end of the count. It has no Escape.
class LeaveCountdownWidget : public DialogLook {
  public:
    static constexpr int kLeave = 489;
    // Milliseconds since the count started.
    using Clock = std::function<int64_t()>;

    // `take_restart` answers and clears the table's restart flag; `clock` null: the real time.
    LeaveCountdownWidget(QWidget* table_window, int duration, std::function<bool()> take_restart,
                         Clock clock = nullptr);

    void SetWaitText(const std::string& text);
    // What the timer does when the next step or the end falls due: the count runs to the
    // clock's time, and the dialog ends once the count has.
    void Tick();
    // Ends the dialog without the leave.
    void Cancel();
    bool leave() const { return countdown_.leave(); }

    QLabel* wait_text() const { return wait_text_; }
    QProgressBar* bar() const { return bar_; }
    QAbstractButton* leave_button() const { return leave_; }

  private:
    void ArmTimer();

    LeaveCountdown countdown_;
    std::function<bool()> take_restart_;
    Clock clock_;
    QElapsedTimer elapsed_;
    QTimer timer_;
    QLabel* wait_text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QAbstractButton* leave_ = nullptr;
};

// The money spades sheet's window (template 735) on the dialogs' look: background 230, caption
// "Results for boards group <n>", over the table window's anchor 414. For each side its score,
// bags and score differentials, win bonus and total; Leave (489) and Continue (2) end it.
class MoneySpadesSheetWidget : public DialogLook {
  public:
    static constexpr int kContinue = 2;
    static constexpr int kLeave = 489;

    MoneySpadesSheetWidget(QWidget* table_window, const MoneySpadesScores& scores);

    // The value static of control `id` (462, 595, 474, 476, 477 for North-South; 478, 596,
    // 475, 479, 480 for East-West); null for another id.
    QLabel* Value(int id) const;
    // The own direction the table gave; the sheet shows both sides alike.
    Direction my_direction() const { return my_direction_; }
    QAbstractButton* continue_button() const { return continue_; }
    QAbstractButton* leave_button() const { return leave_; }

  private:
    std::map<int, QLabel*> values_;
    Direction my_direction_;
    QAbstractButton* continue_ = nullptr;
    QAbstractButton* leave_ = nullptr;
};

// Runs the money dialogs modally over the table window, one of each at a time.
class MoneyDialogRunner : public LeaveCountdownDialog, public MoneySpadesSheetDialog {
  public:
    explicit MoneyDialogRunner(QWidget* table) : table_(table) {}

    bool Run(int duration, std::function<bool()> take_restart) override;
    void End() override;
    void SetWaitText(const std::string& text) override;
    int Run(const MoneySpadesScores& scores) override;

    LeaveCountdownWidget* countdown() const { return countdown_; }
    MoneySpadesSheetWidget* sheet() const { return sheet_; }

  private:
    QPointer<QWidget> table_;
    QPointer<LeaveCountdownWidget> countdown_;
    QPointer<MoneySpadesSheetWidget> sheet_;
};

}  // namespace dialogs
