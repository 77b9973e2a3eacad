// The view of the room from the table: the View Lobby button asks for it, the answer opens the
// dialog from timer 60, and details of a player picked there show over it while it is open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/dialogs/models/lobby_view_dialogs.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/tests/lobby_view_fixtures.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

using dialogs_test::LobbyMessage;
using dialogs_test::LobbyPlayer;
using dialogs_test::LobbyTable;
using testing::ElementsAre;
using testing::IsEmpty;

// Remembers each view it was asked to run; `during` runs inside the modal run.
class FakeLobbyViewDialogs : public dialogs::LobbyViewDialogs {
  public:
    struct Opened {
        int players;
        int tables;
        std::string user_name;
        bool spades;
        const ::Player* me;
    };
    void Run(const Logging&, dialogs::LobbyViewRequest request) override {
        opened.push_back({request.lobby->GetPlayerCount(), request.lobby->GetTableCount(),
                          request.user_name, request.edition.spades(), request.me});
        if (during) {
            auto run = std::move(during);
            run(request);
        }
    }
    void Close() override { ++closed; }

    std::vector<Opened> opened;
    std::function<void(dialogs::LobbyViewRequest&)> during;
    int closed = 0;
};

class FakeDetails : public dialogs::PlayerDetailsDialogs {
  public:
    dialogs::PlayerDetailsAnswer Run(const dialogs::PlayerDetails& details) override {
        shown.push_back(details);
        return {};
    }
    void Close() override {}

    std::vector<dialogs::PlayerDetails> shown;
};

struct LobbyDialogsHolder {
    FakeLobbyViewDialogs lobby_;
    FakeDetails details_;
};

class LobbyViewAtTableTest : protected LobbyDialogsHolder, public DealFixture {
  protected:
    LobbyViewAtTableTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.lobby_view = &lobby_;
        dialogs.player_details = &details_;
        dialogs.replay = &replays_;
        table_->OnInitTable(view_, dialogs);
    }

    bool TimerRunning() const { return view_.timers.contains(table::kLobbyViewTimer); }
    // Message 424: the details of `name`.
    void ReceiveDetails(const std::string& name) {
        SelectedPlayerViewLobbySt details;
        details.user_name = name;
        details.full_name = "Bob Smith";
        details.request_value = 7;
        Receive(engine::records::Message(FuncTableC_ShowPlayerDetailsViewLobby, details));
    }
};

TEST_F(LobbyViewAtTableTest, TheButtonAsksForTheRoomWithTheOwnName) {
    table_->OnCommand(table::kViewLobby, 0);
    EXPECT_THAT(sent_, IsEmpty());
    Sit(South);
    sent_.clear();
    table_->OnCommand(table::kViewLobby, 0);
    const std::vector<Bytes> asked = SentOf(FuncTableS_GetFullInfoLobby);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(asked[0].data() + 41)), "ann");
}

// The answer only arms timer 60; a second answer before it fires replaces the first, and the
// timer opens one dialog with the newer view, then gives the chat the focus.
TEST_F(LobbyViewAtTableTest, TheLatestAnswerOpensOneDialogWhenTimer60Fires) {
    Sit(South, 0, Game::kSpades);
    Receive(LobbyMessage({LobbyPlayer("bob")}, {LobbyTable("1-1", {"bob", "", "", ""})}));
    EXPECT_THAT(lobby_.opened, IsEmpty());
    ASSERT_TRUE(TimerRunning());
    EXPECT_EQ(view_.timers.at(table::kLobbyViewTimer), 200);
    Receive(dialogs_test::Room());

    table_->OnTimer(table::kLobbyViewTimer);
    EXPECT_FALSE(TimerRunning());
    ASSERT_EQ(lobby_.opened.size(), 1u);
    EXPECT_EQ(lobby_.opened[0].players, 80);
    EXPECT_EQ(lobby_.opened[0].tables, 20);
    EXPECT_EQ(lobby_.opened[0].user_name, "ann");
    EXPECT_TRUE(lobby_.opened[0].spades);
    EXPECT_EQ(lobby_.opened[0].me, table_->core().Session()->GetMyPlayer());
    EXPECT_FALSE(table_->core().parts().players.lobby_view_open());
    EXPECT_EQ(view_.lines.back(), "Focus(209)");

    table_->OnTimer(table::kLobbyViewTimer);
    EXPECT_EQ(lobby_.opened.size(), 1u);
}

