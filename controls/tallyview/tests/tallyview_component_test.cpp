/*
 * Drives the Tallyview result control as a registered COM object through IResult and its dispatch
 * members, and checks the Qt widget it shows. Child lists, labels and buttons are found by object
 * names that are their numeric ids: 201 and 204 are the two lists, 205 is Replay, 206 is Clear and
 * 219 is Interactive Replay. ResultControlTest creates one control per test, shows its widget and
 * records the events it raises. Each test initialises the control for a game and room and feeds it
 * boards and other tables' results. It then compares rows, labels, selection, painting or raised
 * events, saving pictures for inspection, and the Interactive Replay test fakes both the desktop
 * and the browser association.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

#include "controls/tallyview/tallyview_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/desktop_url_refusal.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/registry/registry_store.h"
#include "sundrykit/ql_font.h"
#include "testing/desktop_stand_ins.h"
#include "testing/file_text.h"
#include "testing/scratch_folder.h"

namespace {

using com::Variant;
using controls_test::Call;
using testing::ElementsAre;
using testing::IsEmpty;

// The lists' green ground, checked in the palette and sampled in the pictures.
const QColor kListColour(204, 220, 204);

class ResultControlTest : public testing::Test {
  protected:
    // Shown at once, so checks of geometry, scrolling and visibility see laid-out widgets.
    ResultControlTest() { widget_->show(); }
    ~ResultControlTest() override {
        // The event log is built on the control's pointer, so it goes first. Processing events
        // after the control's release runs any deferred deletions before the next test.
        events_.reset();
        result_.Reset();
        controls_test::ProcessEvents();
    }

    QTableWidget* List(int id) const {
        // The id is matched as decimal text against the child's object name; no match gives null.
        return widget_->findChild<QTableWidget*>(QString::number(id));
    }
    QString Label(int id) const { return widget_->findChild<QLabel*>(QString::number(id))->text(); }
    QAbstractButton* Button(int id) const {
        return widget_->findChild<QAbstractButton*>(QString::number(id));
    }
    void ClickRow(int list, int row) const {
        QTableWidget* table = List(list);
        // Clicks the centre of the row's second cell, the one at column 1.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, 1)).center());
    }
    // The list's rows as "cell|cell|...".
    std::vector<std::string> Rows(int id) const {
        std::vector<std::string> rows;
        const QTableWidget* table = List(id);
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                cells << table->item(row, column)->text();
            }
            rows.push_back(cells.join('|').toStdString());
        }
        return rows;
    }

    // Members are initialised in declaration order; the widget and the event log both need result_
    // to exist already.
    com::ComPtr<IResult> result_ =
        controls_test::CreateControl<IResult>(TALLYVIEW_MODULE, "Tallyview.Result", IID_IResult);
    QWidget* widget_ = controls_test::WidgetOf(result_.get());
    // The log listens on the control's event interface for the four listed events only.
    std::unique_ptr<controls_test::EventLog> events_ = std::make_unique<controls_test::EventLog>(
        result_.get(), DIID__IResultEvents,
        std::initializer_list<DISPID>{tallyview_events::kOnReplay, tallyview_events::kOnPrint,
                                      tallyview_events::kOnAdjust,
                                      tallyview_events::kOnSelectedBoard});
};

TEST(TallyviewModuleTest, RegistersItsClassAndAnswersVersionThree) {
    // Both the version-independent prog ID and the .1 prog ID answer version 3.
    EXPECT_EQ(controls_test::VersionOf(TALLYVIEW_MODULE, "Tallyview.TallyviewVerCheck"), 3);
    EXPECT_EQ(controls_test::VersionOf(TALLYVIEW_MODULE, "Tallyview.TallyviewVerCheck.1"), 3);
    const auto result =
        controls_test::CreateControl<IResult>(TALLYVIEW_MODULE, "Tallyview.Result.1", IID_IResult);
    ASSERT_TRUE(result);
    // Before any Init the control holds no boards: the check answers S_FALSE and AddUs is refused
    // with OLE_E_BLANK.
    EXPECT_EQ(result->CheckUsBoardExists(1), S_FALSE);
    EXPECT_EQ(result->AddUs(1, 1, "1C= N", 70, 0), OLE_E_BLANK);
}

TEST_F(ResultControlTest, TheWindowShowsWhatTheTableTellsIt) {
    // The widget's size is given in dialog units, 135 by 156.
    EXPECT_EQ(widget_->size(), qtkit::DialogUnits::Size(135, 156));
    // Init goes through its dispatch member with four numbers; an empty result reads as the empty
    // string.
    ASSERT_EQ(
        Call(result_.get(), IResult::kDispidInit, {Variant(1), Variant(0), Variant(0), Variant(0)}),
        "");
    EXPECT_EQ(Label(207), "IMPs");
    ASSERT_EQ(result_->AddUs(21, 3, "4S= N", 420, 0), S_OK);
    ASSERT_EQ(result_->ModifyUs(21, 0, -4, "4S-1 N", -50), S_OK);
    // AddThem goes through dispatch with six arguments, giving board 21 another table's row marked
    // TopPlayer.
    ASSERT_EQ(Call(result_.get(), IResult::kDispidAddThem,
                   {Variant(21), Variant(77), Variant(int32_t{pt_TopPlayer}),
                    Variant(std::string("4S= N")), Variant(420), Variant(4)}),
              "");
    // Our row shows the number 3, the modified text and score; the -4 IMPs appear in label 208 as
    // both total and average.
    EXPECT_THAT(Rows(201), ElementsAre("3|4S-1 N|-50||4"));
    EXPECT_THAT(Rows(204), ElementsAre("|4S= N|420|4|"));
    // The TopPlayer mark paints an icon in the other row's first cell.
    EXPECT_FALSE(List(204)->item(0, 0)->icon().isNull());
    EXPECT_EQ(Label(208), "Total -4 IMP, Average -4.00 IMP");
    EXPECT_TRUE(Button(205)->isEnabled());
    // No game ID was added, so board 21's game ID reads 0.
    EXPECT_EQ(Call(result_.get(), IResult::kDispidGetUsGameID, {Variant(21)}), "0");
}

// Every call shows the model again: only what changed is touched, so a board's result costs
// the same however many boards the list holds.
// On a dark desktop both lists still write black on their green.
class DarkResultControlTest : private controls_test::OnDarkDesktop, public ResultControlTest {};

TEST_F(DarkResultControlTest, TheListsWriteBlackOnTheirGreen) {
    for (const int id : {201, 204}) {
        // The desktop's dark palette reaches neither the lists' ground nor their text.
        EXPECT_EQ(List(id)->palette().color(QPalette::Base), kListColour) << id;
        EXPECT_EQ(List(id)->palette().color(QPalette::Text), QColor(Qt::black)) << id;
    }
}

// Under the dark style of adwaita-qt6 the lists' headings too are black on the lists' green,
// each whole in the heading's own font at the size of the table's results page: "Bags NS" fits
// its column as it does elsewhere.
class AdwaitaResultControlTest : private controls_test::OnAdwaitaDarkDesktop,
                                 public ResultControlTest {};

TEST_F(AdwaitaResultControlTest, TheHeadingsStandWholeInBlackOnTheGreen) {
    // 300 by 374 is the page size also used by the page picture below.
    widget_->resize(300, 374);
    ASSERT_EQ(result_->SpadesInit(0, 0, 0, 1, 0, 0), S_OK);
    controls_test::ProcessEvents();
    for (const int id : {201, 204}) {
        QHeaderView& header = *List(id)->horizontalHeader();
        const QFontMetrics metrics(header.font());
        for (const controls_test::Heading& heading : controls_test::Headings(header, kListColour)) {
            // Blank headings paint no ink to measure.
            if (heading.text.trimmed().isEmpty()) {
                continue;
            }
            SCOPED_TRACE(heading.text.toStdString());
            const int advance = metrics.horizontalAdvance(heading.text);
            // The ink must lie inside its section and be no wider than the text's advance, nor
            // more than 4 pixels narrower, so the heading is neither clipped nor drawn in a
            // smaller font.
            EXPECT_TRUE(heading.section.contains(heading.ink));
            EXPECT_LE(heading.ink.width(), advance);
            EXPECT_GE(heading.ink.width(), advance - 4);
        }
    }
}

// The lists' headings and the buttons' captions are in the template's font at the template's
// size, where some are wider than their places: none is made smaller to fit.
TEST_F(ResultControlTest, HeadingsAndButtonsKeepTheTemplatesFont) {
    ASSERT_EQ(result_->SpadesInit(0, 0, 0, 1, 0, 0), S_OK);
    // Events are processed so the headings and buttons have taken their fonts before these are
    // read.
    controls_test::ProcessEvents();
    const QFont font = TemplateFont().GetFont();
    const std::pair<const char*, const QWidget*> parts[] = {
        {"our headings", List(201)->horizontalHeader()},
        {"other headings", List(204)->horizontalHeader()},
        {"Clear", Button(206)},
        {"Replay", Button(205)},
        {"Interactive Replay", Button(219)},
    };
    for (const auto& [name, part] : parts) {
        SCOPED_TRACE(name);
        EXPECT_EQ(part->font().family(), font.family());
        // A caption shrunk to fit its place would show here as a smaller pixel size.
        EXPECT_EQ(part->font().pixelSize(), font.pixelSize());
    }
}

TEST_F(ResultControlTest, ShowingTheModelAgainTouchesOnlyTheCellsThatChanged) {
    ASSERT_EQ(result_->Init(0, 0, 0, 0), S_OK);
    for (int board = 1; board <= 6; ++board) {
        ASSERT_EQ(result_->AddUs(board, board, "3NT= S", 400, 0), S_OK);
    }
    // The spy is attached once the six rows exist, so it counts only the calls below.
    QSignalSpy changed(List(201)->model(), &QAbstractItemModel::dataChanged);
    EXPECT_EQ(result_->CheckUsBoardExists(4), S_OK);
    // A query changes nothing and emits no dataChanged.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(result_->ModifyUs(4, 0, 12, "3NT+1 S", 430), S_OK);
    // Row 4 changes in three cells (text 3NT= S to 3NT+1 S, score 400 to 430, IMPs empty to 12)
    // and each gives one signal; the other five rows are not touched.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_THAT(Rows(201), ElementsAre("1|3NT= S|400|", "2|3NT= S|400|", "3|3NT= S|400|",
                                       "4|3NT+1 S|430|12", "5|3NT= S|400|", "6|3NT= S|400|"));
}

// The row the table selects shows whole, the list scrolled to it when it is out of view; a list
// the user scrolled keeps its place while its selection does not move.
TEST_F(ResultControlTest, TheSelectedRowIsScrolledIntoView) {
    ASSERT_EQ(result_->Init(0, 0, 0, 0), S_OK);
    QTableWidget* list = List(201);
    QScrollBar* bar = list->verticalScrollBar();
    // A row counts as shown when its first cell's rectangle lies wholly inside the viewport.
    const auto shown_whole = [list](int row) {
        return list->viewport()->rect().contains(list->visualItemRect(list->item(row, 0)));
    };
    for (int board = 1; board <= 12; ++board) {
        ASSERT_EQ(result_->AddUs(board, board, "3NT= S", 400, 0), S_OK);
        controls_test::ProcessEvents();
        EXPECT_TRUE(shown_whole(board - 1)) << board;
    }
    ASSERT_GT(bar->maximum(), 0);
    // Each new row is brought into view as it arrives, so after twelve rows the bar stands at its
    // end.
    EXPECT_EQ(bar->value(), bar->maximum());

    // Scrolled to the top by hand; modifying board 12 does not move the selection, so the list
    // keeps this place.
    bar->setValue(0);
    ASSERT_EQ(result_->ModifyUs(12, 0, 5, "3NT+1 S", 430), S_OK);
    EXPECT_EQ(bar->value(), 0);
    // A new board moves the selection to row 13, which scrolls the list back to its end.
    ASSERT_EQ(result_->AddUs(13, 13, "3NT= S", 400, 0), S_OK);
    controls_test::ProcessEvents();
    EXPECT_TRUE(shown_whole(12));
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ResultControlTest, RowsChosenByTheUserRaiseTheirEventsInOrder) {
    ASSERT_EQ(result_->Init(0, 0, 0, 0), S_OK);
    // Money play is set before any row, so the replay below follows the money-room rule.
    ASSERT_EQ(result_->SetMoneyPlay(), S_OK);
    ASSERT_EQ(result_->AddUs(812, 4, "3NT= S", 400, 0), S_OK);
    ASSERT_EQ(result_->AddGameIDToUs(812, 9001), S_OK);
    ASSERT_EQ(result_->AddUs(813, 5, "2H= S", 110, 0), S_OK);
    // Each add, and the game ID given to 812, raises one event carrying the row's number and
    // board.
    EXPECT_THAT(events_->Take(), ElementsAre("4(4,812)", "4(4,812)", "4(5,813)"));

    ClickRow(201, 0);
    // Clicking row 0, board 812, raises two events (813 first, then 812) and selects the row's
    // four cells.
    EXPECT_THAT(events_->Take(), ElementsAre("4(5,813)", "4(4,812)"));
    EXPECT_EQ(List(201)->selectedItems().size(), 4);

    // Replay wants a result of a complete board in a money room; outside it the own row's game.
    ASSERT_EQ(result_->SetCompareAmount4Money(1), S_OK);
    ASSERT_EQ(result_->ModifyUs(812, 0, 55, "3NT= S", 400), S_OK);
    // With a compare amount of 1 the modify alone completes board 812, so Replay is enabled and
    // reports board 812 with its game ID 9001.
    ASSERT_TRUE(Button(205)->isEnabled());
    QTest::mouseClick(Button(205), Qt::LeftButton);
    EXPECT_THAT(events_->Take(), ElementsAre("1(812,9001)"));
}

TEST_F(ResultControlTest, AnotherTablesRowTakesTheSelection) {
    ASSERT_EQ(result_->Init(0, 0, 0, 0), S_OK);
    ASSERT_EQ(result_->AddUs(5, 5, "3NT= S", 400, 0), S_OK);
    ASSERT_EQ(result_->AddThem(5, 600, pt_None, "3NT= N", 400, 50), S_OK);
    ASSERT_EQ(result_->AddThem(5, 601, pt_Friend, "4S-1 E", 50, 20), S_OK);
    ASSERT_EQ(result_->ModifyUs(5, 0, 48, "3NT= S", 400), S_OK);
    ClickRow(204, 1);
    // Clicking a row of the other tables' list clears our list's selection and selects that row's
    // five cells.
    EXPECT_TRUE(List(201)->selectedItems().isEmpty());
    EXPECT_EQ(List(204)->selectedItems().size(), 5);
    QTest::mouseClick(Button(205), Qt::LeftButton);
    // Replay then reports board 5 with the other table's game 600.
    EXPECT_THAT(events_->Take(), ElementsAre("1(5,600)"));

    QTest::mouseClick(Button(206), Qt::LeftButton);
    EXPECT_THAT(Rows(201), IsEmpty());
    // Clear empties our list and, with nothing left selected, disables Replay.
    EXPECT_FALSE(Button(205)->isEnabled());
}

// A list set up before it is first shown (a table shows it only on its Results page) shows from
// the start only the labels and buttons of its game and room.
TEST(ResultFirstShownTest, ShowsOnlyWhatItsGameAndRoomShow) {
    const struct {
        const char* name;
        std::function<HRESULT(IResult&)> init;
        bool totals;
        bool clear;
    } cases[] = {
        {"bridge", [](IResult& r) { return r.Init(1, 0, 0, 0); }, false, true},
        {"bridge tournament", [](IResult& r) { return r.Init(1, 0, 1, 0); }, false, false},
        {"spades", [](IResult& r) { return r.SpadesInit(0, 0, 0, 0, 0, 0); }, true, true},
        {"spades tournament", [](IResult& r) { return r.SpadesInit(0, 0, 1, 0, 0, 0); }, false,
         false},
        {"hearts money", [](IResult& r) { return r.HeartsInit(0, 0, 0, 0, 1); }, false, false},
    };
    // Each case initialises a fresh control before its widget is ever shown. Once shown, 234 and
    // the four totals labels follow totals, 206 follows clear, and 208 and 205 show in every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const com::ComPtr<IResult> result = controls_test::CreateControl<IResult>(
            TALLYVIEW_MODULE, "Tallyview.Result", IID_IResult);
        QWidget* widget = controls_test::WidgetOf(result.get());
        ASSERT_EQ(c.init(*result), S_OK);
        widget->show();
        controls_test::ProcessEvents();
        const auto shown = [widget](int id) {
            return widget->findChild<QWidget*>(QString::number(id))->isVisible();
        };
        EXPECT_EQ(shown(234), c.totals);
        for (const int total : {228, 230, 229, 231}) {
            EXPECT_EQ(shown(total), c.totals) << total;
        }
        EXPECT_EQ(shown(206), c.clear);
        EXPECT_TRUE(shown(208));
        EXPECT_TRUE(shown(205));
    }
}

// The page opens on the desktop; a desktop that cannot open it hands it to the browser the store
// names for ".htm", the address its one argument.
TEST_F(ResultControlTest, InteractiveReplayOpensTheGamesPageOnTheDesktopOrInTheBrowser) {
    const std::string page =
        "https://spades.quillory.example/spades/Vugraph/InteractiveReplay.asp?GameID=31337";
    ASSERT_EQ(result_->SpadesInit(0, 0, 1, 0, 0, 0), S_OK);
    ASSERT_EQ(result_->SpadesAddUs(4, 4, 100, 60, 0, 0, 0, 0), S_OK);
    ASSERT_EQ(result_->AddGameIDToUs(4, 31337), S_OK);
    {
        const controls_test::DesktopPages desktop;
        QTest::mouseClick(Button(219), Qt::LeftButton);
        EXPECT_THAT(desktop.opened(), ElementsAre(page));
    }

    const testing_support::ScratchFolder folder;
    const std::filesystem::path program = folder.path() / "browser";
    const std::filesystem::path recorded = folder.path() / "args.txt";
    const testing_support::ScopedBrowserStandIn recorder_started(nullptr);
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << recorded.string()
               << ".part\"\nmv \"" << recorded.string() << ".part\" \"" << recorded.string()
               << "\"\n";
    }
    // The script must be executable to run as the open command.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    using registry::Hive;
    // .htm names the class Test.Page, whose open command runs the script with the address as %1.
    ASSERT_TRUE(registry::CreateKey(Hive::ClassesRoot, ".htm"));
    ASSERT_TRUE(registry::WriteValue(Hive::ClassesRoot, ".htm", "", std::string("Test.Page")));
    const std::string command = "Test.Page\\shell\\open\\command";
    ASSERT_TRUE(registry::CreateKey(Hive::ClassesRoot, command));
    ASSERT_TRUE(registry::WriteValue(Hive::ClassesRoot, command, "",
                                     "\"" + program.string() + "\" \"%1\""));
    {
        // A desktop that refuses the page sends the control to the command registered for .htm.
        const controls_test::DesktopPages desktop(false);
        QTest::mouseClick(Button(219), Qt::LeftButton);
        // Waits up to 100 × 50 ms, five seconds, for the browser process to finish its file.
        for (int wait = 0; wait < 100 && !std::filesystem::exists(recorded); ++wait) {
            QTest::qWait(50);
        }
    }
    // The one recorded argument is the page address.
    EXPECT_EQ(testing_support::FileText(recorded), page + "\n");
    registry::DeleteKey(Hive::ClassesRoot, ".htm");
}

// Pictures of the list for a person to look at, saved as screenshots/tallyview_<form>.png:
// several boards of ours, the selected board's other tables with their marks, the totals.
using ResultPictures = ResultControlTest;

void ExpectPainted(const QImage& picture, QWidget* widget) {
    // The picture is of the whole control at its usual 135 by 156 dialog units.
    EXPECT_EQ(picture.size(), qtkit::DialogUnits::Size(135, 156));
    for (const int id : {201, 204}) {
        SCOPED_TRACE(id);
        auto* table = widget->findChild<QTableWidget*>(QString::number(id));
        const QRect cell = table->visualItemRect(table->item(0, 1));
        // The first row's second cell, mapped from the list's viewport into the widget's picture
        // coordinates.
        const QRect area(table->viewport()->mapTo(widget, cell.topLeft()), cell.size());
        // Text on the list's green: dark ink inside the first row's second cell.
        EXPECT_GT(
            controls_test::CountInk(
                picture, area, [&](QPoint p) { return picture.pixelColor(p).lightness() < 90; }),
            5);
        // An unselected row shows the list's green beside its short score.
        const QRect score = table->visualItemRect(table->item(0, 2));
        // A point 3 pixels inside the score cell's bottom-right corner, clear of its text.
        const QPoint beside = table->viewport()->mapTo(widget, score.bottomRight() - QPoint(3, 3));
        EXPECT_LT(controls_test::ColourDistance(picture.pixelColor(beside), kListColour), 30);
    }
}

TEST_F(ResultPictures, Bridge) {
    ASSERT_EQ(result_->Init(1, 0, 0, 0), S_OK);
    const struct {
        int board;
        const char* text;
        int score;
        int imps;
    } boards[] = {{1, "3NT+1 S", 430, 2},
                  {2, "4H-1 E", 100, 5},
                  {3, "2S= N", 110, -3},
                  {4, "6NT= S", 990, 11},
                  {5, "All pass", 0, 0}};
    for (const auto& board : boards) {
        ASSERT_EQ(result_->AddUs(board.board, board.board, board.text, board.score, 0), S_OK);
        // Each board is added and then modified to give it its IMPs.
        ASSERT_EQ(result_->ModifyUs(board.board, 0, board.imps, board.text, board.score), S_OK);
    }
    // Board 5, the last one added, gets four other tables: two unmarked, one Friend and one
    // TopPlayer.
    ASSERT_EQ(result_->AddThem(5, 71, pt_None, "1NT-1 N", -50, -2), S_OK);
    ASSERT_EQ(result_->AddThem(5, 72, pt_Friend, "2C+1 S", 110, -3), S_OK);
    ASSERT_EQ(result_->AddThem(5, 73, pt_TopPlayer, "3D= W", -110, 4), S_OK);
    ASSERT_EQ(result_->AddThem(5, 74, pt_None, "All pass", 0, 0), S_OK);
    ExpectPainted(controls_test::SaveScreenshot(widget_, "tallyview_bridge"), widget_);
}

TEST_F(ResultPictures, Spades) {
    ASSERT_EQ(result_->SpadesInit(0, 0, 0, 1, 0, 0), S_OK);
    const int scores[][4] = {{120, 81, 2, 1}, {-100, 60, 0, 0}, {73, 112, 3, 2}, {140, -90, 0, 1}};
    int board = 0;
    for (const auto& s : scores) {
        ++board;
        ASSERT_EQ(result_->SpadesAddUs(board, board, s[0], s[1], s[2], s[3], 0, 0), S_OK);
    }
    ASSERT_EQ(result_->SpadesAddThem(4, 81, pt_TopPlayer, 61, 102, 1, 2, 0), S_OK);
    ASSERT_EQ(result_->SpadesAddThem(4, 82, pt_None, 130, -100, 0, 0, 0), S_OK);
    // Label 228 sums the NS scores, 120 - 100 + 73 + 140 = 233, and label 230 the NS bags, 2 + 0 +
    // 3 + 0 = 5; the other tables' rows add nothing.
    EXPECT_EQ(Label(228), "233");
    EXPECT_EQ(Label(230), "5");
    ExpectPainted(controls_test::SaveScreenshot(widget_, "tallyview_spades"), widget_);
}

TEST_F(ResultPictures, Hearts) {
    ASSERT_EQ(result_->HeartsInit(0, 0, 0, 0, 0), S_OK);
    const int scores[][4] = {{4, 13, 0, 9}, {0, 26, 0, 0}, {8, 2, 16, 0}, {3, 5, 7, 11}};
    int board = 0;
    for (const auto& s : scores) {
        ++board;
        ASSERT_EQ(result_->HeartsAddUs(board, board, s[0], s[1], s[2], s[3], 0, 0), S_OK);
    }
    // In hearts label 230 holds East's total, 13 + 26 + 2 + 5 = 46, and label 208 stays empty.
    EXPECT_EQ(Label(230), "46");
    EXPECT_EQ(Label(208), "");
    const QImage picture = controls_test::SaveScreenshot(widget_, "tallyview_hearts");
    EXPECT_EQ(picture.size(), qtkit::DialogUnits::Size(135, 156));
}

// screenshots/tallyview_spades_page.png: the spades list at the size of the table window's
// results page. The lists take the page's width, the headings keep the list's size, and the
// texts over the panel are light on its dark ground.
TEST_F(ResultPictures, AtThePageSizeTheListsFillItAndEveryTextReads) {
    widget_->resize(300, 374);
    ASSERT_EQ(result_->SpadesInit(0, 0, 0, 1, 0, 0), S_OK);
    ASSERT_EQ(result_->SpadesAddUs(1, 1, 120, 81, 2, 1, 0, 0), S_OK);
    ASSERT_EQ(result_->SpadesAddThem(1, 81, pt_TopPlayer, 61, 102, 1, 2, 0), S_OK);
    // Our row is selected, so the picture shows a selected row as well.
    ClickRow(201, 0);
    const QImage picture = controls_test::SaveScreenshot(widget_, "tallyview_spades_page");
    for (const int id : {201, 204}) {
        SCOPED_TRACE(id);
        // Both lists span nearly all of the page's 300 pixels, and each header's font may be at
        // most one pixel smaller than its list's.
        EXPECT_GE(List(id)->width(), 290);
        EXPECT_GE(List(id)->horizontalHeader()->font().pixelSize(),
                  List(id)->font().pixelSize() - 1);
    }
    // Light means a lightness above 200; every visible label with text must show more than four
    // such pixels.
    const auto light = [&](QPoint p) { return picture.pixelColor(p).lightness() > 200; };
    for (QLabel* label : widget_->findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().trimmed().isEmpty()) {
            continue;
        }
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GT(controls_test::CountInk(picture, label->geometry(), light), 4);
    }
    // The pixel near the bottom-left corner belongs to the panel's dark ground.
    EXPECT_LT(picture.pixelColor(2, picture.height() - 2).lightness(), 60);
}

}  // namespace
