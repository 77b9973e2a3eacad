#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One chat line the server saved for the tournament director: 150 bytes in message 443.
struct SavedChatLineSt {
    static constexpr size_t kSize = 150;
    static constexpr size_t kCountOffset = 41;
    static constexpr size_t kLinesOffset = 45;

    std::string sender;
    std::string destination;
    std::string text;

    // The lines of a whole message 443. False, with the reason, when it is short or its count
    // does not fit it.
    static bool ReadAll(std::span<const uint8_t> message, std::vector<SavedChatLineSt>& out,
                        std::string& problem);

    // A line of the saved chat file: the sender, the destination from the 25th character and
    // the text from the 50th (later when a column is longer), then "\r\n".
    std::string FileLine() const;
    // The file's first line, "FROM", "TO" and "TEXT" in the columns, then an empty line.
    static std::string FileHeader();
};
