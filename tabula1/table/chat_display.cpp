#include "tabula1/table/chat_display.h"

#include <strings.h>

namespace chat_display {

namespace {

int SystemIcon(unsigned int flags, bool tournament) {
    if (tournament) {
        return (flags & kDirectorSide) != 0 ? kDirectorIcon : kNoticeIcon;
    }
    if ((flags & kTeacher) != 0) {
        return kTeacherIcon;
    }
    if ((flags & kHelper) != 0) {
        return kHelperIcon;
    }
    if ((flags & kStaff) != 0) {
        return kStaffIcon;
    }
    if ((flags & kNewcomer) != 0) {
        return kNewcomerIcon;
    }
    return kNoticeIcon;
}

int SenderIcon(unsigned int flags, const Viewer& viewer) {
    if ((flags & kDirectorSide) != 0) {
        return viewer.tournament ? kDirectorIcon : kNoIcon;
    }
    if ((flags & kTeacher) != 0) {
        return kTeacherIcon;
    }
    if ((flags & kHelper) != 0) {
        return kHelperIcon;
    }
    if ((flags & kStaff) != 0) {
        return kStaffIcon;
    }
    if ((flags & kTopPlayer) != 0) {
        return kTopPlayerIcon;
    }
    if ((flags & kNewcomer) != 0) {
        return kNewcomerIcon;
    }
    if (viewer.sender_is_undesirable) {
        return kUndesirableIcon;
    }
    return viewer.sender_is_friend ? kFriendIcon : kNoIcon;
}

}  // namespace

bool SameText(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

std::string ShownTarget(const std::string& target) {
    if (target.find("Room") != std::string::npos) {
        return "Lobby";
    }
    if (target.find("Table") != std::string::npos) {
        return "Table";
    }
    return target;
}

Line LineOf(const std::string& sender, const std::string& target, unsigned int flags,
            const std::string& text, const Viewer& viewer) {
    Line line;
    if (sender == viewer.own_name && target != viewer.own_name) {
        return line;
    }
    line.shown = true;
    if ((flags & kSystemLine) != 0) {
        line.text = "***   " + text + "   ***";
        line.icon = SystemIcon(flags, viewer.tournament);
        line.sound = text.rfind("Your friend ", 0) == 0 ? "qlFriend" : "qlSystemMessage";
        line.prefix = sender;
        return line;
    }
    line.text = text;
    line.icon = SenderIcon(flags, viewer);
    if (viewer.money && line.icon != kDirectorIcon) {
        line.icon = kNoIcon;
    }
    const std::string shown = ShownTarget(target);
    const bool to_group = SameText(shown, "Table") || SameText(shown, "Kibitzers") ||
                          SameText(shown, "Lobby") || SameText(shown, "Opponents");
    if (!to_group && (flags & kPrivateLine) != 0) {
        line.prefix = sender + " (private) :";
        line.sound = "qlPrivateChat";
    } else {
        line.prefix = sender + " :";
    }
    return line;
}

std::string AnonymousPrefix(const std::string& prefix, int icon, const std::string& own_name,
                            const std::array<Seat, 4>& seats) {
    if (prefix.empty() || prefix.rfind("To ", 0) == 0) {
        return prefix;
    }
    const std::string word = prefix.substr(0, prefix.find(' '));
    const std::string ending = prefix.find("--> Lobby") != std::string::npos ? "--> Lobby :" : ":";
    for (const Seat& seat : seats) {
        if (!seat.user.empty() && seat.user == word) {
            return "  " + seat.name + " " + ending;
        }
    }
    if (icon != kDirectorIcon && word != own_name) {
        return " Original " + ending;
    }
    return prefix;
}

Placement PlaceRow(int icon, int rows_below_view) {
    if (rows_below_view > 4) {
        return {kNoIcon, false, true};
    }
    return {icon, true, false};
}

}  // namespace chat_display
