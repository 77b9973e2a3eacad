#pragma once

#include <string>

#include "tabula1/engine/rules/edition.h"

// The rules of the legend and of the teacher's board question, without their windows.
namespace dialogs {

inline constexpr int kSpadesPicture = 693;
inline constexpr int kTournamentPicture = 620;
inline constexpr int kPlainPicture = 621;

// The legend picture: the spades one at spades tables, whatever the room; else the tournament
// one in tournament rooms; else the plain one.
int LegendPicture(const engine::Edition& edition);

// The board identifier as typed: a signed decimal number, blanks around it allowed; 0 when the
// text is no number or does not fit 32 bits.
int ReadBoardId(const std::string& text);

}  // namespace dialogs
