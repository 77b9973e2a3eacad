/*
 * Drives the lobby module through its controls as a host would. It checks that every declared
 * dispid is routed, that a room which fails to open raises nothing and says why, that the lists
 * keep their colours under a dark desktop style, and that outside text in the labels is never read
 * as markup.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "lobby/lobby_interfaces.h"
#include "testing/plain_text_checks.h"

namespace {

using controls_test::CreateControl;

TEST(LobbyModule, RoutesEveryDeclaredDispidAndAnswersItsVersionCheck) {
    // Each dispid is called with too many arguments, and the returned map holds each routed dispid
    // with its answer.
    const std::map<DISPID, HRESULT> room =
        controls_test::AnswersToTooManyArguments(CreateControl(LOBBY_MODULE, "Lobby.Room").get());
    std::vector<DISPID> routed;
    // A std::map gives its dispids in ascending order, so the expected list below is in that
    // order.
    for (const auto& [dispid, hr] : room) {
        routed.push_back(dispid);
        EXPECT_EQ(hr, DISP_E_BADPARAMCOUNT) << dispid;
    }
    EXPECT_EQ(routed, (std::vector<DISPID>{IRoom::kDispidOpen, IRoom::kDispidPresetJoin,
                                           IRoom::kDispidPresetOpen, IRoom::kDispidShow,
                                           IRoom::kDispidChat, IRoom::kDispidJoinRequested,
                                           IRoom::kDispidJoinFailed, IRoom::kDispidNextRound,
                                           IRoom::kDispidViewLobby, IRoom::kDispidHide}));
    // A desk routes four dispids.
    EXPECT_EQ(
        controls_test::AnswersToTooManyArguments(CreateControl(LOBBY_MODULE, "Lobby.Desk").get())
            .size(),
        4u);
    // Must match the GetVersion of the room channel's listener, 3.
    EXPECT_EQ(controls_test::VersionOf(LOBBY_MODULE, "Lobby.LobbyVerCheck"), 3);
}

TEST(LobbyModule, ARoomThatCannotOpenSaysSoInItsWindowAndRaisesNothing) {
    auto room = CreateControl<IRoom>(LOBBY_MODULE, "Lobby.Room", IID_IRoom);
    ASSERT_TRUE(room);
    // Records the room's events for dispids 1 to 10.
    controls_test::EventLog events(room.get(), DIID__IRoomEvents, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QWidget* window = controls_test::WidgetOf(room.get());
    ASSERT_NE(window, nullptr);
    window->resize(600, 400);
    window->show();

    // A preset that has to stay silent: the room name below is longer than the limit, so Open
    // fails before raising anything.
    EXPECT_EQ(room->PresetJoin("1", 2, 1), S_OK);
    EXPECT_EQ(room->Open("RoomSRoomName1", 0, "Alice", "secret", "127.0.0.1", 1, "", 1280, 120, 3,
                         0, 0, 0, 0),
              S_OK);
    // Lets queued Qt work run before the window is checked.
    controls_test::ProcessEvents();
    EXPECT_TRUE(events.Take().empty());
    auto* error = window->findChild<QLabel*>("error");
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->text().contains("longer than 12 characters")) << error->text().toStdString();
    // No channel was opened, so Refresh disabled every button.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    }

    // Without a room channel, SendChat answers E_FAIL.
    com::ComPtr<IRoomChat> chat;
    ASSERT_EQ(room.As(IID_IRoomChat, &chat), S_OK);
    EXPECT_EQ(chat->SendChat("hello", "Bob"), E_FAIL);
}

// Under the dark style of adwaita-qt6 the room's table and chat lists write black on their
// light green, also while the room's window is not the active one, where the style greys text.
TEST(LobbyModule, TheRoomsListsReadUnderAdwaitaActiveOrNot) {
    // The dark look applies while this object lives.
    const controls_test::DesktopLook adwaita(controls_test::DesktopLook::kAdwaitaDark);
    auto room = CreateControl<IRoom>(LOBBY_MODULE, "Lobby.Room", IID_IRoom);
    ASSERT_TRUE(room);
    QWidget* window = controls_test::WidgetOf(room.get());
    ASSERT_NE(window, nullptr);
    for (const char* name : {"tables", "chat"}) {
        SCOPED_TRACE(name);
        const auto* list = window->findChild<QWidget*>(name);
        ASSERT_NE(list, nullptr);
        // Both groups are checked, because the style greys text in the inactive group.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette& palette = list->palette();
            EXPECT_EQ(palette.color(group, QPalette::Base), QColor(204, 220, 204)) << group;
            EXPECT_EQ(palette.color(group, QPalette::Text), QColor(Qt::black)) << group;
        }
    }
}

// The room's name and the user's (title), a table's name (status) and the room's name again (error)
// come from outside: each label shows them as they stand, never as markup or a link.
TEST(LobbyModule, TheRoomWindowShowsMarkupAsItStands) {
    for (const std::string& markup : testing_support::kMarkupTexts) {
        // A fresh room for each text, so that nothing from an earlier text stays in the labels.
        auto room = CreateControl<IRoom>(LOBBY_MODULE, "Lobby.Room", IID_IRoom);
        ASSERT_TRUE(room);
        QWidget* window = controls_test::WidgetOf(room.get());
        ASSERT_NE(window, nullptr);
        window->resize(900, 400);
        window->show();
        EXPECT_EQ(
            room->Open(markup, 0, markup, "secret", "127.0.0.1", 1, "", 1280, 120, 3, 0, 0, 0, 0),
            S_OK);
        // JoinRequested puts the table name into the status line.
        EXPECT_EQ(room->JoinRequested(markup, 2), S_OK);
        controls_test::ProcessEvents();
        for (const char* name : {"title", "status", "error"}) {
            auto* label = window->findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << name;
            // An empty answer means the label shows the text as it stands.
            EXPECT_EQ(testing_support::MarkupProblem(*label, markup), "") << name << ": " << markup;
        }
        controls_test::SaveScreenshot(window, "lobby_room_markup");
    }
}

}  // namespace
