/*
 * Drives EventRouter with COM events from a room or desk control and a table control, and checks
 * the exact ordered list of calls the router makes on fake controls and fake windows. Each fake
 * appends a text line to one shared call list; the Routing fixture wires a table with either a
 * room or a desk, builds the sink table from the router's entries, and Raise dispatches one event
 * and returns only the lines it produced. The tests cover the call sequences for opening, joining
 * and watching tables, wait windows, room flag updates, refused table names, COM failures and chat
 * routing.
 */
#include "gamehost/event_routing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gamehost/gui_atl.h"
#include "gamehost/tests/fake_controls.h"
#include "platform/com/com_error.h"

namespace gamehost {
namespace {

using com::Variant;
using ::testing::ElementsAre;
using Host = FrameWindows::Host;
namespace room = lobby::room_events;
namespace desk = lobby::desk_events;
namespace table = tabula1_events;

// The control ids the sink table dispatches on; each event must be raised on the control that owns
// its dispid.
constexpr int kTable = EventRouter::kTableControl;
constexpr int kLobby = EventRouter::kLobbyControl;

// Event arguments are 16-bit integers, so each one is wrapped as a short Variant.
Variant I(int value) {
    return Variant(static_cast<int16_t>(value));
}

// The fixed values that every Init line in the expectations carries.
ProgramSettings Settings() {
    ProgramSettings settings;
    settings.user_name = "Alice";
    settings.password = "secret";
    settings.server_address = "127.0.0.1";
    settings.partner_name = "Bob";
    settings.room_name = "RoomS1";
    settings.room_flags = 0x40;
    return settings;
}

// The init call of a table named `name` with the room flags and rubber given.
std::string Init(const std::string& name, int flags, int rubber = 0) {
    // The three zeros are spades, vugraph and hearts, which Settings leaves clear, and the 1 is
    // the mode it gives.
    return "Init(RoomS1," + std::to_string(flags) + ",Alice,127.0.0.1,1,Bob," + name + ",0,0,0," +
           std::to_string(rubber) + ")";
}

class Routing : public ::testing::Test {
  protected:
    // Only one of room_ and desk_ is created; the other is passed as a null pointer. The room also
    // serves as the chat sender, so a desk fixture has none.
    explicit Routing(bool with_desk = false) {
        table_ = com::MakeObject<gamehost_testing::FakeTable>(calls_);
        if (with_desk) {
            desk_ = com::MakeObject<gamehost_testing::FakeDesk>(calls_);
            windows_.Set(Host::Desk, true);
        } else {
            room_ = com::MakeObject<gamehost_testing::FakeRoom>(calls_);
            windows_.Set(Host::Room, true);
        }
        router_.SetControls(com::ComPtr<ITabula2>(table_.get()), com::ComPtr<IRoom>(room_.get()),
                            com::ComPtr<IDesk>(desk_.get()), com::ComPtr<IRoomChat>(room_.get()));
        // The sinks are built after SetControls, from the router's own entries.
        sinks_ = std::make_unique<com::SinkTable>(router_.SinkEntries());
    }

    // Raises the event and answers the calls it made.
    std::vector<std::string> Raise(int control, DISPID dispid, std::vector<Variant> args = {}) {
        // Cleared first so that the result holds only the calls of this event.
        calls_->clear();
        EXPECT_EQ(sinks_->Dispatch(control, dispid, args), S_OK) << control << "/" << dispid;
        return *calls_;
    }

