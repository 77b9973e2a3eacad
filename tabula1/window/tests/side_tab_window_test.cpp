// The side tab of the real table window: a click on a tab shows that tab's page, and the
// results list shows our boards on its page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <span>

#include "controls/testing/picture_checks.h"
#include "sundrykit/ql_font.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/records/tour_results_reader.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/results_fixtures.h"
#include "tabula1/window/tests/table_control_fixture.h"
#include "tabula1/window/window_layout.h"

namespace {

using results_test::BridgeResults;
using testing::ElementsAre;

// Every window that lies in the page area under the tab.
constexpr int kPages[] = {216, 1001, 1002, 1003, 1004, 1005, 324, 407, 408};

class SideTabWindowTest : public window_test::TableControlTest {
  protected:
    static void SetUpTestSuite() {
        window_test::RegisterControlModules();
        ASSERT_EQ(com::RegisterModuleFile(TALLYVIEW_MODULE), S_OK);
    }

    // The user "ann" sits North at table "3-12" in a room with these flags.
    void OpenIn(int16_t room_flags, int16_t hearts = 0) {
        table_->Init("Main Room", room_flags, "ann", "10.0.0.5", 0, "", "", 0, 0, hearts, 0);
        table_->NewTable("3-12", 0, 0);
        Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    }

    // The lines of a list, each in its place in the window, with the ink the window drew there.
    struct Line {
        QString text;
        QRect place;
        QRect ink;
    };
    std::vector<Line> LinesOf(const QListWidget& list, const QImage& shot) {
        const QRect page(list.viewport()->mapTo(window_, QPoint(0, 0)), list.viewport()->size());
        std::vector<Line> lines;
        for (int row = 0; row < list.count(); ++row) {
            const QRect place =
                list.visualItemRect(list.item(row)).translated(page.topLeft()).intersected(page);
            lines.push_back({list.item(row)->text(), place,
                             controls_test::InkBounds(shot, place, [&](QPoint point) {
                                 return qGray(shot.pixel(point)) < 128;
                             })});
        }
        return lines;
    }

