// The rubber score sheet on the real table window: the Results tab of a rubber table shows it,
// the server's rubber fills it, and a board chosen on it is replayed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/message_boxes.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/window/tests/table_control_fixture.h"
#include "tabula1/window/window_layout.h"
#include "testing/scoped_environment.h"
#include "wirelink/protocol/message_type.h"

namespace {

using table_test::ByteBuilder;
using testing::ElementsAre;

struct Board {
    int32_t number;
    std::array<int32_t, 4> points{};
    int32_t ns_total = 0, ew_total = 0;
    int32_t vulnerability = 0;
    bool end_ns = false;
};

// The rubber so far (441): each board at its row, board identifier 100 + number, game
// 900 + number.
ByteBuilder Rubber(const std::vector<Board>& boards) {
    ByteBuilder bytes = table_test::Notice(FuncTableC_RubberGameResult, 49 + 83 * boards.size());
    bytes.I32(45, static_cast<int32_t>(boards.size()));
    for (size_t row = 0; row < boards.size(); ++row) {
        const size_t base = 49 + 83 * row;
        const Board& board = boards[row];
        for (size_t entry = 0; entry < 4; ++entry) {
            bytes.I32(base + 41 + 4 * entry, board.points[entry]);
        }
        bytes.I32(base + 57, board.ns_total).I32(base + 61, board.ew_total);
        bytes.I32(base + 65, board.number).I32(base + 69, board.vulnerability);
        bytes.U8(base + 73, board.end_ns ? 1 : 0);
        bytes.I32(base + 75, 100 + board.number).I32(base + 79, 900 + board.number);
    }
    return bytes;
}

class RubberSheetWindowTest : public window_test::TableControlTest {
  protected:
    // "Alexandra" sits North at rubber table "3-12" with her partner "Margaret" and a deal
    // starts, which names the pairs on the sheet.
    void SitAtRubberTable(int16_t room_flags) {
        table_->Init("Main Room", room_flags, "Alexandra", "10.0.0.5", 0, "", "", 0, 0, 0, 1);
        table_->NewTable("3-12", 0, 0);
        table_->core().Session()->SetMyDirection(North);
        table_test::ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "Alexandra");
        Deliver(own);
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = engine::KibitzSeated;
        Deliver(table_test::TableInfo({"Alexandra", "Benedict", "Margaret", "Dominic"}));
        Deliver(table_test::Notice(411, 41));
        Deliver(game_test::BoardMessage());
        controls_test::ProcessEvents();
    }
    void ClickResults() {
        auto& tab = *static_cast<QTabBar*>(Control(255));
        for (int index = 0; index < tab.count(); ++index) {
            if (tab.tabText(index) == "Results") {
                QTest::mouseClick(&tab, Qt::LeftButton, {}, tab.tabRect(index).center());
                controls_test::ProcessEvents();
                return;
            }
        }
        ADD_FAILURE() << "no Results tab";
    }
    QWidget* Page() { return Control(table::kRubberScoreSheet); }
    template <typename Widget>
    Widget* Part(int id) {
        return Page()->findChild<Widget*>(QString::number(id));
    }
    std::string Text(int id) { return Part<QLabel>(id)->text().toStdString(); }
    void ClickRow(int list, int row) {
        QTableWidget* rows = Part<QTableWidget>(list);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualItemRect(rows->item(row, 0)).center());
        controls_test::ProcessEvents();
    }

    // The end of the rubber is announced in a box, answered without a window.
    testing_support::ScopedEnvironment answer_boxes_{qtkit::QtMessageBoxes::kAnswerBoxesVariable,
                                                     "1"};
};

// A finished rubber: North-South made a game on board 1, East-West one on board 3, and
// North-South the rubber on board 4.
const std::vector<Board> kFinishedRubber = {
    {.number = 1, .points = {30, 0, 120, 0}, .ns_total = 150},
    {.number = 2, .points = {0, 50, 0, 0}, .ns_total = 150, .ew_total = 50, .vulnerability = 1},
    {.number = 3, .points = {0, 0, 0, 100}, .ns_total = 150, .ew_total = 150, .vulnerability = 1},
    {.number = 4,
     .points = {700, 0, 140, 0},
     .ns_total = 990,
     .ew_total = 150,
     .vulnerability = 3,
     .end_ns = true},
};

