/*
 * Reads a trick record as eleven 32-bit fields in wire order and checks their values: cards 0 to
 * 52, leader and seat due within the seats, and winner a seat or -1.
 */
#include "tabula1/engine/rules/trick_record.h"

#include "tabula1/engine/rules/direction.h"

bool TrickRecord::Read(bytes::ByteReader& reader, TrickRecord& out) {
    TrickRecord record;
    for (int32_t& card : record.cards) {
        card = reader.ReadI32();
    }
    for (int32_t& time : record.times) {
        time = reader.ReadI32();
    }
    record.leader = reader.ReadI32();
    record.next = reader.ReadI32();
    record.winner = reader.ReadI32();
    // Fields go into a local copy first, so a short or failed read leaves `out` unchanged.
    if (!reader.ok()) {
        return false;
    }
    out = record;
    return true;
}

std::string TrickRecord::Problem() const {
    for (int32_t card : cards) {
        if (card < 0 || card > 52) {
            return "trick card " + std::to_string(card) + " out of range";
        }
    }
    if (!IsDirection(leader) || !IsDirection(next) || (winner != -1 && !IsDirection(winner))) {
        return "trick seat out of range";
    }
    return {};
}
