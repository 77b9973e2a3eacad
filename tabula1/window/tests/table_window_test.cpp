#include "tabula1/window/table_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "controls/testing/scripted_boxes.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/table/testing/recording_table_view.h"
#include "tabula1/window/tests/window_test_support.h"
#include "testing/log_capture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TableWindowWidgetTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { window_test::RegisterControlModules(); }

    void Build() {
        window::TableWindow::Options options;
        options.boxes = &boxes_;
        window_ = std::make_unique<window::TableWindow>(events_, options);
        window_->show();
    }
    void TearDown() override {
        window_.reset();
        controls_test::ProcessEvents();
    }

    template <class I>
    com::ComPtr<I> Hosted(int id, const IID& iid) {
        com::ComPtr<IUnknown> control(window_->Control(id));
        com::ComPtr<I> answer;
        if (control) {
            control.As(iid, &answer);
        }
        return answer;
    }

    window_test::RecordingEvents events_;
    controls_test::ScriptedBoxes boxes_;
    std::unique_ptr<window::TableWindow> window_;
};

// Every control of dialog 103 the table addresses, by id.
TEST_F(TableWindowWidgetTest, BuildsEveryControlAndCreatesTheHostedOnesByClass) {
    testing_support::LogCapture log;
    Build();
    for (const int id :
         {201, 202, 207, 208, 209, 211, 215, 216, 217, 218, 219, 220, 230, 242, 250, 255, 262, 263,
          264, 265, 271, 277, 292, 296, 323, 325, 327, 336, 337, 338, 339, 348, 350, 379, 380, 390,
          391, 392, 393, 407, 408, 448, 488, 489, 495, 515,
          // Statics: names, direction letters, markers, played cards, role icons, counts, turn
          // marks, title lines, stock pictures and the dialogs' anchors.
          225, 226, 227, 229, 228, 235, 238, 240, 283, 284, 285, 286, 221, 222, 223, 224, 418, 421,
          422, 424, 289, 290, 449, 450, 451, 452, 453, 454, 455, 456, 279, 280, 281, 282, 384, 385,
          386, 387, 326, 349, 354, 355, 360, 361, 231, 287, 414, 415, 466, 432, 447,
          // The side tab's pages that are the table's own windows.
          1001, 1002, 1003, 1004, 1005}) {
        EXPECT_NE(window_->Find(id), nullptr) << id;
    }
    EXPECT_EQ(window_->size(), QSize(1040, 780));
    EXPECT_THAT(events_.Take(), ElementsAre("InitTable"));

    // The hosted controls come from their modules, by class identifier.
    // The hands are shown from the start (the table shows and hides their cards); the player
    // pictures wait for their players.
    for (const int id : {217, 218, 219, 220}) {
        EXPECT_TRUE(Hosted<IHand>(id, IID_IHand)) << id;
        EXPECT_FALSE(window_->Find(id)->isHidden()) << id;
    }
    for (const int id : {262, 263, 264, 265}) {
        EXPECT_TRUE(Hosted<ISeatcardCtl>(id, IID_ISeatcardCtl)) << id;
        EXPECT_TRUE(window_->Find(id)->isHidden()) << id;
    }
    EXPECT_NE(window_->Control(216), nullptr);
    EXPECT_NE(window_->Control(277), nullptr);
    EXPECT_EQ(window_->Control(201), nullptr);
    // The results module is not registered here: its place stays empty, and says so.
    EXPECT_EQ(window_->Control(324), nullptr);
    EXPECT_EQ(window_->Find(324), nullptr);
    EXPECT_TRUE(
        log.Contains("TableWindow - Cannot load Result control 324: its place stays empty"));
    int x = 0;
    int y = 0;
    window_->ControlOrigin(324, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(0, 0));
    window_->ControlOrigin(227, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(258, 572));

    window_.reset();
    EXPECT_THAT(events_.Take(), ElementsAre("Destroy"));
}

