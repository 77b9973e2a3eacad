/*
 * Tests the store's free functions against a scratch folder named by QUILLORY_REGISTRY. The cases
 * cover missing things reading as nothing, writes that never create keys, round trips of every
 * value type, case-blind paths and the path bounds, and separate hives. They also cover deletion
 * of whole subtrees, whole-file replacement, rereading a changed file, clearing a dead writer's
 * leftovers, file modes, concurrent writers, damaged hives, and the environment's choice of
 * folder. The store folder does not exist until a change is written.
 */
#include "platform/registry/registry_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>

#include "testing/file_text.h"
#include "testing/log_capture.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

namespace registry {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnvironment;

class RegistryStore : public ::testing::Test {
  protected:
    fs::path HiveFile() const { return store_ / "HKEY_CURRENT_USER.hive"; }

    std::string HiveText() const { return testing_support::FileText(HiveFile()); }

    // The names are sorted so the comparison with an expected list does not depend on directory
    // order.
    std::vector<std::string> StoreFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(store_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::ScratchFolder scratch_;
    fs::path store_ = scratch_.path() / "registry";
    // Members start in declaration order: store_ needs scratch_, and environment_ needs store_.
    ScopedEnvironment environment_{"QUILLORY_REGISTRY", store_.c_str()};
};

TEST_F(RegistryStore, MissingKeysAndValuesReadAsNothing) {
    EXPECT_FALSE(KeyExists(Hive::CurrentUser, "Software\\Quillory"));
    EXPECT_FALSE(ReadValue(Hive::CurrentUser, "Software\\Quillory", "Sounds"));
    EXPECT_TRUE(SubKeys(Hive::CurrentUser, "Software").empty());
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software\\Quillory"));
    EXPECT_FALSE(ReadValue(Hive::CurrentUser, "Software\\Quillory", "Sounds"));
    // Creating a key gives it no default value, so "" reads as nothing until it is written.
    EXPECT_FALSE(ReadValue(Hive::CurrentUser, "Software\\Quillory", ""));
    EXPECT_FALSE(DeleteValue(Hive::CurrentUser, "Software\\Quillory", "Sounds"));
}

TEST_F(RegistryStore, WriteValueNeverCreatesAKey) {
    EXPECT_FALSE(WriteValue(Hive::CurrentUser, "Software\\Quillory", "Sounds", uint32_t{1}));
    // A refused write on a fresh store does not even create the folder.
    EXPECT_FALSE(fs::exists(store_));

    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software"));
    const std::string before = HiveText();
    EXPECT_FALSE(WriteValue(Hive::CurrentUser, "Software\\Quillory", "Sounds", uint32_t{1}));
    EXPECT_FALSE(KeyExists(Hive::CurrentUser, "Software\\Quillory"));
    // The refused write leaves the hive file byte for byte as it was.
    EXPECT_EQ(HiveText(), before);
}

TEST_F(RegistryStore, ValuesOfEachTypeRoundTrip) {
    std::vector<uint8_t> every_byte(256);
    for (size_t i = 0; i < every_byte.size(); ++i) {
        every_byte[i] = static_cast<uint8_t>(i);
    }
    const std::string awkward_text("line\nnext\ttab %41 back\\slash \r\x7f\xff\xc3\xa9", 29);
    // The length 3 is needed; without it the NUL would end the text after "a".
    const std::string with_nul("a\0b", 3);
    const struct {
        std::string name;
        ValueData data;
    } cases[] = {
        {"", std::string("default")},
        {"Empty", std::string()},
        {"Awkward", awkward_text},
        {"Nul", with_nul},
        {"Zero", uint32_t{0}},
        {"Max", uint32_t{0xFFFFFFFF}},
        {"Bytes", every_byte},
        {"NoBytes", std::vector<uint8_t>()},
        {"name\twith\nbreaks%", std::string("x")},
        {"back\\slash", uint32_t{7}},
    };
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software\\Quillory"));
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteValue(Hive::CurrentUser, "Software\\Quillory", c.name, c.data)) << c.name;
    }
    for (const auto& c : cases) {
        EXPECT_EQ(ReadValue(Hive::CurrentUser, "Software\\Quillory", c.name), c.data) << c.name;
    }
    EXPECT_EQ(ReadText(Hive::CurrentUser, "Software\\Quillory", "Nul"), with_nul);
    EXPECT_EQ(ReadText(Hive::CurrentUser, "Software\\Quillory", "Empty"), "");
    // ReadText gives nothing for a number or bytes, even though ReadValue finds them.
    EXPECT_FALSE(ReadText(Hive::CurrentUser, "Software\\Quillory", "Zero"));
    EXPECT_FALSE(ReadText(Hive::CurrentUser, "Software\\Quillory", "Bytes"));
    EXPECT_FALSE(ReadText(Hive::CurrentUser, "Software\\Quillory", "Missing"));
    // Every value is kept on its own line: the file has one per value plus header and keys.
    const std::string text = HiveText();
    // The count is 1 header line plus 3 key lines (the root, Software, and Software\Quillory) plus
    // 10 values, which gives 14.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 3 + std::size(cases));
}

