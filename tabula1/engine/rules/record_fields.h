#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"

// The one field list of a record serves both directions. A record declares
//
//     template <typename Self, typename Io> static void Fields(Self& self, Io& io);
//
// naming each field with its offset (from the record's start; a whole message starts with its
// 41-byte header) and each range it owns. FieldReader fills the fields and collects the first
// range problem; FieldWriter writes them, its range checks doing nothing.
namespace engine::records {

// A count of rows at `count_offset` and the rows from `rows_offset`, `row_size` bytes each. A
// count of 0 or less is no rows; a count that runs past the end reads the rows that fit whole.
struct CountedRows {
    size_t count_offset;
    size_t rows_offset;
    size_t row_size;

    // How many of `count` rows follow `rows_offset` in `data` whole.
    size_t Fitting(std::span<const uint8_t> data, int64_t count) const {
        if (count <= 0 || data.size() < rows_offset) {
            return 0;
        }
        return static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(count),
                                                      (data.size() - rows_offset) / row_size));
    }
    // The bytes of row `index`.
    std::span<const uint8_t> Row(std::span<const uint8_t> data, size_t index) const {
        return data.subspan(rows_offset + index * row_size, row_size);
    }
};

class FieldReader {
  public:
    explicit FieldReader(std::span<const uint8_t> data, size_t base = 0)
        : data_(data), base_(base) {}

    void I32(size_t at, int32_t& value) { value = At(at, 4).ReadI32(); }
    void I16(size_t at, int16_t& value) { value = At(at, 2).ReadI16(); }
    void U32(size_t at, uint32_t& value) { value = At(at, 4).ReadU32(); }
    void U8(size_t at, uint8_t& value) { value = At(at, 1).ReadU8(); }
    void Flag(size_t at, bool& value) { value = At(at, 1).ReadU8() != 0; }
    void F32(size_t at, float& value) { value = At(at, 4).ReadF32(); }
    void F64(size_t at, double& value) { value = At(at, 8).ReadF64(); }
    // An enumeration sent as a 32-bit integer; its range is the record's to check.
    template <typename Enum>
    void Enum32(size_t at, Enum& value) {
        value = static_cast<Enum>(At(at, 4).ReadI32());
    }
    // Windows-1252 text of `width` bytes up to its terminator, as UTF-8. Text writes the
    // field full when the text fills it; Name keeps room for a terminator.
    void Text(size_t at, size_t width, std::string& value);
    void Name(size_t at, size_t width, std::string& value) { Text(at, width, value); }
    // The text from `at` to its terminator or the end of the message.
    void TrailingText(size_t at, std::string& value);
    void Bytes(size_t at, std::span<uint8_t> value);
    void Bytes(size_t at, size_t size, std::vector<uint8_t>& value) {
        value.resize(size);
        Bytes(at, std::span<uint8_t>(value));
    }
    // The bytes from `at` to the end of the message (none when it ends before).
    void TrailingBytes(size_t at, std::vector<uint8_t>& value);
    // A length at `length_at` and that many bytes from `at`: none for a length of 0 or less,
    // the bytes to the end of the message for one that runs past it.
    void SizedBytes(size_t length_at, size_t at, std::vector<uint8_t>& value);
    // A value the writer puts in and the reader passes over.
    void Fixed(size_t, int32_t) {}

    // A nested record at `at`, read and checked by its own field list; `label` leads its
    // problem.
    template <typename Nested>
    void Part(size_t at, Nested& part, std::string_view label = {}) {
        FieldReader inner(data_, base_ + at);
        Nested::Fields(part, inner);
        ok_ = ok_ && inner.ok_;
        if (problem_.empty() && !inner.problem_.empty()) {
            problem_ = label.empty() ? inner.problem_ : std::string(label) + " " + inner.problem_;
        }
    }
    // As Part, without the part's range checks.
    template <typename Nested>
    void UncheckedPart(size_t at, Nested& part) {
        FieldReader inner(data_, base_ + at);
        Nested::Fields(part, inner);
        ok_ = ok_ && inner.ok_;
    }

