#include "platform/registry/transaction.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <thread>

#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

namespace registry {
namespace {

namespace fs = std::filesystem;

constexpr int kValues = 12;

// Replaces the key "App" with one holding the values 0 to kValues - 1, as a module's
// registration does: a delete followed by many writes.
bool Rewrite(Transaction& store, uint32_t round) {
    store.DeleteKey(Hive::ClassesRoot, "App");
    bool ok = store.CreateKey(Hive::ClassesRoot, "App\\Sub");
    for (int i = 0; i < kValues && ok; ++i) {
        ok = store.WriteValue(Hive::ClassesRoot, "App\\Sub", std::to_string(i), round);
    }
    return ok;
}

// The values of "App" that are there, or -1 when the key is missing.
int ValuesOfApp() {
    return Transaction::Read([](Transaction& store) {
        if (!store.KeyExists(Hive::ClassesRoot, "App")) {
            return -1;
        }
        int count = 0;
        for (int i = 0; i < kValues; ++i) {
            count += store.ReadValue(Hive::ClassesRoot, "App\\Sub", std::to_string(i)) ? 1 : 0;
        }
        return count;
    });
}

class TransactionTest : public ::testing::Test {
  protected:
    fs::path HiveFile(const char* name) const { return store_ / (std::string(name) + ".hive"); }

    testing_support::ScratchFolder scratch_;
    fs::path store_ = scratch_.path() / "registry";
    testing_support::ScopedEnvironment environment_{"QUILLORY_REGISTRY", store_.c_str()};
};

TEST_F(TransactionTest, ChangesAreWrittenTogetherOrNotAtAll) {
    EXPECT_FALSE(Transaction::Run([](Transaction& store) {
        return store.CreateKey(Hive::CurrentUser, "Software") &&
               store.DeleteKey(Hive::CurrentUser, "Missing");
    }));
    EXPECT_FALSE(fs::exists(store_));

    ASSERT_TRUE(Transaction::Run([](Transaction& store) {
        return store.CreateKey(Hive::CurrentUser, "Software") &&
               store.WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{1}) &&
               store.CreateKey(Hive::LocalMachine, "Software") &&
               // The transaction reads its own changes.
               store.ReadValue(Hive::CurrentUser, "Software", "A") == ValueData(1u);
    }));
    EXPECT_EQ(ReadValue(Hive::CurrentUser, "Software", "A"), ValueData(1u));
    EXPECT_TRUE(KeyExists(Hive::LocalMachine, "Software"));

    struct stat before {};
    ASSERT_EQ(stat(HiveFile("HKEY_CURRENT_USER").c_str(), &before), 0);
    EXPECT_FALSE(Transaction::Run([](Transaction& store) {
        store.WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{2});
        store.DeleteKey(Hive::LocalMachine, "Software");
        return false;
    }));
    EXPECT_EQ(ReadValue(Hive::CurrentUser, "Software", "A"), ValueData(1u));
    EXPECT_TRUE(KeyExists(Hive::LocalMachine, "Software"));
    struct stat after {};
    ASSERT_EQ(stat(HiveFile("HKEY_CURRENT_USER").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// A hive file that has not changed for a while is parsed once and then shared by every reader:
// a transaction changes a copy of its own, so a change it drops never shows.
TEST_F(TransactionTest, AKeptHiveIsSharedAndADroppedChangeNeverReachesIt) {
    ASSERT_TRUE(Transaction::Run([](Transaction& store) {
        return store.CreateKey(Hive::CurrentUser, "Software\\Sub") &&
               store.WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{1});
    }));
    const timespec long_ago[2] = {{time(nullptr) - 10, 0}, {time(nullptr) - 10, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, HiveFile("HKEY_CURRENT_USER").c_str(), long_ago, 0), 0);
    ASSERT_EQ(ReadValue(Hive::CurrentUser, "Software", "A"), ValueData(1u));

    EXPECT_FALSE(Transaction::Run([](Transaction& store) {
        const bool changed = store.WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{2}) &&
                             store.DeleteKey(Hive::CurrentUser, "Software\\Sub") &&
                             store.CreateKey(Hive::CurrentUser, "Other") &&
                             store.ReadValue(Hive::CurrentUser, "Software", "A") == ValueData(2u);
        EXPECT_TRUE(changed);
        return false;
    }));
    EXPECT_EQ(ReadValue(Hive::CurrentUser, "Software", "A"), ValueData(1u));
    EXPECT_TRUE(KeyExists(Hive::CurrentUser, "Software\\Sub"));
    EXPECT_FALSE(KeyExists(Hive::CurrentUser, "Other"));

    ASSERT_TRUE(WriteValue(Hive::CurrentUser, "Software", "A", uint32_t{3}));
    EXPECT_EQ(ReadValue(Hive::CurrentUser, "Software", "A"), ValueData(3u));
}

// Inside a transaction a free function that changes the store is refused rather than waiting
// forever for the lock, and one that reads sees the store as it was before the transaction.
TEST_F(TransactionTest, ANestedTransactionIsRefusedRatherThanWaitingForever) {
    bool inner = true;
    bool outer_seen = true;
    EXPECT_TRUE(Transaction::Run([&](Transaction& store) {
        inner = CreateKey(Hive::CurrentUser, "Inner");
        const bool created = store.CreateKey(Hive::CurrentUser, "Outer");
        outer_seen = KeyExists(Hive::CurrentUser, "Outer");
        return created;
    }));
    EXPECT_FALSE(inner);
    EXPECT_FALSE(outer_seen);
    EXPECT_TRUE(KeyExists(Hive::CurrentUser, "Outer"));
}

// Processes rewriting one key side by side all succeed, and a reader sees the key either
// missing (before the first write) or whole, never half written.
TEST_F(TransactionTest, ProcessesRewritingTheSameKeysNeverSeeHalfAChange) {
    constexpr int kProcesses = 6;
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool ok = true;
            for (uint32_t round = 0; round < 15 && ok; ++round) {
                ok =
                    Transaction::Run([round](Transaction& store) { return Rewrite(store, round); });
            }
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    std::atomic<bool> done = false;
    std::vector<int> seen;
    std::thread reader([&] {
        while (!done) {
            seen.push_back(ValuesOfApp());
        }
    });
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    done = true;
    reader.join();
    const auto half_written = std::count_if(
        seen.begin(), seen.end(), [](int values) { return values != -1 && values != kValues; });
    EXPECT_EQ(half_written, 0);
    EXPECT_EQ(ValuesOfApp(), kValues);
}

}  // namespace
}  // namespace registry