    // The member order matters: calls_ is created before the fakes that share it, and router_ is
    // created after settings_, windows_ and gui_, which it keeps references to.
    gamehost_testing::Calls calls_ = std::make_shared<std::vector<std::string>>();
    ProgramSettings settings_ = Settings();
    gamehost_testing::FakeWindows windows_{calls_};
    GuiATL gui_;
    EventRouter router_{settings_, windows_, gui_};
    com::ComPtr<gamehost_testing::FakeTable> table_;
    com::ComPtr<gamehost_testing::FakeRoom> room_;
    com::ComPtr<gamehost_testing::FakeDesk> desk_;
    std::unique_ptr<com::SinkTable> sinks_;
};

class DeskRouting : public Routing {
  protected:
    DeskRouting() : Routing(true) {}
};

struct EventCase {
    const char* label;
    int control;
    DISPID dispid;
    std::vector<Variant> args;
    std::vector<std::string> calls;
};

TEST_F(Routing, EveryEventOfTheRoomAndTheTableBecomesItsCalls) {
    // What opening a table from the room ends with, after the wait window is gone: the room
    // control hides, then its host hides and the table host shows.
    const std::string leave_lobby[] = {"room.Hide()", "hide room", "show table"};
    // Joining shows no wait window, watching closes it only after the table is shown, and a join
    // with a zero fourth argument only tells the room. In the watch rows the mode is the seat plus
    // one (2 gives 3), with -1 sent as mode 1.
    const EventCase cases[] = {
        {"room open",
         kLobby,
         room::kOpenTable,
         {Variant("T1"), I(0x21), I(1)},
         {"wait+", Init("T1", 0x21, 1), "NewTable(T1,0,-1)", "wait-", leave_lobby[0],
          leave_lobby[1], leave_lobby[2]}},
        {"room join",
         kLobby,
         room::kJoinTable,
         {Variant("T1"), I(2), I(0x40), I(1), I(0)},
         {"room.JoinRequested(T1,2)", Init("T1", 0x40), "JoinTable(T1,2,1)", "hide room",
          "show table"}},
        {"room join without set-up only tells the room",
         kLobby,
         room::kJoinTable,
         {Variant("T1"), I(2), I(0x40), I(0), I(0)},
         {"room.JoinRequested(T1,2)"}},
        {"room watch of South asks to watch South",
         kLobby,
         room::kWatchTable,
         {Variant("T1"), I(2), I(0x40), I(0)},
         {"wait+", Init("T1", 0x40), "JoinTable(T1,2,3)", "hide room", "show table", "wait-"}},
        {"room watch of no seat asks to watch North",
         kLobby,
         room::kWatchTable,
         {Variant("T1"), I(-1), I(0x40), I(0)},
         {"wait+", Init("T1", 0x40), "JoinTable(T1,-1,1)", "hide room", "show table", "wait-"}},
        {"room exit", kLobby, room::kExit, {}, {"Close"}},
        {"room chat",
         kLobby,
         room::kChat,
         {Variant("hi"), Variant("Bob")},
         {"room.SendChat(hi,Bob)"}},
        {"room chat without destination",
         kLobby,
         room::kChat,
         {Variant("hi")},
         {"room.SendChat(hi,)"}},
        {"room show table", kLobby, room::kShowTable, {}, {"hide room", "show table"}},
        {"room open with kibitz mode",
         kLobby,
         room::kOpenTableKibitz,
         {Variant("T1"), I(0x40), I(1), I(3), I(2)},
         {"wait+", Init("T1", 0x40), "NewTable(T1,1,3)", "SetKibitzMode(2)", "wait-",
          leave_lobby[0], leave_lobby[1], leave_lobby[2]}},
        {"room minimize", kLobby, room::kMinimize, {}, {"Minimize"}},
        {"room show lobby", kLobby, room::kShowLobby, {}, {"show room", "hide table"}},
        {"table leave",
         kTable,
         table::kOnLeaveTable,
         {},
         {"hide table", "show room", "room.Show()"}},
        {"table chat",
         kTable,
         table::kOnRequestToChat,
         {Variant("gg"), Variant("$ALL$")},
         {"room.SendChat(gg,$ALL$)"}},
        {"table exit", kTable, table::kOnRequestToExit, {}, {"Close"}},
        {"table view lobby",
         kTable,
         table::kOnRequestToViewLobby,
         {},
         {"show room", "hide table", "room.ViewLobby()"}},
        {"table join: its third argument is the room flags",
         kTable,
         table::kOnRequestToJoinTable,
         {Variant("T1"), I(2), I(5), I(1), I(0)},
         {"room.JoinRequested(T1,2)", Init("T1", 5), "JoinTable(T1,2,1)", "hide room",
          "show table"}},
        {"table minimize", kTable, table::kOnRequestToMinimize, {}, {"Minimize"}},
        {"table maximize", kTable, table::kOnRequestToMaximize, {}, {"Maximize"}},
    };
    // The flags are reset for each row because opening events overwrite them, and Init reads them.
    for (const EventCase& one : cases) {
        settings_.room_flags = 0x40;
        EXPECT_EQ(Raise(one.control, one.dispid, one.args), one.calls) << one.label;
    }
}

// A nonzero join result counts as failure: the room hears JoinFailed, no host is switched, and the
// wait window of the watch still closes last.
TEST_F(Routing, AFailedJoinIsToldToTheRoomAndTheTableStaysHidden) {
    table_->join_result = 1;
    EXPECT_THAT(Raise(kLobby, room::kJoinTable, {Variant("T1"), I(2), I(0x40), I(1), I(0)}),
                ElementsAre("room.JoinRequested(T1,2)", Init("T1", 0x40), "JoinTable(T1,2,1)",
                            "room.JoinFailed(T1,2)"));
    EXPECT_THAT(Raise(kLobby, room::kWatchTable, {Variant("T1"), I(3), I(0x40), I(0)}),
                ElementsAre("wait+", Init("T1", 0x40), "JoinTable(T1,3,4)", "room.JoinFailed(T1,3)",
                            "wait-"));
    EXPECT_FALSE(windows_.IsHostShown(Host::Table));
}

// The flag set by the next round survives a watch, which shows its wait window anyway, and is used
// up by the next opening, which then skips the window once.
TEST_F(Routing, TheNextRoundSkipsTheWaitWindowOfTheNextOpeningOnly) {
    EXPECT_THAT(Raise(kTable, table::kOnMoveToNextRound, {Variant("T2")}),
                ElementsAre("room.NextRound(T2)"));
    EXPECT_TRUE(router_.skip_wait_dialog());
    // Watching shows the wait window anyway and leaves the flag for the next opening.
    EXPECT_EQ(Raise(kLobby, room::kWatchTable, {Variant("T2"), I(0), I(0), I(0)}).front(), "wait+");
    EXPECT_TRUE(router_.skip_wait_dialog());
    EXPECT_EQ(Raise(kLobby, room::kOpenTable, {Variant("T2"), I(0), I(0)}).front(), Init("T2", 0));
    EXPECT_FALSE(router_.skip_wait_dialog());
    EXPECT_EQ(Raise(kLobby, room::kOpenTable, {Variant("T2"), I(0), I(0)}).front(), "wait+");
}

// Open takes its flags from its second argument, and both joins take them from their third.
TEST_F(Routing, OpeningEventsReplaceTheRoomFlags) {
    settings_.room_flags = 0x0001;
    Raise(kLobby, room::kOpenTable, {Variant("T1"), I(0x20), I(0)});
    EXPECT_EQ(settings_.room_flags, 0x20);
    Raise(kLobby, room::kJoinTable, {Variant("T1"), I(0), I(0x8001), I(0), I(0)});
    EXPECT_EQ(settings_.room_flags, 0x8001);
    Raise(kTable, table::kOnRequestToJoinTable, {Variant("T1"), I(0), I(2), I(0), I(0)});
    EXPECT_EQ(settings_.room_flags, 2);
}

// The name is checked before anything else: an open is refused with only the error line, and a
// join still reports JoinRequested and JoinFailed around it.
TEST_F(Routing, ATableWhoseChannelNameIsTooLongIsRefusedWithAMessage) {
    // "Table" + 8 characters: 13, one more than a channel name holds.
    const std::string error =
        "Error: The table name Bridge77 is too long: its channel name TableBridge77 has more "
        "than 12 characters.";
    EXPECT_THAT(
        Raise(kLobby, room::kJoinTable, {Variant("Bridge77"), I(2), I(0), I(1), I(0)}),
        ElementsAre("room.JoinRequested(Bridge77,2)", error, "room.JoinFailed(Bridge77,2)"));
    EXPECT_THAT(Raise(kLobby, room::kOpenTable, {Variant("Bridge77"), I(0), I(0)}),
                ElementsAre(error));
    // "TableBridge7" is exactly 12 characters and passes; element 1 is Init because wait+ comes
    // first.
    EXPECT_THAT(Raise(kLobby, room::kOpenTable, {Variant("Bridge7"), I(0), I(0)}).at(1),
                Init("Bridge7", 0));
}

// É passes, so only a character that the channel name cannot carry, such as Ł, is refused.
TEST_F(Routing, ATableWhoseNameTheWireCannotCarryIsRefusedWithAMessage) {
    EXPECT_THAT(Raise(kLobby, room::kOpenTable, {Variant("T\u0141"), I(0), I(0)}),
                ElementsAre("Error: The table name T\u0141 holds a character that a channel name "
                            "cannot carry."));
    EXPECT_THAT(Raise(kLobby, room::kOpenTable, {Variant("T\u00c9"), I(0), I(0)}).at(1),
                Init("T\u00c9", 0));
}

// With failure set, every call on the fake table returns E_FAIL. A direct call throws ComError
// carrying that result and the table's interface id, and the sink turns it, like a call with too
// few arguments, into DISP_E_EXCEPTION.
TEST_F(Routing, AFailingControlCallRaisesAnErrorNamingItsInterface) {
    table_->failure = E_FAIL;
    try {
        router_.OnOpenTable("T1", 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const com::ComError& error) {
        EXPECT_EQ(error.hr(), E_FAIL);
        EXPECT_EQ(error.iid(), IID_ITabula2);
    }
    EXPECT_EQ(sinks_->Dispatch(kLobby, room::kOpenTable, {Variant("T1"), I(0), I(0)}),
              DISP_E_EXCEPTION);
    // A malformed event is refused the same way.
    EXPECT_EQ(sinks_->Dispatch(kLobby, room::kOpenTable, {Variant("T1")}), DISP_E_EXCEPTION);
}

// The desk adds SetDeskGui and hides itself when a table opens. Leaving the table shows the desk
// without hiding the table host, and table chat is dropped because the desk fixture has no chat
// sender.
TEST_F(DeskRouting, TheDeskOpensTablesAndIsShownAgainAfterLeaving) {
    const EventCase cases[] = {
        {"desk exit", kLobby, desk::kExit, {}, {"Close"}},
        {"desk open",
         kLobby,
         desk::kOpenTable,
         {Variant("T1"), I(0x01)},
         {"wait+", Init("T1", 1), "NewTable(T1,0,-1)", "SetDeskGui()", "wait-", "desk.Hide()",
          "hide desk", "show table"}},
        {"desk minimize", kLobby, desk::kMinimize, {}, {"Minimize"}},
        {"desk open with kibitz mode",
         kLobby,
         desk::kOpenTableKibitz,
         {Variant("T1"), I(0x01), I(0), I(-1), I(1)},
         {"wait+", Init("T1", 1), "NewTable(T1,0,-1)", "SetKibitzMode(1)", "wait-", "desk.Hide()",
          "hide desk", "show table"}},
        {"desk show lobby", kLobby, desk::kShowLobby, {}, {"show desk", "hide table"}},
        {"table leave shows the desk and leaves the table host as it is",
         kTable,
         table::kOnLeaveTable,
         {},
         {"show desk", "desk.Show()"}},
        {"table next round",
         kTable,
         table::kOnMoveToNextRound,
         {Variant("T3")},
         {"desk.NextRound(T3)"}},
        {"table chat without a chat sender is dropped",
         kTable,
         table::kOnRequestToChat,
         {Variant("x"), Variant("y")},
         {}},
    };
    for (const EventCase& one : cases) {
        EXPECT_EQ(Raise(one.control, one.dispid, one.args), one.calls) << one.label;
    }
}

// Chat is dropped until the room's attach event links the GUI; afterwards it goes to the table
// when its host is shown, else to the room when that host is shown, and is dropped when only the
// desk is shown.
TEST_F(Routing, ChatLinesGoToTheShownTableOrRoomOnceTheGuiIsAttached) {
    calls_->clear();
    gui_.OnChat("Bob", "Alice", 0, "before");
    EXPECT_TRUE(calls_->empty());

    Raise(kLobby, room::kAttachGui);
    const auto show = [this](bool table, bool room, bool desk) {
        windows_.Set(Host::Table, table);
        windows_.Set(Host::Room, room);
        windows_.Set(Host::Desk, desk);
        calls_->clear();
        gui_.OnChat("Bob", "Alice", 0, "hi");
        return *calls_;
    };
    EXPECT_THAT(show(true, true, false), ElementsAre("ChatMsg(hi,Bob,Alice)"));
    EXPECT_THAT(show(false, true, false), ElementsAre("room.Chat(hi,Bob,Alice)"));
    EXPECT_TRUE(show(false, false, true).empty());
}

}  // namespace
}  // namespace gamehost
