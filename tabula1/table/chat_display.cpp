/*
 * Turns a received chat line into what the table's chat list shows. ChatLineOf picks the prefix,
 * the framed text, the picture and the sound from the flags and the viewer's marks, and SystemIcon
 * and SenderIcon rank the flag bits. When the row is added, AnonymousPrefix rewrites that prefix
 * at a money table from the seat list. PlaceChatRow then decides whether the row keeps its picture
 * and scrolls into view.
 */
#include "tabula1/table/chat_display.h"

#include "tabula1/table/list_matching.h"

namespace table {

namespace {

// In a tournament only the director-side bit counts, so a teacher's notice there gets the plain
// notice picture. Elsewhere teacher beats helper beats staff beats newcomer, and a line with none
// of these bits gets the notice picture.
int SystemIcon(unsigned int flags, bool tournament) {
    if (tournament) {
        return (flags & kChatDirectorSide) != 0 ? kChatDirectorIcon : kChatNoticeIcon;
    }
    if ((flags & kChatTeacher) != 0) {
        return kChatTeacherIcon;
    }
    if ((flags & kChatHelper) != 0) {
        return kChatHelperIcon;
    }
    if ((flags & kChatStaff) != 0) {
        return kChatStaffIcon;
    }
    if ((flags & kChatNewcomer) != 0) {
        return kChatNewcomerIcon;
    }
    return kChatNoticeIcon;
}

// The first set bit in this order wins: kChatTeacher|kChatNewcomer gives the teacher picture. A
// director-side sender outside a tournament gets no picture, and the viewer's friend or
// undesirable marks are never reached. The undesirable mark beats the friend mark.
int SenderIcon(unsigned int flags, const ChatViewer& viewer) {
    if ((flags & kChatDirectorSide) != 0) {
        return viewer.tournament ? kChatDirectorIcon : kChatNoIcon;
    }
    if ((flags & kChatTeacher) != 0) {
        return kChatTeacherIcon;
    }
    if ((flags & kChatHelper) != 0) {
        return kChatHelperIcon;
    }
    if ((flags & kChatStaff) != 0) {
        return kChatStaffIcon;
    }
    if ((flags & kChatTopPlayer) != 0) {
        return kChatTopPlayerIcon;
    }
    if ((flags & kChatNewcomer) != 0) {
        return kChatNewcomerIcon;
    }
    if (viewer.sender_is_undesirable) {
        return kChatUndesirableIcon;
    }
    return viewer.sender_is_friend ? kChatFriendIcon : kChatNoIcon;
}

}  // namespace

std::string ShownTarget(const std::string& target) {
    // These are case-sensitive substring tests and "Room" is tested first, so "RoomTable" gives
    // "Lobby", not "Table".
    if (target.find("Room") != std::string::npos) {
        return "Lobby";
    }
    if (target.find("Table") != std::string::npos) {
        return "Table";
    }
    return target;
}

ChatLine ChatLineOf(const std::string& sender, const std::string& target, unsigned int flags,
                    const std::string& text, const ChatViewer& viewer) {
    ChatLine line;
    // Only the own user's line to someone else is returned unshown; a line the user sent to their
    // own name still shows.
    if (sender == viewer.own_name && target != viewer.own_name) {
        return line;
    }
    line.shown = true;
    if ((flags & kChatSystemLine) != 0) {
        line.text = "***   " + text + "   ***";
        line.icon = SystemIcon(flags, viewer.tournament);
        // rfind at position 0 is a prefix test: only text starting with "Your friend " plays the
        // friend sound.
        line.sound = text.rfind("Your friend ", 0) == 0 ? "qlFriend" : "qlSystemMessage";
        // System lines keep the bare sender as prefix, which is empty for notices posted with an
        // empty sender.
        line.prefix = sender;
        return line;
    }
    line.text = text;
    line.icon = SenderIcon(flags, viewer);
    // At a money table every other picture is dropped, leaving only the director's.
    if (viewer.money && line.icon != kChatDirectorIcon) {
        line.icon = kChatNoIcon;
    }
    const std::string shown = ShownTarget(target);
    // Group targets are compared case-insensitively after ShownTarget, so a private flag on a line
    // to "table" or to a room gets neither the private prefix nor its sound.
    const bool to_group = SameNoCase(shown, "Table") || SameNoCase(shown, "Kibitzers") ||
                          SameNoCase(shown, "Lobby") || SameNoCase(shown, "Opponents");
    if (!to_group && (flags & kChatPrivateLine) != 0) {
        line.prefix = sender + " (private) :";
        line.sound = "qlPrivateChat";
    } else {
        line.prefix = sender + " :";
    }
    return line;
}

std::string AnonymousPrefix(const std::string& prefix, int icon, const std::string& own_name,
                            const std::array<ChatSeat, 4>& seats) {
    // Empty prefixes and the user's own echoes ("To bob :") pass through unchanged.
    if (prefix.empty() || prefix.rfind("To ", 0) == 0) {
        return prefix;
    }
    // The sender is the prefix up to its first blank, e.g. "bob" from "bob (private) :"; with no
    // blank the whole prefix is taken.
    const std::string word = prefix.substr(0, prefix.find(' '));
    // A lobby copy keeps its lobby ending: "bob --> Lobby :" with bob sitting at the seat named
    // "East" becomes "  East --> Lobby :".
    const std::string ending = prefix.find("--> Lobby") != std::string::npos ? "--> Lobby :" : ":";
    for (const ChatSeat& seat : seats) {
        // Empty seats are skipped, so an empty word cannot match a seat's empty user name.
        if (!seat.user.empty() && seat.user == word) {
            return "  " + seat.name + " " + ending;
        }
    }
    // Unseated senders lose their name unless the line is the director's or the own user's.
    if (icon != kChatDirectorIcon && word != own_name) {
        return " Original " + ending;
    }
    return prefix;
}

ChatRowPlacement PlaceChatRow(int icon, int rows_below_view) {
    // More than four rows below the view means the user has scrolled up. For example, 5 gives no
    // picture, no scrolling and the New button; 4 or fewer keeps the picture and brings the row
    // into view.
    if (rows_below_view > 4) {
        return {kChatNoIcon, false, true};
    }
    return {icon, true, false};
}

}  // namespace table
