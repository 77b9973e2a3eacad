/*
 * Drives the table-list control as a host would: it is created from its module by ProgID, given a
 * form with Init, and heard through the connection point of _IRoomgridXEvents. In each
 * RoomgridTest, Start must run first. It advises a SelectSink, whose OnSelect strings and Invoke
 * count record what reached the host, and the destructor removes the advice before the control is
 * released. Clicks are sent with QTest to the child widgets, and screenshots are saved of both the
 * picture form and the list form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "controls/roomgrid/roomgrid_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/room_fixtures.h"
#include "platform/com/com_object.h"
#include "platform/com/connection_interfaces.h"
#include "platform/com/guid.h"
#include "platform/registry/registry_store.h"

namespace {

using testing::ElementsAre;

// A host's sink of the table list: OnSelect through the table of functions, never Invoke.
class SelectSink : public com::ComObject<_IRoomgridXEvents> {
  public:
    // Records the table, round and selection as one comma-joined string, so selections from both
    // forms can be compared as text.
    void OnSelect(int32_t nTableID, int32_t nRoundID, SUBITEM nSelection) override {
        selected.push_back(std::to_string(nTableID) + "," + std::to_string(nRoundID) + "," +
                           std::to_string(nSelection));
    }
    // Counts dispatched calls and refuses them, so a test can check that the control called
    // OnSelect directly.
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        ++invoked;
        return E_NOTIMPL;
    }

    std::vector<std::string> selected;
    int invoked = 0;

  protected:
    // The event interface and IDispatch both answer the same pointer, and any other interface gets
    // null.
    void* FindInterface(const IID& iid) override {
        return iid == DIID__IRoomgridXEvents || iid == IID_IDispatch
                   ? static_cast<_IRoomgridXEvents*>(this)
                   : nullptr;
    }
};

class RoomgridTest : public testing::Test {
  protected:
    // The form is chosen by Init's third argument: 0 gives the pictures and 1 the list.
    void Start(int8_t is_list_view) {
        ASSERT_EQ(grid_->Init(0, 0, is_list_view, 0), S_OK);
        widget_ = controls_test::WidgetOf(grid_.get());
        ASSERT_NE(widget_, nullptr);
        widget_->show();
        com::ComPtr<IConnectionPointContainer> container;
        ASSERT_EQ(grid_.As(IID_IConnectionPointContainer, &container), S_OK);
        ASSERT_EQ(container->FindConnectionPoint(DIID__IRoomgridXEvents, point_.Put()), S_OK);
        // cookie_ is kept for the Unadvise in the destructor.
        ASSERT_EQ(point_->Advise(sink_.get(), &cookie_), S_OK);
    }
    // The sink is unadvised before the pointers are released, and ProcessEvents lets the released
    // control's pending events run inside this test.
    ~RoomgridTest() override {
        // Tests that never called Start have no point_, so there is nothing to unadvise.
        if (point_) {
            point_->Unadvise(cookie_);
        }
        point_.Reset();
        grid_.Reset();
        controls_test::ProcessEvents();
    }

    void AddRoom() {
        for (const tagTABLEINFO& item : room_fixtures::Room()) {
            ASSERT_EQ(grid_->AddTable(item), S_OK);
        }
    }

    // A new control for each test, made by ProgID from the module under test.
    com::ComPtr<IRoomgridX> grid_ = controls_test::CreateControl<IRoomgridX>(
        ROOMGRID_MODULE, "Roomgrid.RoomgridX", IID_IRoomgridX);
    com::ComPtr<SelectSink> sink_ = com::MakeObject<SelectSink>();
    com::ComPtr<IConnectionPoint> point_;
    uint32_t cookie_ = 0;
    QWidget* widget_ = nullptr;
};

// The versioned ProgID also makes a control. Without Init it reports the picture form and refuses
// AddTable with OLE_E_BLANK.
TEST(RoomgridModuleTest, RegistersItsClassesWithoutIDispatchAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(ROOMGRID_MODULE, "Roomgrid.RoomgridVerCheck"), 3);
    const auto grid = controls_test::CreateControl<IRoomgridX>(
        ROOMGRID_MODULE, "Roomgrid.RoomgridX.1", IID_IRoomgridX);
    ASSERT_TRUE(grid);
    com::ComPtr<IDispatch> dispatch;
    // IDispatch is refused on the control itself, though the event sink above answers it.
    EXPECT_EQ(grid.As(IID_IDispatch, &dispatch), E_NOINTERFACE);
    int32_t list = -1;
    EXPECT_EQ(grid->get_IsListView(&list), S_OK);
    EXPECT_EQ(list, 0);
    EXPECT_EQ(grid->AddTable(room_fixtures::Table(1)), OLE_E_BLANK);
    // Its keys: a control, not programmable, MiscStatus holding its value, no Version.
    using registry::Hive;
    const std::string key = "CLSID\\" + com::ToString(CLSID_RoomgridX);
    EXPECT_TRUE(registry::KeyExists(Hive::ClassesRoot, key + "\\Control"));
    EXPECT_FALSE(registry::KeyExists(Hive::ClassesRoot, key + "\\Programmable"));
    // MiscStatus holds its value as the key's default text, compared here as a decimal string.
    EXPECT_EQ(registry::ReadText(Hive::ClassesRoot, key + "\\MiscStatus", ""), "131473");
    EXPECT_FALSE(registry::KeyExists(Hive::ClassesRoot, key + "\\Version"));
}

// Clicks go to the child at the window's corner, in that child's coordinates. (220, 10) is (70,
// 10) inside the second cell, table 2's north seat, reported as selection 3. (50, 185) falls
// inside the first cell of the second row, on table 5 itself, reported as 0.
TEST_F(RoomgridTest, PictureClicksReachTheSinksThroughTheirTableOfFunctions) {
    Start(0);
    AddRoom();
    // A modified table keeps its cell: the first click still finds table 2 in the second cell.
    ASSERT_EQ(grid_->ModifyTable(room_fixtures::Table(2, 0)), S_OK);
    QTest::mouseClick(widget_->childAt(10, 10), Qt::LeftButton, {}, QPoint(150 + 70, 10));
    QTest::mouseClick(widget_->childAt(10, 10), Qt::LeftButton, {}, QPoint(50, 135 + 50));
    EXPECT_THAT(sink_->selected, ElementsAre("2,0,3", "5,0,0"));
    // Neither click went through Invoke.
    EXPECT_EQ(sink_->invoked, 0);
}

// Table 20 leads until a click on the table column's title sorts the rows in ascending order. The
// columns are indexed by SUBITEM, so the click on row 1's SI_NORTH cell reports table 2 with
// selection 3.
TEST_F(RoomgridTest, ListClicksSelectAndTitlesSort) {
    Start(1);
    AddRoom();
    // The list is the child table widget named 1000.
    auto* list = widget_->findChild<QTableWidget*>("1000");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 20);
    EXPECT_EQ(list->item(0, SI_TABLE)->text(), "20");
    list->horizontalHeader()->sectionClicked(SI_TABLE);
    EXPECT_EQ(list->item(0, SI_TABLE)->text(), "1");
    const QRect cell = list->visualItemRect(list->item(1, SI_NORTH));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_THAT(sink_->selected, ElementsAre("2,0,3"));
}

// The scenes' ground covers the part of the window the rows of scenes take; a larger window
// shows its own ground beyond it.
TEST_F(RoomgridTest, TheScenesGroundCoversItsPartOfTheWindow) {
    Start(0);
    AddRoom();
    widget_->resize(640, 420);
    const QImage picture = controls_test::SaveScreenshot(widget_, "roomgrid_pictures_large");
    // The sample inside the rows must match the ground colour exactly, and each sample beyond them
    // must differ from it.
    const QColor ground(124, 134, 104);
    EXPECT_EQ(picture.pixelColor(578, 388), ground);
    for (const QPoint beyond : {QPoint(20, 400), QPoint(300, 410)}) {
        EXPECT_NE(picture.pixelColor(beyond), ground) << beyond.x() << "," << beyond.y();
    }
}

// The rows the user chose stay with their tables when a table arrives at the top, when the
// rows are sorted and when another table goes; a second row joins with Ctrl, and the rows of
// a cleared list are chosen no more when their tables come back.
TEST_F(RoomgridTest, TheChosenRowsBelongToTheirTables) {
    // Rows are added as 3, 1, 2 and each new row goes on top, so the list reads 2, 1, 3 before any
    // sort.
    Start(1);
    for (const int table : {3, 1, 2}) {
        ASSERT_EQ(grid_->AddTable(room_fixtures::Table(table)), S_OK);
    }
    auto* list = widget_->findChild<QTableWidget*>("1000");
    ASSERT_NE(list, nullptr);
    // Finds the one cell with exactly this text and clicks its centre. A label that matches more
    // than one cell fails the test.
    const auto click = [list](const QString& label, Qt::KeyboardModifiers keys) {
        const QList<QTableWidgetItem*> found = list->findItems(label, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                          list->visualItemRect(found.first()).center());
    };
    // Reads the table column from top to bottom, so the result follows the rows' current order.
    const auto chosen = [list] {
        std::vector<std::string> labels;
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, SI_TABLE)->isSelected()) {
                labels.push_back(list->item(row, SI_TABLE)->text().toStdString());
            }
        }
        return labels;
    };
    click("1", Qt::NoModifier);
    click("3", Qt::ControlModifier);
    EXPECT_THAT(chosen(), ElementsAre("1", "3"));

    // Table 4 goes on top and shifts every row down, yet tables 1 and 3 stay chosen.
    ASSERT_EQ(grid_->AddTable(room_fixtures::Table(4)), S_OK);
    EXPECT_THAT(chosen(), ElementsAre("1", "3"));
    list->horizontalHeader()->sectionClicked(SI_TABLE);
    ASSERT_EQ(list->item(0, SI_TABLE)->text(), "1");
    EXPECT_THAT(chosen(), ElementsAre("1", "3"));
    // The modified table 3 stays chosen, while removing table 1 drops its choice.
    ASSERT_EQ(grid_->ModifyTable(room_fixtures::Table(3)), S_OK);
    ASSERT_EQ(grid_->RemoveTable(1, 0), S_OK);
    EXPECT_THAT(chosen(), ElementsAre("3"));

    // After RemoveAllTables, table 3 comes back unchosen.
    ASSERT_EQ(grid_->RemoveAllTables(), S_OK);
    ASSERT_EQ(grid_->AddTable(room_fixtures::Table(3)), S_OK);
    EXPECT_THAT(chosen(), testing::IsEmpty());
}

TEST_F(RoomgridTest, ScreenshotsOfBothFormsWithARoomOfTwentyTables) {
    Start(0);
    AddRoom();
    controls_test::SaveScreenshot(widget_, "roomgrid_pictures");
    // Scrolls to the last row before the second screenshot.
    widget_->findChild<QScrollBar*>()->triggerAction(QAbstractSlider::SliderToMaximum);
    controls_test::SaveScreenshot(widget_, "roomgrid_pictures_scrolled");
    // The form changes after the tables are in, so the list is filled from what the control
    // already holds.
    ASSERT_EQ(grid_->put_IsListView(1), S_OK);
    ASSERT_EQ(grid_->SetSpades(1), S_OK);
    widget_->resize(640, 420);
    controls_test::SaveScreenshot(widget_, "roomgrid_list");
}

}  // namespace
