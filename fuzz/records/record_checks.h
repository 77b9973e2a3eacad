#pragma once

// What every record target checks of one received message, whatever the record: a record
// that reads writes back to the bytes it covers, and those read back and write the same; it
// depends on no byte past them; it passes its own checks; its texts lie within their fields; a
// message shorter than the record is refused, and a refusal leaves the record as it was.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/support/seeds.h"
#include "logging/log_observer.h"
#include "platform/bytes/byte_writer.h"
#include "platform/bytes/codepage.h"
#include "tabula1/engine/records/list_reader.h"
#include "tabula1/engine/rules/record_fields.h"
#include "testing/byte_builder.h"

namespace fuzzing::records {

using Bytes = std::vector<uint8_t>;

// A finding: says what failed and stops.
[[noreturn]] inline void Fail(std::string_view what) {
    std::fprintf(stderr, "record check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void Expect(bool holds, std::string_view what) {
    if (!holds) {
        Fail(what);
    }
}

// Every log line is formatted and handed to an observer that drops it; none reaches a file.
// Called first by each input, it takes effect before the first line.
inline void QuietLog() {
    static const bool quiet = [] {
        setenv("QUILLORY_LOG_LEVEL", "0", 1);
        SetLogObserver([](const LogRecord&) {});
        return true;
    }();
    (void)quiet;
}

// The seeds of a target whose first byte chooses the form of the rest.
inline Seed Chosen(uint8_t form, const Bytes& message) {
    Seed seed{form};
    seed.insert(seed.end(), message.begin(), message.end());
    return seed;
}

inline Bytes Of(const testing_support::ByteBuilder& fixture) {
    return fixture.bytes();
}

// `record` written after `header` (a message's 41 header bytes, or none for a part record).
template <typename Record>
Bytes Written(const Record& record, std::span<const uint8_t> header) {
    bytes::ByteWriter writer;
    writer.WriteBytes(header);
    record.Write(writer);
    return writer.Take();
}

// Walks a record's field list and fails on a text that could not have come from its field:
// longer than the field, holding a terminator, or not the UTF-8 of Windows-1252 text.
class TextFieldCheck {
  public:
    void Text(size_t, size_t width, const std::string& value) {
        Expect(Wire(value).size() <= width, "text longer than its field");
    }
    void Name(size_t at, size_t width, const std::string& value) { Text(at, width, value); }
    void TrailingText(size_t, const std::string& value) { Wire(value); }

    template <typename Nested>
    void Part(size_t, const Nested& part, std::string_view = {}) {
        Nested::Fields(part, *this);
    }
    template <typename Nested>
    void UncheckedPart(size_t at, const Nested& part) {
        Part(at, part);
    }
    template <typename Row>
    void Rows(const engine::records::CountedRows&, const std::vector<Row>& rows) {
        if constexpr (requires(const Row& row) { Row::Fields(row, *this); }) {
            for (const Row& row : rows) {
                Part(0, row);
            }
        }
    }

    template <typename... Any>
    void I32(Any&&...) {}
    template <typename... Any>
    void I16(Any&&...) {}
    template <typename... Any>
    void U32(Any&&...) {}
    template <typename... Any>
    void U8(Any&&...) {}
    template <typename... Any>
    void Flag(Any&&...) {}
    template <typename... Any>
    void F32(Any&&...) {}
    template <typename... Any>
    void F64(Any&&...) {}
    template <typename... Any>
    void Enum32(Any&&...) {}
    template <typename... Any>
    void Bytes(Any&&...) {}
    template <typename... Any>
    void TrailingBytes(Any&&...) {}
    template <typename... Any>
    void SizedBytes(Any&&...) {}
    template <typename... Any>
    void Fixed(Any&&...) {}
    template <typename... Any>
    void Range(Any&&...) {}
    template <typename... Any>
    void Require(Any&&...) {}
    template <typename... Any>
    void Bound(Any&&...) {}

  private:
    // The text as the wire holds it.
    static std::string Wire(const std::string& value) {
        const std::string wire = bytes::Utf8ToCp1252(value);
        Expect(wire.find('\0') == std::string::npos, "text holds a terminator");
        Expect(bytes::Cp1252ToUtf8(wire) == value, "text is not what its field read");
        return wire;
    }
};

// True when `part` is empty or lies within `whole`.
inline bool Within(std::span<const uint8_t> whole, std::span<const uint8_t> part) {
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

// A list reader agrees with the record read: refused with a reason and empty lists when the
// record was refused; its lists within `message` and of `first` and `second` bytes when not.
inline void CheckLists(const ListReader& reader, bool record_read, std::span<const uint8_t> message,
                       size_t first, size_t second) {
    Expect(reader.ok() == record_read, "reader and record disagree");
    if (!reader.ok()) {
        Expect(!reader.problem().empty(), "refusal without a reason");
        first = 0;
        second = 0;
    }
    Expect(Within(message, reader.GetFirstList()) && Within(message, reader.GetSecondList()),
           "list outside the message");
    Expect(reader.GetFirstList().size() == first && reader.GetSecondList().size() == second,
           "list of a wrong size");
}

// How a record target reads one record: the header its writer is given, the smallest message
// it holds and the size it writes.
template <typename Record>
struct RecordForm {
    // 41 for a whole message, 0 for a part record.
    size_t header = 41;
    size_t least_size = 0;
    std::function<size_t(const Record&)> written_size;
};

// Reads `message` as `form` says, with the record's own reader, and checks it (see the top of this
// file). The record read, or nothing for a refused message.
template <typename Record>
std::optional<Record> CheckRecord(std::span<const uint8_t> message,
                                  const RecordForm<Record>& form) {
    QuietLog();
    Record read;
    std::string problem;
    if (!Record::Read(message, read, problem)) {
        Expect(!problem.empty(), "refusal without a reason");
        Expect(Written(read, {}) == Written(Record{}, {}), "refusal changed the record");
        return std::nullopt;
    }
    Expect(message.size() >= form.least_size, "short message read");
    // The rule classes take a record only when its own checks pass, as they did when it read.
    Expect(engine::records::Problem(read).empty(), "record read fails its own checks");
    TextFieldCheck texts;
    Record::Fields(std::as_const(read), texts);

    const std::span<const uint8_t> header = message.first(std::min(form.header, message.size()));
    const Bytes written = Written(read, header);
    Expect(written.size() == form.written_size(read), "record written to a wrong size");

    // The bytes the record covers, in a buffer of their own so that a read past them is seen.
    const Bytes covered(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               written.size(), message.size())));
    Record again;
    Expect(Record::Read(covered, again, problem), "record refused without the bytes past it");
    Expect(Written(again, header) == written, "record read differently without the bytes past it");

    Record back;
    Expect(Record::Read(written, back, problem), "written record refused");
    Record::Fields(std::as_const(back), texts);
    Expect(Written(back, header) == written, "written record reads back differently");
    return read;
}

}  // namespace fuzzing::records
