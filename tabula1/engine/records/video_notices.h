#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/record_fields.h"

// The video link between partners. Whole messages, read as seating_notices.h says; the seats
// are checked by the session against its own.

// 321, 323 and 324, sent and received: the seat addressed and the seat that sends.
struct VideoDirectionsSt {
    static constexpr size_t kSize = 49;

    int32_t addressee = 0;
    int32_t sender = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.addressee);
        io.I32(45, self.sender);
    }
    static bool Read(std::span<const uint8_t> message, VideoDirectionsSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "video seats");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 322, sent and received: the answer to a video request, with the partner's address and level
// when the link may start.
struct VideoConfirmationSt {
    static constexpr size_t kSize = 69;
    static constexpr size_t kAddressSize = 16;

    int32_t requester = 0;
    int32_t sender = 0;
    std::string address;
    int32_t level = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.requester);
        io.I32(45, self.sender);
        io.Text(49, kAddressSize, self.address);
        io.I32(65, self.level);
    }
    static bool Read(std::span<const uint8_t> message, VideoConfirmationSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "video confirmation");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