TEST_F(RegistryStore, PathsAndNamesIgnoreLetterCase) {
    // The trailing backslash is accepted when a key is created.
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software\\Quillory\\"));
    EXPECT_TRUE(KeyExists(Hive::CurrentUser, "SOFTWARE\\quillory"));
    EXPECT_TRUE(KeyExists(Hive::CurrentUser, "software\\QUILLORY\\"));
    ASSERT_TRUE(WriteValue(Hive::CurrentUser, "software\\quillory", "CardSize", uint32_t{2}));
    EXPECT_EQ(ReadValue(Hive::CurrentUser, "Software\\Quillory", "cardsize"), ValueData(2u));
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "SOFTWARE\\QUILLORY\\Debug"));
    // The names keep the case they were first created with; creating "SOFTWARE\\QUILLORY\\Debug"
    // renames neither key above it.
    EXPECT_EQ(SubKeys(Hive::CurrentUser, "Software"), std::vector<std::string>{"Quillory"});
    EXPECT_EQ(SubKeys(Hive::CurrentUser, "Software\\Quillory"), std::vector<std::string>{"Debug"});

    const std::string long_name(kMaxKeyNameLength, 'k');
    std::string deepest = "k";
    // This gives "k" followed by 63 copies of "\\k", 64 levels in all: exactly the depth bound.
    for (size_t level = 1; level < kMaxKeyDepth; ++level) {
        deepest += "\\k";
    }
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, deepest));
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, long_name));
    EXPECT_TRUE(KeyExists(Hive::CurrentUser, deepest));
    EXPECT_TRUE(KeyExists(Hive::CurrentUser, long_name));
    // In order, these are a leading backslash, a doubled one, a lone backslash, 65 levels, and a
    // 256-letter name. KeyExists reads each of them as simply missing.
    const std::string bad_paths[] = {"\\Software", "Software\\\\Quillory", "\\", deepest + "\\k",
                                     long_name + "k"};
    for (const std::string& bad : bad_paths) {
        EXPECT_FALSE(CreateKey(Hive::CurrentUser, bad)) << bad;
        EXPECT_FALSE(KeyExists(Hive::CurrentUser, bad)) << bad;
    }
}

TEST_F(RegistryStore, HivesAreSeparate) {
    ASSERT_TRUE(CreateKey(Hive::LocalMachine, "Software\\Quillory"));
    EXPECT_FALSE(KeyExists(Hive::CurrentUser, "Software\\Quillory"));
    EXPECT_FALSE(KeyExists(Hive::ClassesRoot, "Software\\Quillory"));
}

