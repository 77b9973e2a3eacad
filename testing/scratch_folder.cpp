/*
 * Creates a unique folder with mkdtemp from a pattern under the temporary folder, and removes it
 * recursively on destruction, ignoring removal errors.
 */
#include "testing/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillory-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create scratch folder");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace testing_support
