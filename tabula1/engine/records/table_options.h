#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"

// The options of a table. On the wire they lie at offsets 44 to 61 of an options record
// (`TableOptionsSt`), whose base is 16 bytes into a lobby table entry and 13 bytes into the
// table record of message 400.
class TableOptions {
  public:
    // Bytes of an options record up to the last value.
    static constexpr size_t kWireSize = 62;
    static constexpr size_t kNoteWidth = 4;
    static constexpr int32_t kTeamsKind = 3;

    TableOptions() = default;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(44, self.kind_);
        io.Flag(48, self.rated_);
        io.U8(49, self.carried_byte1_);
        io.Text(50, kNoteWidth, self.table_note_);
        io.U8(54, self.carried_byte2_);
        io.I32(56, self.carried_int_);
        io.U8(60, self.carried_byte3_);
        io.Flag(61, self.rubber_);
    }
    // Reads the options record at the start of `base`; false (the reason in `problem`, `out`
    // untouched) when it is short.
    static bool Read(std::span<const uint8_t> base, TableOptions& out, std::string& problem);
    // Appends the options record from its own start, the note cut to four bytes.
    void CopyTo(bytes::ByteWriter& writer) const;
    // CopyTo under the name every record is written by.
    void Write(bytes::ByteWriter& writer) const { CopyTo(writer); }

    int32_t GetKind() const { return kind_; }
    void SetKind(int32_t kind) { kind_ = kind; }
    bool IsRated() const { return rated_; }
    void SetRated(bool rated) { rated_ = rated; }
    bool IsRubber() const { return rubber_; }
    void SetRubber(bool rubber) { rubber_ = rubber; }
    std::string GetTableNote() const { return table_note_; }
    void SetTableNote(std::string note) { table_note_ = std::move(note); }

    bool operator==(const TableOptions&) const = default;

  private:
    int32_t kind_ = 0;
    bool rated_ = true;
    uint8_t carried_byte1_ = 0;
    std::string table_note_;
    uint8_t carried_byte2_ = 1;
    int32_t carried_int_ = 0;
    uint8_t carried_byte3_ = 0;
    bool rubber_ = false;
};
