#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/edition.h"

namespace dialogs {

// What the player-details dialog (CPlayerDetails, CSpadesPlayerDetails) shows of one player,
// filled by the table. Texts are UTF-8 and shown as plain text.
struct PlayerDetails {
    // The table's edition: the spades dialog (spades and hearts tables) shows one rating.
    engine::Edition edition;
    bool accept_mode = false;
    // The requested seat (accept mode's title).
    Direction direction = engine::kNoSeat;
    std::string full_name;
    std::string user_name;
    std::string country;
    std::string self_description;
    std::string preferred_system;
    // 'A', 'B', 'E' or 'I'; any other value shows no level.
    int level = 0;
    double mp_rating = 0;
    double imp_rating = 0;
    int elo_rating = 0;
    // The mark the dialog starts with.
    bool is_friend = false;
    bool undesirable = false;
    bool top_player = false;
    bool robot = false;
    bool director = false;
    bool teacher = false;
    bool helper = false;
    bool staff = false;
    bool newcomer = false;
    bool is_me = false;
    bool from_lobby_view = false;
    std::vector<uint8_t> picture;
};

// The user's answer: accepted (accept mode) and the final mark.
struct PlayerDetailsAnswer {
    enum class Mark { kFriend, kUndesirable, kNeutral };
    bool accepted = false;
    Mark mark = Mark::kNeutral;
};

// The player-details dialogs, run modally over the table window. Received messages keep being
// delivered while one runs.
class PlayerDetailsDialogs {
  public:
    virtual ~PlayerDetailsDialogs() = default;
    virtual PlayerDetailsAnswer Run(const PlayerDetails& details) = 0;
    // Closes the open dialog, if any, as if its window were closed (the table ends).
    virtual void Close() = 0;
};

}  // namespace dialogs
