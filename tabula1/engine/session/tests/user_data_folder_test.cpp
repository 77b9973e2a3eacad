/*
 * Checks how DataFolderFor picks the data folder from XDG_DATA_HOME, HOME and a user-database
 * lookup passed in as a function, and checks that DataFolder in the live environment gives either
 * nothing or an absolute folder named quillory.
 */
#include "tabula1/engine/session/user_data_folder.h"

#include <gtest/gtest.h>

#include "testing/scoped_environment.h"

namespace {

const char* DatabaseHome() {
    return "/home/db";
}
const char* NoDatabaseEntry() {
    return nullptr;
}
const char* RelativeDatabaseHome() {
    return "db";
}

struct FolderCase {
    const char* name;
    const char* xdg_data_home;
    const char* home;
    // Stands in place of the user-database lookup; returning nullptr means the user has no entry.
    const char* (*database)();
    std::string expected;
};

// The data folder is absolute or refused (""), never relative to the working folder.
TEST(UserDataFolder, IsAbsoluteOrRefused) {
    // Order shown by the cases: an absolute XDG_DATA_HOME wins; otherwise an absolute HOME gives
    // HOME/.local/share; otherwise an absolute database home does. Relative, empty or unset values
    // are skipped, and with nothing absolute the result is "".
    const FolderCase cases[] = {
        {"xdg absolute", "/xdg", "/home/me", &DatabaseHome, "/xdg/quillory"},
        {"xdg relative", "xdg", "/home/me", &DatabaseHome, "/home/me/.local/share/quillory"},
        {"xdg empty", "", "/home/me", &DatabaseHome, "/home/me/.local/share/quillory"},
        {"xdg unset", nullptr, "/home/me", &DatabaseHome, "/home/me/.local/share/quillory"},
        {"home unset", nullptr, nullptr, &DatabaseHome, "/home/db/.local/share/quillory"},
        {"home relative", "xdg", "me", &DatabaseHome, "/home/db/.local/share/quillory"},
        {"home empty", nullptr, "", &DatabaseHome, "/home/db/.local/share/quillory"},
        {"no home at all", nullptr, nullptr, &NoDatabaseEntry, ""},
        {"database relative", "xdg", nullptr, &RelativeDatabaseHome, ""},
    };
    for (const FolderCase& c : cases) {
        EXPECT_EQ(engine::user_files::DataFolderFor(c.xdg_data_home, c.home, c.database).string(),
                  c.expected)
            << c.name;
    }
}

TEST(UserDataFolder, WithoutHomeTheUserDatabaseAnswers) {
    // With both variables removed, the answer comes from the real user database, so only the shape
    // of the result is checked.
    testing_support::ScopedEnvironment no_home("HOME", nullptr);
    testing_support::ScopedEnvironment no_data_home("XDG_DATA_HOME", nullptr);
    const std::filesystem::path folder = engine::user_files::DataFolder();
    EXPECT_TRUE(folder.empty() || folder.is_absolute()) << folder;
    EXPECT_TRUE(folder.empty() || folder.filename() == "quillory") << folder;
}

}  // namespace
