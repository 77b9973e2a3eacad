/*
 * Drives money play at the table: server notices set the category and cash lines, and
 * ShowNextBoard4Money then answers on its own, answers through automatic play, or shows the
 * next-board panel, going first through the money spades sheet in spades rubber. The panel's
 * buttons and timers answer the server, close the panel and may leave the table through
 * LeavingPart, and its step and close timers run until CloseNextBoardPanel kills them. The leave
 * countdown moves from idle to posted to running and back to idle. Work that is posted or delayed
 * checks a TableGuard, so it acts only on the table that asked for it.
 */
#include "tabula1/table/money_part.h"

#include <algorithm>
#include <string>
#include <utility>

#include "logging/logging.h"
#include "platform/qtkit/hand_over.h"
#include "sundrykit/site_pages.h"
#include "tabula1/dialogs/models/leave_countdown_dialog.h"
#include "tabula1/dialogs/models/money_spades_sheet_dialog.h"
#include "tabula1/dialogs/models/rubber_score_sheet.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_amount.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

namespace table {

namespace {

constexpr int kLineHeight = 16;
constexpr int kRobotsCategory = 3;
// Half a second, both before an unasked next-board answer goes out and before the exit after an
// opened page.
constexpr int kAnswerDelay = 500;
constexpr int kSheetGroup = 10;
// The progress bar moves in this many steps over the whole countdown: 120 seconds give a step of 2
// every 2000 milliseconds.
constexpr int kPanelSteps = 60;
constexpr int kMillisecondsPerSecond = 1000;
// Counts up to a day keep every period within an int of milliseconds.
constexpr int kLongestCount = 24 * 60 * 60;

// Significant digits for the fee and prize on the title line, the cash on the panel, and the
// balance on the user line.
constexpr int kFeeDigits = 4;
constexpr int kPanelCashDigits = 5;
constexpr int kBalanceDigits = 6;

}  // namespace

MoneyPart::MoneyPart(TableContext& table, ResultsPart& results, ClaimsPart& claims, DealPart& deal,
                     LeavingPart& leaving)
    : table_(table), results_(results), claims_(claims), deal_(deal), leaving_(leaving) {}

void MoneyPart::ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                                      double cash) {
    entry_fee_ = fee;
    // The results part keeps the prize, the comparison count and the kind, which the winners lists
    // read.
    results_.SetMoneyCategory({prize, compare_count, kind});
    if (leave_countdown_ == LeaveCountdownState::kRunning &&
        table_.Dialogs().leave_countdown != nullptr) {
        table_.Dialogs().leave_countdown->SetWaitText(
            kind == kRobotsCategory ? "Wait for robots to join" : "Wait for other players to join");
    }
    results_.WithResults("ShowMoneyCategoryInfo",
                         [&] { table_.results_control().SetCompareAmount4Money(compare_count); });
    const std::string line = "Table: pay $" + FormatMoneyAmount(fee, kFeeDigits) +
                             " per board, winner takes $" + FormatMoneyAmount(prize, kFeeDigits) +
                             ", board is compared " + std::to_string(compare_count) + " times.";
    // The title anchor is cleared, then written with the new category line.
    table_.paint_items().RemoveText("", kTitle, kNormalWeight, kLineHeight);
    table_.paint_items().AddText(line, kTitle, kNormalWeight, kLineHeight);
    // The cash line is rewritten with each category notice.
    UpdateCashBalance4Money(cash);
}

void MoneyPart::UpdateCashBalance4Money(double cash) {
    table_.paint_items().RemoveText("", kUserLine, kNormalWeight, kLineHeight);
    table_.paint_items().AddText("User: " + table_.UserName() + " your current cash balance $" +
                                     FormatMoneyAmount(cash, kBalanceDigits),
                                 kUserLine, kNormalWeight, kLineHeight);
}

