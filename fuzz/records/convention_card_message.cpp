// Message 416, a convention card, its text running to the end of the message: the record
// read, written back (the text terminated) and read back the same.
#include <cstdint>
#include <cstdlib>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "tabula1/engine/records/window_notices.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    using record_fixtures::ConventionCard;
    using records::Of;
    return {Of(ConventionCard()),
            // No text; a text without its terminator; a teacher's card; one byte short.
            Of(record_fixtures::Message(416, 63)), Of(ConventionCard().Text(69, "!")),
            Of(ConventionCard().U8(54, 1).Text(63, "Acol\r\n4-card majors\xe9")),
            Of(record_fixtures::Message(416, 62))};
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::records::RecordForm<ConventionCardSt> form;
    form.least_size = ConventionCardSt::kSize;
    form.written_size = [](const ConventionCardSt& record) {
        return ConventionCardSt::kSize + bytes::Utf8ToCp1252(record.card).size() + 1;
    };
    fuzzing::records::CheckRecord<ConventionCardSt>({data, size}, form);
    return 0;
}
