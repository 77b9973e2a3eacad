#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/record_fields.h"

// One chat line the server saved for the tournament director: 150 bytes in message 443.
struct SavedChatLineSt {
    static constexpr size_t kSize = 150;

    std::string sender;
    std::string destination;
    std::string text;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(0, 25, self.sender);
        io.Text(25, 25, self.destination);
        io.Text(50, 100, self.text);
    }

    // A line of the saved chat file, in Windows-1252 as received: the sender, the destination
    // from the 25th character and the text from the 50th (later when a column is longer), then
    // "\r\n".
    std::string FileLine() const;
    // The file's first line, "FROM", "TO" and "TEXT" in the columns, then an empty line.
    static std::string FileHeader();
};

// 443: the chat lines the server saved, counted at 41, from 45, as many as the message holds.
// Read refuses (false, the reason in `problem`, `out` untouched) a message that is short.
struct SavedChatSt {
    static constexpr size_t kSize = 45;

    std::vector<SavedChatLineSt> lines;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Rows(engine::records::CountedRows{41, kSize, SavedChatLineSt::kSize}, self.lines);
    }
    static bool Read(std::span<const uint8_t> message, SavedChatSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           engine::records::Sized(message, "saved chat"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
