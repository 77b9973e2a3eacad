/*
 * Reads the 716-byte play record and reports the first of its fields found out of range.
 */
#include "tabula1/engine/rules/play_record.h"

#include <algorithm>

#include "platform/bytes/codepage.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_reading.h"

bool PlayRecord::Read(bytes::ByteReader& reader, PlayRecord& out, std::string& problem) {
    PlayRecord record;
    for (TrickRecord& trick : record.tricks) {
        // The thirteen trick records come first and fill the bytes before offset 572, where Fields
        // puts the trick number.
        TrickRecord::Read(reader, trick);
    }
    record.trick_number = reader.ReadI32();
    record.next_player = reader.ReadI32();
    record.ns_tricks = reader.ReadI32();
    record.ew_tricks = reader.ReadI32();
    record.trump = reader.ReadI32();
    record.lead_suit = reader.ReadI32();
    record.start_time = reader.ReadI32();
    record.flag = reader.ReadU8();
    // The text is a fixed 115-byte field converted from Windows-1252 to UTF-8.
    record.text = bytes::Cp1252ToUtf8(reader.ReadName(kTextSize));
    return AcceptRecord(reader, record, out, problem, "play record");
}

std::string PlayRecord::Problem() const {
    if (trick_number < 0 || trick_number > 13) {
        return "trick number " + std::to_string(trick_number) + " out of range";
    }
    if (next_player != -1 && !IsDirection(next_player)) {
        return "next player " + std::to_string(next_player) + " out of range";
    }
    if (ns_tricks < 0 || ew_tricks < 0 || ns_tricks + ew_tricks > 13) {
        return "trick counts out of range";
    }
    if (trump < 0 || trump > 4 || lead_suit < 0 || lead_suit > 4) {
        return "trump or lead suit out of range";
    }
    // Only tricks up to the current one are checked: trick number 5 checks tricks 0 to 5, and 13,
    // a finished play, checks all thirteen through the cap at 12.
    for (int32_t index = 0; index <= std::min(trick_number, 12); ++index) {
        std::string trick_problem = tricks[static_cast<size_t>(index)].Problem();
        if (!trick_problem.empty()) {
            return trick_problem;
        }
    }
    return {};
}
