// The sound library a program started by a test finds first: it plays nothing and writes each
// sound into the test program's record of what reached the desktop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sundrykit/sound_library.h"

namespace {

class RefusedSoundPlayer final : public sundrykit::SoundPlayer {
  public:
    void Play(const std::string& path) override {
        const char* record = std::getenv("QUILLORY_TEST_REFUSALS");
        if (path.empty() || record == nullptr) {
            return;
        }
        if (FILE* file = std::fopen(record, "a")) {
            std::fprintf(file, "played %s on the machine's sound output\n", path.c_str());
            std::fclose(file);
        }
    }
};

}  // namespace

sundrykit::SoundPlayer* quillory_sound_player() {
    return new RefusedSoundPlayer();
}
