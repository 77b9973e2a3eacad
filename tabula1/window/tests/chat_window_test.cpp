// The chat strip of the real table window: lines from every kind of sender with their pictures,
// text that looks like markup shown as it came, typing with Enter, replying to a clicked line,
// and the "New" button of a list scrolled up.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "controls/testing/picture_checks.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/window/chat_rows.h"
#include "tabula1/window/tests/table_control_fixture.h"

namespace {

using table_test::Notice;

class ChatWindowTest : public window_test::TableControlTest {
  protected:
    // "ann" sits South with bob, cat and dan; cat is her friend.
    void SitDown(int16_t room_flags = 0) {
        table_->Init("Main Room", room_flags, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
        table_->NewTable("3-12", 0, 0);
        Deliver(table_test::TableInfo({"bob", "cat", "ann", "dan"}));
        table_test::ByteBuilder own = Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Deliver(own);
        table_->core().Session()->GetMyPlayer()->AddFriend("cat");
        table_->core().gui()->ShowTable();
    }
    void Chat(const std::string& from, const std::string& to, int32_t flags,
              const std::string& text) {
        Deliver(Notice(500, 96 + text.size())
                    .I32(41, flags)
                    .Text(45, from)
                    .Text(70, to)
                    .Text(95, text));
    }
    QTreeWidget& List() { return *qobject_cast<QTreeWidget*>(Control(211)); }
    QPlainTextEdit& Edit() { return *qobject_cast<QPlainTextEdit*>(Control(209)); }
    QComboBox& Targets() { return *qobject_cast<QComboBox*>(Control(292)); }
    QTreeWidgetItem* LastRow() { return List().topLevelItem(List().topLevelItemCount() - 1); }
    void Say(const char* text) {
        QTest::keyClicks(&Edit(), text);
        QTest::keyClick(&Edit(), Qt::Key_Return);
    }
    // The receivers of the chat lines sent.
    std::vector<std::string> SentTo() const {
        std::vector<std::string> to;
        for (const table_test::Bytes& message : sent_) {
            if (message[0] == (500 & 0xff) && message[1] == (500 >> 8)) {
                to.emplace_back(reinterpret_cast<const char*>(message.data() + 70));
            }
        }
        return to;
    }
};

// screenshots/tabula1_table_chat.png: the table with chat from players, a friend, a teacher, a
// helper, staff, a top player, a newcomer, the director's side, a private line, a line copied
// to the lobby, the table's notices and the user's own echo.
TEST_F(ChatWindowTest, LinesOfEveryKindOfSender) {
    SitDown();
    struct Line {
        const char* from;
        const char* to;
        int32_t flags;
        const char* text;
        const char* prefix;
        bool icon;
    };
    const Line lines[] = {
        {"bob", "Table3-12", 0, "Good evening all", "bob :", false},
        {"cat", "Table3-12", 0, "Hi! Ready when you are", "cat :", true},
        {"tom", "Table3-12", 0x08, "Watch the trump count here", "tom :", true},
        {"hal", "Table3-12", 0x10, "Ask me if anything is unclear", "hal :", true},
        {"sue", "Table3-12", 0x20, "Servers restart at midnight", "sue :", true},
        {"max", "KIBMain RoomTable3-12", 0x04, "Nice defence", "max :", true},
        {"neo", "Table3-12", 0x40, "First time here, hello", "neo :", true},
        {"dan", "Table3-12", 0x02, "No director here: no picture", "dan :", false},
        {"bob", "ann", 0x01, "Lead a spade next time", "bob (private) :", false},
        {"dan --> Lobby", "Table3-12", 0, "Anyone for a game later?", "dan --> Lobby :", false},
        {"<b>eve</b>", "Table3-12", 0, "<i>not italic</i> &amp; <a href='x'>no link</a>",
         "<b>eve</b> :", false},
    };
    for (const Line& line : lines) {
        Chat(line.from, line.to, line.flags, line.text);
    }
    table_->SystemChat("New deal has started.");

    QTest::keyClicks(&Edit(), "Good luck partner");
    QTest::keyClick(&Edit(), Qt::Key_Return);
    EXPECT_EQ(Edit().toPlainText(), "");
    controls_test::ProcessEvents();

    const int first = List().topLevelItemCount() - static_cast<int>(std::size(lines)) - 2;
    ASSERT_GE(first, 0);
    for (size_t i = 0; i < std::size(lines); ++i) {
        SCOPED_TRACE(lines[i].text);
        const QTreeWidgetItem* row = List().topLevelItem(first + static_cast<int>(i));
        EXPECT_EQ(row->text(0).toStdString(), lines[i].prefix);
        EXPECT_EQ(row->text(1).toStdString(), lines[i].text);
        EXPECT_EQ(row->data(0, window::TableWindow::kChatIconRole).toInt() != -2, lines[i].icon);
    }
    const QTreeWidgetItem* notice = List().topLevelItem(List().topLevelItemCount() - 2);
    EXPECT_EQ(notice->text(1).toStdString(), "***   New deal has started.   ***");
    EXPECT_EQ(notice->data(0, window::TableWindow::kChatIconRole).toInt(), 10);
    EXPECT_EQ(LastRow()->text(0).toStdString(), "To Table :");
    EXPECT_EQ(LastRow()->text(1).toStdString(), "Good luck partner");

    const QImage shown = controls_test::SaveScreenshot(window_, "tabula1_table_chat");
    // The picture of the teacher's line shows beside its prefix.
    const QTreeWidgetItem* teacher = List().topLevelItem(first + 2);
    const QRect row =
        List().visualItemRect(teacher).translated(List().viewport()->mapTo(window_, QPoint(0, 0)));
    EXPECT_GT(controls_test::CountInk(shown, QRect(row.left(), row.top(), 24, row.height()),
                                      [&](QPoint p) {
                                          return controls_test::ColourDistance(
                                                     shown.pixelColor(p), QColor(204, 220, 204)) >
                                                 60;
                                      }),
              10);
}

// The chat before the table's own lines, which sets how wide the prefixes are.
struct NoticeCase {
    const char* name;
    int16_t room_flags;
    int32_t flags;
    std::vector<std::array<const char*, 2>> lines;
};

class ChatNoticeTest : public ChatWindowTest, public testing::WithParamInterface<NoticeCase> {};

// screenshots/tabula1_table_chat_notice_<case>.png: the table's own lines at each width the
// prefixes leave the texts. A line without a prefix is written across the list, so a short one
// keeps its closing stars on its line; a line that wraps, with or without a prefix (a notice
// sent by a teacher), ends with words beside its stars.
TEST_P(ChatNoticeTest, TheStarsOfANoticeStayWithItsWords) {
    SitDown(GetParam().room_flags);
    for (const auto& [from, text] : GetParam().lines) {
        Chat(from, "Table3-12", GetParam().flags, text);
    }
    table_->SystemChat("New deal has started.");
    table_->SystemChat("Undo rejected because another Undo is in progress.  ");
    Chat("tom", "Table3-12", 0x88, "New deal has started.");
    controls_test::ProcessEvents();

    const int rows = List().topLevelItemCount();
    ASSERT_GE(rows, 3);
    const QFontMetrics metrics = List().fontMetrics();
    const int prefixes = List().columnWidth(0);
    const int text_left = List().iconSize().width() + 8;
    const QImage shown = controls_test::SaveScreenshot(
        &List(), std::string("tabula1_table_chat_notice_") + GetParam().name);
    const auto dark = [&](QPoint p) { return shown.pixelColor(p).lightness() < 90; };
    const auto place = [&](int row) {
        return List()
            .visualItemRect(List().topLevelItem(row))
            .translated(List().viewport()->mapTo(&List(), QPoint(0, 0)));
    };
    // The short notice: one line, begun under the prefixes.
    const QRect notice = place(rows - 3);
    const QRect ink = controls_test::InkBounds(shown, notice.adjusted(text_left, 0, 0, 0), dark);
    EXPECT_LE(ink.height(), metrics.height());
    EXPECT_LT(ink.left(), std::max(prefixes, 2 * text_left));
    // The long one and the one beside a prefix: their last line holds more than the stars.
    for (const auto& [row, left] :
         {std::pair{rows - 2, text_left}, std::pair{rows - 1, prefixes}}) {
        SCOPED_TRACE(row);
        const QRect band = place(row);
        const QRect last = controls_test::InkBounds(
            shown,
            QRect(left, band.bottom() - metrics.height(), band.right() - left, metrics.height()),
            dark);
        EXPECT_GT(last.width(), 2 * metrics.horizontalAdvance("***"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ChatNoticeTest,
    testing::Values(
        NoticeCase{"plain", 0, 0, {{"bob", "Good evening all"}}},
        NoticeCase{"money",
                   0x20,
                   0,
                   {{"bob", "Good evening all"}, {"zed --> Lobby", "Anyone for a game?"}}},
        NoticeCase{"teacher", 0, 0x08, {{"Marguerite_Teaching", "Count the trumps first"}}}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

// Each row is as tall as the longer of its prefix and its text once wrapped, and a prefix that
// widens the prefix column wraps the rows before it again; the list shows its last row.
TEST_F(ChatWindowTest, RowsAreAsTallAsTheirWrappedLines) {
    SitDown();
    struct Row {
        const char* from;  // empty for the table's own line
        const char* text;
        int lines;  // before the wide prefix
        int lines_after;
    };
    const Row rows[] = {
        {"bob", "Good evening all", 1, 1},
        {"", "New deal has started.", 1, 1},
        {"cat",
         "This line is long enough that it has to wrap over more than one line in the list, "
         "surely twice over at this width of the list",
         4, 5},
        {"dan", "Averyveryveryverylongwordwithoutanyblanksthatcannotbreakatawordboundaryatall", 3,
         4},
        {"", "Undo rejected because another Undo is in progress and this notice wraps too.", 2, 2},
        {"bob", "*** stars ***", 1, 1},
        {"Marguerite_Teaching", "Count the trumps first", 0, 2},
        {"bob", "after the wider prefix", 0, 1},
        {"bob", "x", 0, 1},
    };
    const int first = List().topLevelItemCount();
    const int metrics = List().fontMetrics().height();
    const auto check = [&](int count, int Row::*lines) {
        controls_test::ProcessEvents();
        ASSERT_EQ(List().topLevelItemCount(), first + count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(rows[i].text);
            const int expected = std::max(window::kChatIconSize, rows[i].*lines * metrics) + 2;
            EXPECT_EQ(List().visualItemRect(List().topLevelItem(first + i)).height(), expected);
        }
        QScrollBar* bar = List().verticalScrollBar();
        EXPECT_EQ(bar->value(), bar->maximum());
    };
    const auto add = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (*rows[i].from == 0) {
                table_->SystemChat(rows[i].text);
            } else {
                Chat(rows[i].from, "Table3-12", 0, rows[i].text);
            }
        }
    };
    add(0, 6);
    check(6, &Row::lines);
    // screenshots/tabula1_table_chat_long_word.png: the word too long for its column is drawn
    // over the row's lines, not cut off at the column's edge.
    const QImage shown = controls_test::SaveScreenshot(window_, "tabula1_table_chat_long_word");
    const QRect long_word = List()
                                .visualItemRect(List().topLevelItem(first + 3))
                                .translated(List().viewport()->mapTo(window_, QPoint(0, 0)));
    const int text_left = List().columnWidth(0);
    const QRect ink =
        controls_test::InkBounds(shown, long_word.adjusted(text_left, 0, 0, 0), [&](QPoint p) {
            return controls_test::ColourDistance(shown.pixelColor(p), QColor(204, 220, 204)) > 200;
        });
    EXPECT_GT(ink.height(), 2 * metrics);
    add(6, static_cast<int>(std::size(rows)));
    check(static_cast<int>(std::size(rows)), &Row::lines_after);
    EXPECT_GT(List().verticalScrollBar()->maximum(), 0);
}

TEST_F(ChatWindowTest, ReplyingToAClickedLineMarksAPrivateTarget) {
    SitDown();
    Chat("bob", "ann", 0x01, "Lead a spade next time");
    const QRect row = List().visualItemRect(LastRow());
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(448)), Qt::LeftButton);
    EXPECT_EQ(Targets().currentText().toStdString(), "bob");
    EXPECT_EQ(Edit().palette().color(QPalette::Text), QColor(255, 0, 255));

    QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(208)), Qt::LeftButton);
    EXPECT_EQ(Edit().toPlainText().toStdString(), "Lead a spade next time");
    EXPECT_EQ(Edit().textCursor().position(), Edit().toPlainText().size());

