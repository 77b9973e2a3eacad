/*
 * Writes a shell script that records its arguments into args.txt beside it, and reads that file
 * back, optionally polling until it exists.
 */
#include "argument_recorder.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "testing/file_text.h"

ArgumentRecorder::ArgumentRecorder(const std::filesystem::path& folder, const std::string& name)
    : program_(folder / name) {
    // Written to a temporary file and renamed, so a reader never sees half of it.
    std::ofstream(program_) << "#!/bin/sh\n"
                               "out=\"$(dirname \"$0\")/args.txt\"\n"
                               "printf '%s\\n' \"$@\" > \"$out.tmp\"\n"
                               "mv \"$out.tmp\" \"$out\"\n";
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
}

std::string ArgumentRecorder::Recorded(bool wait) const {
    const std::filesystem::path file = program_.parent_path() / "args.txt";
    // Polls every 10 ms for at most 500 rounds, about five seconds; without wait the file is read
    // at once.
    for (int round = 0; wait && round < 500 && !std::filesystem::exists(file); ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return testing_support::FileText(file);
}
