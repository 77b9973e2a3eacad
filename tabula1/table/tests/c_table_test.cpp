/*
 * Tests the table control's settings, its sound scheme, its event sinks, the state its GUI object
 * keeps, and how destroying the window leaves a table. The settings tests write or delete values
 * under the current user's product key through SetSetting, read them back and delete them at the
 * end, so later tests see the defaults. Each test that touches the registry holds an
 * OwnRegistryStore for its whole length. The fixture tests drive a CTable through TableFixture's
 * table_ and view_, and read what it played, sent and stored from sounds_, sent_ and the table's
 * parts.
 */
#include "tabula1/table/c_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "controls/testing/event_log.h"
#include "tabula1/engine/session/user_data_folder.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/table_fixture.h"
#include "tabula1/table/video_part.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

void SetSetting(const char* name, std::optional<uint32_t> value) {
    // The product key is ensured first, so a write has a key to go into and a delete has a key to
    // look in.
    RegistryKey::EnsureProductKey();
    if (value) {
        registry::WriteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, name, *value);
    } else {
        registry::DeleteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, name);
    }
}

TEST(TableSettingsTest, AReadableValueDecidesAMissingOneKeepsTheDefault) {
    const OwnRegistryStore store;
    struct Case {
        std::optional<uint32_t> value;
        bool expected_on;
    };
    // An absent value leaves the default, which is on; 0 turns a setting off, and any non-zero
    // value, 7 as much as 1, turns it on.
    const Case cases[] = {{std::nullopt, true}, {0u, false}, {1u, true}, {7u, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? std::to_string(*c.value) : "absent");
        // All three settings get the same value in each round, so one Read shows how each of them
        // interprets it.
        for (const char* name : {"CardsSize", "SoundsEnabled", "PopUpDisabled"}) {
            SetSetting(name, c.value);
        }
        table::TableSettings settings;
        settings.Read();
        EXPECT_EQ(settings.large_cards, c.expected_on);
        EXPECT_EQ(settings.sounds, c.expected_on);
        // Pop-ups are shown by default: only a value turns them off.
        EXPECT_EQ(settings.popups_disabled, c.value.has_value() && *c.value != 0);
    }
    // Deleting the values again leaves the defaults for the tests that follow.
    for (const char* name : {"CardsSize", "SoundsEnabled", "PopUpDisabled"}) {
        SetSetting(name, std::nullopt);
    }
}

TEST(TableSettingsTest, CaptionsNameTheEdition) {
    using Game = engine::Edition::Game;
    EXPECT_EQ(table::EditionCaption(Game::kBridge), "Quillory");
    EXPECT_EQ(table::EditionCaption(Game::kSpades), "Vantrel");
    EXPECT_EQ(table::EditionCaption(Game::kHearts), "Morcaste");
}

using CTableTest = TableFixture;