TEST_F(RegistryStore, DeleteKeyRemovesEverythingBelowIt) {
    ASSERT_TRUE(CreateKey(Hive::ClassesRoot, "CLSID\\{A}\\InprocServer32"));
    ASSERT_TRUE(CreateKey(Hive::ClassesRoot, "CLSID\\{B}"));
    ASSERT_TRUE(WriteValue(Hive::ClassesRoot, "CLSID\\{A}\\InprocServer32", "", std::string("x")));

    // The path's case is ignored, and the value two levels down goes along with the key.
    EXPECT_TRUE(DeleteKey(Hive::ClassesRoot, "clsid\\{a}"));
    EXPECT_FALSE(KeyExists(Hive::ClassesRoot, "CLSID\\{A}"));
    EXPECT_FALSE(ReadValue(Hive::ClassesRoot, "CLSID\\{A}\\InprocServer32", ""));
    EXPECT_TRUE(KeyExists(Hive::ClassesRoot, "CLSID\\{B}"));
    EXPECT_FALSE(DeleteKey(Hive::ClassesRoot, "CLSID\\{A}"));
    // "" names the hive's root, which DeleteKey refuses to remove.
    EXPECT_FALSE(DeleteKey(Hive::ClassesRoot, ""));
}

TEST_F(RegistryStore, AChangeReplacesTheHiveFileWhole) {
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software"));
    struct stat before {};
    ASSERT_EQ(stat(HiveFile().c_str(), &before), 0);
    ASSERT_TRUE(WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{1}));
    struct stat after {};
    ASSERT_EQ(stat(HiveFile().c_str(), &after), 0);
    // A new inode shows the hive was replaced by a rename rather than rewritten in place.
    EXPECT_NE(after.st_ino, before.st_ino);
    // Only the lock and the hive remain; no temporary file is left behind.
    EXPECT_EQ(StoreFiles(), (std::vector<std::string>{".lock", "HKEY_CURRENT_USER.hive"}));
}

// A hive is kept once read, but read again as soon as its file changes, whoever changes it
// and however: here another writer, with a text of the same length.
TEST_F(RegistryStore, AHiveIsReadAgainOnceItsFileChanges) {
    for (const bool in_place : {false, true}) {
        SCOPED_TRACE(in_place ? "rewritten in place" : "replaced by a new file");
        ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Sounds"));
        ASSERT_TRUE(WriteValue(Hive::CurrentUser, "Sounds", "Deal", std::string("a.wav")));
        // Changed long enough ago to be kept.
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 10, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, HiveFile().c_str(), times, 0), 0);
        EXPECT_EQ(ReadText(Hive::CurrentUser, "Sounds", "Deal"), "a.wav");
        // The second read can be served from the kept hive.
        EXPECT_EQ(ReadText(Hive::CurrentUser, "Sounds", "Deal"), "a.wav");

        std::string text = HiveText();
        // The text keeps the same length, so the size stays the same and only the change time or
        // the file's identity shows the change.
        text.replace(text.find("a.wav"), 5, "b.wav");
        const fs::path written = in_place ? HiveFile() : store_ / "new.hive";
        std::ofstream(written, std::ios::binary | std::ios::trunc) << text;
        if (!in_place) {
            fs::rename(written, HiveFile());
        }
        EXPECT_EQ(ReadText(Hive::CurrentUser, "Sounds", "Deal"), "b.wav");
    }
}

TEST_F(RegistryStore, WhatAWriterThatDiedMidWriteLeftIsClearedByTheNextChange) {
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software"));
    // A stray temporary beside the hive does not disturb reads, and the next change removes it.
    std::ofstream(store_ / ".HKEY_CURRENT_USER.hive.Ab12Cd") << "[half";
    EXPECT_TRUE(KeyExists(Hive::CurrentUser, "Software"));
    ASSERT_TRUE(WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{1}));
    EXPECT_EQ(StoreFiles(), (std::vector<std::string>{".lock", "HKEY_CURRENT_USER.hive"}));
}

