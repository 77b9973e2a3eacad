#pragma once

#include <array>
#include <string>

#include "tabula1/engine/game/chat_text.h"

// How a chat line is shown in the table's chat list: its prefix (sender and separator), its
// text, the picture beside the prefix and the sound it makes.
namespace chat_display {

// Bits of a chat line's flags word.
inline constexpr unsigned int kPrivateLine = 0x01;
inline constexpr unsigned int kDirectorSide = 0x02;
inline constexpr unsigned int kTopPlayer = 0x04;
inline constexpr unsigned int kTeacher = 0x08;
inline constexpr unsigned int kHelper = 0x10;
inline constexpr unsigned int kStaff = 0x20;
inline constexpr unsigned int kNewcomer = 0x40;
inline constexpr unsigned int kSystemLine = 0x80;

// Pictures of the chat list's images (picture 300).
inline constexpr int kNoIcon = -2;
inline constexpr int kFriendIcon = 0;
inline constexpr int kUndesirableIcon = 1;
inline constexpr int kDirectorIcon = 2;
inline constexpr int kTopPlayerIcon = 3;
inline constexpr int kNoticeIcon = 10;
inline constexpr int kTeacherIcon = 11;
inline constexpr int kHelperIcon = 12;
inline constexpr int kStaffIcon = 13;
inline constexpr int kNewcomerIcon = 14;

// What the table knows about the line's sender and where it is shown.
struct Viewer {
    std::string own_name;
    bool tournament = false;
    bool money = false;
    // The own player's marks of the sender.
    bool sender_is_friend = false;
    bool sender_is_undesirable = false;
};

struct Line {
    // False for the user's own line coming back from the server: its echo is already shown.
    bool shown = false;
    std::string prefix;
    std::string text;
    int icon = kNoIcon;
    // The sound event it plays, "" for none.
    std::string sound;
};

// The line received from `sender` to `target` with its flags.
Line LineOf(const std::string& sender, const std::string& target, unsigned int flags,
            const std::string& text, const Viewer& viewer);

// Whether two texts are equal without regard to ASCII case.
bool SameText(const std::string& a, const std::string& b);

// "Lobby" for a target in a room, "Table" for one at a table, else the target.
std::string ShownTarget(const std::string& target);

// A seat of a money table: the user name sitting there ("" when empty) and the seat's name.
struct Seat {
    std::string user;
    std::string name;
};

// A money table hides user names: a prefix of a seated player shows the seat's name, one of
// anybody else " Original", except the own user's lines, the director's (icon 2), the user's
// echoes ("To ...") and lines without a sender.
std::string AnonymousPrefix(const std::string& prefix, int icon, const std::string& own_name,
                            const std::array<Seat, 4>& seats);

// Control characters of a received text shown as blanks, so a line stays one row; the room's
// chat shows its lines through the same function.
using engine::OneRow;

// Where a new row goes. With more than four rows below the visible part the user has scrolled
// up: the row is added without its picture and out of view, and the "New" button shows.
struct Placement {
    int icon = kNoIcon;
    bool into_view = true;
    bool new_button = false;
};
Placement PlaceRow(int icon, int rows_below_view);

}  // namespace chat_display
