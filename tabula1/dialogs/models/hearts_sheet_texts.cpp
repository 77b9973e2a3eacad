/*
 * Formats the caption, the scores and the winner line of the hearts score sheets.
 */
#include "tabula1/dialogs/models/hearts_sheet_texts.h"

#include <algorithm>
#include <cstdint>

namespace dialogs {

std::string BoardCaption(int board_number) {
    // Read as unsigned: board -1 shows as 4294967295.
    return "Results of Board number: " + std::to_string(static_cast<uint32_t>(board_number));
}

std::array<std::string, 4> ScoreTexts(const std::array<int, 4>& scores) {
    std::array<std::string, 4> texts;
    std::transform(scores.begin(), scores.end(), texts.begin(),
                   [](int score) { return std::to_string(score); });
    return texts;
}

std::string WinnerLine(const std::array<int, 4>& scores) {
    // The array always has four entries, so min_element never returns the end.
    const int lowest = *std::min_element(scores.begin(), scores.end());
    std::string line = "The winner : ";
    bool first = true;
    for (size_t seat = 0; seat < scores.size(); ++seat) {
        // Ties all win: {5, 3, 3, 9} gives "The winner : East && South".
        if (scores[seat] != lowest) {
            continue;
        }
        // The separator goes only between names.
        line += first ? "" : " && ";
        line += kNames[seat];
        first = false;
    }
    return line;
}

}  // namespace dialogs
