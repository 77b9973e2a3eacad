/*
 * Reads the 68-byte record of one seat's hand, alone or for four seats in turn, and checks that
 * its fields are in range.
 */
#include "tabula1/engine/rules/hand_cards_st.h"

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_reading.h"

bool HandCardsSt::Read(bytes::ByteReader& reader, HandCardsSt& out, std::string& problem) {
    HandCardsSt record;
    for (int32_t& card : record.cards) {
        card = reader.ReadI32();
    }
    record.count = reader.ReadI32();
    // The four bytes after the count are skipped, so last_played is read at offset 60, as Fields
    // places it.
    reader.Skip(4);
    record.last_played = reader.ReadI32();
    record.last_index = reader.ReadI32();
    return AcceptRecord(reader, record, out, problem, "hand record");
}

bool HandCardsSt::ReadSeats(bytes::ByteReader& reader, std::array<HandCardsSt, 4>& out,
                            std::string& problem) {
    for (size_t seat = 0; seat < out.size(); ++seat) {
        if (!Read(reader, out[seat], problem)) {
            // Reading stops at the first bad seat. Its problem is prefixed with that seat's
            // direction name, and later seats are not read.
            problem = std::string(DirectionName(static_cast<int32_t>(seat))) + " " + problem;
            return false;
        }
    }
    return true;
}

std::string HandCardsSt::Problem() const {
    if (count < 0 || count > kMaxCards) {
        return "hand count " + std::to_string(count) + " out of range";
    }
    // Only the slots below count are checked; last_played may be 0, but a held card may not.
    for (int32_t slot = 0; slot < count; ++slot) {
        if (cards[slot] < 1 || cards[slot] > 52) {
            return "hand card " + std::to_string(cards[slot]) + " out of range";
        }
    }
    if (last_played < 0 || last_played > 52) {
        return "last played card " + std::to_string(last_played) + " out of range";
    }
    if (last_index < 0 || last_index >= kMaxCards) {
        return "last played slot " + std::to_string(last_index) + " out of range";
    }
    return {};
}