    // Counted rows, as many as fit, each read and checked by its own field list.
    template <typename Row>
    void Rows(const CountedRows& layout, std::vector<Row>& rows) {
        int32_t count = 0;
        I32(layout.count_offset, count);
        if (!ok_) {
            return;
        }
        rows.resize(layout.Fitting(data_.subspan(std::min(base_, data_.size())), count));
        for (size_t index = 0; index < rows.size(); ++index) {
            RowPart(layout.rows_offset + index * layout.row_size, rows[index]);
        }
    }

    // Refuses the record with `value` named by `what` unless it lies in [low, high].
    void Range(int64_t value, int64_t low, int64_t high, std::string_view what);
    // Refuses the record with the reason `why` gives unless `holds`.
    void Require(bool holds, const std::function<std::string()>& why);
    // A field passed on whatever it holds: a value beyond [low, high] reads as `outside` (none).
    template <typename Value>
    void Bound(Value& value, int64_t low, int64_t high, Value outside) {
        const auto wide = static_cast<int64_t>(value);
        if (wide < low || wide > high) {
            value = outside;
        }
    }

    bool ok() const { return ok_; }
    const std::string& problem() const { return problem_; }

  private:
    template <typename Row>
    void RowPart(size_t at, Row& row) {
        Part(at, row);
    }
    template <size_t N>
    void RowPart(size_t at, std::array<uint8_t, N>& row) {
        Bytes(at, row);
    }
    bytes::ByteReader At(size_t at, size_t width);

    std::span<const uint8_t> data_;
    size_t base_;
    bool ok_ = true;
    std::string problem_;
};

class FieldWriter {
  public:
    FieldWriter() : data_(std::make_shared<std::vector<uint8_t>>()) {}

    void I32(size_t at, int32_t value) { Le(at, static_cast<uint32_t>(value), 4); }
    void I16(size_t at, int16_t value) { Le(at, static_cast<uint16_t>(value), 2); }
    void U32(size_t at, uint32_t value) { Le(at, value, 4); }
    void U8(size_t at, uint8_t value) { Le(at, value, 1); }
    void Flag(size_t at, bool value) { Le(at, value ? 1 : 0, 1); }
    void F32(size_t at, float value) { Le(at, std::bit_cast<uint32_t>(value), 4); }
    void F64(size_t at, double value);
    template <typename Enum>
    void Enum32(size_t at, Enum value) {
        I32(at, static_cast<int32_t>(value));
    }
    void Text(size_t at, size_t width, const std::string& value);
    void Name(size_t at, size_t width, const std::string& value);
    void TrailingText(size_t at, const std::string& value);
    void Bytes(size_t at, std::span<const uint8_t> value);
    void Bytes(size_t at, size_t size, const std::vector<uint8_t>& value) {
        Bytes(at, std::span(value).first(std::min(size, value.size())));
    }
    void TrailingBytes(size_t at, const std::vector<uint8_t>& value) { Bytes(at, value); }
    void SizedBytes(size_t length_at, size_t at, const std::vector<uint8_t>& value) {
        I32(length_at, static_cast<int32_t>(value.size()));
        Bytes(at, value);
    }
    void Fixed(size_t at, int32_t value) { I32(at, value); }

    template <typename Nested>
    void Part(size_t at, const Nested& part, std::string_view = {}) {
        FieldWriter inner(data_, base_ + at);
        Nested::Fields(part, inner);
    }
    template <typename Nested>
    void UncheckedPart(size_t at, const Nested& part) {
        this->Part(at, part);
    }

    template <typename Row>
    void Rows(const CountedRows& layout, const std::vector<Row>& rows) {
        I32(layout.count_offset, static_cast<int32_t>(rows.size()));
        for (size_t index = 0; index < rows.size(); ++index) {
            RowPart(layout.rows_offset + index * layout.row_size, rows[index]);
        }
    }

    void Range(int64_t, int64_t, int64_t, std::string_view) {}
    void Require(bool, const std::function<std::string()>&) {}
    template <typename... Any>
    void Bound(Any&&...) {}

    // The bytes written, zero where no field lies, at least `size` long.
    std::vector<uint8_t> Take(size_t size);