void MoneyPart::ShowNextBoard4Money(int seconds, double cash, bool ask) {
    table_.Log().Add(DebugNotice, "Tabula - ShowNextBoard4Money ");
    deal_.ClearTable(false, false);
    claims_.EnableClaimButton(false);
    // A negative count becomes 0, so the longest close period is 86,400,000 milliseconds.
    next_board_seconds_ = std::clamp(seconds, 0, kLongestCount);
    next_board_cash_ = cash;
    // Without the question, the answer goes half a second later, tied to this table by the stored
    // guard.
    if (!ask) {
        answer_session_.emplace(table_.Guard());
        table_.View().SetTimer(kMoneyAnswerTimer, kAnswerDelay);
        return;
    }
    // Outside rubber, a room with automatic play answers at once that the next board comes, and no
    // panel is shown.
    if (!table_.Edition().rubber() && (table_.RoomFlags() & kAutomaticPlay) != 0) {
        AnswerNextBoard(false, true);
        return;
    }
    // Spades rubber shows the score sheet first, but only when both the dialog and the session
    // exist; otherwise the panel comes at once.
    if (table_.Edition().spades() && table_.Edition().rubber() &&
        table_.Dialogs().money_spades_sheet != nullptr && table_.Session() != nullptr) {
        // The sheet's loop never runs inside the notice.
        table_.HandOver().Post([this, guard = table_.Guard()] {
            if (guard.SameSession()) {
                RunMoneySpadesSheet();
            }
        });
        return;
    }
    ShowNextBoardPanel();
}

void MoneyPart::RunMoneySpadesSheet() {
    // The sheet reads both sides' totals and bags and the user's direction from the session as
    // they stand when it runs.
    dialogs::MoneySpadesScores scores;
    scores.ns_score = table_.Session()->GetSpadesTotalNS();
    scores.ew_score = table_.Session()->GetSpadesTotalEW();
    scores.ns_bags = table_.Session()->GetSpadesBagsNS();
    scores.ew_bags = table_.Session()->GetSpadesBagsEW();
    scores.group_number = kSheetGroup;
    scores.my_direction = table_.Session()->GetMyDirection();
    const TableGuard guard = table_.Guard();
    // Either button goes on to the panel.
    table_.Dialogs().money_spades_sheet->Run(scores);
    // Run returns only when the sheet closes, and the panel follows only if the same session is
    // still there.
    if (guard.SameSession()) {
        ShowNextBoardPanel();
    }
}

void MoneyPart::ShowNextBoardPanel() {
    // The bar runs from 0 to the stored count of seconds.
    const int seconds = next_board_seconds_;
    table_.View().SetProgressPosition(kMoneyProgress, 0);
    table_.View().SetProgressRange(kMoneyProgress, 0, seconds);
    table_.View().SetProgressStep(kMoneyProgress, seconds / kPanelSteps);
    table_.View().Focus(kNextBoard);
    // Under a minute the bar does not move, but its timer never runs with no period.
    table_.View().SetTimer(kMoneyStepTimer,
                           std::max(seconds / kPanelSteps, 1) * kMillisecondsPerSecond);
    // When the close timer fires, OnMoneyTimer leaves the table, unless a button has closed the
    // panel first.
    table_.View().SetTimer(kMoneyCloseTimer, seconds * kMillisecondsPerSecond);
    RemoveNextBoardTexts();
    table_.paint_items().AddText("All players must confirm", kMoneyConfirmText, kNormalWeight,
                                 kLineHeight);
    table_.paint_items().AddText("Time to table close", kMoneyCloseText, kNormalWeight,
                                 kLineHeight);
    table_.paint_items().AddText("_______________________", kMoneyUnderline, kNormalWeight,
                                 kLineHeight);
    table_.paint_items().AddText(
        "Your cash balance: $ " + FormatMoneyAmount(next_board_cash_, kPanelCashDigits),
        kMoneyCashText, kNormalWeight, kLineHeight);
    // The money picture is hidden while the panel shows and comes back when the panel closes.
    table_.View().Show(kMoneyPicture, false);
    for (const int id : {kMoneyFrame, kNextBoard, kMoneyLeave, kAddMoney, kMoneyProgress}) {
        table_.View().Show(id, true);
    }
    // Marks the panel for ForgetTable, which closes it when a new table comes.
    next_board_panel_shown_ = true;
}

