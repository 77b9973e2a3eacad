#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/registry/registry_store.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/table_fixture.h"
#include "tabula1/table/video_part.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kConferencingKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CONF.EXE";
constexpr const char* kDebugKey = "Software\\Quillory\\Debug";

class VideoTest : protected OwnRegistryStore, public TableFixture {
  protected:
    // The user sits North; East is the video partner.
    void SitNorth() {
        InitTable();
        table_->NewTable("3-12", 0, 0);
        table_->core().Session()->SetMyDirection(North);
        sent_.clear();
    }

    static void RegisterConferencing() {
        ASSERT_TRUE(registry::CreateKey(registry::Hive::LocalMachine, kConferencingKey));
    }
    static void SetVideoSwitch(uint32_t value) {
        ASSERT_TRUE(registry::CreateKey(registry::Hive::CurrentUser, kDebugKey));
        ASSERT_TRUE(registry::WriteValue(registry::Hive::CurrentUser, kDebugKey, "Video", value));
    }

    int32_t Level() { return table_->core().gui()->GetVideoProperties().level; }

    // 322 from `sender` to North with the sender's address and level 1.
    static ByteBuilder Confirmation(Direction sender, const std::string& address) {
        return table_test::Notice(FuncTableS_ConfirmVideoConnection, 69)
            .I32(41, North)
            .I32(45, sender)
            .Text(49, address)
            .I32(65, 1);
    }

    // The table's lines of the video steps on the window thread, each after its level.
    static std::vector<std::string> VideoLines(const testing_support::LogCapture& log) {
        std::vector<std::string> lines;
        for (const LogRecord& record : log.Records()) {
            if (record.text.rfind("On ", 0) == 0) {
                lines.push_back(std::to_string(record.level) + " " + record.text);
            }
        }
        return lines;
    }

    // The video level of each 322 sent.
    std::vector<int32_t> AnsweredLevels() const {
        std::vector<int32_t> levels;
        for (const Bytes& message : SentOf(FuncTableS_ConfirmVideoConnection)) {
            levels.push_back(Field(message, 65));
        }
        return levels;
    }
};

// Without the conferencing program this computer has no video: the partner's request is
// answered with level 0, no video step is posted and no control is made.
TEST_F(VideoTest, APartnersRequestIsAnsweredWithoutVideo) {
    SitNorth();
    Deliver(table_test::Notice(321, 49).I32(41, North).I32(45, East));
    EXPECT_THAT(AnsweredLevels(), ElementsAre(0));
    EXPECT_EQ(hand_over_.pending(), 0u);
    EXPECT_FALSE(table_->core().parts().video.has_video_control());
    EXPECT_FALSE(table_->core().parts().video.video_known());
}

// While the test fails the registry is read at every call: the conferencing key alone gives 0,
// and the "Video" switch set later gives 1, with the session's address. Once known, the level
// stays without reading again; stopping the link forgets it.
TEST_F(VideoTest, TheTestReadsTheRegistryUntilItSucceeds) {
    SitNorth();
    EXPECT_EQ(Level(), 0);
    RegisterConferencing();
    EXPECT_EQ(Level(), 0);
    SetVideoSwitch(0);
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(table_->core().parts().video.video_known());

    SetVideoSwitch(1);
    const VIDEOPROPERTIES found = table_->core().gui()->GetVideoProperties();
    EXPECT_EQ(found.level, 1);
    EXPECT_EQ(found.address, "192.0.2.7");
    EXPECT_TRUE(table_->core().parts().video.video_known());

    registry::DeleteKey(registry::Hive::CurrentUser, kDebugKey);
    EXPECT_EQ(Level(), 1);
    table_->core().gui()->VideoStarted();
    EXPECT_EQ(Level(), 4);

    testing_support::LogCapture log;
    table_->core().gui()->VideoStopped();
    EXPECT_EQ(Level(), 4);
    hand_over_.RunAll();
    EXPECT_TRUE(log.Contains("On UnInitVideo"));
    EXPECT_FALSE(table_->core().parts().video.video_known());
    EXPECT_EQ(Level(), 0);
}

