#pragma once

#include <filesystem>
#include <utility>

#include "sundrykit/stand_ins.h"

namespace testing_support {

// Puts stand-ins in place of the user's browser and the machine's sound output that start and
// play nothing and fail the running test: code a test drives that far is given an opener or a
// player of the test's own (the table's services take both), or a scoped stand-in below.
// The programs this one starts find the sound library and the xdg-open of `refusals` first:
// they write what reached them into `record` (QUILLORY_TEST_REFUSALS), and a test whose programs
// wrote there fails at its end; a test gives its programs a record of its own instead. The test
// main calls it before any test runs.
void RefuseBrowserAndSound(const std::filesystem::path& refusals,
                           const std::filesystem::path& record);

// Fails the running test for every line of the record, then empties it; run at the end of every
// test.
void CheckProgramsRecord();

// Puts a stand-in of the test's own in place while it lives, then the one before back. An empty
// one lets the machine's own through, for the tests of the launch and the player themselves.
template <class StandIn, StandIn (*replace)(StandIn)>
class ScopedStandIn {
  public:
    explicit ScopedStandIn(StandIn stand_in) : before_(replace(std::move(stand_in))) {}
    ~ScopedStandIn() { replace(std::move(before_)); }
    ScopedStandIn(const ScopedStandIn&) = delete;
    ScopedStandIn& operator=(const ScopedStandIn&) = delete;

  private:
    StandIn before_;
};

using ScopedBrowserStandIn =
    ScopedStandIn<sundrykit::BrowserStandIn, &sundrykit::ReplaceBrowserStandIn>;
using ScopedSoundStandIn = ScopedStandIn<sundrykit::SoundStandIn, &sundrykit::ReplaceSoundStandIn>;

}  // namespace testing_support
