/*
 * Maps the target box's choice onto the receivers of the messages sent and tells whether a target
 * names a person. Both functions compare a lower-cased copy, so case is ignored.
 */
#include "tabula1/table/chat_receiver.h"

#include <algorithm>
#include <cctype>

namespace table {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::vector<ChatSend> SendsFor(const std::string& target, const ChatPlace& place) {
    const std::string chosen = Lower(target);
    // Table receivers are "Table" plus the table name. For example, table "12" in room "R" gives
    // "Table12" and kibitzers "KIBRTable12".
    const std::string table = "Table" + place.table;
    if (chosen == "table") {
        return {{table, ""}};
    }
    if (chosen == "kibitzers") {
        return {{"KIB" + place.room + table, ""}};
    }
    if (chosen == "opponents") {
        return {{"OPP" + place.room + table, ""}};
    }
    if (chosen == "lobby") {
        // The table sees a copy, from the user's name marked as sent to the lobby.
        return {{"LOBBY", ""}, {table, place.user + " --> Lobby"}};
    }
    if (chosen == "all" && place.privileged) {
        return {{"$ALL$", ""}};
    }
    // A typed "table 7" goes to another table, "Table7", and keeps the case of what follows.
    if (chosen.rfind("table ", 0) == 0) {
        return {{"Table" + target.substr(6), ""}};
    }
    // Any other target, including "all" from an unprivileged user, goes out as typed, as a
    // person's name.
    return {{target, ""}};
}

bool IsPrivateTarget(const std::string& target, bool privileged) {
    const std::string chosen = Lower(target);
    return chosen != "table" && chosen != "kibitzers" && chosen != "lobby" &&
           !(privileged && chosen == "all");
}

}  // namespace table
