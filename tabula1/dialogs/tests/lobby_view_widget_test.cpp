/*
 * Drives the lobby dialog and its runner through Qt. CLobbyDlg is filled from the busy fixture
 * room, drawn and screenshotted, then clicked. The checks are that each list shows written rows,
 * that a player click reaches the pick callback, and that the close button accepts.
 * LobbyViewRunner is driven from zero-delay timers that fire while a Run is still in progress.
 * This checks that it keeps one dialog open over its parent and that Escape or Close ends that
 * run.
 */
#include "tabula1/dialogs/widgets/lobby_view_widget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/models/lobby_view_dialogs.h"
#include "tabula1/dialogs/tests/lobby_view_fixtures.h"

namespace dialogs {

namespace {

using testing::ElementsAre;

// The lobby list and the table list it embeds, registered in the test's store.
class LobbyViewDialogTest : public testing::Test {
  protected:
    LobbyViewDialogTest() {
        EXPECT_EQ(controls_test::VersionOf(ROOMGRID_MODULE, "Roomgrid.RoomgridVerCheck"), 3);
        EXPECT_EQ(controls_test::VersionOf(HALLVIEW_MODULE, "Hallview.HallviewVerCheck"), 3);
    }
    ~LobbyViewDialogTest() override { controls_test::ProcessEvents(); }

    // Each picked name is recorded in picked_ so the test can compare it with the clicked row.
    std::function<void(const std::string&)> Pick() {
        return [this](const std::string& name) { picked_.push_back(name); };
    }
    static QTreeWidget* Players(QWidget* dialog) { return dialog->findChild<QTreeWidget*>("212"); }
    static QTableWidget* Tables(QWidget* dialog) {
        return dialog->findChild<QTableWidget*>("1000");
    }

    Logging log_;
    std::vector<std::string> picked_;
};

TEST_F(LobbyViewDialogTest, TwentyTablesAndTheirPlayersFillTheList) {
    auto dialog = std::make_unique<CLobbyDlg>(log_, "ann", Pick());
    ASSERT_EQ(dialog->Init(std::make_unique<LobbyInfoReader>(dialogs_test::Room())), S_OK);
    dialog->show();
    dialog->OnInitDialog(nullptr);
    controls_test::ProcessEvents();
    EXPECT_EQ(dialog->windowTitle(), "View lobby");
    EXPECT_EQ(dialog->size(), qtkit::DialogUnits::Size(501, 281));

    QTableWidget* tables = Tables(dialog.get());
    QTreeWidget* players = Players(dialog.get());
    ASSERT_NE(tables, nullptr);
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(tables->rowCount(), 20);
    // 68 seated, four of them robots, and twelve watchers.
    ASSERT_EQ(players->topLevelItemCount(), 76);
    // Column 1 holds the name. "alice" sorts first among the all-lower-case names, ahead of
    // "alice_2".
    EXPECT_EQ(players->topLevelItem(0)->text(1), "alice");

    const QImage shot = controls_test::SaveScreenshot(dialog.get(), "tabula1_view_lobby");
    // Both lists hold written rows.
    for (QWidget* list : {static_cast<QWidget*>(tables), static_cast<QWidget*>(players)}) {
        const QRect place(list->mapTo(dialog.get(), QPoint(0, 0)), list->size());
        EXPECT_TRUE(dialog->rect().contains(place));
        EXPECT_GT(controls_test::CountInk(
                      shot, place, [&](QPoint point) { return qGray(shot.pixel(point)) < 90; }),
                  300);
    }

    const QRect row = players->visualItemRect(players->topLevelItem(2));
    QTest::mouseClick(players->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_THAT(picked_, ElementsAre(players->topLevelItem(2)->text(1).toStdString()));
    QTest::mouseClick(dialog->findChild<QAbstractButton*>("203"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
}

// The runner opens one dialog at a time over its window and can close it from outside; Escape
// ends it too. Names are shown as they are, never as markup.
TEST_F(LobbyViewDialogTest, TheRunnerRunsOneDialogThatEscapeOrTheTableEnds) {
    QWidget table;
    table.show();
    LobbyViewRunner runner(&table);
    // A fresh request is built on every call because each one owns its reader, which is held in a
    // unique_ptr.
    const auto request = [this] {
        LobbyViewRequest request;
        request.lobby = std::make_unique<LobbyInfoReader>(dialogs_test::LobbyMessage(
            {dialogs_test::LobbyPlayer("<b>bo</b>")},
            {dialogs_test::LobbyTable("1-4", {"<b>bo</b>", "", "", ""})}));
        request.user_name = "ann";
        request.edition = engine::Edition(engine::Edition::Game::kSpades, 0);
        request.pick = Pick();
        return request;
    };
    std::vector<std::string> seen;
    // Runs once the event loop of the Run below is going, while its dialog is open.
    QTimer::singleShot(0, [&] {
        QWidget* open = runner.open();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->parentWidget(), &table);
        seen.push_back(Players(open)->topLevelItem(0)->text(1).toStdString());
        // The table list shows the same name in the North cell, also as plain text.
        seen.push_back(Tables(open)->item(0, SI_NORTH)->text().toStdString());
        // A second run while one is open shows nothing.
        runner.Run(log_, request());
        QTest::keyClick(open, Qt::Key_Escape);
    });
    runner.Run(log_, request());
    // Run returns only after Escape ends its dialog, which leaves no dialog open.
    EXPECT_EQ(runner.open(), nullptr);
    EXPECT_THAT(seen, ElementsAre("<b>bo</b>", "<b>bo</b>"));

    // Ends the next run from outside. The extra Close after it, with no dialog open, must do
    // nothing harmful.
    QTimer::singleShot(0, [&] { runner.Close(); });
    runner.Run(log_, request());
    EXPECT_EQ(runner.open(), nullptr);
    runner.Close();
}

}  // namespace

}  // namespace dialogs
