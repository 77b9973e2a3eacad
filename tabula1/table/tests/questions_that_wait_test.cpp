// What arrives while a question of the table is open: the end of the table waits for the Leave
// question's answer and then finds the table ended, or runs after a No; everything else runs
// inside the question.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/testing/event_log.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAreArray;

const std::string kQuestion = "MessageBox(Quillory,Are you sure you want to leave this table?)";
const std::string kLost =
    "MessageBox(Quillory,The connection with the server has been lost, probably because of a "
    "problem with your internet connection.\n Please check your internet connection is OK and "
    "then reenter the room.)";
const std::string kClosed =
    "MessageBox(,Sorry, you can not join the table because it has been closed)";

class QuestionsThatWaitTest : public DealFixture {
  protected:
    std::vector<std::string> Events() { return events_.Take(); }

    // The user sits at South, nothing seen yet; `arrival` comes inside the next box.
    void SitAwaiting(std::function<void()> arrival) {
        Sit(South);
        Events();
        sent_.clear();
        view_.lines.clear();
        view_.during_box = std::move(arrival);
    }

    controls_test::EventLog events_{static_cast<ITabula2*>(table_.get()),
                                    DIID__ITabula2Events,
                                    {tabula1_events::kOnLeaveTable}};
};

// The user at South presses Leave; `arrival` comes while the question is open, which `answer`
// answers. The end notices (the seat taken, the join refused, the table closed) wait for the
// answer: after Yes they find the table ended, and the leave goes out and waits for the server;
// after No they end the table with their own box. The loss of the own seat or of the connection
// and the next deal do not wait.
TEST_F(QuestionsThatWaitTest, TheLeaveQuestionAgainstWhatArrivesMeanwhile) {
    struct Row {
        const char* what;
        std::function<void()> arrival;
        int answer;
        std::vector<std::string> boxes;
        std::vector<int32_t> sent;
        std::vector<std::string> events;
        // The leave waits for the server's confirmation, or for timer 40.
        bool waits_for_the_server;
    };
    using table::TableView;
    const auto seat_taken = [this] {
        Deliver(table_test::Notice(FuncTableC_PlayerSeated, 41, engine::kSeatTaken));
    };
    const auto closed = [this] { Deliver(table_test::Notice(FuncTableC_TableClosed, 41)); };
    const auto own_seat_lost = [this] {
        Deliver(table_test::Notice(FuncTableC_PlayerLeft, 49).I32(41, South).I32(45, 1));
    };
    const auto lost = [this] { Deliver(table_test::Notice(801, 41)); };
    const auto next_deal = [this] { Receive(game_test::BoardMessage(2, 701)); };
    const std::vector<Row> rows = {
        {"the seat taken, Yes",
         seat_taken,
         TableView::kYes,
         {kQuestion},
         {FuncTableS_LeaveTableReq},
         {},
         true},
        {"the seat taken, No",
         seat_taken,
         TableView::kNo,
         {kQuestion, "MessageBox(Quillory,Seat taken)"},
         {FuncTableS_LeaveTableReq},
         {"1()"},
         false},
        {"the table closed, Yes",
         closed,
         TableView::kYes,
         {kQuestion},
         {FuncTableS_LeaveTableReq},
         {},
         true},
        {"the table closed, No",
         closed,
         TableView::kNo,
         {kQuestion, kClosed},
         {FuncTableS_LeaveTableReq},
         {"1()"},
         false},
        {"the own seat lost, Yes", own_seat_lost, TableView::kYes, {kQuestion}, {}, {"1()"}, false},
        {"the connection lost, Yes", lost, TableView::kYes, {kQuestion, kLost}, {}, {"1()"}, false},
        {"the next deal, Yes",
         next_deal,
         TableView::kYes,
         {kQuestion},
         {FuncTableS_LeaveTableReq},
         {},
         true},
        {"the next deal, No", next_deal, TableView::kNo, {kQuestion}, {}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SitAwaiting(row.arrival);
        view_.answers = {row.answer};
        table_->OnCommand(table::kLeave, 0);
        EXPECT_THAT(Boxes(), ElementsAreArray(row.boxes));
        EXPECT_THAT(SentTypes(), ElementsAreArray(row.sent));
        EXPECT_THAT(Events(), ElementsAreArray(row.events));
        EXPECT_EQ(Armed(table::kLeaveFallbackTimer), row.waits_for_the_server);
        if (row.waits_for_the_server) {
            Fire(table::kLeaveFallbackTimer);
            EXPECT_THAT(Events(), testing::ElementsAre("1()"));
        }
        if (row.answer == TableView::kNo && row.events.empty()) {
            EXPECT_NE(table_->core().Session(), nullptr);
            EXPECT_FALSE(table_->IsExiting());
        }
        hand_over_.RunAll();
    }
}

// A refusal's box ends the table before it opens, its session blocked: a Leave press or a second
// refusal inside it changes nothing; the loss of the connection, which takes no part in the end's
// order, shows its own box, and nothing can be sent any more.
TEST_F(QuestionsThatWaitTest, ARefusalsBoxAgainstWhatArrivesMeanwhile) {
    struct Row {
        const char* what;
        std::function<void()> arrival;
        std::vector<std::string> boxes;
        std::vector<int32_t> sent;
    };
    const std::string seat_taken = "MessageBox(Quillory,Seat taken)";
    const std::vector<Row> rows = {
        {"Leave pressed",
         [this] { table_->OnCommand(table::kLeave, 0); },
         {seat_taken},
         {FuncTableS_LeaveTableReq}},
        {"the table closed",
         [this] { table_->JoinRejected("", North, engine::RejectedTableClosed); },
         {seat_taken},
         {FuncTableS_LeaveTableReq}},
        {"the connection lost",
         [this] { table_->core().gui()->SessionLost(); },
         {seat_taken, kLost},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SitAwaiting(row.arrival);
        Deliver(table_test::Notice(FuncTableC_PlayerSeated, 41, engine::kSeatTaken));
        EXPECT_THAT(Boxes(), ElementsAreArray(row.boxes));
        EXPECT_THAT(SentTypes(), ElementsAreArray(row.sent));
        EXPECT_THAT(Events(), testing::ElementsAre("1()"));
        hand_over_.RunAll();
    }
}

}  // namespace
}  // namespace table_control_test
