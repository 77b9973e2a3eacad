/*
 * Tests the teaching part on a fake table context, reading the fake's view lines, chat items,
 * timers and sent messages after each call. The tests cover three cases: the teacher's control
 * refused while a seat is vacant, the expose-all flag announced only to a student, and the
 * director's tools doing nothing without a tournament session.
 */
#include "tabula1/table/teaching_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace {

using testing::ElementsAre;

class TeachingPartTest : public testing::Test {
  protected:
    table::FakeTableContext table_;
    // Declared after table_ so that the fake exists before this reference into its parts is bound.
    table::TeachingPart& teaching_ = table_.parts().teaching;
};

TEST_F(TeachingPartTest, TheTeacherCannotTakeControlWhileASeatIsVacant) {
    table_.teacher.teacher_mode = true;
    table_.OpenSession();
    teaching_.OfferControl();
    // The freshly opened session has no seated players, so all four seats count as vacant.
    EXPECT_EQ(teaching_.vacant_seats(), 4);
    teaching_.OnTeacherButton();
    EXPECT_THAT(table_.view.lines,
                ElementsAre("MessageBox(Quillory,You can not take control - because there is a "
                            "vacant seat)"));
    EXPECT_FALSE(teaching_.TeacherInControl());
    // The refusal arms no teacher timer.
    EXPECT_EQ(table_.view.timers.count(table::kTeacherTimer), 0u);
}

TEST_F(TeachingPartTest, OnlyAStudentTakesTheExposedFlagAndAnnouncesIt) {
    teaching_.AcceptExposeAll(true, true);
    EXPECT_TRUE(teaching_.exposed_all());
    EXPECT_THAT(table_.view.Items(table::kChatList),
                ElementsAre("\t***   The teacher has exposed all the hands so you can see all the "
                            "cards   ***"));

    table_.teacher.teacher_mode = true;
    // As the teacher, the flag is taken again but no second announcement joins the chat.
    teaching_.AcceptExposeAll(false, true);
    EXPECT_TRUE(teaching_.exposed_all());
    EXPECT_EQ(table_.view.Items(table::kChatList).size(), 1u);
    teaching_.Reset();
    EXPECT_FALSE(teaching_.exposed_all());
}

TEST_F(TeachingPartTest, WithoutATournamentSessionTheDirectorsToolsSendNothing) {
    table_.OpenSession();
    table_.sent.clear();
    // Both tools return zero here, and the menu and chat calls below neither send nor log
    // anything.
    EXPECT_EQ(teaching_.CallTD(), 0u);
    EXPECT_EQ(teaching_.EjectPlayerFromContest("bob", "late", 0, true), 0u);
    teaching_.OnDirectorMenu();
    EXPECT_FALSE(teaching_.director_called());
    teaching_.ViewPreviousChat();
    EXPECT_TRUE(table_.sent.empty());
    EXPECT_TRUE(table_.lines.empty());
}

}  // namespace
