/*
 * Plays sound files through one QSoundEffect, which is reused for every sound. The factory picks a
 * silent player when Qt lists no audio output.
 */
#include "sundrykit/effect_sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "sundrykit/sound_library.h"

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
    // Stopping first cuts off any sound still playing before the source is swapped.
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->play();
}

}  // namespace sundrykit

sundrykit::SoundPlayer* quillory_sound_player() {
    // The output list is checked only when the player is made, not before each sound.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return new sundrykit::SilentSoundPlayer();
    }
    return new sundrykit::EffectSoundPlayer();
}
