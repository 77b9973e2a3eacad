#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Records of table notices that the table session hands whole to the table window. Each Read
// takes the whole received message and refuses (false, the reason in `problem`, `out`
// untouched) one that is short or carries a length, count or seat out of range.

// 421: a kibitzer's details.
struct SelectedKibitzerSt {
    std::string self_description;
    std::string preferred_system;
    int32_t self_desc_level = 0;
    std::string user_name;
    std::string full_name;
    std::string country;
    int32_t mp_rating = 0;
    int32_t imp_rating = 0;
    // At most 9999 bytes.
    std::vector<uint8_t> picture;

    static bool Read(std::span<const uint8_t> message, SelectedKibitzerSt& out,
                     std::string& problem);
};

// 424: a player's details asked for from the lobby view or the player details.
struct SelectedPlayerViewLobbySt : SelectedKibitzerSt {
    int32_t request_value = 0;

    static bool Read(std::span<const uint8_t> message, SelectedPlayerViewLobbySt& out,
                     std::string& problem);
};

// 438 and 439 (273 bytes): the hearts cards each seat passed.
struct HeartsGameAdditionalInfoSt {
    static constexpr size_t kSize = 273;

    struct Passed {
        // Card values 1 to 52, 0 where none.
        std::array<int32_t, 3> cards{};
        int32_t direction = 0;
    };

    int32_t value = 0;
    std::array<Passed, 4> passed;

    static bool Read(std::span<const uint8_t> message, HeartsGameAdditionalInfoSt& out,
                     std::string& problem);
};

// 440 (83 bytes): one board of a rubber.
struct RubberBoardResultSt {
    static constexpr size_t kSize = 83;

    std::array<int32_t, 4> points{};
    int32_t ns_total = 0;
    int32_t ew_total = 0;
    // Within the rubber, from 1.
    int32_t board_number = 0;
    int32_t vulnerability = 0;
    bool rubber_end_ns = false;
    bool rubber_end_ew = false;
    std::array<int32_t, 2> kept{};

    static bool Read(std::span<const uint8_t> message, RubberBoardResultSt& out,
                     std::string& problem);
};

// 441: the rows that rebuild a rubber's score sheet, 83 bytes each from byte 49.
struct RubberGameResultToClientSt {
    static constexpr size_t kRowsOffset = 49;
    static constexpr size_t kRowSize = 83;

    int32_t value = 0;
    std::vector<std::array<uint8_t, kRowSize>> rows;

    static bool Read(std::span<const uint8_t> message, RubberGameResultToClientSt& out,
                     std::string& problem);
};

// 442 (121 bytes): the winner of a rubber, kept whole by the table window.
struct RubberGameWinnerSt {
    static constexpr size_t kSize = 121;

    std::vector<uint8_t> message;

    static bool Read(std::span<const uint8_t> message, RubberGameWinnerSt& out,
                     std::string& problem);
};