TEST_F(RegistryStore, OnlyItsUserCanReadOrChangeTheStore) {
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software"));
    struct stat folder {};
    struct stat hive {};
    ASSERT_EQ(stat(store_.c_str(), &folder), 0);
    ASSERT_EQ(stat(HiveFile().c_str(), &hive), 0);
    // The folder is 0700 and the hive 0600.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(hive.st_mode & 0777, 0600u);
}

// For example, ValueName(3, 17) gives "3-17".
std::string ValueName(int writer, uint32_t i) {
    std::string name = std::to_string(writer);
    name += '-';
    name += std::to_string(i);
    return name;
}

TEST_F(RegistryStore, ConcurrentWritersLoseNothing) {
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software"));
    std::vector<std::thread> writers;
    // Four threads each write 20 values. Every write rewrites the whole hive, so all 80 values
    // must survive.
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([writer] {
            for (uint32_t i = 0; i < 20; ++i) {
                WriteValue(Hive::CurrentUser, "Software", ValueName(writer, i), i);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    for (int writer = 0; writer < 4; ++writer) {
        for (uint32_t i = 0; i < 20; ++i) {
            EXPECT_EQ(ReadValue(Hive::CurrentUser, "Software", ValueName(writer, i)), ValueData(i));
        }
    }
}

TEST_F(RegistryStore, ADamagedHiveIsUnreadableAndLeftAlone) {
    ASSERT_TRUE(CreateKey(Hive::CurrentUser, "Software"));
    {
        std::ofstream out(HiveFile(), std::ios::binary | std::ios::trunc);
        // 99999999999 does not fit in 32 bits, which makes the whole hive damaged.
        out << "quillory-registry 1\nK\tSoftware\nV\tA\tD\t99999999999\n";
    }
    testing_support::LogCapture log;
    EXPECT_FALSE(KeyExists(Hive::CurrentUser, "Software"));
    // Both reads and changes fail on a damaged hive, and the file below is left untouched.
    EXPECT_FALSE(CreateKey(Hive::CurrentUser, "Other"));
    EXPECT_FALSE(WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{1}));
    EXPECT_EQ(HiveText(), "quillory-registry 1\nK\tSoftware\nV\tA\tD\t99999999999\n");
    const std::vector<std::string> texts = log.Texts();
    ASSERT_FALSE(texts.empty());
    // rfind(..., 0) == 0 checks that the first logged line starts with "LoadHive - ".
    EXPECT_EQ(texts[0].rfind("LoadHive - ", 0), 0u) << texts[0];
}

TEST(RegistryStoreFolder, EnvironmentChoosesTheFolder) {
    {
        ScopedEnvironment store("QUILLORY_REGISTRY", "/tmp/elsewhere");
        ScopedEnvironment config("XDG_CONFIG_HOME", "/tmp/config");
        // QUILLORY_REGISTRY wins over XDG_CONFIG_HOME.
        EXPECT_EQ(StoreFolder(), fs::path("/tmp/elsewhere"));
    }
    {
        ScopedEnvironment store("QUILLORY_REGISTRY", nullptr);
        ScopedEnvironment config("XDG_CONFIG_HOME", "/tmp/config");
        EXPECT_EQ(StoreFolder(), fs::path("/tmp/config/quillory/registry"));
    }
    {
        // An empty QUILLORY_REGISTRY counts as unset.
        ScopedEnvironment store("QUILLORY_REGISTRY", "");
        ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
        ScopedEnvironment home("HOME", "/home/someone");
        EXPECT_EQ(StoreFolder(), fs::path("/home/someone/.config/quillory/registry"));
    }
    {
        ScopedEnvironment store("QUILLORY_REGISTRY", nullptr);
        // A relative XDG_CONFIG_HOME is ignored, so HOME decides the folder.
        ScopedEnvironment config("XDG_CONFIG_HOME", "relative/config");
        ScopedEnvironment home("HOME", "/home/someone");
        EXPECT_EQ(StoreFolder(), fs::path("/home/someone/.config/quillory/registry"));
    }
}

}  // namespace
}  // namespace registry
