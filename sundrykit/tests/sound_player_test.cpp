/*
 * Tests the sound players. The effect player logs a missing file and ignores an empty path. The
 * deferred player makes its real player through a maker only once the event loop runs. The factory
 * finds its sound library at the first sound.
 */
#include "sundrykit/sound_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "sundrykit/effect_sound_player.h"
#include "testing/desktop_stand_ins.h"
#include "testing/log_capture.h"

namespace sundrykit {
namespace {

TEST(SoundPlayer, EffectPlayerIsSilentWithoutAFile) {
    testing_support::LogCapture capture;
    EffectSoundPlayer player;
    player.Play("");
    player.Play("/nonexistent/quillory/ding.wav");
    // Only the missing file is logged; the empty path gives no line.
    EXPECT_EQ(capture.Texts(),
              std::vector<std::string>{"Play - no sound file /nonexistent/quillory/ding.wav"});
}

// Counts the players made and records what they are given.
struct Made {
    int players = 0;
    std::vector<std::string> played;

    // The maker holds this, so a Made must outlive every player that may call it.
    DeferredSoundPlayer::Maker Maker() {
        return [this] {
            ++players;
            return std::make_unique<Recorder>(played);
        };
    }

    class Recorder final : public SoundPlayer {
      public:
        explicit Recorder(std::vector<std::string>& played) : played_(played) {}
        void Play(const std::string& path) override { played_.push_back(path); }

      private:
        std::vector<std::string>& played_;
    };
};

TEST(SoundPlayer, DeferredPlayerStartsOnceTheEventLoopIsBack) {
    Made made;
    DeferredSoundPlayer player(made.Maker());
    player.Play("first.wav");
    player.Play("second.wav");
    EXPECT_EQ(made.players, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(made.players, 1);
    // Only the last sound asked for before the start is played, so "first.wav" is dropped.
    EXPECT_EQ(made.played, std::vector<std::string>{"second.wav"});

    // Once started, each Play goes straight to the same player and no new one is made.
    player.Play("third.wav");
    EXPECT_EQ(made.players, 1);
    EXPECT_EQ(made.played, (std::vector<std::string>{"second.wav", "third.wav"}));
}

TEST(SoundPlayer, DeferredPlayerEndedBeforeItStartsMakesNone) {
    Made made;
    // The player is destroyed at the end of this statement, before the event loop can start it.
    std::make_unique<DeferredSoundPlayer>(made.Maker())->Play("first.wav");
    QCoreApplication::processEvents();
    EXPECT_EQ(made.players, 0);
}

TEST(SoundPlayer, FactoryLoadsTheSoundLibraryAtTheFirstSound) {
    // A file that is not there plays nothing.
    const testing_support::ScopedSoundStandIn machine(nullptr);
    testing_support::LogCapture capture;
    const std::unique_ptr<SoundPlayer> player = MakeSoundPlayer();
    ASSERT_NE(player, nullptr);
    player->Play("/nonexistent/quillory/ding.wav");
    QCoreApplication::processEvents();
    // Passes when no line mentions a missing library, whatever else the missing file logs.
    for (const std::string& text : capture.Texts()) {
        EXPECT_EQ(text.find("no sound library"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace sundrykit
