/*
 * Builds the two money-game windows and the runner that shows them. LeaveCountdownWidget drives a
 * LeaveCountdown model from a single-shot timer: each Tick advances the count to the clock's time,
 * copies its position into the progress bar, and then either ends the dialog or arms the timer for
 * the next due step. MoneySpadesSheetWidget lays out two groups of five label and value rows from
 * the texts of the scores and records each value label under its control id. MoneyDialogRunner
 * opens each window through RunOneModal and keeps a QPointer to it, so End and SetWaitText reach a
 * countdown only while it exists.
 */
#include "tabula1/dialogs/widgets/money_dialog_widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/models/money_spades_sheet.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

constexpr int kCountdownBackground = 245;
constexpr int kSheetBackground = 230;
constexpr int kCountdownAnchor = 415;
constexpr int kSheetAnchor = 414;
constexpr int kLeaveNormal = 720;
constexpr int kLeavePressed = 719;
constexpr int kContinueNormal = 737;
constexpr int kContinuePressed = 736;
// A picture button at (x, y) dialog units, as large as its picture.
QAbstractButton* Button(DialogLook& dialog, int id, int normal, int pressed, int x, int y) {
    return dialog.AddPictureButton(id, normal, pressed, DialogUnits::X(x), DialogUnits::Y(y));
}

// One side's group of the money sheet: its rows with their value statics.
struct SideRows {
    const char* title;
    const char* total;
    int ids[5];
};
constexpr SideRows kNorthSouth{"North-South", "Total NS", {462, 595, 474, 476, 477}};
constexpr SideRows kEastWest{"East-West", "Total EW", {478, 596, 475, 479, 480}};

}  // namespace

LeaveCountdownWidget::LeaveCountdownWidget(QWidget* table_window, int duration,
                                           std::function<bool()> take_restart, Clock clock)
    : DialogLook(kCountdownBackground, table_window),
      countdown_(duration),
      take_restart_(std::move(take_restart)),
      clock_(std::move(clock)) {
    setObjectName(QStringLiteral("711"));
    SetTemplateSize(DialogUnits::Size(157, 82));
    SetParentWnd(table_window, kCountdownAnchor);
    wait_text_ = PlainLabel(client(), QStringLiteral("Wait for other players to join"),
                            DialogUnits::Rect(16, 25, 124, 10), Qt::AlignCenter);
    wait_text_->setObjectName(QStringLiteral("375"));
    bar_ = new QProgressBar(client());
    bar_->setObjectName(QStringLiteral("495"));
    bar_->setGeometry(DialogUnits::Rect(15, 43, 127, 6));
    bar_->setTextVisible(false);
    bar_->setRange(0, countdown_.maximum());
    bar_->setValue(0);
    leave_ = Button(*this, kLeave, kLeaveNormal, kLeavePressed, 64, 59);
    // The model records the leave before done, so leave() reads true afterwards and the runner's
    // answer sees it.
    OnCommand(kLeave, [this] {
        countdown_.Leave();
        done(kLeave);
    });
    leave_->setFocus();
    // Without a supplied clock, the elapsed timer starts here, so times count in milliseconds from
    // construction.
    if (!clock_) {
        elapsed_.start();
        clock_ = [this] { return elapsed_.elapsed(); };
    }
    // Single-shot: the constructor and each Tick arm only the next deadline, never a fixed period.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &LeaveCountdownWidget::Tick);
    ArmTimer();
}

void LeaveCountdownWidget::SetWaitText(const std::string& text) {
    wait_text_->setText(QString::fromStdString(text));
}

void LeaveCountdownWidget::Tick() {
    // The restart callback goes to the model on every advance, so it can read and clear the
    // table's flag at each step.
    countdown_.AdvanceTo(clock_(), take_restart_);
    bar_->setValue(countdown_.position());
    // Stopping the timer first keeps a late timeout from ticking a finished count; the result is
    // kLeave only when the model recorded a leave, else 0.
    if (countdown_.ended()) {
        timer_.stop();
        done(countdown_.leave() ? kLeave : 0);
        return;
    }
    ArmTimer();
}

void LeaveCountdownWidget::Cancel() {
    // The timer stops before the model cancels, so no pending Tick can advance a cancelled count.
    timer_.stop();
    countdown_.Cancel();
    done(0);
}

