#include "tabula1/engine/session/user_data_folder.h"

#include <cstdlib>

namespace user_files {

std::filesystem::path DataFolder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && std::filesystem::path(data_home).is_absolute()) {
        return std::filesystem::path(data_home) / "quillory";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".local" / "share" / "quillory";
}

std::string SafeNamePart(std::string_view text) {
    std::string safe(text.substr(0, kMaxNamePart));
    for (char& c : safe) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_') {
            c = '_';
        }
    }
    return safe;
}

}  // namespace user_files
