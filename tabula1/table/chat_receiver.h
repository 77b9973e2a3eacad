#pragma once

#include <string>
#include <vector>

// Where a chat line the user typed goes: the receivers written into message 500 for the target
// chosen in the chat's target box.
namespace table {

// The table the user sits at and who the user is.
struct ChatPlace {
    std::string room;
    std::string table;
    std::string user;
    // A teacher, tournament director or privileged user, who may write to everybody.
    bool privileged = false;
};

// One message 500: its receiver and its sender field ("" is the own user).
struct ChatSend {
    std::string to;
    std::string from;
    bool operator==(const ChatSend&) const = default;
};

// The messages a line to `target` makes, in sending order. Case is ignored in the target.
std::vector<ChatSend> SendsFor(const std::string& target, const ChatPlace& place);

// Whether `target` names a person: anything but "Table", "Kibitzers", "Lobby", and "All" for a
// privileged user. Case is ignored.
bool IsPrivateTarget(const std::string& target, bool privileged);

}  // namespace table
