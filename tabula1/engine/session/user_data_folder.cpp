/*
 * Works out the folder where the client writes user files, and turns server-supplied names into
 * single file-name parts. DataFolder reads the environment and hands it to DataFolderFor. That
 * function prefers XDG_DATA_HOME, then HOME, then the password database, and accepts each only
 * when it is an absolute path. SafeNamePart cuts and rewrites text so that it stays one path
 * component.
 */
#include "tabula1/engine/session/user_data_folder.h"

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace engine::user_files {

namespace {

bool IsAbsolute(const char* folder) {
    return folder != nullptr && std::filesystem::path(folder).is_absolute();
}

const char* UserDatabaseHome() {
    // The buffer is per thread and outlives each call, so the returned pw_dir pointer, which
    // points into it, stays valid until this thread calls again.
    static thread_local std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return nullptr;
    }
    return found->pw_dir;
}

}  // namespace

std::filesystem::path DataFolderFor(const char* xdg_data_home, const char* home,
                                    const char* (*user_database_home)()) {
    if (IsAbsolute(xdg_data_home)) {
        return std::filesystem::path(xdg_data_home) / "quillory";
    }
    if (!IsAbsolute(home)) {
        home = user_database_home();
    }
    if (!IsAbsolute(home)) {
        return {};
    }
    return std::filesystem::path(home) / ".local" / "share" / "quillory";
}

std::filesystem::path DataFolder() {
    return DataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), &UserDatabaseHome);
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

}  // namespace engine::user_files