void LeaveCountdownWidget::ArmTimer() {
    // The delay is next_due minus now, clamped at 0 before the cast: next_due 1500 at clock 1200
    // waits 300 ms, while at clock 1620 it fires at once.
    timer_.start(static_cast<int>(std::max<int64_t>(countdown_.next_due() - clock_(), 0)));
}

MoneySpadesSheetWidget::MoneySpadesSheetWidget(QWidget* table_window,
                                               const MoneySpadesScores& scores)
    : DialogLook(kSheetBackground, table_window), my_direction_(scores.my_direction) {
    setObjectName(QStringLiteral("735"));
    SetTemplateSize(DialogUnits::Size(173, 251));
    const dialogs::Texts texts = dialogs::TextsOf(scores);
    SetCaption(texts.caption);
    SetParentWnd(table_window, kSheetAnchor);
    // Each group is 96 units tall and the next starts 104 lower, so North-South is at 20 and
    // East-West at 124.
    int top = 20;
    for (const auto& [rows, side] :
         {std::pair{&kNorthSouth, &texts.north_south}, std::pair{&kEastWest, &texts.east_west}}) {
        auto* group = new QGroupBox(QString::fromLatin1(rows->title), client());
        group->setGeometry(DialogUnits::Rect(8, top, 157, 96));
        // The labels are siblings in client(), not children of the group, so the group is sent
        // behind them.
        group->lower();
        const char* labels[5] = {"Score", "Bags differential", "Score differential", "Win bonus",
                                 rows->total};
        const std::string* values[5] = {&side->score, &side->bags_differential,
                                        &side->score_differential, &side->win_bonus, &side->total};
        for (int row = 0; row < 5; ++row) {
            // Rows are 16 units apart, starting 14 below the group's top: North-South rows sit at
            // 34, 50, 66, 82 and 98.
            const int y = top + 14 + 16 * row;
            PlainLabel(client(), QString::fromLatin1(labels[row]),
                       DialogUnits::Rect(18, y, 80, 10));
            QLabel* value =
                PlainLabel(client(), QString::fromStdString(*values[row]),
                           DialogUnits::Rect(104, y, 48, 10), Qt::AlignRight | Qt::AlignVCenter);
            value->setObjectName(QString::number(rows->ids[row]));
            // Keyed by the ids from SideRows, which is how Value finds each label later.
            values_[rows->ids[row]] = value;
        }
        top += 104;
    }
    leave_ = Button(*this, kLeave, kLeaveNormal, kLeavePressed, 36, 228);
    continue_ = Button(*this, kContinue, kContinueNormal, kContinuePressed, 107, 228);
    OnCommand(kLeave, [this] { done(kLeave); });
    OnCommand(kContinue, [this] { done(kContinue); });
    continue_->setFocus();
}

QLabel* MoneySpadesSheetWidget::Value(int id) const {
    const auto found = values_.find(id);
    return found != values_.end() ? found->second : nullptr;
}

// The answer is the dialog's leave flag, not its done code, so both the Leave button and a count
// that ends with a leave read true.
bool MoneyDialogRunner::Run(int duration, std::function<bool()> take_restart) {
    return RunOneModal(
        countdown_, false,
        [&] { return new LeaveCountdownWidget(table_, duration, std::move(take_restart)); },
        [](LeaveCountdownWidget& dialog, int) { return dialog.leave(); });
}

void MoneyDialogRunner::End() {
    // The QPointer turns null once the widget is destroyed, so End and SetWaitText do nothing when
    // no countdown is open.
    if (countdown_ != nullptr) {
        countdown_->Cancel();
    }
}

void MoneyDialogRunner::SetWaitText(const std::string& text) {
    if (countdown_ != nullptr) {
        countdown_->SetWaitText(text);
    }
}

// The answer is the done code: kLeave or kContinue from the buttons.
int MoneyDialogRunner::Run(const MoneySpadesScores& scores) {
    return RunOneModal(
        sheet_, -1, [&] { return new MoneySpadesSheetWidget(table_, scores); },
        [](MoneySpadesSheetWidget&, int result) { return result; });
}

}  // namespace dialogs