    QTabBar& Tab() { return *static_cast<QTabBar*>(Control(255)); }
    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (int index = 0; index < Tab().count(); ++index) {
            captions.push_back(Tab().tabText(index).toStdString());
        }
        return captions;
    }
    // Clicks the tab with this caption as a user does.
    void ClickTab(const std::string& caption) {
        for (int index = 0; index < Tab().count(); ++index) {
            if (Tab().tabText(index).toStdString() == caption) {
                QTest::mouseClick(&Tab(), Qt::LeftButton, {}, Tab().tabRect(index).center());
                controls_test::ProcessEvents();
                return;
            }
        }
        ADD_FAILURE() << "no tab " << caption;
    }
    // The user "ann" sits North at a bridge or hearts table and the first trick is played:
    // North's spade contract led by East, or West's two of clubs.
    void SitNorthAndPlayFirstTrick(bool hearts) {
        using namespace game_test;
        table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, hearts ? 1 : 0, 0);
        table_->NewTable("3-12", 0, 0);
        table_->core().Session()->SetMyDirection(North);
        table_test::ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Deliver(own);
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = engine::KibitzSeated;
        Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
        Deliver(table_test::Notice(411, 41));
        std::vector<Bytes> messages;
        if (hearts) {
            messages = {PassStatusMessage(3, true, true), BoardMessage()};
        } else {
            messages = {BoardMessage(), BidMessage(North, engine::kStrainSpades, 1),
                        BidMessage(East, engine::kCallPass, 0),
                        BidMessage(South, engine::kCallPass, 0),
                        BidMessage(West, engine::kCallPass, 0)};
        }
        const Direction leader = hearts ? West : East;
        for (int step = 0; step < 4; ++step) {
            const Direction seat = RotateDirection(leader, step);
            messages.push_back(CardMessage(seat, CardOf(seat, 2)));
        }
        for (const Bytes& message : messages) {
            Deliver(message);
        }
        controls_test::ProcessEvents();
    }
    // The places of the four cards, in the window.
    QRect PlacesOf(const int (&places)[4]) {
        QRect all;
        for (const int place : places) {
            all |= QRect(Control(place)->mapTo(window_, QPoint(0, 0)), Control(place)->size());
        }
        return all;
    }
    // Each place shows a card face, mostly white, on the side page.
    void ExpectFacesAt(const QImage& shot, const int (&places)[4]) {
        for (const int place : places) {
            auto* card = static_cast<QLabel*>(Control(place));
            ASSERT_NE(card, nullptr) << place;
            EXPECT_TRUE(card->isVisible()) << place;
            EXPECT_FALSE(card->pixmap().isNull()) << place;
            const QRect face(card->mapTo(window_, QPoint(0, 0)), card->size());
            EXPECT_TRUE(window::kSidePageArea.contains(face)) << place;
            EXPECT_GT(controls_test::CountInk(
                          shot, face, [&](QPoint point) { return qGray(shot.pixel(point)) > 200; }),
                      face.width() * face.height() / 2)
                << place;
        }
    }

    // Every tab lies inside the bar, as wide as its caption and the padding on both sides, and
    // no scroll arrow shows; each caption is drawn as wide as the bar's font writes it, so
    // neither cut nor in a wider font. The bar is saved as screenshots/<name>.png.
    void ExpectCaptionsWhole(const std::string& name) {
        controls_test::ProcessEvents();
        const QImage bar = controls_test::SaveScreenshot(&Tab(), name);
        const QFontMetrics metrics(Tab().font());
        for (int index = 0; index < Tab().count(); ++index) {
            SCOPED_TRACE(index);
            const QRect place = Tab().tabRect(index);
            EXPECT_TRUE(Tab().rect().contains(place));
            const int caption = metrics.horizontalAdvance(Tab().tabText(index));
            EXPECT_GE(place.width(), caption + 8);
            // The caption's line, inside the tab's edges; the padding shows its ground.
            const QRect line(place.left() + 2, place.center().y() - metrics.ascent() / 2,
                             place.width() - 4, metrics.ascent());
            const QColor ground = bar.pixelColor(place.left() + 3, place.center().y());
            const QRect ink = controls_test::InkBounds(bar, line, [&](QPoint p) {
                return controls_test::ColourDistance(bar.pixelColor(p), ground) > 150;
            });
            // Letters keep within their advance; a caption in a wider font, or one cut to fill
            // the tab, is wider.
            EXPECT_LE(ink.width(), caption);
            EXPECT_GE(ink.width(), caption - 4);
        }
        for (const QWidget* arrow : Tab().findChildren<QWidget*>()) {
            EXPECT_FALSE(arrow->isVisible());
        }
    }

    // The page windows that show.
    std::vector<int> ShownPages() {
        std::vector<int> shown;
        for (const int id : kPages) {
            if (Control(id) != nullptr && Control(id)->isVisible()) {
                shown.push_back(id);
            }
        }
        return shown;
    }
};

TEST_F(SideTabWindowTest, EachTabShowsItsPage) {
    OpenIn(0);
    ASSERT_THAT(Captions(), ElementsAre("Bids", "Last Trick", "Kibitzers", "Results"));
    struct Case {
        const char* tab;
        int page;
    };
    // Back to the bids last: a tab clicked after another still switches.
    const Case cases[] = {
        {"Results", 324}, {"Kibitzers", 1001}, {"Last Trick", 1002}, {"Bids", 216}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ClickTab(c.tab);
        EXPECT_EQ(Tab().tabText(Tab().currentIndex()).toStdString(), c.tab);
        EXPECT_THAT(ShownPages(), ElementsAre(c.page));
    }
}

// Outside tournaments a money table has no kibitzers' tab: its results take index 2 and its
// board winners index 3.
TEST_F(SideTabWindowTest, AMoneyTableFoldsItsTabs) {
    OpenIn(table::kMoneyRoom);
    ASSERT_THAT(Captions(), ElementsAre("Bids", "Last Trick", "Results", "Board winners"));
    ClickTab("Results");
    EXPECT_THAT(ShownPages(), ElementsAre(324));
    ClickTab("Board winners");
    EXPECT_THAT(ShownPages(), ElementsAre(408));
    EXPECT_EQ(static_cast<QListWidget*>(Control(408))->count(), 10);
}