// A newer view that arrives while one is open replaces it: the open one closes, and timer 60
// opens the newer.
TEST_F(LobbyViewAtTableTest, ANewerViewReplacesTheOpenOne) {
    Sit(South);
    Receive(LobbyMessage({LobbyPlayer("bob")}, {}));
    lobby_.during = [this](dialogs::LobbyViewRequest&) {
        Receive(dialogs_test::Room());
        table_->OnTimer(table::kLobbyViewTimer);
    };
    table_->OnTimer(table::kLobbyViewTimer);
    EXPECT_EQ(lobby_.closed, 1);
    ASSERT_EQ(lobby_.opened.size(), 1u);
    ASSERT_TRUE(TimerRunning());
    table_->OnTimer(table::kLobbyViewTimer);
    ASSERT_EQ(lobby_.opened.size(), 2u);
    EXPECT_EQ(lobby_.opened[1].players, 80);
}

TEST_F(LobbyViewAtTableTest, AShortAnswerOpensNothing) {
    Sit(South);
    Bytes short_answer = LobbyMessage({}, {});
    short_answer.resize(135);
    Receive(short_answer);
    EXPECT_FALSE(TimerRunning());
    table_->OnTimer(table::kLobbyViewTimer);
    EXPECT_THAT(lobby_.opened, IsEmpty());

    // Handed to the table directly, the refusal is logged with its reason.
    testing_support::LogCapture log;
    table_->ReplayInfoViewLobby(short_answer);
    EXPECT_FALSE(TimerRunning());
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, DebugError);
    EXPECT_THAT(log.Texts()[0],
                testing::StartsWith("ReplayInfoViewLobby - Refused message 423 of "));
}

// A pick asks for the details (333) under the wait cursor; the answer shows over the open
// dialog, marked as from the lobby view. After the dialog has closed answers are dropped.
TEST_F(LobbyViewAtTableTest, APickedPlayersDetailsShowOnlyWhileTheDialogIsOpen) {
    Sit(South);
    Receive(dialogs_test::Room());
    sent_.clear();
    lobby_.during = [this](dialogs::LobbyViewRequest& request) {
        request.pick("bob");
        EXPECT_FALSE(view_.waiting);
        ReceiveDetails("bob");
        EXPECT_THAT(details_.shown, IsEmpty()) << "never inside the notice";
        hand_over_.RunAll();
    };
    table_->OnTimer(table::kLobbyViewTimer);
    const std::vector<Bytes> asked = SentOf(FuncTableS_GetPlayerDetails);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(asked[0].data() + 41)), "bob");
    ASSERT_EQ(details_.shown.size(), 1u);
    EXPECT_EQ(details_.shown[0].user_name, "bob");
    EXPECT_EQ(details_.shown[0].full_name, "Bob Smith");
    EXPECT_TRUE(details_.shown[0].from_lobby_view);

    ReceiveDetails("cat");
    hand_over_.RunAll();
    EXPECT_EQ(details_.shown.size(), 1u);
    // Details asked elsewhere carry no mark.
    table_->OnClickPictureLeft(0, 0);
    ASSERT_EQ(details_.shown.size(), 2u);
    EXPECT_FALSE(details_.shown[1].from_lobby_view);
}

// The table ending closes the open dialog; a table destroyed meanwhile is not touched after it.
TEST_F(LobbyViewAtTableTest, AnEndingTableClosesTheDialogAndIsNotTouchedAfterIt) {
    Sit(South);
    Receive(dialogs_test::Room());
    lobby_.during = [this](dialogs::LobbyViewRequest&) {
        table_->SessionLost();
        table_->OnDestroy();
        view_.lines.clear();
    };
    table_->OnTimer(table::kLobbyViewTimer);
    EXPECT_EQ(lobby_.closed, 1);
    EXPECT_THAT(view_.lines, IsEmpty());
}

}  // namespace
}  // namespace table_control_test
