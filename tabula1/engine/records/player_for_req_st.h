#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"

// The details of a player asking to sit (inside message 402, from byte 58), as the window shows
// them when it asks the user.
struct PlayerForReqSt {
    // Up to the picture length; the picture follows.
    static constexpr size_t kFixedSize = 134;

    std::string preferred_system;
    std::string self_description;
    int32_t self_desc_level = 0;
    int32_t mp_rating = 0;
    int32_t imp_rating = 0;
    std::string full_name;
    std::string country;
    // Accept without asking the user.
    bool auto_accept = false;
    // None for a length of 0 or less, else the bytes the message holds.
    std::vector<uint8_t> picture;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(0, 16, self.preferred_system);
        io.Text(16, 51, self.self_description);
        io.I32(67, self.self_desc_level);
        io.I32(71, self.mp_rating);
        io.I32(75, self.imp_rating);
        io.Text(79, 30, self.full_name);
        io.Text(109, 20, self.country);
        io.Flag(129, self.auto_accept);
        io.SizedBytes(130, kFixedSize, self.picture);
    }
    // Reads the record at the start of `record`, which runs to the message's end. False, with
    // the reason, when it is short.
    static bool Read(std::span<const uint8_t> record, PlayerForReqSt& out, std::string& problem);
    // The same for a record that may be cut short: the fields past its end read as empty.
    static PlayerForReqSt ReadWhatFits(std::span<const uint8_t> record);
    // Appends the record from its own start.
    void Write(bytes::ByteWriter& writer) const;
};
