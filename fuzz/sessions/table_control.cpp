// The table control over the fakes of its view and dialogs: after a join, whatever messages of
// the types the sessions handle arrive, with the window's running timers firing between them,
// are taken without harm, until the table's session ends.
#include <cstdint>

#include "fuzz/sessions/fuzz_table.h"
#include "testing/log_capture.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    return DealScripts({MessageScript::Timer(0), MessageScript::Timer(1)});
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::PrepareTableControl();
    testing_support::LogCapture capture;
    fuzzing::MessageScript script({data, size});
    fuzzing::FuzzTable table;
    table.Join(fuzzing::TableChoice::Of(script.table()));
    table.Run(script);
    return 0;
}
