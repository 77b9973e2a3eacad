// The player details dialog showing a player's picture as the server sent it: the dialog hosts
// the player picture control, which decodes the bytes; whatever they are, the dialog is made,
// drawn and closed without harm.
#include <cstdint>
#include <cstdlib>

#include <QWidget>

#include "fuzz/files/picture_seeds.h"
#include "fuzz/support/qt_application.h"
#include "fuzz/support/scratch_home.h"
#include "fuzz/support/seeds.h"
#include "platform/com/module_loader.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    EnsureQtApplication();
    return PictureSeeds();
}

}  // namespace fuzzing

namespace {

// Once: the scratch home, the picture control's module registered in its store, and the
// application, its decoders' warnings about damaged pictures unwritten.
void SetUpOnce() {
    static const bool done = [] {
        fuzzing::UseScratchHome();
        setenv("QUILLORY_ANSWER_BOXES", "1", 1);
        fuzzing::EnsureQtApplication();
        fuzzing::SilenceQtMessages();
        if (FAILED(com::RegisterModuleFile(SEATCARD_MODULE))) {
            std::abort();
        }
        return true;
    }();
    (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetUpOnce();
    dialogs::PlayerDetails details;
    details.user_name = "bob";
    details.picture.assign(data, data + size);
    dialogs::PlayerDetailsWidget widget(nullptr, details);
    if (size > 0 && widget.picture() == nullptr) {
        std::abort();
    }
    if (widget.picture() != nullptr) {
        widget.picture()->grab();
    }
    return 0;
}