// Five tabs in a tournament room, and a money room's long "Board winners", stand side by side
// with every caption whole and no scroll arrows: the padding narrows to 4 x 5 when the fifth
// page comes.
TEST_F(SideTabWindowTest, ATournamentRoomsFiveCaptionsShowWhole) {
    OpenIn(table::kTournamentRoom);
    ASSERT_THAT(Captions(), ElementsAre("Bids", "Last Trick", "Kibitzers", "Results", "Rank"));
    ExpectCaptionsWhole("tabula1_side_tab_tournament_captions");
}

TEST_F(SideTabWindowTest, AMoneyRoomsCaptionsShowWhole) {
    OpenIn(table::kMoneyRoom);
    ASSERT_THAT(Captions(), ElementsAre("Bids", "Last Trick", "Results", "Board winners"));
    ExpectCaptionsWhole("tabula1_side_tab_money_captions");
}

// Under a style with tab sizes and margins of its own, a free room's four tabs and the five of
// a tournament room stand whole all the same.
class SideTabUnderAdwaitaTest : private controls_test::OnAdwaitaDarkDesktop,
                                public SideTabWindowTest {};

TEST_F(SideTabUnderAdwaitaTest, AFreeRoomsCaptionsShowWhole) {
    OpenIn(0);
    ASSERT_THAT(Captions(), ElementsAre("Bids", "Last Trick", "Kibitzers", "Results"));
    ExpectCaptionsWhole("tabula1_side_tab_free_captions_adwaita");
}

TEST_F(SideTabUnderAdwaitaTest, ATournamentRoomsFiveCaptionsShowWhole) {
    OpenIn(table::kTournamentRoom);
    ASSERT_EQ(Tab().count(), 5);
    ExpectCaptionsWhole("tabula1_side_tab_tournament_captions_adwaita");
}

// The winners of a board read in the window's template font, as large as it is on any page:
// each line of the heading and each row, a name of 12 characters or another table's row with its
// prize, stands whole on one line of the page.
TEST_F(SideTabWindowTest, TheBoardWinnersFitThePage) {
    table_->Init("Main Room", table::kMoneyRoom, "Christabelle", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"Christabelle", "bob", "cat", "dan"}));
    table_->ShowMoneyCategoryInfo(5, 18, 2, 0, 100);
    ClickTab("Board winners");
    auto* list = static_cast<QListWidget*>(Control(table::kBoardWinners));
    const QRect page(list->viewport()->mapTo(window_, QPoint(0, 0)), list->viewport()->size());
    ASSERT_TRUE(window::kSidePageArea.contains(page));
    const QFontMetrics metrics(list->font());
    EXPECT_EQ(list->font().family(), TemplateFont().GetFont().family());
    EXPECT_EQ(list->font().pixelSize(), TemplateFont().GetFont().pixelSize());
    const int column = metrics.horizontalAdvance(QLatin1Char('x'));

    // Until the board has its winners two lines tell so, each whole, the first across the
    // middle of the page.
    QImage shot = controls_test::SaveScreenshot(window_, "tabula1_side_tab_no_winners");
    std::vector<Line> lines = LinesOf(*list, shot);
    ASSERT_EQ(lines.size(), 10U);
    for (const Line& line : std::span(lines).subspan(8)) {
        SCOPED_TRACE(line.text.toStdString());
        EXPECT_EQ(line.place.height(), lines[0].place.height());
        EXPECT_NEAR(line.ink.width(), metrics.horizontalAdvance(line.text.trimmed()), column);
    }
    EXPECT_LT(lines[8].ink.left(), page.center().x());
    EXPECT_GT(lines[8].ink.right(), page.center().x());

    BoardResultsSt results = BridgeResults(
        "3-12", 900, 7, 8,
        {{.game = 8, .players = {"Christabelle", "bob", "cat", "dan"}, .ns_result = 90},
         {.game = 9, .players = {"eve", "fay", "gus", "hal"}, .ns_result = 10}});
    table_->core().gui()->ShowBoardResults(results);
    table_->OnSelectedBoard(7, 900);
    ClickTab("Results");
    ClickTab("Board winners");
    shot = controls_test::SaveScreenshot(window_, "tabula1_side_tab_board_winners");
    lines = LinesOf(*list, shot);
    ASSERT_GT(lines.size(), 5U);
    ASSERT_EQ(lines[3].text.toStdString(), "Rank     Name       Score    Time   Prize*");
    ASSERT_TRUE(lines[5].text.startsWith("1  :       Christabelle-..."));
    ASSERT_TRUE(lines[5].text.endsWith("$18.0"));
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Line& line) {
        return line.text.contains(QStringLiteral("... - ...")) && line.text.endsWith("$18.0");
    }));
    // The underline's ink may lie on the row's lower edge: the rows with words are measured.
    for (const Line& line : lines) {
        if (!line.text.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]")))) {
            continue;
        }
        SCOPED_TRACE(line.text.toStdString());
        EXPECT_EQ(line.place.height(), lines[0].place.height());
        // The line's last character is drawn where the whole line ends, inside the page.
        EXPECT_NEAR(line.ink.right(),
                    line.ink.left() + metrics.horizontalAdvance(line.text.trimmed()), column);
        EXPECT_LT(line.ink.right(), page.right());
    }
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