  private:
    template <typename Row>
    void RowPart(size_t at, const Row& row) {
        Part(at, row);
    }
    template <size_t N>
    void RowPart(size_t at, const std::array<uint8_t, N>& row) {
        Bytes(at, row);
    }
    FieldWriter(std::shared_ptr<std::vector<uint8_t>> data, size_t base)
        : data_(std::move(data)), base_(base) {}
    void Le(size_t at, uint32_t value, size_t width);
    uint8_t* Room(size_t at, size_t width);

    std::shared_ptr<std::vector<uint8_t>> data_;
    size_t base_ = 0;
};

// Runs the range checks of a record already in memory, as a rule class does with a record
// handed to it.
class FieldChecker {
  public:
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
    void Text(Any&&...) {}
    template <typename... Any>
    void Name(Any&&...) {}
    template <typename... Any>
    void TrailingText(Any&&...) {}
    template <typename... Any>
    void Bytes(Any&&...) {}
    template <typename... Any>
    void TrailingBytes(Any&&...) {}
    template <typename... Any>
    void SizedBytes(Any&&...) {}
    void Fixed(size_t, int32_t) {}

    template <typename Nested>
    void Part(size_t, const Nested& part, std::string_view label = {}) {
        FieldChecker inner;
        Nested::Fields(part, inner);
        if (problem_.empty() && !inner.problem_.empty()) {
            problem_ = label.empty() ? inner.problem_ : std::string(label) + " " + inner.problem_;
        }
    }
    template <typename Nested>
    void UncheckedPart(size_t, const Nested&) {}
    template <typename Row>
    void Rows(const CountedRows&, const std::vector<Row>& rows) {
        if constexpr (requires(const Row& row) { Row::Fields(row, *this); }) {
            for (const Row& row : rows) {
                Part(0, row);
            }
        }
    }

    void Range(int64_t value, int64_t low, int64_t high, std::string_view what) {
        if (problem_.empty() && (value < low || value > high)) {
            problem_ = std::string(what) + " " + std::to_string(value) + " out of range";
        }
    }
    void Require(bool holds, const std::function<std::string()>& why) {
        if (problem_.empty() && !holds) {
            problem_ = why();
        }
    }
    // A bounded field holds what the reader leaves in it.
    template <typename Value>
    void Bound(const Value& value, int64_t low, int64_t high, Value outside) {
        if (value != outside) {
            Range(static_cast<int64_t>(value), low, high, "bounded value");
        }
    }

    const std::string& problem() const { return problem_; }

  private:
    std::string problem_;
};

// Empty when every range `record` owns holds, else the reason.
template <typename Record>
std::string Problem(const Record& record) {
    FieldChecker checker;
    Record::Fields(record, checker);
    return checker.problem();
}

// Reads a record of at least `size` bytes. False, with the reason in `problem` and `out`
// untouched, when the record is short ("<name> is short") or a value is out of range.
template <typename Record>
bool ReadRecord(std::span<const uint8_t> data, size_t size, Record& out, std::string& problem,
                std::string_view name) {
    FieldReader reader(data);
    Record read;
    if (data.size() >= size) {
        Record::Fields(read, reader);
    }
    if (data.size() < size || !reader.ok()) {
        problem = std::string(name) + " is short";
        return false;
    }
    if (!reader.problem().empty()) {
        problem = reader.problem();
        return false;
    }
    out = std::move(read);
    return true;
}

// Appends a record of at least `size` bytes to a writer that holds what comes before it (for
// a whole message, the header).
template <typename Record>
void WriteRecord(bytes::ByteWriter& writer, size_t size, const Record& record) {
    FieldWriter fields;
    Record::Fields(record, fields);
    const std::vector<uint8_t> data = fields.Take(size);
    const size_t start = std::min(writer.size(), data.size());
    writer.WriteBytes(std::span(data).subspan(start));
}

// Appends a part record of at least `size` bytes, its offsets counted from its own start.
template <typename Record>
void WritePart(bytes::ByteWriter& writer, size_t size, const Record& record) {
    FieldWriter fields;
    Record::Fields(record, fields);
    writer.WriteBytes(fields.Take(size));
}

// "<what> of <n> bytes", naming a short record by its size.
inline std::string Sized(std::span<const uint8_t> data, std::string_view what) {
    return std::string(what) + " of " + std::to_string(data.size()) + " bytes";
}

}  // namespace engine::records
