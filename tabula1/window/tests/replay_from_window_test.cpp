// A replay asked for from the results list opens over the table window from its timer 20.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "platform/bytes/byte_writer.h"
#include "tabula1/dialogs/tests/replay_fixtures.h"
#include "tabula1/window/tests/table_control_fixture.h"
#include "wirelink/protocol/message_type.h"

namespace {

class ReplayFromWindowTest : public window_test::TableControlTest {
  protected:
    static void SetUpTestSuite() {
        window_test::RegisterControlModules();
        ASSERT_EQ(com::RegisterModuleFile(TALLYVIEW_MODULE), S_OK);
    }
};

TEST_F(ReplayFromWindowTest, TheAnswerToTheReplayRequestOpensTheWholeBoard) {
    Open();
    Deliver(table_test::TableInfo({"bob", "cat", "ann", "dan"}));
    sent_.clear();
    // What the results list's replay event asks of the table.
    table_->OnReplay(4711, 9001);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_GetGameInfo});

    GameInfoMessageSt game = dialogs_test::Bridge().game;
    game.message_type = FuncTableC_AcceptGameInfo;
    bytes::ByteWriter writer;
    game.Write(writer);
    Deliver(writer.Take());

    // Timer 20 opens the dialog; it is looked at and closed from inside its own loop.
    int rows = -1;
    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<QDialog*>(widget); shown && shown->isVisible()) {
                dialog = shown;
            }
        }
        if (dialog == nullptr || closed) {
            return;
        }
        controls_test::ProcessEvents();
        rows = dialog->findChild<QTableWidget*>("216")->rowCount();
        controls_test::SaveScreenshot(dialog, "replay_from_table");
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("217"), Qt::LeftButton);
        closed = true;
    });
    poll.start(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000));
    poll.stop();
    EXPECT_EQ(rows, 13);
    controls_test::ProcessEvents();
}

}  // namespace