// A tournament's rank list in the same columns; the one entry too long for the page wraps at
// a blank and reads back as it was written.
TEST_F(SideTabWindowTest, TheRankListWrapsALineTooLong) {
    OpenIn(table::kTournamentRoom);
    TourResSt results;
    results.scoring_method = TourResSt::kImpScoring;
    for (int entry = 0; entry < 9; ++entry) {
        results.rows.push_back({"ann", "bob", 12.0 - entry});
    }
    results.rows.push_back({"Christabelle", "Wilhelmina-Josephine", 1e300});
    table_->core().gui()->AcceptTourResults(&results);
    ClickTab("Rank");
    ASSERT_THAT(ShownPages(), ElementsAre(table::kRank));
    auto* list = static_cast<QListWidget*>(Control(table::kRank));
    const QImage shot = controls_test::SaveScreenshot(window_, "tabula1_side_tab_rank");
    const std::vector<Line> lines = LinesOf(*list, shot);
    ASSERT_EQ(lines.size(), 11U);
    const int height = lines[0].place.height();
    for (const Line& line : std::span(lines).first(10)) {
        SCOPED_TRACE(line.text.toStdString());
        EXPECT_EQ(line.place.height(), height);
        EXPECT_LT(line.ink.right(), window::kSidePageArea.right());
    }
    EXPECT_EQ(lines[10].place.height(), 2 * height);
    EXPECT_EQ(window().ItemText(table::kRank, 10),
              "10  :  (+2147483647)   Christabelle - Wilhelmina-Josephine");
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(SideTabWindowTest, AHeartsTablesFirstTabReadsSum) {
    OpenIn(0, 1);
    ASSERT_THAT(Captions(), ElementsAre("Sum", "Last Trick", "Kibitzers", "Results"));
    ClickTab("Results");
    EXPECT_THAT(ShownPages(), ElementsAre(324));
    // The bids of a hearts table come with the show-last-trick button; pressed, it gives way to
    // the last trick.
    ClickTab("Sum");
    EXPECT_THAT(ShownPages(), ElementsAre(216, 1004));
    // The bids end where the lower page begins, so no row of theirs lies under it.
    EXPECT_LE(Control(216)->geometry().bottom(), Control(1004)->geometry().top());
    auto* button = qobject_cast<QAbstractButton*>(Control(table::kShowLastTrick));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Show Last Trick");
    QTest::mouseClick(button, Qt::LeftButton);
    controls_test::ProcessEvents();
    EXPECT_THAT(ShownPages(), ElementsAre(216, 1003));
    EXPECT_LE(Control(216)->geometry().bottom(), Control(1003)->geometry().top());
}

// Three boards of our table, each with another table's result; a click on a board of ours
// lists the other table's result of that board.
TEST_F(SideTabWindowTest, TheResultsPageListsOurBoards) {
    OpenIn(0);
    struct Board {
        int32_t id, number, game, other_game;
        double ours, theirs;
    };
    const Board boards[] = {
        {9, 1, 801, 811, 62.5, 37.5}, {10, 2, 802, 812, 40, 60}, {11, 3, 803, 813, 55, 45}};
    for (const Board& board : boards) {
        BoardResultsSt result = BridgeResults("3-12", board.id, board.number, board.game,
                                              {{.game = board.game,
                                                .players = {"ann", "bob", "cat", "dan"},
                                                .ns_result = board.ours,
                                                .ew_result = 100 - board.ours},
                                               {.game = board.other_game,
                                                .players = {"pia", "quin", "rob", "sue"},
                                                .ns_result = board.theirs,
                                                .declarer = 1,
                                                .level = 4,
                                                .strain = 4,
                                                .over = -1,
                                                .score = -50}});
        table_->core().gui()->ShowOneBoardResult(result);
    }
    ClickTab("Results");
    ASSERT_THAT(ShownPages(), ElementsAre(324));

    auto* ours = Control(324)->findChild<QTableWidget*>("201");
    auto* others = Control(324)->findChild<QTableWidget*>("204");
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(others, nullptr);
    EXPECT_EQ(ours->rowCount(), 3);
    QTest::mouseClick(ours->viewport(), Qt::LeftButton, {},
                      ours->visualItemRect(ours->item(0, 0)).center());
    controls_test::ProcessEvents();
    EXPECT_EQ(others->rowCount(), 1);

    const QImage shot = controls_test::SaveScreenshot(window_, "tabula1_side_tab_results");
    // Our list lies on the page where the window shows it; each row not chosen is written dark
    // on the list's light ground.
    const QRect list(ours->mapTo(window_, QPoint(0, 0)), ours->size());
    ASSERT_TRUE(window::kSidePageArea.contains(list));
    // Both lists take the page's width; the page's own texts read light on its dark panel.
    EXPECT_GE(list.width(), window::kSidePageArea.width() - 10);
    EXPECT_GE(others->width(), window::kSidePageArea.width() - 10);
    for (const QLabel* label : Control(324)->findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().trimmed().isEmpty()) {
            continue;
        }
        const QRect place(label->mapTo(window_, QPoint(0, 0)), label->size());
        EXPECT_GT(controls_test::CountInk(
                      shot, place, [&](QPoint point) { return qGray(shot.pixel(point)) > 200; }),
                  10)
            << label->text().toStdString();
    }
    for (const int row : {1, 2}) {
        const QRect cells = ours->visualItemRect(ours->item(row, 0))
                                .united(ours->visualItemRect(ours->item(row, 3)))
                                .translated(ours->viewport()->mapTo(window_, QPoint(0, 0)));
        EXPECT_GT(controls_test::CountInk(
                      shot, cells, [&](QPoint point) { return qGray(shot.pixel(point)) < 80; }),
                  40)
            << row;
    }
}

