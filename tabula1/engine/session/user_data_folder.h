#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where the client keeps the files it writes for the user, and how a name from the server
// becomes part of a file name there.
namespace engine::user_files {

// $XDG_DATA_HOME/quillory when that is an absolute path, else <home>/.local/share/quillory,
// where home is $HOME when absolute, else the user's home folder in the user database. Never a
// relative folder: "" when no absolute home is known, and the caller refuses to write. The
// folder is not created.
std::filesystem::path DataFolder();

// The rule of DataFolder over given values (null for unset); `user_database_home` is asked
// only when $HOME is not absolute.
std::filesystem::path DataFolderFor(const char* xdg_data_home, const char* home,
                                    const char* (*user_database_home)());

// `text` with every character other than an ASCII letter, digit, '-' or '_' replaced by '_'
// (each byte of a longer character), cut to kMaxNamePart bytes: it can name no other folder.
constexpr size_t kMaxNamePart = 64;
std::string SafeNamePart(std::string_view text);

}  // namespace engine::user_files
