#include "tabula1/table/video_part.h"

#include <gtest/gtest.h>

#include "tabula1/table/testing/fake_table_context.h"

namespace {

TEST(VideoPartTest, TheSessionsRequestsRunLaterOnTheHandOver) {
    table::FakeTableContext table;
    table::VideoPart& video = table.parts().video;
    ConfirmVideoConnectionSt confirmation;
    confirmation.properties.address = "192.0.2.9";
    EXPECT_EQ(video.InitVideoConnection(), 0u);
    EXPECT_EQ(video.StartVideoConnection(confirmation), 0u);
    EXPECT_EQ(video.partner_video_properties().address, "192.0.2.9");
    EXPECT_EQ(table.hand_over.pending(), 2u);
    // No video control is registered here: nothing is placed on the window.
    EXPECT_EQ(table.hand_over.RunAll(), 2u);
    EXPECT_FALSE(video.has_video_control());
    EXPECT_TRUE(table.lines.empty());

    EXPECT_EQ(video.VideoStarted(), 0u);
    EXPECT_EQ(video.video_properties().level, 4);
    // Without a successful test there is no link to stop.
    EXPECT_EQ(video.VideoStopped(), 0u);
    EXPECT_EQ(table.hand_over.pending(), 0u);
}

}  // namespace