// With video set up, the partner's request is answered with level 1 and the address; the
// window thread then tries to make the control, which is not installed: no control, and the
// start that follows does nothing.
TEST_F(VideoTest, TheControlThatCannotBeMadeLeavesNone) {
    RegisterConferencing();
    SetVideoSwitch(1);
    SitNorth();
    Deliver(table_test::Notice(321, 49).I32(41, North).I32(45, East));
    EXPECT_THAT(AnsweredLevels(), ElementsAre(1));
    EXPECT_EQ(table_->core().parts().video.video_properties().level, 4);

    testing_support::LogCapture log;
    ASSERT_EQ(hand_over_.pending(), 1u);
    hand_over_.RunAll();
    EXPECT_TRUE(log.Contains("On InitVideo"));
    EXPECT_TRUE(log.Contains("On InitVideo End"));
    EXPECT_FALSE(table_->core().parts().video.has_video_control());

    ConfirmVideoConnectionSt confirmation;
    confirmation.properties = {"192.0.2.9", 1};
    EXPECT_EQ(table_->core().gui()->StartVideoConnection(confirmation), 0u);
    EXPECT_EQ(table_->core().parts().video.partner_video_properties().address, "192.0.2.9");
    hand_over_.RunAll();
    EXPECT_TRUE(log.Contains("On StartVideo"));
    EXPECT_FALSE(table_->core().parts().video.has_video_control());
}

// Without the conferencing program nothing of the link runs: the partner who sits down is not
// asked, a confirmation nobody asked for and the partner's stop post no window step, and the
// window thread logs no video line.
TEST_F(VideoTest, WithoutTheProgramNoLinkIsAskedForOrMade) {
    SitNorth();
    testing_support::LogCapture log;
    Deliver(table_test::SeatedNotice("bob", East));
    EXPECT_TRUE(SentOf(FuncTableS_RequestVideoConnection).empty());
    Deliver(Confirmation(East, "192.0.2.9"));
    EXPECT_TRUE(SentOf(FuncTableS_StartedVideoConnection).empty());
    Deliver(table_test::Notice(FuncTableS_StoppedVideoConnection, 49).I32(41, North).I32(45, East));
    EXPECT_EQ(hand_over_.RunAll(), 0u);
    EXPECT_THAT(VideoLines(log), IsEmpty());
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(table_->core().parts().video.has_video_control());
}

// Set up for video but without the video control, the asking side still goes through the link's
// steps in their order, each logged at level 3: the control is looked for and not found (one
// line at level 1), the start finds no control, and the partner's stop ends the link.
TEST_F(VideoTest, TheAskingSideWithoutTheControlLogsEachStep) {
    RegisterConferencing();
    SetVideoSwitch(1);
    SitNorth();
    Deliver(table_test::SeatedNotice("bob", East));
    ASSERT_EQ(SentOf(FuncTableS_RequestVideoConnection).size(), 1u);

    testing_support::LogCapture log;
    Deliver(Confirmation(East, "192.0.2.9"));
    EXPECT_EQ(SentOf(FuncTableS_StartedVideoConnection).size(), 1u);
    EXPECT_EQ(hand_over_.RunAll(), 2u);
    EXPECT_FALSE(table_->core().parts().video.has_video_control());
    Deliver(table_test::Notice(FuncTableS_StoppedVideoConnection, 49).I32(41, North).I32(45, East));
    EXPECT_EQ(hand_over_.RunAll(), 1u);
    EXPECT_THAT(VideoLines(log),
                ElementsAre("3 On InitVideo", StartsWith("1 On InitVideo - no video control: 0x"),
                            "3 On InitVideo End", "3 On StartVideo", "3 On UnInitVideo"));
    EXPECT_EQ(table_->core().parts().video.video_properties().level, 0);
    EXPECT_FALSE(table_->core().parts().video.video_known());
}

// Stopping before any successful test changes nothing.
TEST_F(VideoTest, StoppingBeforeATestChangesNothing) {
    SitNorth();
    table_->core().parts().video.StoreVideoProperties({"192.0.2.7", 4});
    testing_support::LogCapture log;
    EXPECT_EQ(table_->core().gui()->VideoStopped(), 0u);
    EXPECT_EQ(hand_over_.RunAll(), 0u);
    EXPECT_FALSE(log.Contains("On UnInitVideo"));
    EXPECT_EQ(table_->core().parts().video.video_properties().level, 4);
    EXPECT_EQ(table_->core().parts().video.video_properties().address, "192.0.2.7");
}

}  // namespace
}  // namespace table_control_test