TEST_F(TableWindowWidgetTest, ToolTipsAreSet) {
    Build();
    const std::vector<std::pair<int, const char*>> tips = {
        {348, "Call tournament director"},
        {207, "Block/Unblock for teacher"},
        {230, "Minimize"},
        {271, "Claim"},
        {201, "Leave"},
        {296, "Send Chat"},
        {325, "Convention card"},
        {242, "View lobby"},
        {350, "Robot"},
        {202, "Help"},
        {327, "Undo"},
        {392, "Getting connection information"},
        {379, "New chat arrived"},
        {448, "Reply to sender"},
        {208, "Copy message"},
        {515, "Pass cards"},
        {323, "Options"},
    };
    for (const auto& [id, text] : tips) {
        EXPECT_EQ(window_->Find(id)->toolTip(), text) << id;
    }
    // A tip is compared as text: one differing in a letter beyond ASCII is another tip.
    for (const char* tip :
         {"Good Connection", "Good Connection", "Caf\u00e9", "Cafe", "Caf\u00e9"}) {
        window_->SetToolTip(390, tip);
        EXPECT_EQ(window_->Find(390)->toolTip(), QString::fromUtf8(tip));
    }
}

// The shown buttons of the bar's run lie side by side from its left end, whatever was hidden
// or shown again, and in whatever order.
TEST_F(TableWindowWidgetTest, TheButtonRunClosesUpOverHiddenButtons) {
    Build();
    const auto lefts = [&] {
        std::vector<int> x;
        for (const int id : {201, 230, 242, 323, 325}) {
            const QWidget* button = window_->Find(id);
            x.push_back(button->isHidden() ? -1 : button->x());
        }
        return x;
    };
    window_->Show(230, false);
    window_->Show(230, false);
    EXPECT_THAT(lefts(), ElementsAre(12, -1, 76, 140, 204));
    window_->Show(323, false);
    window_->Show(242, true);
    EXPECT_THAT(lefts(), ElementsAre(12, -1, 76, -1, 140));
    window_->Show(230, true);
    EXPECT_THAT(lefts(), ElementsAre(12, 76, 140, -1, 204));
    window_->Show(323, true);
    EXPECT_THAT(lefts(), ElementsAre(12, 76, 140, 204, 268));
}

