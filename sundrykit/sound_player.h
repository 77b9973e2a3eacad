#pragma once

#include <memory>
#include <string>

namespace sundrykit {

// Plays the sound file of a sound event without waiting for it; a new sound replaces one that
// is still playing. Used on the window thread.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::string& path) = 0;
};

// For machines without sound output.
class SilentSoundPlayer final : public SoundPlayer {
  public:
    void Play(const std::string&) override {}
};

// The effect player when the machine has an audio output, the silent one otherwise; which one is
// settled at the first sound.
std::unique_ptr<SoundPlayer> MakeSoundPlayer();

}  // namespace sundrykit
