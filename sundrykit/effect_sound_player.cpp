#include "sundrykit/effect_sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace sundrykit {

EffectSoundPlayer::EffectSoundPlayer() : effect_(std::make_unique<QSoundEffect>()) {
    log_.SetClassName("EffectSoundPlayer");
}

EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::Play(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (file.isEmpty()) {
        return;
    }
    if (!QFileInfo(file).isFile()) {
        log_.Add(DebugStep, "Play - no sound file %s", path.c_str());
        return;
    }
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->play();
}

namespace {

// Looks for the machine's audio outputs, and makes its player, at the first sound: a window
// that plays none never starts the multimedia backend.
class FirstSoundPlayer final : public SoundPlayer {
  public:
    void Play(const std::string& path) override {
        if (!player_) {
            if (QMediaDevices::audioOutputs().isEmpty()) {
                player_ = std::make_unique<SilentSoundPlayer>();
            } else {
                player_ = std::make_unique<EffectSoundPlayer>();
            }
        }
        player_->Play(path);
    }

  private:
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundPlayer() {
    return std::make_unique<FirstSoundPlayer>();
}

}  // namespace sundrykit
