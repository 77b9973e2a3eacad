#include "tabula1/table/undo_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/models/undo_question.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The undo question as a user who clicks Accept whatever happened meanwhile: `during` runs
// inside it as received messages do.
class AcceptingUndoQuestion : public dialogs::UndoQuestion {
  public:
    std::vector<std::string> lines;
    std::function<void()> during;

    int Run(const std::string& asker, bool) override {
        lines.push_back("Run(" + asker + ")");
        if (during) {
            auto run = std::move(during);
            run();
        }
        return 1;
    }
    void End() override { lines.push_back("End"); }
};

// The user sits East at a bridge deal whose auction has not started.
class UndoPartTest : public testing::Test {
  protected:
    UndoPartTest() {
        table_.dialogs.undo_question = &question_;
        TableC& session = table_.SeatAtGame(East);
        const game_test::Bytes board = game_test::BoardMessage();
        session.OnReceive("server", board.data(), board.size());
        table_.sent.clear();
    }

    size_t Answers() const { return table_.SentCount(614); }

    AcceptingUndoQuestion question_;
    table::FakeTableContext table_;
    table::UndoPart& undo_ = table_.parts().undo;
};

// A new deal or a cleared table ends the open question: its answer is never sent, even when
// the dialog reports one after it was ended. A question posted and not yet shown is dropped.
TEST_F(UndoPartTest, AQuestionEndedByANewDealIsNeverAnswered) {
    question_.during = [this] { undo_.EndQuestion(); };
    undo_.AcceptRejectUndo(North, true, 0);
    table_.hand_over.RunAll();
    EXPECT_THAT(question_.lines, ElementsAre("Run(North)", "End"));
    EXPECT_EQ(Answers(), 0u);

    question_.lines.clear();
    undo_.AcceptRejectUndo(North, true, 0);
    undo_.EndQuestion();
    table_.hand_over.RunAll();
    EXPECT_THAT(question_.lines, IsEmpty());
    EXPECT_EQ(Answers(), 0u);

    // The next question is asked and answered.
    undo_.AcceptRejectUndo(North, true, 0);
    table_.hand_over.RunAll();
    EXPECT_THAT(question_.lines, ElementsAre("Run(North)"));
    EXPECT_EQ(Answers(), 1u);
}

// Under the teacher's control the button is left as it is while its mark follows.
TEST_F(UndoPartTest, TheTeachersControlKeepsTheButtonButNotTheMark) {
    table_.view.Enable(table::kUndo, false);
    table_.teacher.blocked_by_teacher = true;
    undo_.SetButton(true);
    EXPECT_TRUE(undo_.enabled());
    EXPECT_FALSE(table_.view.controls[table::kUndo].enabled);

    table_.teacher.blocked_by_teacher = false;
    undo_.SetButton(true);
    EXPECT_TRUE(table_.view.controls[table::kUndo].enabled);
}

// The teacher's own control is the control he took; SetUndoEnabled sets the button whatever the
// control, as the table does.
TEST_F(UndoPartTest, TheTeachersOwnControlIsTheOneHeTookAndSetUndoEnabledIgnoresIt) {
    table_.teacher.teacher_mode = true;
    table_.teacher.blocked_by_teacher = true;
    EXPECT_FALSE(table_.TeacherControl());
    table_.Session()->GetMyPlayer()->SetTakenControl(true);
    EXPECT_TRUE(table_.TeacherControl());

    table_.view.Enable(table::kUndo, false);
    undo_.SetButton(true);
    EXPECT_FALSE(table_.view.controls[table::kUndo].enabled);
    undo_.SetUndoEnabled(true);
    EXPECT_TRUE(table_.view.controls[table::kUndo].enabled);
    EXPECT_TRUE(undo_.enabled());
}

}  // namespace
