#pragma once

#include <array>
#include <string>

// What the hearts score sheets show, without their windows. Scores are of North, East, South
// and West, in that order.
namespace dialogs {

inline constexpr const char* kFinalCaption = "GAME OVER";
inline constexpr const char* kFinalScore = "Final score : ";
inline constexpr const char* kUnderline = "____________________";
inline constexpr std::array<const char*, 4> kNames{"North", "East", "South", "West"};
// The final sheet's row labels, lined up on their dashes in the sheet's font.
inline constexpr std::array<const char*, 4> kFinalLabels{"North - ", "East   - ", "South - ",
                                                         "West  - "};

// "Results of Board number: " and the number read as unsigned.
std::string BoardCaption(int board_number);
// Each score as a signed decimal.
std::array<std::string, 4> ScoreTexts(const std::array<int, 4>& scores);
// "The winner : " and the seat with the lowest score, then " && " and each other seat with the
// same score, North first.
std::string WinnerLine(const std::array<int, 4>& scores);

}  // namespace dialogs
