/*
 * Sends the registry and XDG folders of every later table into one scratch folder held for the
 * process, set just once.
 */
#include "fuzz/support/scratch_home.h"

#include <cstdlib>

#include "testing/scratch_folder.h"

namespace fuzzing {

void UseScratchHome() {
    static const testing_support::ScratchFolder home;
    static const bool set = [] {
        for (const char* variable :
             {"QUILLORY_REGISTRY", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            // Each variable gets a subfolder named after itself, such as home/XDG_DATA_HOME.
            setenv(variable, (home.path() / variable).c_str(), 1);
        }
        setenv("QUILLORY_LOG_LEVEL", "0", 1);
        return true;
    }();
    static_cast<void>(set);
}

}  // namespace fuzzing