    Targets().setCurrentIndex(0);
    emit Targets().activated(0);
    EXPECT_EQ(Edit().palette().color(QPalette::Text), QColor(Qt::black));
}

// To write to one person the user types the name into the target box. The table gives the
// message edit the keyboard at every call and card; the box keeps it while the user types the
// name there, whatever comes in between. The choice of an entry, from the box's list or with an
// arrow key, sends the keyboard on to the message.
TEST_F(ChatWindowTest, TheTargetBoxKeepsTheKeyboardForATypedName) {
    SitDown();
    table_->core().Session()->SetMyDirection(South);
    Deliver(Notice(411, 41));
    Deliver(game_test::BoardMessage());
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    const auto type = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };

    // A triple click chooses the box's whole text.
    QLineEdit* box_text = Targets().lineEdit();
    const QPoint in_text = box_text->rect().center();
    QTest::mouseDClick(box_text, Qt::LeftButton, {}, in_text);
    QTest::mouseClick(box_text, Qt::LeftButton, {}, in_text);
    type("d");
    Deliver(game_test::BidMessage(North, engine::kCallPass, 0));
    type("an");
    EXPECT_EQ(Targets().currentText().toStdString(), "dan");
    EXPECT_EQ(Edit().toPlainText().toStdString(), "");
    EXPECT_EQ(Edit().palette().color(QPalette::Text), QColor(255, 0, 255));

