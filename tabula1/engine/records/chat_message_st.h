#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"

// 500, a chat line: the 41-byte header, the flags, the sender and destination in 25-byte fields
// and the zero-terminated text, text length + 96 bytes in all. Texts are UTF-8 here and
// Windows-1252 on the wire; a text without its terminator runs to the end of the message.
struct ChatMessageSt {
    static constexpr size_t kFlagsOffset = 41;
    static constexpr size_t kSenderOffset = 45;
    static constexpr size_t kDestinationOffset = 70;
    static constexpr size_t kTextOffset = 95;
    static constexpr size_t kNameSize = 25;
    // The size of a line with an empty text.
    static constexpr size_t kMinSize = kTextOffset + 1;

    uint32_t flags = 0;
    std::string sender;
    std::string destination;
    std::string text;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.U32(kFlagsOffset, self.flags);
        io.Name(kSenderOffset, kNameSize, self.sender);
        io.Name(kDestinationOffset, kNameSize, self.destination);
        io.TrailingText(kTextOffset, self.text);
    }
    // Takes a whole received message; false with `problem` set when it is shorter than a line
    // with an empty text. Names are read within their fields, terminated or not.
    static bool Read(std::span<const uint8_t> message, ChatMessageSt& out, std::string& problem);
    // Names cut to 24 characters and terminated, the text terminated.
    void Write(bytes::ByteWriter& writer) const;
};