// The first reading of the settings names a tone for every event the scheme lacks, so each
// event plays a file that exists; a file the user chose stays.
TEST_F(CTableTest, SoundsAreFoundThroughTheSchemeAndGatedByTheSetting) {
    const OwnRegistryStore store;
    const std::string alert = "AppEvents\\Schemes\\Apps\\Quillory\\qlAlert\\.current";
    const std::string folder = (engine::user_files::DataFolder() / "sounds").string();
    // The alert's file value is deleted first, so the first InstallSoundScheme meets at least one
    // event without a file.
    registry::DeleteValue(registry::Hive::CurrentUser, alert, "");
    table::InstallSoundScheme(folder);
    RegistryKey key("client");
    // After installation every listed event resolves to a non-empty path of a file that exists.
    for (const std::string_view event : table::kSoundEvents) {
        const std::string file = key.GetSoundFile(std::string(event));
        ASSERT_FALSE(file.empty()) << event;
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    registry::WriteValue(registry::Hive::CurrentUser, alert, "", std::string("/tmp/mine.wav"));
    // A second install keeps a file the user set, as the GetSoundFile check on the next line
    // shows.
    table::InstallSoundScheme(folder);
    EXPECT_EQ(key.GetSoundFile("qlAlert"), "/tmp/mine.wav");

    table_->core().PlaySoundEvent("qlAlert");
    // An event with no scheme entry plays nothing, so only the user's file ends up in the played
    // list.
    table_->core().PlaySoundEvent("qlNoSuchEvent");
    EXPECT_THAT(sounds_.played, ElementsAre("/tmp/mine.wav"));

    // With SoundsEnabled set to 0, a newly made table plays nothing even though the scheme still
    // names a file; the count stays at the one earlier play.
    SetSetting("SoundsEnabled", 0);
    gui_testing::RecordingTableView quiet_view;
    // The quiet table shares hand_over_ and sounds_ with the fixture, so any play from it would
    // appear in the same list that is checked below.
    auto quiet = com::MakeObject<CTable>(CTable::Services{&hand_over_, &sounds_, {}, {}});
    quiet->OnInitTable(quiet_view, {});
    quiet->core().PlaySoundEvent("qlAlert");
    EXPECT_EQ(sounds_.played.size(), 1u);
    // Both registry changes are undone, so other tests keep the default sound setting and a scheme
    // without the user's file.
    SetSetting("SoundsEnabled", std::nullopt);
    registry::DeleteValue(registry::Hive::CurrentUser, alert, "");
}

// A sound the user silenced by emptying its file stays silent when the next table is made.
TEST_F(CTableTest, AnEmptiedSchemeValueStaysEmpty) {
    const OwnRegistryStore store;
    const std::string alert = "AppEvents\\Schemes\\Apps\\Quillory\\qlAlert\\.current";
    const std::string folder = (engine::user_files::DataFolder() / "sounds").string();
    table::InstallSoundScheme(folder);
    // The value is emptied, not deleted, after installation; the check after OnInitTable shows
    // that making a table does not fill it again.
    registry::WriteValue(registry::Hive::CurrentUser, alert, "", std::string());

    gui_testing::RecordingTableView view;
    auto table = com::MakeObject<CTable>(CTable::Services{&hand_over_, &sounds_, {}, {}});
    table->OnInitTable(view, {});
    EXPECT_EQ(RegistryKey("client").GetSoundFile("qlAlert"), "");
    table->core().PlaySoundEvent("qlAlert");
    EXPECT_THAT(sounds_.played, ElementsAre());
    registry::DeleteValue(registry::Hive::CurrentUser, alert, "");
}

// Events reach every advised sink, in the order they connected.
TEST_F(CTableTest, EventsReachEverySink) {
    // The first log listens for two events and the second only for kOnMoveToNextRound. Each log
    // records an event as its id with its arguments, so "1()" is kOnLeaveTable with none and
    // "4(3-12)" is kOnMoveToNextRound with one string.
    controls_test::EventLog first(
        static_cast<ITabula2*>(table_.get()), DIID__ITabula2Events,
        {tabula1_events::kOnLeaveTable, tabula1_events::kOnMoveToNextRound});
    controls_test::EventLog second(static_cast<ITabula2*>(table_.get()), DIID__ITabula2Events,
                                   {tabula1_events::kOnMoveToNextRound});
    table_->core().Fire(tabula1_events::kOnLeaveTable);
    table_->core().Fire(tabula1_events::kOnMoveToNextRound, {com::Variant("3-12")});
    EXPECT_THAT(first.Take(), ElementsAre("1()", "4(3-12)"));
    EXPECT_THAT(second.Take(), ElementsAre("4(3-12)"));
}

// What the GUI object keeps itself: bets by screen position, the game clock's pauses, the
// money leave dialog and the video properties.
TEST_F(CTableTest, GuiTableKeepsItsState) {
    InitTable();
    BaseTableGui& gui = *table_->core().gui();
    // With the seats rotated to East, South's bet is shown at the kLeft position, and it can be
    // read back both by seat and by screen position.
    table_->RotateSeats(East);
    BidMessageSt bet;
    bet.direction = South;
    bet.level = 4;
    gui.ShowSpadesBets(&bet);
    EXPECT_EQ(gui.GetBidDirection(South), 4);
    EXPECT_EQ(gui.GetBidPosition(table::kLeft), 4);
    EXPECT_EQ(gui.GetBidDirection(North), -1);

    // Starting the clock with no pauses leaves none pending. Two pauses followed by a new start
    // leave one pending, and that start replaces 12 with 30.
    gui.SetNewStartGameTimer(12);
    EXPECT_EQ(table_->core().parts().round.pending_pauses(), 0);
    gui.SetPauseGameTimer();
    gui.SetPauseGameTimer();
    gui.SetNewStartGameTimer(30);
    EXPECT_EQ(table_->core().parts().round.pending_pauses(), 1);
    EXPECT_EQ(table_->core().parts().round.game_clock_start(), 30);

    // The money leave dialog starts at 300; setting 45 and refreshing stores the new duration and
    // counts one restart.
    EXPECT_EQ(table_->core().parts().money.leave_duration(), 300);
    gui.SetDurationLeaveDlg4Money(45);
    gui.RefreshLeaveDlg4Money();
    EXPECT_EQ(table_->core().parts().money.leave_duration(), 45);
    EXPECT_EQ(table_->core().parts().money.leave_restart(), 1);

    VIDEOPROPERTIES video{"192.0.2.1", 4};
    gui.SetVideoProperties(&video);
    EXPECT_EQ(table_->core().parts().video.video_properties().address, "192.0.2.1");
    EXPECT_EQ(table_->core().parts().video.video_properties().level, 4);

    // The desk flag changes only through SetDeskGui. Tournament status comes from the room flag
    // passed to InitTable, so the GUI is fetched again after the second InitTable.
    EXPECT_FALSE(gui.IsDeskGui());
    table_->SetDeskGui();
    EXPECT_TRUE(gui.IsDeskGui());
    EXPECT_FALSE(gui.IsExiting());
    EXPECT_FALSE(gui.IsTournament());
    InitTable(table::kTournamentRoom);
    EXPECT_TRUE(table_->core().gui()->IsTournament());
}

// Destroying the window: without a table nothing is sent; a player's table is left with 304, a
// watcher's with 305, and a leave already sent is not sent again.
TEST_F(CTableTest, DestroyingTheWindowLeavesOnce) {
    // With no table made yet, destroying the window sends nothing and leaves the main work timer
    // unset.
    table_->OnDestroy();
    EXPECT_TRUE(sent_.empty());
    EXPECT_FALSE(view_.timers.count(table::kMainWorkTimer));

    struct Case {
        const char* name;
        engine::KibitzMode mode;
        std::vector<int32_t> expected;
    };
    // Only the kibitz mode differs between the two cases: a seated player sends the leave-table
    // request and a kibitzer the leave-kibitzing request.
    const Case cases[] = {
        {"player", engine::KibitzSeated, {FuncTableS_LeaveTableReq}},
        {"kibitzer", engine::KibitzAll, {FuncTableS_LeaveKibitzingReq}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts with a new init and a new table with players delivered, because the
        // previous round's destruction released the session and the GUI.
        table_->OnInitTable(view_, {});
        InitTable();
        table_->NewTable("3-12", 0, 0);
        Deliver(table_test::TableInfo({"ann", "", "bob"}));
        // GetKibitzMode returns something assignable, so the mode is changed in place before the
        // window is destroyed.
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = c.mode;
        sent_.clear();
        table_->OnDestroy();
        EXPECT_EQ(SentTypes(), c.expected);
        EXPECT_EQ(table_->core().Session(), nullptr);
        EXPECT_EQ(table_->core().gui(), nullptr);
        // A second destruction has no table left to leave.
        sent_.clear();
        table_->OnDestroy();
        EXPECT_TRUE(sent_.empty());
    }

    table_->OnInitTable(view_, {});
    InitTable();
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "", "bob"}));
    // With the leave already marked as sent, destruction sends no second request but still
    // releases the session.
    table_->SetLeaveRequestSent();
    sent_.clear();
    table_->OnDestroy();
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(table_->core().Session(), nullptr);
}

}  // namespace
}  // namespace table_control_test
