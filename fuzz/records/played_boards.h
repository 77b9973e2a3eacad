#pragma once

// Boards the loopback server has played part of, for the seeds of the record targets: bridge
// with South's 3 diamonds and the robots' calls, spades with the robots' bets, hearts after the
// pass.
#include <cstdint>
#include <memory>

#include "tabula1/engine/rules/call_codes.h"
#include "testserver/board_play.h"
#include "testserver/deal.h"

namespace fuzzing::records {

// Board `number` of `edition`, its auction done and `cards` cards played.
inline std::unique_ptr<testserver::BoardPlay> PlayedBoard(engine::Edition::Game edition,
                                                          int32_t number, int cards) {
    auto board =
        std::make_unique<testserver::BoardPlay>(testserver::DealBoard(number), false, edition);
    if (edition == engine::Edition::Game::kBridge) {
        board->Call(board->SeatDue(),
                    BidSeq(engine::kStrainDiamonds, 3, false, "weak", board->board().board_id));
    }
    for (int call = 0; call < 8 && board->InAuction(); ++call) {
        board->Call(board->SeatDue(), board->RobotCall());
    }
    if (board->Passing()) {
        for (int32_t seat = North; seat <= West; ++seat) {
            board->PassCards(seat, board->RobotPass(seat));
        }
    }
    for (int card = 0; card < cards && board->SeatDue() >= 0; ++card) {
        board->Play(board->SeatDue(), board->RobotCard());
    }
    return board;
}

}  // namespace fuzzing::records