void MoneyPart::RemoveNextBoardTexts() {
    for (const int anchor : {kMoneyConfirmText, kMoneyCloseText, kMoneyUnderline, kMoneyCashText}) {
        table_.paint_items().RemoveText("", anchor, kNormalWeight, kLineHeight);
    }
}

void MoneyPart::CloseNextBoardPanel() {
    // The timers die first, so neither a step nor the close runs after the panel is gone.
    table_.View().KillTimer(kMoneyCloseTimer);
    table_.View().KillTimer(kMoneyStepTimer);
    RemoveNextBoardTexts();
    table_.View().Show(kMoneyPicture, true);
    for (const int id : {kMoneyFrame, kNextBoard, kMoneyProgress, kMoneyLeave, kAddMoney}) {
        table_.View().Show(id, false);
    }
}

void MoneyPart::AnswerNextBoard(bool leave, bool next) {
    // Without a session nothing is sent; the answer goes as two flags, each 1 or 0.
    if (table_.Session() != nullptr) {
        table_.Session()->SendReplyNextBoard4Money(leave ? 1 : 0, next ? 1 : 0);
    }
}

void MoneyPart::OnNextBoard() {
    // Rubber forgets the remembered winner before the next board.
    if (table_.Edition().rubber()) {
        results_.ForgetRubberWinner();
        // The sheet keeps a rubber under way; a finished one makes room for the next.
        if (!table_.Edition().spades() && table_.Dialogs().rubber_score_sheet != nullptr &&
            std::exchange(rubber_finished_, false)) {
            // rubber_finished_ is cleared only when the sheet exists, since the condition stops
            // before the exchange; spades never resets the sheet here.
            table_.Dialogs().rubber_score_sheet->Reset();
        }
    }
    AnswerNextBoard(false, true);
    CloseNextBoardPanel();
}

void MoneyPart::OnMoneyLeave() {
    // Answered as leave 1 and next 0 before the table is left.
    AnswerNextBoard(true, false);
    // The panel's timers would run the leave again.
    CloseNextBoardPanel();
    leaving_.LeaveAndExit();
}

void MoneyPart::OnAddMoney() {
    AnswerNextBoard(true, false);
    CloseNextBoardPanel();
    // Spades opens the purchase page of the spades site, and every other edition opens that of the
    // prizes site; the user then leaves as from a finished session.
    const std::string address =
        table_.Edition().spades()
            ? sundrykit::PageAddress(sundrykit::Site::Spades,
                                     "spades/base/PurchaseSocialTicket.asp", {})
            : sundrykit::PageAddress(sundrykit::Site::Prizes,
                                     "prizes/base/PurchaseSocialTicket.asp", {});
    table_.OpenInBrowser(address);
    LeaveAfterExitPage();
}

void MoneyPart::LeaveAfterExitPage() {
    if (TableC* session = table_.Session()) {
        // Blocking receipt keeps the server's notices from changing the table during the half
        // second before it is left.
        session->BlockRx();
    }
    table_.View().SetTimer(kMoneyExitTimer, kAnswerDelay);
}