// A greyed item shows but cannot be chosen: the menu ends with no command.
TEST_F(TableWindowWidgetTest, AGreyedMenuItemCannotBeChosen) {
    Build();
    const table::TableView::MenuItems items{{32773, "Get hand"}, {32774, "Expose all"}};
    const auto choose = [](int index, std::vector<bool>& enabled) {
        QTimer::singleShot(0, [index, &enabled] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (const QAction* action : menu->actions()) {
                enabled.push_back(action->isEnabled());
            }
            menu->setActiveAction(menu->actions()[index]);
            QTest::keyClick(menu, Qt::Key_Return);
            // Still open after Return on a greyed item.
            if (menu->isVisible()) {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
    };
    std::vector<bool> enabled;
    choose(1, enabled);
    EXPECT_EQ(window_->PopupMenu(323, items, {32774}), 0);
    EXPECT_THAT(enabled, ElementsAre(true, false));
    enabled.clear();
    choose(0, enabled);
    EXPECT_EQ(window_->PopupMenu(323, items, {32774}), 32773);
    enabled.clear();
    choose(1, enabled);
    EXPECT_EQ(window_->PopupMenu(323, items), 32774);
    EXPECT_THAT(enabled, ElementsAre(true, true));
}

TEST_F(TableWindowWidgetTest, AButtonClickIsItsCommand) {
    Build();
    events_.Take();
    window_->Show(336, true);
    QTest::mouseClick(window_->Find(336), Qt::LeftButton);
    QTest::mouseClick(window_->Find(201), Qt::LeftButton);
    // A disabled button reports nothing.
    window_->Enable(230, false);
    QTest::mouseClick(window_->Find(230), Qt::LeftButton);
    EXPECT_THAT(events_.Take(), ElementsAre("Command(336,0)", "Command(201,0)"));
}

// The user's choices are reported with their codes; the table's own changes of a list or the
// tab are not.
TEST_F(TableWindowWidgetTest, InputsAndNoticesAreReportedWithTheirCodes) {
    Build();
    events_.Take();
    window_->AddItem(255, "Bids");
    window_->AddItem(255, "Kibitzers");
    window_->SelectItem(255, "bids");
    EXPECT_THAT(events_.Take(), IsEmpty());
    auto* tab = static_cast<QTabBar*>(window_->Find(255));
    QTest::mouseClick(tab, Qt::LeftButton, {}, tab->tabRect(1).center());
    EXPECT_EQ(window_->SelectedItem(255), "Kibitzers");
    EXPECT_THAT(events_.Take(), ElementsAre("Notify(255,-551)"));
    // The table shows the page; the kibitzer list lies on its page.
    EXPECT_FALSE(window_->Find(215)->isVisibleTo(window_.get()));
    window_->Show(1001, true);
    EXPECT_TRUE(window_->Find(215)->isVisible());

    window_->AddItem(215, "bob");
    window_->AddItem(215, "Anna");
    window_->AddItem(215, "carl");
    EXPECT_TRUE(window_->HasItem(215, "BOB"));
    window_->SelectItem(215, "Carl");
    EXPECT_EQ(window_->SelectedItem(215), "carl");
    EXPECT_THAT(events_.Take(), IsEmpty());
    auto* kibitzers = static_cast<QListWidget*>(window_->Find(215));
    EXPECT_EQ(kibitzers->item(0)->text(), "Anna");
    QTest::mouseClick(kibitzers->viewport(), Qt::LeftButton, {},
                      kibitzers->visualItemRect(kibitzers->item(0)).center());
    EXPECT_EQ(window_->SelectedItem(215), "Anna");
    EXPECT_THAT(events_.Take(), ElementsAre("Command(215,1)"));

    // The chat edit reports what the user types, not the text the table puts in.
    window_->SetText(209, "hi");
    EXPECT_THAT(events_.Take(), IsEmpty());
    QTest::keyClicks(window_->Find(209), "!");
    EXPECT_THAT(events_.Take(), ElementsAre("Command(209,768)"));

    // The rank list and the board winners keep their lines as added: a heading first.
    for (const int id : {407, 408}) {
        window_->AddItem(id, "Rank     Name");
        window_->AddItem(id, "1  :  (55.0%)   Anna");
        window_->AddItem(id, "");
        auto* lines = static_cast<QListWidget*>(window_->Find(id));
        ASSERT_EQ(lines->count(), 3) << id;
        EXPECT_EQ(lines->item(0)->text(), "Rank     Name") << id;
        EXPECT_EQ(lines->item(2)->text(), "") << id;
    }

    auto* targets = static_cast<QComboBox*>(window_->Find(292));
    window_->AddItem(292, "Table");
    events_.Take();
    QTest::keyClick(targets->lineEdit(), Qt::Key_X);
    EXPECT_THAT(events_.Take(), ElementsAre("Command(292,6)"));

    window_->AddChatRow(211, "ann :", "hello", -2, true);
    auto* chat = static_cast<QTreeWidget*>(window_->Find(211));
    QTest::mouseClick(chat->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_THAT(events_.Take(), Contains("Notify(211,-2)"));
    EXPECT_EQ(window_->SelectedItem(211), "ann :\thello");
    window_->AddChatRow(211, "bob :", "hi all", 11, true);
    const QTreeWidgetItem* row = chat->topLevelItem(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0), "bob :");
    EXPECT_EQ(row->text(1), "hi all");
    EXPECT_EQ(row->data(0, window::TableWindow::kChatIconRole).toInt(), 11);
    EXPECT_EQ(chat->topLevelItem(0)->data(0, window::TableWindow::kChatIconRole).toInt(), -2);

    QTest::keyClick(window_.get(), Qt::Key_A);
    EXPECT_THAT(events_.Take(), ElementsAre("Focus"));

    boxes_.answers = {table::TableView::kYes};
    EXPECT_EQ(window_->MessageBox("Leave?", "Table", table::TableView::Buttons::YesNo),
              table::TableView::kYes);
    EXPECT_THAT(boxes_.shown, ElementsAre("Table: Leave?"));
}

// The entries of a list, first to last.
std::vector<std::string> Entries(table::TableView& view, int id) {
    std::vector<std::string> entries;
    for (int index = 0; index < view.ItemCount(id); ++index) {
        entries.push_back(view.ItemText(id, index));
    }
    return entries;
}

// The window and the table's test view find list entries alike: the chat target box by the
// exact text, so a player called "lobby" is a target of his own and his going keeps "Lobby";
// the kibitzer list without regard to case, sorted so.
TEST_F(TableWindowWidgetTest, ListsFindTheirEntriesAsTheTestViewDoes) {
    Build();
    gui_testing::RecordingTableView recording;
    for (table::TableView* view : {static_cast<table::TableView*>(window_.get()),
                                   static_cast<table::TableView*>(&recording)}) {
        SCOPED_TRACE(view == &recording ? "test view" : "window");
        for (const char* target : {"Table", "Kibitzers", "Lobby", "TD"}) {
            view->AddItem(292, target);
        }
        EXPECT_TRUE(view->HasItem(292, "Lobby"));
        EXPECT_FALSE(view->HasItem(292, "lobby"));
        EXPECT_FALSE(view->HasItem(292, "td"));
        view->AddItem(292, "lobby");
        view->SelectItem(292, "lobby");
        EXPECT_EQ(view->SelectedItem(292), "lobby");
        view->RemoveItem(292, "lobby");
        view->RemoveItem(292, "TABLE");
        EXPECT_THAT(Entries(*view, 292), ElementsAre("Table", "Kibitzers", "Lobby", "TD"));

        for (const char* name : {"bob", "Émile", "anna", "Bob"}) {
            view->AddItem(215, name);
        }
        EXPECT_THAT(Entries(*view, 215), ElementsAre("anna", "bob", "Bob", "Émile"));
        EXPECT_TRUE(view->HasItem(215, "ÉMILE"));
        view->SelectItem(215, "émile");
        EXPECT_EQ(view->SelectedItem(215), "Émile");
        view->RemoveItem(215, "BOB");
        view->RemoveItem(215, "émile");
        EXPECT_THAT(Entries(*view, 215), ElementsAre("anna", "Bob"));
    }
}

TEST_F(TableWindowWidgetTest, TimersReportTheirIdsUntilKilled) {
    Build();
    events_.Take();
    window_->SetTimer(10, 1);
    window_->SetTimer(20, 1);
    window_->KillTimer(20);
    const auto fired = [&](const std::string& line) {
        return std::find(events_.lines.begin(), events_.lines.end(), line) != events_.lines.end();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired("Timer(10)"); }, 10'000));
    EXPECT_FALSE(fired("Timer(20)"));
    window_->KillTimer(10);
    events_.Take();
    QTest::qWait(20);
    EXPECT_THAT(events_.Take(), IsEmpty());
}

// Focusing a control takes the keyboard back from the window's own modeless dialog (the bidding
// box), never from a modal one; the focus query sees the control and what lies inside it.
TEST_F(TableWindowWidgetTest, AFocusedControlTakesTheKeyboardBackFromAModelessDialog) {
    Build();
    QDialog box(window_.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_FALSE(window_->HasFocus(209));
    window_->Focus(209);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_->HasFocus(209); }));
    EXPECT_FALSE(window_->HasFocus(211));
    EXPECT_TRUE(box.isVisible());

    QDialog modal(window_.get());
    modal.setModal(true);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    window_->Focus(211);
    controls_test::ProcessEvents();
    EXPECT_TRUE(modal.isActiveWindow());
    EXPECT_FALSE(window_->HasFocus(211));
}

