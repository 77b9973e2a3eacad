#pragma once

#include "sundrykit/sound_player.h"

// The sound library, loaded by name at the first sound so that starting the client loads no
// multimedia library. Its one entry point gives a player the caller owns; the library stays
// loaded for as long as the process runs.
namespace sundrykit {

inline constexpr char kSoundLibrary[] = "libquillory_sound.so";
inline constexpr char kSoundPlayerEntry[] = "quillory_sound_player";

}  // namespace sundrykit

extern "C" sundrykit::SoundPlayer* quillory_sound_player();
