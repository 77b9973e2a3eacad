/*
 * Tests that the table control's Robot and Help commands open the right page of the right site,
 * that a registry setting can replace the host, that choosing a kibitzer asks the server for his
 * details, and that tool tips reach the view. The first two tests build a CTable of their own
 * whose open_page service records each address. The others use TableFixture, reading the sent
 * messages that its fake channel collects in sent_ and the recording view's state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/table_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

// The Robot and help buttons open their page of the table's site: the spades site at spades
// tables, the prizes site in money rooms, the bridge site otherwise.
TEST(TableButtonsTest, RobotAndHelpOpenThePagesOfTheTablesSite) {
    // flags are the room flags and spades the spades value passed to Init; robot and help are the
    // two addresses expected, in the order the commands are given.
    struct Case {
        const char* name;
        int16_t flags;
        int16_t spades;
        const char* robot;
        const char* help;
    };
    const Case cases[] = {
        {"bridge", 0, 0, "https://bridge.quillory.example/base/InviteRobot.asp",
         "https://bridge.quillory.example/help/table.asp"},
        {"tournament", table::kTournamentRoom, 0,
         "https://bridge.quillory.example/base/InviteRobot.asp",
         "https://bridge.quillory.example/help/table.asp"},
        {"spades", 0, 1, "https://spades.quillory.example/spades/base/InviteRobot.asp",
         "https://spades.quillory.example/spades/help/table.asp"},
        {"money", table::kMoneyRoom, 0,
         "https://prizes.quillory.example/prizes/base/InviteRobot.asp",
         "https://prizes.quillory.example/prizes/help/table.asp"},
        {"spades money", table::kMoneyRoom, 1,
         "https://spades.quillory.example/spades/base/InviteRobot.asp",
         "https://spades.quillory.example/spades/help/table.asp"},
    };
    // Each case builds a fresh table and list, so the pages opened by one case cannot count toward
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> opened;
        CTable::Services services;
        // The service records the address and returns no process id, so no browser is started.
        services.open_page = [&opened](const std::string& address) -> std::optional<pid_t> {
            opened.push_back(address);
            return std::nullopt;
        };
        com::ComPtr<CTable> table = com::MakeObject<CTable>(services);
        gui_testing::RecordingTableView view;
        table->OnInitTable(view, dialogs::TableDialogs{});
        // The "spades money" case gets the spades site even in a money room, so the spades value
        // wins over kMoneyRoom.
        table->Init("Main Room", c.flags, "ann", "10.0.0.5", 0, "", "", c.spades, 0, 0, 0);
        // The focus is set before the commands so the check below can see whether either command
        // moved it.
        view.focused = table::kNew;
        table->OnCommand(table::kRobot, 0);
        table->OnCommand(table::kHelp, 0);
        // ElementsAre needs exactly two pages, the Robot page before the Help page.
        EXPECT_THAT(opened, ElementsAre(c.robot, c.help));
        // Neither button moves the focus.
        EXPECT_EQ(view.focused, table::kNew);
        table->OnDestroy();
    }
}

// The site's host is the user's setting when one is given.
TEST(TableButtonsTest, TheSiteSettingNamesTheHost) {
    // The store is made before the table, so the BridgeSite value written here is read from this
    // test's scratch folder rather than from the store other tests share.
    const OwnRegistryStore store;
    RegistryKey::EnsureProductKey();
    // ASSERT stops the test if the write fails, since the expected address depends on the setting.
    ASSERT_TRUE(registry::WriteValue(registry::Hive::CurrentUser, "Software\\Quillory",
                                     "BridgeSite", std::string("cards.example.net")));
    std::vector<std::string> opened;
    CTable::Services services;
    services.open_page = [&opened](const std::string& address) -> std::optional<pid_t> {
        opened.push_back(address);
        return std::nullopt;
    };
    com::ComPtr<CTable> table = com::MakeObject<CTable>(services);
    gui_testing::RecordingTableView view;
    table->OnInitTable(view, dialogs::TableDialogs{});
    table->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
    table->OnCommand(table::kHelp, 0);
    // Only the host changes: the path stays /help/table.asp, as at a plain bridge table.
    EXPECT_THAT(opened, ElementsAre("https://cards.example.net/help/table.asp"));
    table->OnDestroy();
}

// An empty subclass that gives the fixture-based tests their own suite name.
class ButtonsAtTableTest : public TableFixture {};

// The kibitzers page's choice asks the server for that kibitzer's details (330 with the name)
// and gives the chat the focus; no choice asks nothing.
TEST_F(ButtonsAtTableTest, TheChosenKibitzersDetailsAreAskedFor) {
    InitTable();
    // NewTable opens the session for table "3-12"; sent_ is cleared afterwards so only messages
    // sent by OnKibitzerChosen are counted.
    table_->NewTable("3-12", 0, 0);
    sent_.clear();
    table_->OnKibitzerChosen();
    // With nothing selected in the list, nothing is sent, but the chat still gets the focus.
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(view_.focused, table::kChatEdit);

    view_.AddItem(table::kKibitzerList, "South");
    view_.SelectItem(table::kKibitzerList, "South");
    table_->OnKibitzerChosen();
    // SentOf keeps the messages whose first four bytes, read little-endian, equal the type.
    const std::vector<Bytes> asked = SentOf(FuncTableS_GetKibitzerDetails);
    ASSERT_EQ(asked.size(), 1u);
    // The chosen name is expected as a NUL-terminated string starting at byte 41, and the user's
    // own name, "ann" from Init, at byte 54.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&asked[0][41])), "South");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&asked[0][54])), "ann");
}

// A control's tool tip takes the text, and an empty text clears it.
TEST_F(ButtonsAtTableTest, AControlsToolTipTakesTheText) {
    // No InitTable is needed here: the tool tip goes straight to the view's record of the control.
    table_->SetControlTooltip(table::kHelp, "Help on the table");
    EXPECT_EQ(view_.controls[table::kHelp].tool_tip, "Help on the table");
    table_->SetControlTooltip(table::kHelp, "");
    EXPECT_EQ(view_.controls[table::kHelp].tool_tip, "");
}

}  // namespace
}  // namespace table_control_test