// Picture buttons show their pictures of the table module; a lamp takes the picture it is
// given, and a disabled button its off picture.
TEST_F(TableWindowWidgetTest, ButtonsShowTheirPictures) {
    Build();
    auto* leave = dynamic_cast<qtkit::PictureButton*>(window_->Find(201));
    ASSERT_NE(leave, nullptr);
    const qint64 up = leave->Current().cacheKey();
    EXPECT_FALSE(leave->Current().isNull());
    window_->Enable(201, false);
    EXPECT_NE(leave->Current().cacheKey(), up);

    auto* lamp = dynamic_cast<qtkit::PictureButton*>(window_->Find(390));
    ASSERT_NE(lamp, nullptr);
    const QImage unknown = lamp->Current().toImage();
    window_->SetPicture(390, 464);
    EXPECT_NE(lamp->Current().toImage(), unknown);
    int width = 0;
    int height = 0;
    window_->PictureSize(464, width, height);
    EXPECT_EQ(QSize(width, height), QSize(14, 14));
}

// Records the region of each paint of the object it watches.
class PaintRegions : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
    std::vector<QRegion> painted;
};

// An area inside one already due to be painted is not marked again; once painted, it is.
TEST_F(TableWindowWidgetTest, InvalidatedAreasAreRepaintedAfterEachPaint) {
    Build();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    controls_test::ProcessEvents();
    PaintRegions paints;
    window_->installEventFilter(&paints);
    const QRect arrow(190, 570, 24, 24);
    const QRect other(190, 254, 24, 24);
    window_->Invalidate(190, 570, 24, 24);
    window_->Invalidate(190, 570, 24, 24);
    window_->Invalidate(195, 575, 10, 10);
    window_->Invalidate(190, 254, 24, 24);
    window_->Invalidate(500, 500, 0, 24);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.painted.empty(); }));
    EXPECT_TRUE((QRegion(arrow) + other - paints.painted.back()).isEmpty());

    paints.painted.clear();
    window_->Invalidate(190, 570, 24, 24);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.painted.empty(); }));
    EXPECT_TRUE((QRegion(arrow) - paints.painted.back()).isEmpty());
    window_->removeEventFilter(&paints);
}