// A trick played at a bridge table: the Last Trick tab shows its four cards in the middle of
// the page, each at its seat's side (the user sits North, at the bottom).
TEST_F(SideTabWindowTest, TheLastTrickPageShowsTheTrick) {
    SitNorthAndPlayFirstTrick(false);
    ClickTab("Last Trick");
    ASSERT_THAT(ShownPages(), ElementsAre(1002));
    const QImage shot = controls_test::SaveScreenshot(window_, "tabula1_last_trick_page");
    ExpectFacesAt(shot, table::kLastTrickCards);
    // As far from the page's top as from its bottom.
    const QRect page(Control(1002)->mapTo(window_, QPoint(0, 0)), Control(1002)->size());
    const QRect trick = PlacesOf(table::kLastTrickCards);
    EXPECT_NEAR(trick.top() - page.top(), page.bottom() - trick.bottom(), 4);
}

// At a hearts table the trick shows under the running scores once the player asks for it.
TEST_F(SideTabWindowTest, AHeartsPlayerSeesTheLastTrickUnderTheScores) {
    SitNorthAndPlayFirstTrick(true);
    ClickTab("Sum");
    ASSERT_THAT(ShownPages(), ElementsAre(216, 1004));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(table::kShowLastTrick)),
                      Qt::LeftButton);
    controls_test::ProcessEvents();
    ASSERT_THAT(ShownPages(), ElementsAre(216, 1003));
    const QImage shot = controls_test::SaveScreenshot(window_, "tabula1_last_trick_hearts");
    ExpectFacesAt(shot, table::kSecondLastTrickCards);
    const QRect scores(Control(216)->mapTo(window_, QPoint(0, 0)), Control(216)->size());
    EXPECT_FALSE(scores.intersects(PlacesOf(table::kSecondLastTrickCards)));
}

}  // namespace
