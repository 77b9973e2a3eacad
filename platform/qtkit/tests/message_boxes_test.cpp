#include "platform/qtkit/message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

#include "platform/qtkit/tests/application_test.h"
#include "testing/log_capture.h"
#include "testing/scoped_environment.h"

namespace qtkit {
namespace {

// The boxes come up in an application of the test's own.
using QtMessageBoxesTest = qtkit_test::ApplicationTest;

// The setting of the tests of the built programs: no box comes up (it would wait for a click
// nobody makes), its text is logged and its default button answers it.
TEST_F(QtMessageBoxesTest, TheAnswerSettingLogsEachBoxAndAnswersItsDefaultButton) {
    const testing_support::ScopedEnvironment answer(QtMessageBoxes::kAnswerBoxesVariable, "1");
    struct Case {
        MessageBoxes::Buttons buttons;
        int answer;
    };
    for (const Case& each : {Case{MessageBoxes::Buttons::Ok, MessageBoxes::kOk},
                             Case{MessageBoxes::Buttons::OkCancel, MessageBoxes::kOk},
                             Case{MessageBoxes::Buttons::YesNo, MessageBoxes::kYes}}) {
        testing_support::LogCapture log;
        QtMessageBoxes boxes;
        EXPECT_EQ(boxes.Show(nullptr, "Lost.\n Again?", "Quillory", each.buttons), each.answer);
        EXPECT_TRUE(
            log.Contains("Show - answered with its default button: Quillory: Lost.\n Again?"));
    }
}

// A box of a widget that lies in a larger window, as the table in the frame, comes up over that
// widget's centre (give or take the box's frame), not over the window's.
TEST_F(QtMessageBoxesTest, ABoxIsCentredOverItsOwner) {
    QWidget frame;
    frame.setGeometry(0, 0, 1000, 700);
    QWidget* table = new QWidget(&frame);
    table->setGeometry(400, 100, 560, 420);
    frame.show();
    QPoint centre;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        centre = box->geometry().center();
        box->close();
    });
    testing_support::LogCapture log;
    QtMessageBoxes boxes;
    boxes.Show(table, "Illegal card", "Quillory", MessageBoxes::Buttons::Ok);
    const QPoint expected = table->mapToGlobal(table->rect().center());
    EXPECT_LE((centre - expected).manhattanLength(), 8)
        << centre.x() << "," << centre.y() << " for " << expected.x() << "," << expected.y();
    // The log tells that the box came up, and how it was answered.
    EXPECT_TRUE(log.Contains("Show - Quillory: Illegal card"));
    EXPECT_TRUE(log.Contains("Show - answered 1"));
}

// The window a box belongs to may end while the box is open (the program asked to quit): the box
// goes with it and answers as closed.
TEST_F(QtMessageBoxesTest, ABoxWhoseOwnerEndsAnswersAsClosed) {
    auto* table = new QWidget;
    table->show();
    QTimer::singleShot(0, [&] { delete table; });
    QtMessageBoxes boxes;
    EXPECT_EQ(boxes.Show(table, "Are you sure?", "Quillory", MessageBoxes::Buttons::YesNo),
              MessageBoxes::kNo);
}

// A box is wide enough for its caption in the title bar's font, bold as title bars write it,
// beside the title bar's buttons: "Quillory" over "Illegal card" shows whole.
TEST_F(QtMessageBoxesTest, ABoxIsWideEnoughForItsCaption) {
    for (const char* caption : {"Quillory", "Rubber game", "A caption longer than its text"}) {
        SCOPED_TRACE(caption);
        int width = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->close();
        });
        QtMessageBoxes boxes;
        boxes.Show(nullptr, "Illegal card", caption, MessageBoxes::Buttons::Ok);
        QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title.setBold(true);
        EXPECT_GE(width, QFontMetrics(title).horizontalAdvance(QString::fromLatin1(caption)) + 120);
    }
}

// A box lays itself out again when a child's size changes (its default button, once the box is
// active): it stays as wide as its caption needs, and where it stood.
TEST_F(QtMessageBoxesTest, ABoxLaidOutAgainKeepsItsWidthAndPlace) {
    QWidget table;
    table.setGeometry(100, 100, 560, 420);
    table.show();
    QRect shown;
    QRect again;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        shown = box->geometry();
        QEvent request(QEvent::LayoutRequest);
        QApplication::sendEvent(box, &request);
        again = box->geometry();
        box->close();
    });
    QtMessageBoxes boxes;
    boxes.Show(&table, "Illegal card", "A caption longer than its text", MessageBoxes::Buttons::Ok);
    EXPECT_EQ(again, shown);
}

}  // namespace
}  // namespace qtkit
