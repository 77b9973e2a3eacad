#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    std::vector<uint8_t> picture;

    // Reads the record at the start of `record`, which runs to the message's end. False, with
    // the reason, when it is short or its picture does not fit.
    static bool Read(std::span<const uint8_t> record, PlayerForReqSt& out, std::string& problem);
};
