#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/com/com_object.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/rules/tests/card_values.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace table_control_test {

// The user sits South, at the bottom of the fake table, and the first board is dealt: `hand`,
// the bottom hand, holds its diamonds, and no call has been made yet.
template <typename Hand>
TableC& DealSouthTheDiamonds(table::FakeTableContext& table, const com::ComPtr<Hand>& hand) {
    TableC& session = table.SeatAtGame(South);
    session.SetKibitzMode(engine::KibitzSeated);
    const game_test::Bytes board = game_test::BoardMessage();
    session.OnReceive("server", board.data(), board.size());
    table.seats_by_position.Rotate(South);
    for (int16_t slot = 0; slot < 13; ++slot) {
        hand->cards[static_cast<size_t>(slot)] = static_cast<int16_t>(engine_test::D(2 + slot) - 1);
    }
    table.seat_records[table::kBottom].hand = hand;
    return session;
}

}  // namespace table_control_test
