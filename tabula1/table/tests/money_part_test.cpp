/*
 * Drives MoneyPart directly over a FakeTableContext, whose view, sent messages, event lines and
 * hand_over queue stand in for the rest of the table. The fixture opens a session first, so each
 * test works inside a live session. One test shows the next-board panel and leaves through it.
 * Another checks that the leave countdown is posted to hand_over, runs only when that queue is
 * drained, and leaves only if the session it was posted in still lasts. A third checks that both
 * entry points log at notice level.
 */
#include "tabula1/table/money_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/leave_countdown_dialog.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "testing/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Leaving with the application ends in OnRequestToExit.
const std::string kExitEvent = "Fire(" + std::to_string(tabula1_events::kOnRequestToExit) + ")";

// Records each duration, runs `during` as if from inside the dialog's loop, and returns `leave`.
// End and SetWaitText do nothing, so whether a countdown runs or leaves is decided by the money
// part alone.
class CountdownStub : public dialogs::LeaveCountdownDialog {
  public:
    std::vector<int> durations;
    std::function<void()> during;
    bool leave = false;

    bool Run(int duration, std::function<bool()>) override {
        durations.push_back(duration);
        if (during) {
            during();
        }
        return leave;
    }
    void End() override {}
    void SetWaitText(const std::string&) override {}
};

class MoneyPartTest : public testing::Test {
  protected:
    MoneyPartTest() {
        table_.dialogs.leave_countdown = &countdown_;
        table_.OpenSession();
        // Clearing what was sent after opening the session leaves only the messages that each
        // test's own calls send.
        table_.sent.clear();
    }

    CountdownStub countdown_;
    table::FakeTableContext table_;
    table::MoneyPart& money_ = table_.parts().money;
};

TEST_F(MoneyPartTest, ThePanelClearsTheTableAndItsLeaveAnswersThenLeaves) {
    // The claim button and the board are switched on first, so the panel's clearing of the table
    // can be seen.
    table_.parts().claims.EnableClaimButton(true);
    table_.view.Show(table::kBoard, true);
    money_.ShowNextBoard4Money(120, 7.5, true);
    // The table is cleared.
    EXPECT_FALSE(table_.view.controls[table::kBoard].shown);
    EXPECT_FALSE(table_.parts().claims.claim_enabled());
    EXPECT_FALSE(table_.view.controls[table::kMoneyPicture].shown);
    // With 120 seconds, the close timer is 120000 ms and each bar step is 2000 ms, a sixtieth of
    // the countdown.
    EXPECT_EQ(table_.view.timers[table::kMoneyCloseTimer], 120000);
    EXPECT_EQ(table_.view.timers[table::kMoneyStepTimer], 2000);

    money_.OnMoneyLeave();
    EXPECT_EQ(table_.sent.size(), 1u);
    EXPECT_TRUE(table_.view.controls[table::kMoneyPicture].shown);
    EXPECT_FALSE(table_.view.controls[table::kNextBoard].shown);
    EXPECT_EQ(table_.view.timers.count(table::kMoneyCloseTimer), 0u);
    EXPECT_EQ(table_.lines.back(), kExitEvent);
}

TEST_F(MoneyPartTest, TheCountdownLeavesOnlyWhileItsSessionLasts) {
    money_.SetLeaveDialogDuration(45);
    money_.ShowLeave4Money();
    // Ended before it ran, it never runs.
    money_.EndLeaveCountdown();
    table_.hand_over.RunAll();
    EXPECT_TRUE(countdown_.durations.empty());

    countdown_.leave = true;
    // A new session opened while the countdown runs makes its leave answer count for nothing, so
    // no event line follows.
    countdown_.during = [this] { table_.OpenSession(); };
    table_.parts().claims.EnableClaimButton(true);
    money_.ShowLeave4Money();
    // Posting the countdown already turns off the claim button, before the dialog runs.
    EXPECT_FALSE(table_.parts().claims.claim_enabled());
    table_.hand_over.RunAll();
    EXPECT_THAT(countdown_.durations, ElementsAre(45));
    EXPECT_FALSE(money_.leave_countdown_open());
    EXPECT_THAT(table_.lines, IsEmpty());

    countdown_.during = nullptr;
    // With the session unchanged, the same leave answer now ends in the exit event.
    money_.ShowLeave4Money();
    table_.hand_over.RunAll();
    EXPECT_EQ(table_.lines.back(), kExitEvent);
}

TEST_F(MoneyPartTest, TheNextBoardAndTheCountdownAreNotices) {
    testing_support::LogCapture log;
    money_.ShowNextBoard4Money(60, 1, true);
    money_.ShowLeave4Money();
    // Only the lines that start with "Tabula - Show" are kept, so other logging does not affect
    // the comparison.
    std::vector<std::pair<DebugLevel, std::string>> lines;
    for (const LogRecord& record : log.Records()) {
        if (record.text.starts_with("Tabula - Show")) {
            lines.emplace_back(record.level, record.text);
        }
    }
    EXPECT_THAT(lines, ElementsAre(std::pair{DebugNotice, "Tabula - ShowNextBoard4Money "},
                                   std::pair{DebugNotice, "Tabula - ShowLeave4Money "}));
}

}  // namespace
