#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/models/teacher_board_dialog.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using game_test::BoardMessage;
using testing::ElementsAre;
using testing::IsEmpty;

class FakeTeacherBoard : public dialogs::TeacherBoardDialog {
  public:
    std::vector<int> runs;
    std::optional<int> typed;
    std::optional<int> Run(int board_id) override {
        runs.push_back(board_id);
        return typed;
    }
};

struct TeacherMenuFakes {
    FakeTeacherBoard teacher_board_;
};

class TeacherMenuTest : protected TeacherMenuFakes, public DealFixture {
  protected:
    TeacherMenuTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.replay = &replays_;
        dialogs.teacher_board = &teacher_board_;
        table_->OnInitTable(view_, dialogs);
    }

    // The teacher watches every seat of a teaching table whose seats hold `seats` (an empty
    // name: a vacant seat), with a board dealt.
    void TeacherWatches(const std::array<std::string, 4>& seats = {"bob", "cat", "dan", "eve"}) {
        OpenTable(table::kTeachingRoom, Game::kBridge);
        table_->SetKibitzMode(engine::KibitzAll);
        SendOwnRecord(engine::KibitzAll);
        Deliver(table_test::TableInfo(seats));
        Deliver(table_test::Notice(411, 41));
        table_->core().Session()->GetMyPlayer()->SetTeacher(true);
        Receive(BoardMessage());
        ASSERT_TRUE(table_->core().teacher_state().teacher_mode);
        sent_.clear();
    }

    // Opens the teacher's menu and chooses `command` (0: nothing).
    void Choose(int command) {
        view_.menu_choices = {command};
        table_->core().parts().teaching.ShowTeacherMenu();
    }

    // The flags of the 336s sent.
    std::vector<int> ExposeFlags() const {
        std::vector<int> flags;
        for (const Bytes& message : SentOf(FuncTableS_SetExposeHand)) {
            flags.push_back(message[41]);
        }
        return flags;
    }
};

// The menu hangs from the Options button; its expose item reads by the flag and sends it, and
// the teacher sees "Hands are exposed." while the hands are exposed.
TEST_F(TeacherMenuTest, ExposeAllTogglesTheFlagAndItsNotice) {
    TeacherWatches();
    Choose(0);
    ASSERT_EQ(view_.menus.size(), 1u);
    EXPECT_EQ(view_.menus[0].first, table::kOptions);
    EXPECT_EQ(view_.menus[0].second, (table::TableView::MenuItems{{32773, "Get hand"},
                                                                  {32774, "Expose all"},
                                                                  {32775, "Skip hand"},
                                                                  {32776, "Set Convention Card"}}));
    EXPECT_THAT(view_.greyed_commands[0], IsEmpty());
    EXPECT_THAT(sent_, IsEmpty());

    Choose(table::TeachingPart::kExposeCommand);
    EXPECT_TRUE(table_->core().parts().teaching.exposed_all());
    EXPECT_THAT(ExposeFlags(), ElementsAre(1));
    EXPECT_THAT(TextsAt(table::kExposedText), ElementsAre("Hands are exposed."));
    using Hand = CExposeHandDlg::Hand;
    EXPECT_THAT(
        table_->core().parts().teaching.exposed_hands().hands(),
        ElementsAre(Hand{"bob", true}, Hand{"cat", true}, Hand{"dan", true}, Hand{"eve", true}));

    Choose(table::TeachingPart::kExposeCommand);
    EXPECT_EQ(view_.menus[2].second[1].second, "Expose normal");
    EXPECT_FALSE(table_->core().parts().teaching.exposed_all());
    EXPECT_THAT(ExposeFlags(), ElementsAre(1, 0));
    EXPECT_THAT(TextsAt(table::kExposedText), IsEmpty());
    EXPECT_FALSE(table_->core().parts().teaching.exposed_hands().hands()[South].exposed);

    // The server's flag names the item too.
    table_->core().gui()->PutExposeAll(true);
    Choose(0);
    EXPECT_EQ(view_.menus.back().second[1].second, "Expose normal");
}

TEST_F(TeacherMenuTest, ExposeIsGreyedWhileASeatIsVacant) {
    TeacherWatches({"bob", "", "dan", "eve"});
    ASSERT_EQ(table_->core().parts().teaching.vacant_seats(), 1);
    Choose(0);
    ASSERT_EQ(view_.greyed_commands.size(), 1u);
    EXPECT_THAT(view_.greyed_commands[0], ElementsAre(table::TeachingPart::kExposeCommand));
}

// "Skip hand" sends 309 with 2 and takes the notice away; "Get hand" runs the teacher's board
// dialog and asks for the typed board.
TEST_F(TeacherMenuTest, SkipHandAndGetHand) {
    TeacherWatches();
    Choose(table::TeachingPart::kExposeCommand);
    sent_.clear();
    Choose(table::TeachingPart::kSkipHandCommand);
    const std::vector<Bytes> skipped = SentOf(FuncTableS_SkipHandReq);
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(Field(skipped[0], 41), 2);
    EXPECT_THAT(TextsAt(table::kExposedText), IsEmpty());

    sent_.clear();
    teacher_board_.typed = 17;
    Choose(table::TeachingPart::kGetHandCommand);
    EXPECT_THAT(teacher_board_.runs, ElementsAre(700));
    EXPECT_EQ(SentOf(FuncGame_GetEduBoard).size(), 1u);
}

// Without a deal the menu's commands send nothing.
TEST_F(TeacherMenuTest, CommandsWithoutADealDoNothing) {
    OpenTable(table::kTeachingRoom, Game::kBridge);
    sent_.clear();
    for (const int command :
         {table::TeachingPart::kExposeCommand, table::TeachingPart::kSkipHandCommand}) {
        Choose(command);
    }
    EXPECT_THAT(sent_, IsEmpty());
    EXPECT_FALSE(table_->core().parts().teaching.exposed_all());
}

// A refused board request names the board with two blanks on each side; a found one shows
// nothing (the board comes as a new deal).
TEST_F(TeacherMenuTest, ARefusedBoardIsNamed) {
    TeacherWatches();
    table_->core().gui()->AnswerEducationBoard(17, true);
    EXPECT_THAT(Boxes(), IsEmpty());
    table_->core().gui()->AnswerEducationBoard(17, false);
    EXPECT_THAT(Boxes(),
                ElementsAre("MessageBox(Quillory,The board number  17  you requested does not "
                            "exist.)"));
}

}  // namespace
}  // namespace table_control_test
