#include "testing/desktop_stand_ins.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// `folder` before the value of the variable, a list of folders.
void PutFirst(const char* variable, const fs::path& folder) {
    const char* rest = std::getenv(variable);
    // Example: PATH "/usr/bin" and folder "/r/bin" give "/r/bin:/usr/bin"; an unset or empty
    // variable gives just "/r/bin", with no trailing colon.
    const std::string value =
        folder.string() + (rest != nullptr && *rest != '\0' ? ":" + std::string(rest) : "");
    setenv(variable, value.c_str(), 1);
}

fs::path& Record() {
    static fs::path record;
    return record;
}

class RecordCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { CheckProgramsRecord(); }
};

}  // namespace

void RefuseBrowserAndSound(const fs::path& refusals, const fs::path& record) {
    sundrykit::ReplaceBrowserStandIn([](const std::vector<std::string>& launch) {
        std::string command;
        for (const std::string& part : launch) {
            command += (command.empty() ? "" : " ") + part;
        }
        ADD_FAILURE() << "The test started the user's browser: " << command
                      << "\nGive the code an opener of the test's own.";
    });
    sundrykit::ReplaceSoundStandIn([](const std::string& file) {
        ADD_FAILURE() << "The test played " << file << " on the machine's sound output."
                      << "\nGive the code a sound player of the test's own.";
    });
    PutFirst("PATH", refusals / "bin");
    PutFirst("LD_LIBRARY_PATH", refusals / "lib");
    Record() = record;
    setenv("QUILLORY_TEST_REFUSALS", record.c_str(), 1);
    testing::UnitTest::GetInstance()->listeners().Append(new RecordCheck);
}

void CheckProgramsRecord() {
    std::ifstream lines(Record());
    for (std::string line; std::getline(lines, line);) {
        ADD_FAILURE() << "A program of the test " << line
                      << ".\nGive the program a record of the test's own (QUILLORY_TEST_REFUSALS).";
    }
    lines.close();
    std::error_code ignored;
    // Removing with errors ignored empties the record, and does nothing when no program wrote it.
    fs::remove(Record(), ignored);
}

}  // namespace testing_support
