#pragma once

#include <memory>
#include <string>

#include "logging/logging.h"
#include "sundrykit/sound_player.h"

class QSoundEffect;

namespace sundrykit {

// Plays WAV files through Qt Multimedia; a path that names no file plays nothing.
class EffectSoundPlayer final : public SoundPlayer {
  public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;

    void Play(const std::string& path) override;

  private:
    std::unique_ptr<QSoundEffect> effect_;
    Logging log_;
};

}  // namespace sundrykit