    QTest::mouseClick(Edit().viewport(), Qt::LeftButton);
    type("psst partner");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(SentTo(), std::vector<std::string>{"dan"});
    EXPECT_EQ(LastRow()->text(0).toStdString(), "To dan :");
    EXPECT_EQ(LastRow()->text(1).toStdString(), "psst partner");

    Targets().showPopup();
    QAbstractItemView* list = Targets().view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(Targets().currentText().toStdString(), "Table");
    EXPECT_TRUE(Edit().hasFocus());
    QTest::mouseClick(box_text, Qt::LeftButton, {}, in_text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(Targets().currentText().toStdString(), "Kibitzers");
    EXPECT_TRUE(Edit().hasFocus());
}

// What goes to the wire is Windows-1252: a character it lacks, typed or pasted into the message
// or the target box, is left out there. The target box holds one name: of a paste of lines, the
// first.
TEST_F(ChatWindowTest, TheMessageAndTheTargetKeepWhatTheWireCarries) {
    SitDown();
    Edit().insertPlainText(QString::fromUtf8("a\xc5\x81\xe2\x82\xac b"));
    EXPECT_EQ(Edit().toPlainText(), QString::fromUtf8("a\xe2\x82\xac b"));
    Targets().lineEdit()->selectAll();
    QApplication::clipboard()->setText(
        QString::fromUtf8("d\xc5\x81"
                          "an\r\nbob"));
    QTest::keyClick(Targets().lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Targets().currentText().toStdString(), "dan");
}

// A paste of lines sends its first; the rest waits in the edit for its own Enter. The text the
// table puts back in the edit is no typing of the user's.
TEST_F(ChatWindowTest, PastedLinesWaitForTheirTurn) {
    SitDown();
    QApplication::clipboard()->setText(QStringLiteral("ab\ncd\nef"));
    QTest::keyClick(&Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(SentTo().size(), 1u);
    EXPECT_EQ(Edit().toPlainText().toStdString(), "cd\nef");
}

// A money table's box has lost "Table", "Lobby" and "Kibitzers" and chooses no one by itself:
// it reads "Table" and a line goes to the table whatever is typed over it. An entry the user
// chooses ("All" for ann, who may write to everybody) is kept the same way.
TEST_F(ChatWindowTest, AMoneyTablesBoxKeepsTheTableUntilTheUserChooses) {
    SitDown(0x20);
    ASSERT_EQ(Targets().count(), 4);
    ASSERT_EQ(Targets().itemText(0).toStdString(), "All");
    EXPECT_EQ(Targets().currentText().toStdString(), "Table");
    QTest::keyClicks(Targets().lineEdit(), "dan");
    EXPECT_EQ(Targets().currentText().toStdString(), "Table");
    Say("Good luck");
    EXPECT_EQ(SentTo(), std::vector<std::string>{"Table3-12"});
    EXPECT_EQ(LastRow()->text(0).toStdString(), "To Table :");

    sent_.clear();
    Targets().setCurrentIndex(0);
    emit Targets().activated(0);
    Targets().setEditText("dan");
    Say("Good luck to all");
    EXPECT_EQ(Targets().currentText().toStdString(), "All");
    EXPECT_EQ(SentTo(), std::vector<std::string>{"$ALL$"});
    EXPECT_EQ(LastRow()->text(0).toStdString(), "To All :");
}

TEST_F(ChatWindowTest, AListScrolledUpKeepsItsPlaceUntilNew) {
    SitDown();
    for (int i = 0; i < 40; ++i) {
        Chat("bob", "Table3-12", 0, "line " + std::to_string(i));
    }
    controls_test::ProcessEvents();
    QScrollBar* bar = List().verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(0);
    Chat("bob", "Table3-12", 0, "while reading back");
    EXPECT_EQ(bar->value(), 0);
    QWidget* new_button = Control(379);
    EXPECT_TRUE(new_button->isVisible());

    QTest::mouseClick(qobject_cast<QAbstractButton*>(new_button), Qt::LeftButton);
    controls_test::ProcessEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(new_button->isVisible());
}

}  // namespace
