/*
 * Tests the registered Hallview lobby list from outside, through COM creation, ILobby, the
 * dispatch interface and its window. The fixture creates the table list's module first, then the
 * lobby, its window and an event log. It tears them down in reverse and runs the event loop so the
 * deferred window deletion happens. AddRoom fills the lobby with the fixture room's tables and a
 * generated list of players. The tests then look into the two lists by their object names to check
 * rows, headers, clicks, colours and events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "controls/hallview/hallview_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/room_fixtures.h"

namespace {

using com::Variant;
using controls_test::Call;
using testing::ElementsAre;

// Players of a room: every fifth watches, every seventh is a robot, with a role now and then.
std::vector<std::pair<std::string, PlayerItemInfo>> Players(int count) {
    const char* countries[] = {"Norway", "Poland", "Chile", "Kenya", "Japan"};
    std::vector<std::pair<std::string, PlayerItemInfo>> players;
    for (int n = 0; n < count; ++n) {
        PlayerItemInfo player{};
        player.zsCountry = countries[n % 5];
        // Players with n % 5 == 4 get mode 2 (watching); the rest get -1 when n % 9 == 8, and 0
        // (seated) otherwise.
        player.modeKibitz = n % 5 == 4 ? 2 : n % 9 == 8 ? -1 : 0;
        // Among 40 players, n = 6, 13, 20, 27 and 34 are robots, which is why 35 rows are
        // expected.
        player.bIsRobot = n % 7 == 6;
        player.bIsFriend = n % 6 == 1;
        player.bIsTopPlayer = n % 8 == 3;
        player.bIsTournamentDirector = n == 10;
        player.bIsTeacher = n == 12;
        player.bIsNewComer = n % 11 == 5;
        player.bIsUndesirable = n == 17;
        player.bIsQLWorker = n == 23;
        players.emplace_back("player" + std::to_string(n + 1), player);
    }
    return players;
}

class LobbyTest : public testing::Test {
  protected:
    LobbyTest() { widget_->show(); }
    ~LobbyTest() override {
        // The log goes first, while the lobby it was connected to is still alive; the event loop
        // then runs the window's deferred deletion.
        events_.reset();
        lobby_.Reset();
        controls_test::ProcessEvents();
    }

    void AddRoom(int players) {
        for (const tagTABLEINFO& item : room_fixtures::Room()) {
            ASSERT_EQ(lobby_->AddTable(item), S_OK);
        }
        for (auto& [name, player] : Players(players)) {
            // The name points into the string held by the pair, which lives until the loop ends,
            // and AddPlayer copies it.
            player.zsName = name.c_str();
            ASSERT_EQ(lobby_->AddPlayer(player), S_OK);
        }
    }

    QTreeWidget* players() const { return widget_->findChild<QTreeWidget*>("212"); }
    QTableWidget* tables() const { return widget_->findChild<QTableWidget*>("1000"); }

    // The table list's module must be registered before the lobby list makes it.
    const int32_t roomgrid_version_ =
        controls_test::VersionOf(ROOMGRID_MODULE, "Roomgrid.RoomgridVerCheck");
    // Declared after roomgrid_version_, so member order makes the table list's module registered
    // before the lobby is created.
    com::ComPtr<ILobby> lobby_ =
        controls_test::CreateControl<ILobby>(HALLVIEW_MODULE, "Hallview.Lobby", IID_ILobby);
    QWidget* widget_ = controls_test::WidgetOf(lobby_.get());
    std::unique_ptr<controls_test::EventLog> events_ = std::make_unique<controls_test::EventLog>(
        lobby_.get(), DIID__ILobbyEvents,
        std::initializer_list<DISPID>{hallview_events::kOnClose, hallview_events::kOnSelect});
};

TEST(HallviewModuleTest, RegistersItsClassesAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(HALLVIEW_MODULE, "Hallview.HallviewVerCheck"), 3);
    // Creating by the ProgID with its ".1" suffix must also succeed.
    EXPECT_TRUE(controls_test::CreateControl(HALLVIEW_MODULE, "Hallview.Lobby.1"));
}

TEST_F(LobbyTest, EveryDispidIsRoutedAndRecordsCannotTravelThroughInvoke) {
    const std::map<DISPID, HRESULT> answers =
        controls_test::AnswersToTooManyArguments(lobby_.get());
    // Refresh and SetSpades reach their methods and complain about the argument count, while the
    // two record-taking methods are refused before arguments are looked at.
    EXPECT_THAT(answers, ElementsAre(std::pair{ILobby::kDispidRefresh, DISP_E_BADPARAMCOUNT},
                                     std::pair{ILobby::kDispidAddTable, DISP_E_TYPEMISMATCH},
                                     std::pair{ILobby::kDispidAddPlayer, DISP_E_TYPEMISMATCH},
                                     std::pair{ILobby::kDispidSetSpades, DISP_E_BADPARAMCOUNT}));
    EXPECT_EQ(Call(lobby_.get(), ILobby::kDispidRefresh, {}), "");
    EXPECT_EQ(Call(lobby_.get(), ILobby::kDispidSetSpades, {Variant(int32_t{1})}), "");
}

TEST_F(LobbyTest, TablesAndPlayersStandSideBySide) {
    ASSERT_EQ(roomgrid_version_, 3);
    AddRoom(40);
    ASSERT_NE(tables(), nullptr);
    ASSERT_EQ(tables()->rowCount(), 20);
    EXPECT_EQ(tables()->item(0, SI_TABLE)->text(), "20") << "the last table added is on top";
    EXPECT_TRUE(tables()->isColumnHidden(SI_TDCALL));
    EXPECT_EQ(tables()->horizontalHeaderItem(SI_GAME_STATE)->text(), "DAR");
    ASSERT_EQ(lobby_->SetSpades(1), S_OK);
    EXPECT_EQ(tables()->horizontalHeaderItem(SI_GAME_STATE)->text(), "ELO");

    ASSERT_EQ(players()->topLevelItemCount(), 35) << "five robots left out";
    EXPECT_EQ(players()->topLevelItem(0)->text(1), "player1");
    // The last shown row is player 40 (n = 39), whose country is countries[39 % 5], the fifth
    // entry.
    EXPECT_EQ(players()->topLevelItem(34)->text(2), "Japan");
}

TEST_F(LobbyTest, APickedPlayerAndTheCloseButtonRaiseTheirEvents) {
    AddRoom(3);
    const std::string long_name = "averyveryverylongname";
    PlayerItemInfo player{};
    player.zsName = long_name.c_str();
    ASSERT_EQ(lobby_->AddPlayer(player), S_OK);
    const auto click = [&](int row) {
        const QRect place = players()->visualItemRect(players()->topLevelItem(row));
        QTest::mouseClick(players()->viewport(), Qt::LeftButton, {}, place.center());
    };
    // With 3 generated players and no robots among them, row 1 is player2 and row 3 is the long
    // name added by hand.
    click(1);
    click(3);
    const QRect table = tables()->visualItemRect(tables()->item(0, SI_NORTH));
    // A click on a table cell must raise no lobby event, so nothing appears for it between the two
    // picks and the close.
    QTest::mouseClick(tables()->viewport(), Qt::LeftButton, {}, table.center());
    QTest::mouseClick(widget_->findChild<QAbstractButton*>("203"), Qt::LeftButton);
    // The long name comes back cut to its first 13 characters.
    EXPECT_THAT(events_->Take(), ElementsAre("2(player2)", "2(averyveryvery)", "1()"));
}

// On a dark desktop the table list and the player list still write black on their green.
class DarkLobbyTest : private controls_test::OnDarkDesktop, public LobbyTest {};

// OnDarkDesktop is the first base, so it is built before LobbyTest and the dark palette is in
// force when the lobby and its window are made.
TEST_F(DarkLobbyTest, BothListsWriteBlackOnTheirGreen) {
    AddRoom(2);
    for (const QWidget* list : std::vector<const QWidget*>{tables(), players()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->palette().color(QPalette::Base), QColor(204, 220, 204));
        EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

TEST_F(LobbyTest, ScreenshotOfARoomOfTwentyTablesAndFortyPlayers) {
    AddRoom(40);
    controls_test::SaveScreenshot(widget_, "hallview_lobby");
}

}  // namespace
