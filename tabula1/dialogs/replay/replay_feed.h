#pragma once

#include <optional>
#include <string>

#include "controls/tallyview/tallyview_interfaces.h"
#include "logging/logging.h"
#include "logging/seat_direction.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/edition.h"

namespace dialogs {

// What the replay of one board is made from: the checked game state, the checked hearts pass
// record when the table plays hearts, the local user and the table's edition.
struct ReplaySource {
    GameInfoMessageSt game;
    std::optional<HeartsGameAdditionalInfoSt> hearts_info;
    std::string user_name;
    // The local user's seat, the bottom of the replay.
    Direction own_direction = South;
    engine::Edition edition;
};

// Replaces each suit tag ("<c>", "<d>", "<h>", "<s>", written as HTML entities) by its letter.
std::string ReplaceSuitTags(std::string text);

// Rebuilds the deal and feeds the replay in its fixed order: edition, money play, seats, board,
// auction, spades figures, cards, hearts points and passes, the result line, the hands, and
// Refresh. False (logged) when the rebuilt game has no board; the replay stays partly fed.
bool FeedReplay(IReplayX& replay, const ReplaySource& source, Logging& log);

}  // namespace dialogs
