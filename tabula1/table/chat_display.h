#pragma once

#include <array>
#include <string>

#include "tabula1/engine/game/chat_text.h"

// How a chat line is shown in the table's chat list: its prefix (sender and separator), its
// text, the picture beside the prefix and the sound it makes.
namespace table {

// Bits of a chat line's flags word.
inline constexpr unsigned int kChatPrivateLine = 0x01;
inline constexpr unsigned int kChatDirectorSide = 0x02;
inline constexpr unsigned int kChatTopPlayer = 0x04;
inline constexpr unsigned int kChatTeacher = 0x08;
inline constexpr unsigned int kChatHelper = 0x10;
inline constexpr unsigned int kChatStaff = 0x20;
inline constexpr unsigned int kChatNewcomer = 0x40;
inline constexpr unsigned int kChatSystemLine = 0x80;

// Pictures of the chat list's images (picture 300).
inline constexpr int kChatNoIcon = -2;
inline constexpr int kChatFriendIcon = 0;
inline constexpr int kChatUndesirableIcon = 1;
inline constexpr int kChatDirectorIcon = 2;
inline constexpr int kChatTopPlayerIcon = 3;
inline constexpr int kChatNoticeIcon = 10;
inline constexpr int kChatTeacherIcon = 11;
inline constexpr int kChatHelperIcon = 12;
inline constexpr int kChatStaffIcon = 13;
inline constexpr int kChatNewcomerIcon = 14;

// What the table knows about the line's sender and where it is shown.
struct ChatViewer {
    std::string own_name;
    bool tournament = false;
    bool money = false;
    // The own player's marks of the sender.
    bool sender_is_friend = false;
    bool sender_is_undesirable = false;
};

struct ChatLine {
    // False for the user's own line coming back from the server: its echo is already shown.
    bool shown = false;
    std::string prefix;
    std::string text;
    int icon = kChatNoIcon;
    // The sound event it plays, "" for none.
    std::string sound;
};

// The line received from `sender` to `target` with its flags.
ChatLine ChatLineOf(const std::string& sender, const std::string& target, unsigned int flags,
                    const std::string& text, const ChatViewer& viewer);

// "Lobby" for a target in a room, "Table" for one at a table, else the target.
std::string ShownTarget(const std::string& target);

// A seat of a money table: the user name sitting there ("" when empty) and the seat's name.
struct ChatSeat {
    std::string user;
    std::string name;
};

// A money table hides user names: a prefix of a seated player shows the seat's name, one of
// anybody else " Original", except the own user's lines, the director's (icon 2), the user's
// echoes ("To ...") and lines without a sender.
std::string AnonymousPrefix(const std::string& prefix, int icon, const std::string& own_name,
                            const std::array<ChatSeat, 4>& seats);

// Control characters of a received text shown as blanks, so a line stays one row; the room's
// chat shows its lines through the same function.
using engine::OneRow;

// Where a new row goes. With more than four rows below the visible part the user has scrolled
// up: the row is added without its picture and out of view, and the "New" button shows.
struct ChatRowPlacement {
    int icon = kChatNoIcon;
    bool into_view = true;
    bool new_button = false;
};
ChatRowPlacement PlaceChatRow(int icon, int rows_below_view);

}  // namespace table
