// The player details dialog showing a player's picture as the server sent it: the dialog hosts
// the player picture control, which decodes the bytes; whatever they are, the dialog is made,
// drawn and closed without harm.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <QWidget>
#include <QtGlobal>

#include "fuzz/files/picture_seeds.h"
#include "fuzz/support/qt_application.h"
#include "fuzz/support/seeds.h"
#include "platform/com/module_loader.h"
#include "tabula1/dialogs/player_details_widget.h"
#include "testing/scratch_folder.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    EnsureQtApplication();
    return PictureSeeds();
}

}  // namespace fuzzing

namespace {

// The registry store, the user's folders and the log in a scratch folder, the picture control's
// module registered there, and the application, its decoders' warnings about damaged pictures
// unwritten: once.
void SetUpOnce() {
    static const bool done = [] {
        static const testing_support::ScratchFolder scratch;
        setenv("QUILLORY_REGISTRY", (scratch.path() / "registry").c_str(), 1);
        setenv("XDG_STATE_HOME", (scratch.path() / "state").c_str(), 1);
        setenv("XDG_DATA_HOME", (scratch.path() / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (scratch.path() / "config").c_str(), 1);
        setenv("QUILLORY_ANSWER_BOXES", "1", 1);
        fuzzing::EnsureQtApplication();
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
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
    PlayerDetails details;
    details.user_name = "bob";
    details.picture.assign(data, data + size);
    PlayerDetailsWidget widget(nullptr, details);
    if (size > 0 && widget.picture() == nullptr) {
        std::abort();
    }
    if (widget.picture() != nullptr) {
        widget.picture()->grab();
    }
    return 0;
}