// The contract is drawn at the declarer's marker: at every seat it stays on the felt, left of
// the side panel.
TEST_F(TableWindowWidgetTest, EveryMarkerLeavesRoomForTheContract) {
    Build();
    for (const int marker : {283, 284, 285, 286}) {
        const QRect contract(window_->Find(marker)->geometry().topLeft(), QSize(46, 14));
        EXPECT_LE(contract.right(), 720) << marker;
        EXPECT_GE(contract.left(), 0) << marker;
    }
}

// A played-card place shows the face of the card it is given (1 to 52); any other value
// leaves it empty.
TEST_F(TableWindowWidgetTest, APlayedCardPlaceShowsTheCardsFace) {
    Build();
    auto* place = qobject_cast<QLabel*>(window_->Find(221));
    ASSERT_NE(place, nullptr);
    window_->SetCardPicture(221, 52);
    const qint64 ace_key = place->pixmap().cacheKey();
    const QImage ace = place->pixmap().toImage();
    EXPECT_EQ(ace.size(), QSize(52, 67));
    // A face: white in the middle of its left edge, and black ink of the spade.
    EXPECT_GT(ace.pixelColor(3, 33).lightness(), 230);
    EXPECT_GT(controls_test::CountInk(ace, ace.rect(),
                                      [&](QPoint p) { return ace.pixelColor(p).lightness() < 60; }),
              50);
    window_->SetCardPicture(221, 27);
    const QImage two = place->pixmap().toImage();
    EXPECT_GT(controls_test::CountInk(two, two.rect(),
                                      [&](QPoint p) {
                                          const QColor c = two.pixelColor(p);
                                          return c.red() > 150 && c.green() < 90;
                                      }),
              20);
    // Every place showing a card shares its one face, cut once.
    window_->SetCardPicture(223, 27);
    window_->SetCardPicture(221, 52);
    window_->SetCardPicture(221, 27);
    EXPECT_EQ(qobject_cast<QLabel*>(window_->Find(223))->pixmap().cacheKey(),
              place->pixmap().cacheKey());
    for (const int nothing : {0, -1, 53}) {
        window_->SetCardPicture(221, 52);
        window_->SetCardPicture(221, nothing);
        EXPECT_TRUE(place->pixmap().isNull()) << nothing;
    }
    // No card clears a text the place holds, as it clears a face.
    window_->SetText(221, "x");
    window_->SetCardPicture(221, 0);
    EXPECT_TRUE(place->text().isEmpty());
    // A picture given in between is replaced by the card the place had before it.
    window_->SetCardPicture(221, 52);
    window_->SetPicture(221, 233);
    ASSERT_NE(place->pixmap().cacheKey(), ace_key);
    window_->SetCardPicture(221, 52);
    EXPECT_EQ(place->pixmap().cacheKey(), ace_key);
}

}  // namespace
