#pragma once

#include <utility>
#include <vector>

#include "tabula1/dialogs/replay/replay_feed.h"

namespace dialogs_test {

// A whole played deal, board 1 (North deals, nobody vulnerable): North holds the clubs, East the
// diamonds, South the hearts, West the spades, each from the two up. North leads its clubs from
// the two and wins all thirteen tricks; the others follow with their cards from the two.
inline GameInfoMessageSt WholeDeal(std::vector<std::pair<int, int>> calls) {
    GameInfoMessageSt game;
    game.message_type = 415;
    game.board.board_number = 1;
    game.board.board_id = 4711;
    game.board.scoring_mode = 'I';
    game.board.commentary = "Lead the &lt;s&gt; then &lt;h&gt;";
    game.board.second_text = "Vera";
    for (int seat = 0; seat < 4; ++seat) {
        HandCardsSt& hand = game.board.hands[seat];
        for (int slot = 0; slot < 13; ++slot) {
            hand.cards[slot] = seat * 13 + slot + 1;
        }
        hand.count = 13;
    }
    for (int trick = 0; trick < 13; ++trick) {
        TrickRecord& record = game.play.tricks[trick];
        for (int seat = 0; seat < 4; ++seat) {
            record.cards[seat] = seat * 13 + trick + 1;
            record.times[seat] = trick * 10 + seat;
        }
        record.leader = North;
        record.next = North;
        record.winner = North;
    }
    game.play.trick_number = 13;
    game.play.ns_tricks = 13;
    game.play.next_player = North;
    game.seat_names = {"Nora", "Eli", "Sam", "Wendy"};
    game.seat_flags = {0, 1, 2, 3};
    game.ns_result = 7.9;
    game.ew_result = -7.9;
    game.ns_score = 210;
    game.ew_score = -210;
    for (const auto& [bid, level] : calls) {
        game.calls.emplace_back(bid, level, bid == 5, "", 4711);
    }
    return game;
}

inline dialogs::ReplaySource Bridge(std::vector<std::pair<int, int>> calls = {
                                        {5, 1}, {0, 0}, {0, 0}, {0, 0}}) {
    dialogs::ReplaySource source;
    source.game = WholeDeal(std::move(calls));
    source.user_name = "Sam";
    source.own_direction = South;
    return source;
}

}  // namespace dialogs_test
