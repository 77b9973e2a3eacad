// The view of the room from the table window: the View Lobby button asks for it, timer 60 opens
// it over the window, and a player picked there has the details shown over it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "tabula1/dialogs/tests/lobby_view_fixtures.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/window/tests/table_control_fixture.h"
#include "wirelink/protocol/message_type.h"

namespace {

class LobbyViewWindowTest : public window_test::TableControlTest {
  protected:
    static void SetUpTestSuite() {
        window_test::RegisterControlModules();
        for (const char* module : {ROOMGRID_MODULE, HALLVIEW_MODULE}) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
    }

    // The visible dialog titled `title`; null when none shows.
    static QDialog* Shown(const QString& title) {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible() && dialog->windowTitle() == title) {
                return dialog;
            }
        }
        return nullptr;
    }
    static QDialog* ShownDetails() {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog != nullptr && dialog->isVisible() &&
                dialog->findChild<QAbstractButton*>("1") != nullptr &&
                dialog->windowTitle() != "View lobby") {
                return dialog;
            }
        }
        return nullptr;
    }

    void DeliverDetails(const std::string& name) {
        SelectedPlayerViewLobbySt details;
        details.user_name = name;
        details.full_name = "Dorota Nowak";
        details.country = "Kenya";
        details.self_description = "Likes a quiet game and a strong no trump.";
        details.self_desc_level = 'A';
        details.mp_rating = 61;
        details.imp_rating = 3;
        Deliver(engine::records::Message(FuncTableC_ShowPlayerDetailsViewLobby, details));
    }
};

TEST_F(LobbyViewWindowTest, TheRoomOpensOverTheTableAndAPickedPlayersDetailsOverIt) {
    Open();
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    sent_.clear();
    QTest::mouseClick(qobject_cast<QAbstractButton*>(Control(table::kViewLobby)), Qt::LeftButton);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_GetFullInfoLobby});
    Deliver(dialogs_test::Room());

    // Timer 60 opens the dialog. Inside its loop a player is picked and the answer delivered;
    // the details open over it from the hand-over, are looked at and closed, then the view.
    enum class Stage { kWaiting, kDetails, kDone };
    Stage stage = Stage::kWaiting;
    QDialog* lobby = nullptr;
    QWidget* details_parent = nullptr;
    bool details_inside = false;
    int tables = -1;
    int players = -1;
    std::string picked;
    // A timer does not fire again inside its own handler: the details have a poll of their own.
    QTimer poll;
    QTimer inner;
    QObject::connect(&inner, &QTimer::timeout, [&] {
        QDialog* details = ShownDetails();
        if (details == nullptr) {
            return;
        }
        inner.stop();
        details_parent = details->parentWidget();
        // What the user sees: the details painted where they stand over the view.
        QPixmap seen = lobby->grab();
        QPainter(&seen).drawPixmap(lobby->mapFromGlobal(details->mapToGlobal(QPoint(0, 0))),
                                   details->grab());
        QLabel picture;
        picture.setPixmap(seen);
        picture.resize(seen.size());
        details_inside = lobby->rect().contains(
            QRect(lobby->mapFromGlobal(details->mapToGlobal(QPoint(0, 0))), details->size()));
        controls_test::SaveScreenshot(&picture, "tabula1_view_lobby_details");
        QTest::mouseClick(details->findChild<QAbstractButton*>("1"), Qt::LeftButton);
    });
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (stage != Stage::kWaiting || (lobby = Shown("View lobby")) == nullptr) {
            return;
        }
        stage = Stage::kDetails;
        controls_test::ProcessEvents();
        EXPECT_EQ(lobby->parentWidget(), window_);
        tables = lobby->findChild<QTableWidget*>("1000")->rowCount();
        auto* list = lobby->findChild<QTreeWidget*>("212");
        players = list->topLevelItemCount();
        controls_test::SaveScreenshot(lobby, "tabula1_view_lobby_from_table");
        QTreeWidgetItem* row = list->topLevelItem(11);
        picked = row->text(1).toStdString();
        sent_.clear();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_GetPlayerDetails});
        DeliverDetails(picked);
        inner.start(50);
        hand_over_.RunAll();
        QTest::keyClick(lobby, Qt::Key_Escape);
        stage = Stage::kDone;
    });
    poll.start(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stage == Stage::kDone; }, 10000));
    poll.stop();
    controls_test::ProcessEvents();
    EXPECT_EQ(tables, 20);
    EXPECT_EQ(players, 76);
    EXPECT_EQ(picked, "dorota");
    EXPECT_EQ(details_parent, lobby);
    EXPECT_TRUE(details_inside);
    EXPECT_EQ(Shown("View lobby"), nullptr);

    // Once the view has closed, a late answer shows nothing.
    DeliverDetails(picked);
    hand_over_.RunAll();
    EXPECT_EQ(ShownDetails(), nullptr);
}

}  // namespace
