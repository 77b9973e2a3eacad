/*
 * Handles the money-play screens: it records the category (fee, prize, compare count, kind) and
 * draws the title and cash lines. ShowNextBoard4Money answers after a delay, answers
 * automatically, posts the spades rubber sheet, or opens the next-board panel. The panel arms a
 * step timer and a close timer, OnMoneyTimer handles the four money timers, and the panel's
 * buttons answer the server before closing it. The leave countdown moves from kIdle to kPosted to
 * kRunning and back to kIdle; EndLeaveCountdown cancels it while posted or ends it while running.
 * Each modal loop is posted through hand_over_ and checked with a TableGuard afterwards.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "sundrykit/site_pages.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/money_amount.h"
#include "tabula1/table/table_ids.h"

using namespace table_ids;

// Money play: the category and cash lines, the next-board panel with its countdown and
// buttons, the money spades sheet before it, and the leave countdown while the table waits.

namespace {

// Every text item uses this height, and RemoveText gets the same anchor, weight and height as
// AddText.
constexpr int kLineHeight = 16;
// The category kind for which the wait text speaks of robots.
constexpr int kRobotsCategory = 3;
// The delay before an automatic answer, and before the exit that follows opening the browser.
constexpr int kAnswerDelay = 500;
constexpr int kSheetGroup = 10;
// The panel's bar moves in this many steps. Example: 300 seconds gives a step of 5 and a step
// timer of 5000 ms.
constexpr int kPanelSteps = 60;
constexpr int kMillisecondsPerSecond = 1000;
// Counts up to a day keep every period within an int of milliseconds.
constexpr int kLongestCount = 24 * 60 * 60;

// Digit counts passed to FormatMoneyAmount for the fee and prize, the panel's cash, and the
// balance line.
constexpr int kFeeDigits = 4;
constexpr int kPanelCashDigits = 5;
constexpr int kBalanceDigits = 6;

}  // namespace

void CTable::ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                                   double cash) {
    entry_fee_ = fee;
    prize_ = prize;
    compare_count_ = compare_count;
    category_kind_ = kind;
    // The wait text changes only while the countdown is running.
    if (leave_countdown_ == LeaveCountdownState::kRunning && dialogs_.leave_countdown != nullptr) {
        dialogs_.leave_countdown->SetWaitText(
            kind == kRobotsCategory ? "Wait for robots to join" : "Wait for other players to join");
    }
    WithResults("ShowMoneyCategoryInfo", [&] { results_.SetCompareAmount4Money(compare_count); });
    const std::string line = "Table: pay $" + FormatMoneyAmount(fee, kFeeDigits) +
                             " per board, winner takes $" + FormatMoneyAmount(prize, kFeeDigits) +
                             ", board is compared " + std::to_string(compare_count) + " times.";
    // The old title is removed by its anchor before the new one is added, so only one title line
    // remains.
    paint_items_->RemoveText("", kTitle, kNormalWeight, kLineHeight);
    paint_items_->AddText(line, kTitle, kNormalWeight, kLineHeight);
    UpdateCashBalance4Money(cash);
}

void CTable::UpdateCashBalance4Money(double cash) {
    paint_items_->RemoveText("", kUserLine, kNormalWeight, kLineHeight);
    paint_items_->AddText("User: " + user_name_ + " your current cash balance $" +
                              FormatMoneyAmount(cash, kBalanceDigits),
                          kUserLine, kNormalWeight, kLineHeight);
}

void CTable::ShowNextBoard4Money(int seconds, double cash, bool ask) {
    log_.Add(DebugStep, "Tabula - ShowNextBoard4Money ");
    ClearTable(false, false);
    EnableClaimButton(false);
    // Clamped, so the close period stays within an int of milliseconds. Example: 100000 becomes
    // 86400, which gives 86,400,000 ms; -5 becomes 0.
    next_board_seconds_ = std::clamp(seconds, 0, kLongestCount);
    next_board_cash_ = cash;
    // Paths: with no question, the answer is sent by timer; with automatic play outside rubber, it
    // is sent at once; with the spades rubber sheet available, the sheet is posted; otherwise the
    // panel opens.
    if (!ask) {
        view_->SetTimer(kMoneyAnswerTimer, kAnswerDelay);
        return;
    }
    if (!edition_.rubber() && (room_flags_ & kAutomaticPlay) != 0) {
        AnswerNextBoard(false, true);
        return;
    }
    if (edition_.spades() && edition_.rubber() && dialogs_.money_spades_sheet != nullptr &&
        session_ != nullptr) {
        // The sheet's loop never runs inside the notice.
        hand_over_->Post([this, guard = Guard()] {
            // The guard is copied into the task, so the sheet never runs for a different session.
            if (guard.SameSession()) {
                RunMoneySpadesSheet();
            }
        });
        return;
    }
    ShowNextBoardPanel();
}

// Needs a session; the posted task checks SameSession before calling this.
void CTable::RunMoneySpadesSheet() {
    MoneySpadesScores scores;
    scores.ns_score = session_->GetSpadesTotalNS();
    scores.ew_score = session_->GetSpadesTotalEW();
    scores.ns_bags = session_->GetSpadesBagsNS();
    scores.ew_bags = session_->GetSpadesBagsEW();
    scores.group_number = kSheetGroup;
    scores.my_direction = session_->GetMyDirection();
    const TableGuard guard = Guard();
    // Either button goes on to the panel.
    dialogs_.money_spades_sheet->Run(scores);
    // The panel opens only if the session survived the modal run.
    if (guard.SameSession()) {
        ShowNextBoardPanel();
    }
}

// Example: 45 seconds gives a step of 0, so the bar stays still, a step timer of 1000 ms, and a
// close timer of 45000 ms.
void CTable::ShowNextBoardPanel() {
    const int seconds = next_board_seconds_;
    view_->SetProgressPosition(kMoneyProgress, 0);
    view_->SetProgressRange(kMoneyProgress, 0, seconds);
    view_->SetProgressStep(kMoneyProgress, seconds / kPanelSteps);
    view_->Focus(kNextBoard);
    // Under a minute the bar does not move, but its timer never runs with no period.
    view_->SetTimer(kMoneyStepTimer, std::max(seconds / kPanelSteps, 1) * kMillisecondsPerSecond);
    view_->SetTimer(kMoneyCloseTimer, seconds * kMillisecondsPerSecond);
    RemoveNextBoardTexts();
    paint_items_->AddText("All players must confirm", kMoneyConfirmText, kNormalWeight,
                          kLineHeight);
    paint_items_->AddText("Time to table close", kMoneyCloseText, kNormalWeight, kLineHeight);
    paint_items_->AddText("_______________________", kMoneyUnderline, kNormalWeight, kLineHeight);
    paint_items_->AddText(
        "Your cash balance: $ " + FormatMoneyAmount(next_board_cash_, kPanelCashDigits),
        kMoneyCashText, kNormalWeight, kLineHeight);
    view_->Show(kMoneyPicture, false);
    for (const int id : {kMoneyFrame, kNextBoard, kMoneyLeave, kAddMoney, kMoneyProgress}) {
        view_->Show(id, true);
    }
}

void CTable::RemoveNextBoardTexts() {
    for (const int anchor : {kMoneyConfirmText, kMoneyCloseText, kMoneyUnderline, kMoneyCashText}) {
        paint_items_->RemoveText("", anchor, kNormalWeight, kLineHeight);
    }
}

void CTable::CloseNextBoardPanel() {
    // Both timers are killed before the panel is hidden, so a late step or close cannot fire.
    view_->KillTimer(kMoneyCloseTimer);
    view_->KillTimer(kMoneyStepTimer);
    RemoveNextBoardTexts();
    view_->Show(kMoneyPicture, true);
    for (const int id : {kMoneyFrame, kNextBoard, kMoneyProgress, kMoneyLeave, kAddMoney}) {
        view_->Show(id, false);
    }
}

// Without a session, nothing is sent.
void CTable::AnswerNextBoard(bool leave, bool next) {
    if (session_ != nullptr) {
        session_->SendReplyNextBoard4Money(leave ? 1 : 0, next ? 1 : 0);
    }
}

void CTable::OnNextBoard() {
    // In rubber play the winner and, outside spades, the score sheet are reset before the answer
    // is sent.
    if (edition_.rubber()) {
        rubber_winner_.reset();
        if (!edition_.spades() && dialogs_.rubber_score_sheet != nullptr) {
            dialogs_.rubber_score_sheet->Reset();
        }
    }
    AnswerNextBoard(false, true);
    CloseNextBoardPanel();
}

void CTable::OnMoneyLeave() {
    AnswerNextBoard(true, false);
    // The panel's timers would run the leave again.
    CloseNextBoardPanel();
    LeaveAndExit();
}

void CTable::OnAddMoney() {
    // The server is told of the leave before the page for the edition opens.
    AnswerNextBoard(true, false);
    CloseNextBoardPanel();
    const std::string address =
        edition_.spades() ? sundrykit::PageAddress(sundrykit::Site::Spades,
                                                   "spades/base/PurchaseSocialTicket.asp", {})
                          : sundrykit::PageAddress(sundrykit::Site::Prizes,
                                                   "prizes/base/PurchaseSocialTicket.asp", {});
    OpenInBrowser(address);
    // The browser starts before the table leaves.
    view_->SetTimer(kMoneyExitTimer, kAnswerDelay);
}

// The step timer keeps running; each of the other three is killed before it acts, so it acts once.
void CTable::OnMoneyTimer(int id) {
    if (id == kMoneyStepTimer) {
        view_->StepProgress(kMoneyProgress);
    } else if (id == kMoneyCloseTimer) {
        view_->KillTimer(kMoneyCloseTimer);
        view_->KillTimer(kMoneyStepTimer);
        LeaveAndExit();
    } else if (id == kMoneyAnswerTimer) {
        view_->KillTimer(kMoneyAnswerTimer);
        AnswerNextBoard(false, true);
    } else if (id == kMoneyExitTimer) {
        view_->KillTimer(kMoneyExitTimer);
        LeaveAndExit();
    }
}

void CTable::ShowLeave4Money() {
    log_.Add(DebugStep, "Tabula - ShowLeave4Money ");
    // Starts only from kIdle and with a dialog, so repeated notices do nothing.
    if (leave_countdown_ != LeaveCountdownState::kIdle || dialogs_.leave_countdown == nullptr) {
        return;
    }
    EnableClaimButton(false);
    // Set before posting, so EndLeaveCountdown can cancel the countdown before it runs.
    leave_countdown_ = LeaveCountdownState::kPosted;
    // The countdown's loop never runs inside the notice.
    hand_over_->Post([this, guard = Guard()] {
        if (guard.Alive()) {
            RunLeaveCountdown();
        }
    });
}

void CTable::RunLeaveCountdown() {
    // A deal that started meanwhile ended it before it ran.
    if (leave_countdown_ != LeaveCountdownState::kPosted || dialogs_.leave_countdown == nullptr) {
        return;
    }
    leave_countdown_ = LeaveCountdownState::kRunning;
    const TableGuard guard = Guard();
    // The restart callback returns true once for each nonzero leave_restart_, setting it back to
    // 0, and returns false once the table is gone.
    const bool leave = dialogs_.leave_countdown->Run(leave_duration_, [this, guard] {
        if (!guard.Alive() || leave_restart_ == 0) {
            return false;
        }
        leave_restart_ = 0;
        return true;
    });
    if (!guard.Alive()) {
        return;
    }
    // Reset only while the table is alive; a true leave then exits only for the same session.
    leave_countdown_ = LeaveCountdownState::kIdle;
    // Messages were delivered meanwhile: the table may have ended or changed its session.
    if (leave && guard.SameSession()) {
        LeaveAndExit();
    }
}

// A posted countdown becomes kIdle, so its task returns without running. A running one is ended
// through its dialog, and RunLeaveCountdown resets the state when Run returns. kIdle needs no
// action.
void CTable::EndLeaveCountdown() {
    if (leave_countdown_ == LeaveCountdownState::kPosted) {
        leave_countdown_ = LeaveCountdownState::kIdle;
    } else if (leave_countdown_ == LeaveCountdownState::kRunning &&
               dialogs_.leave_countdown != nullptr) {
        dialogs_.leave_countdown->End();
    }
}