TEST_F(RubberSheetWindowTest, TheResultsPageShowsAFinishedRubber) {
    SitAtRubberTable(0);
    Deliver(Rubber(kFinishedRubber));
    ClickResults();
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_FALSE(Control(table::kResults) != nullptr && Control(table::kResults)->isVisible());

    EXPECT_EQ(Text(546), "North-South");
    EXPECT_EQ(Text(543), "East-West");
    EXPECT_EQ(Text(540), "Alexan-Margar");
    EXPECT_EQ(Text(541), "Benedi-Domini");
    EXPECT_EQ(Text(536), "990");
    EXPECT_EQ(Text(537), "150");
    EXPECT_EQ(Part<QTableWidget>(530)->rowCount(), 4);
    EXPECT_EQ(Part<QTableWidget>(530)->item(3, 0)->text().toStdString(), "4.     700        ");
    EXPECT_EQ(Part<QTableWidget>(533)->item(2, 0)->text().toStdString(), "3.     100        ");

    auto* replay = Part<QPushButton>(379);
    auto* clear = Part<QPushButton>(207);
    EXPECT_FALSE(replay->isEnabled());
    EXPECT_TRUE(clear->isEnabled());
    ClickRow(532, 3);
    EXPECT_TRUE(replay->isEnabled());

    const QImage shot = controls_test::SaveScreenshot(window_, "tabula1_rubber_score_sheet");
    // Every list lies on the page in the side area at its template's size, its rows dark on
    // the light ground in the page's font.
    for (const int id : {530, 531, 532, 533}) {
        QTableWidget* list = Part<QTableWidget>(id);
        EXPECT_EQ(list->size(), qtkit::DialogUnits::Size(44, 56)) << id;
        EXPECT_EQ(list->font(), list->parentWidget()->font()) << id;
        const QRect place(list->mapTo(window_, QPoint(0, 0)), list->size());
        EXPECT_TRUE(window::kSidePageArea.contains(place)) << id;
        const QRect first = list->visualItemRect(list->item(0, 0))
                                .translated(list->viewport()->mapTo(window_, QPoint(0, 0)));
        EXPECT_GT(controls_test::CountInk(
                      shot, first, [&](QPoint point) { return qGray(shot.pixel(point)) < 80; }),
                  20)
            << id;
    }

    sent_.clear();
    QTest::mouseClick(replay, Qt::LeftButton);
    controls_test::ProcessEvents();
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_GetGameInfo});
    EXPECT_FALSE(replay->isEnabled());

    QTest::mouseClick(clear, Qt::LeftButton);
    controls_test::ProcessEvents();
    EXPECT_EQ(Part<QTableWidget>(530)->rowCount(), 0);
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_EQ(Text(536), "990");
}

TEST_F(RubberSheetWindowTest, AMoneyRoomsSheetReadsWeAndTheyAndTakesNoChoice) {
    SitAtRubberTable(table::kMoneyRoom);
    Deliver(Rubber({kFinishedRubber[0], kFinishedRubber[1]}));
    // The sheet's parts are made when it is first shown, with what the table gave it before.
    EXPECT_EQ(Part<QTableWidget>(530), nullptr);
    ClickResults();
    ASSERT_TRUE(Page()->isVisible());
    EXPECT_EQ(Text(546), "       We");
    EXPECT_EQ(Text(543), "    They");
    EXPECT_EQ(Text(540), "Alexan-Robot2");
    ClickRow(530, 0);
    EXPECT_FALSE(Part<QPushButton>(379)->isEnabled());
    EXPECT_FALSE(Part<QPushButton>(207)->isEnabled());
}

}  // namespace