void MoneyPart::OnMoneyTimer(int id) {
    // The step timer repeats until it is killed; each other timer is stopped at its first firing,
    // so it acts once.
    if (id == kMoneyStepTimer) {
        table_.View().StepProgress(kMoneyProgress);
    } else if (id == kMoneyCloseTimer) {
        table_.View().KillTimer(kMoneyCloseTimer);
        table_.View().KillTimer(kMoneyStepTimer);
        leaving_.LeaveAndExit();
    } else if (id == kMoneyAnswerTimer) {
        table_.View().KillTimer(kMoneyAnswerTimer);
        // The delayed answer goes only to the table that was shown the question; if no guard was
        // stored, nothing is sent.
        if (answer_session_ && answer_session_->SameSession()) {
            AnswerNextBoard(false, true);
        }
    } else if (id == kMoneyExitTimer) {
        table_.View().KillTimer(kMoneyExitTimer);
        leaving_.LeaveAndExit();
    }
}

void MoneyPart::ShowLeave4Money() {
    table_.Log().Add(DebugNotice, "Tabula - ShowLeave4Money ");
    // A second leave notice while a countdown is posted or running is ignored, as is one that
    // comes without the dialog.
    if (leave_countdown_ != LeaveCountdownState::kIdle ||
        table_.Dialogs().leave_countdown == nullptr) {
        return;
    }
    claims_.EnableClaimButton(false);
    // Posted marks the countdown as waiting, so EndLeaveCountdown can drop it before it runs.
    leave_countdown_ = LeaveCountdownState::kPosted;
    // The countdown's loop never runs inside the notice.
    // A countdown of a table that has ended meanwhile is not shown over the next one.
    table_.HandOver().Post([this, guard = table_.Guard()] {
        if (guard.SameSession()) {
            RunLeaveCountdown();
        }
    });
}

void MoneyPart::RunLeaveCountdown() {
    // A deal that started meanwhile ended it before it ran.
    if (leave_countdown_ != LeaveCountdownState::kPosted ||
        table_.Dialogs().leave_countdown == nullptr) {
        return;
    }
    // Running lets ShowMoneyCategoryInfo set the wait text and lets EndLeaveCountdown end the
    // dialog.
    leave_countdown_ = LeaveCountdownState::kRunning;
    const TableGuard guard = table_.Guard();
    // The callback answers true once per RestartLeaveDialog, clearing the request; it answers
    // false when none is pending or the part is gone.
    const bool leave = table_.Dialogs().leave_countdown->Run(leave_duration_, [this, guard] {
        if (!guard.Alive() || leave_restart_ == 0) {
            return false;
        }
        leave_restart_ = 0;
        return true;
    });
    // If the part was destroyed during the dialog's loop, no member may be touched.
    if (!guard.Alive()) {
        return;
    }
    leave_countdown_ = LeaveCountdownState::kIdle;
    // Messages were delivered meanwhile: the table may have ended or changed its session.
    if (leave && guard.SameSession()) {
        leaving_.LeaveAndExit();
    }
}

void MoneyPart::HideSeatBadge(int position) {
    // Only positions 1 to 3 carry a badge; 0, the bottom, and anything out of range do nothing.
    if (position > 0 && position < 4) {
        table_.View().Show(kSeatBadges[position], false);
    }
}

void MoneyPart::EndLeaveCountdown() {
    if (leave_countdown_ == LeaveCountdownState::kPosted) {
        // A posted countdown goes back to idle, so RunLeaveCountdown returns at its first check.
        leave_countdown_ = LeaveCountdownState::kIdle;
    } else if (leave_countdown_ == LeaveCountdownState::kRunning &&
               table_.Dialogs().leave_countdown != nullptr) {
        // A running countdown is ended through its dialog, and RunLeaveCountdown sets idle once
        // Run returns.
        table_.Dialogs().leave_countdown->End();
    }
}

void MoneyPart::ForgetTable() {
    EndLeaveCountdown();
    // The flag is cleared in the same step, so a later table does not close the panel again.
    if (std::exchange(next_board_panel_shown_, false)) {
        CloseNextBoardPanel();
    }
    table_.View().KillTimer(kMoneyExitTimer);
}

void MoneyPart::OnLeavingWithApplication() {
    // Leaving with the application ends the countdown but leaves the panel and its timers as they
    // are.
    EndLeaveCountdown();
}

}  // namespace table
