#pragma once

#include <functional>
#include <memory>
#include <string>

class QObject;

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

// Makes its player at the first sound, once the event loop is back: starting the machine's sound
// takes milliseconds that what asked for the sound (a table being joined) does not wait for.
// Sounds asked for before then replace one another, as a new sound replaces one that plays.
class DeferredSoundPlayer final : public SoundPlayer {
  public:
    using Maker = std::function<std::unique_ptr<SoundPlayer>()>;

    explicit DeferredSoundPlayer(Maker make);
    ~DeferredSoundPlayer() override;

    void Play(const std::string& path) override;

  private:
    void Start();

    Maker make_;
    std::unique_ptr<SoundPlayer> player_;
    std::string pending_;
    // The start posted to the event loop is dropped with it.
    std::unique_ptr<QObject> start_context_;
};

// The sound library's player (the effect player when the machine has an audio output, the silent
// one otherwise), loaded with the multimedia libraries at the first sound; while a sound stand-in
// is in place (sundrykit/stand_ins.h), a player that gives it every sound.
std::unique_ptr<SoundPlayer> MakeSoundPlayer();

}  // namespace sundrykit
