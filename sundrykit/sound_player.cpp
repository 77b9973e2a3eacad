#include "sundrykit/sound_player.h"

#include <dlfcn.h>

#include <QMetaObject>
#include <QObject>
#include <utility>

#include "logging/logging.h"
#include "sundrykit/sound_library.h"
#include "sundrykit/stand_ins.h"

namespace sundrykit {

namespace {

// Gives every sound to the stand-in in place when it plays; with none, plays nothing.
class StandInSoundPlayer final : public SoundPlayer {
  public:
    void Play(const std::string& path) override {
        if (const SoundStandIn stand_in = CurrentSoundStandIn()) {
            stand_in(path);
        }
    }
};

}  // namespace

DeferredSoundPlayer::DeferredSoundPlayer(Maker make) : make_(std::move(make)) {}

DeferredSoundPlayer::~DeferredSoundPlayer() = default;

void DeferredSoundPlayer::Play(const std::string& path) {
    if (player_) {
        player_->Play(path);
        return;
    }
    // Only the latest path is kept. The first call posts one Start through start_context_, and
    // later calls made before it runs only replace pending_.
    pending_ = path;
    if (!start_context_) {
        start_context_ = std::make_unique<QObject>();
        QMetaObject::invokeMethod(
            start_context_.get(), [this] { Start(); }, Qt::QueuedConnection);
    }
}

void DeferredSoundPlayer::Start() {
    player_ = make_();
    if (!player_) {
        player_ = std::make_unique<SilentSoundPlayer>();
    }
    // pending_ is emptied as it is handed over.
    player_->Play(std::exchange(pending_, std::string()));
}

std::unique_ptr<SoundPlayer> MakeSoundPlayer() {
    if (CurrentSoundStandIn()) {
        return std::make_unique<StandInSoundPlayer>();
    }
    return std::make_unique<DeferredSoundPlayer>([]() -> std::unique_ptr<SoundPlayer> {
        // Found as a library this module links would be: through its run path.
        void* library = dlopen(kSoundLibrary, RTLD_NOW | RTLD_LOCAL);
        using Entry = SoundPlayer* (*)();
        const auto entry = library != nullptr
                               ? reinterpret_cast<Entry>(dlsym(library, kSoundPlayerEntry))
                               : nullptr;
        // Either dlopen or dlsym failed. dlerror's reason is logged, or the library's name when it
        // has none, and the null result makes Start fall back to the silent player.
        if (entry == nullptr) {
            Logging log;
            log.SetClassName("SoundPlayer");
            const char* why = dlerror();
            log.Add(DebugError, "Start - no sound library: %s",
                    why != nullptr ? why : kSoundLibrary);
            return nullptr;
        }
        return std::unique_ptr<SoundPlayer>(entry());
    });
}

}  // namespace sundrykit
