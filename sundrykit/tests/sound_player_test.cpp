#include "sundrykit/sound_player.h"

#include <gtest/gtest.h>

#include "sundrykit/effect_sound_player.h"
#include "testing/log_capture.h"

namespace sundrykit {
namespace {

TEST(SoundPlayer, EffectPlayerIsSilentWithoutAFile) {
    testing_support::LogCapture capture;
    EffectSoundPlayer player;
    player.Play("");
    player.Play("/nonexistent/quillory/ding.wav");
    EXPECT_EQ(capture.Texts(),
              std::vector<std::string>{"Play - no sound file /nonexistent/quillory/ding.wav"});
}

TEST(SoundPlayer, FactoryGivesAPlayerOnAnyMachine) {
    const std::unique_ptr<SoundPlayer> player = MakeSoundPlayer();
    ASSERT_NE(player, nullptr);
    player->Play("/nonexistent/quillory/ding.wav");
}

}  // namespace
}  // namespace sundrykit
