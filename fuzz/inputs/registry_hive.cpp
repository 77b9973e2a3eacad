// The registry store's hive text: whatever a hive file holds is read without harm, and a hive
// that reads is written back to a text that reads as the same hive.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/support/seeds.h"
#include "platform/registry/hive_text.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    registry::KeyNode root;
    registry::KeyNode& debug = root.Create({"Software", "Quillory", "Debug"});
    debug.SetValue("Video", registry::ValueData{uint32_t{1}});
    debug.SetValue("Name", registry::ValueData{std::string("walt\t%\n")});
    debug.SetValue("Blob", registry::ValueData{std::vector<uint8_t>{0, 0xff, 0x25}});
    root.Create({"Software", "Quillory", "Tabula1", "Settings"});
    return {SeedOf(registry::FormatHive(root)), SeedOf("quillory-registry 1\nK\n"),
            SeedOf("quillory-registry 1\nK\tSo%41\nV\ta\tD\t4294967295\nV\tb\tB\t00ff\n")};
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<registry::KeyNode> hive =
        registry::ParseHive({reinterpret_cast<const char*>(data), size}, &error);
    if (!hive) {
        return 0;
    }
    const std::string written = registry::FormatHive(*hive);
    const std::optional<registry::KeyNode> again = registry::ParseHive(written, &error);
    if (!again || registry::FormatHive(*again) != written) {
        std::abort();
    }
    return 0;
}
