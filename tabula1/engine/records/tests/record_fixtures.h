#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tabula1/engine/records/tests/table_fixtures.h"
#include "testing/byte_builder.h"

// Received records built field by field at their documented offsets, independently of the
// records' own writers: the round-trip tests read them, the record fuzz targets start from them.
namespace record_fixtures {

using testing_support::ByteBuilder;

inline ByteBuilder Message(int32_t type, size_t size) {
    ByteBuilder bytes(size);
    bytes.I32(0, type);
    return bytes;
}

inline ByteBuilder Part(size_t size) {
    return ByteBuilder(size);
}

// The F64 of the byte builder's missing width: the bits of `value`, little-endian.
inline ByteBuilder& F64(ByteBuilder& bytes, size_t at, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    bytes.I32(at, static_cast<int32_t>(bits));
    return bytes.I32(at + 4, static_cast<int32_t>(bits >> 32));
}

inline ByteBuilder Hand(ByteBuilder bytes, size_t at) {
    for (int32_t slot = 0; slot < 12; ++slot) {
        bytes.I32(at + 4 * static_cast<size_t>(slot), slot + 2);
    }
    return bytes.I32(at + 52, 12).I32(at + 60, 1).I32(at + 64, 12);
}

// The 620-byte board record at `at`.
inline ByteBuilder Board(ByteBuilder bytes, size_t at) {
    bytes.I32(at, 7).I32(at + 4, 4711).Text(at + 8, "Caf\xe9").Text(at + 263, "two");
    bytes.I32(at + 304, 1).I32(at + 320, 5).I32(at + 324, 2);
    for (size_t seat = 0; seat < 4; ++seat) {
        bytes = Hand(bytes, at + 332 + 68 * seat);
    }
    return bytes.I32(at + 604, 1).I32(at + 608, 9).I32(at + 612, 3).U8(at + 616, 1);
}

// 415: a game state with one call.
inline ByteBuilder GameState() {
    ByteBuilder bytes = Board(Message(415, 1970 + 93), 41);
    for (size_t seat = 0; seat < 4; ++seat) {
        bytes = Hand(bytes, 661 + 68 * seat);
    }
    bytes.I32(933, 2).I32(937, 1);
    bytes.I32(941, 14).I32(957, 3).I32(973, 1).I32(977, 2).I32(981, -1);
    bytes.I32(1513, 0).I32(1517, 2).I32(1521, 0).I32(1525, 0).I32(1529, 3).I32(1533, 1);
    bytes.I32(1537, 1000).U8(1541, 1).Text(1542, "play");
    bytes.I16(1657, 1).I16(1663, 2).U8(1665, 1);
    bytes.U8(1690, 1).I32(1691, 1).I32(1695, 9).I32(1699, 3).I32(1703, 5).I32(1707, 6);
    bytes.Text(1711, "director").I32(1966, 1);
    return bytes.I32(1970, 5).I32(1974, 1).U8(1978, 1).I32(1979, 77).Text(1983, "strong");
}

// 401: ann's block with two friends and one undesirable.
inline ByteBuilder FullSeatcard() {
    ByteBuilder seatcard = Message(401, 508 + 3 * 14);
    table_test::WriteFullPlayer(seatcard, 0, "ann", 2, 1);
    seatcard.Text(508, "f1").Text(522, "f2").Text(536, "u1");
    return seatcard;
}

// 400: East seated, an assigned South, one kibitzer.
inline ByteBuilder TableInfo() {
    ByteBuilder info = Message(400, 2412 + 54).Text(41, "3-12").I32(54 + 44, 3).I32(118, 'I');
    table_test::WriteFullPlayer(info, 122 + 512, "east");
    info.Text(2174, "Main").Text(2187 + 2 * 54 + 41, "sub").I32(2407, 1).U8(2411, 1);
    info.Text(2412 + 41, "kib1");
    return info;
}

// 423: one player and one table.
inline ByteBuilder LobbyInfo() {
    ByteBuilder lobby = Message(423, 136 + 84 + 448).I32(124, 1).I32(128, 1);
    lobby.Text(136 + 6, "ann").Text(136 + 84, "T1");
    return lobby;
}

// 425: two IMP rows, a pair and a single player.
inline ByteBuilder TourResults() {
    ByteBuilder results = Message(425, 53 + 2 * 34).I32(41, 2).I32(45, 'I');
    F64(results.Text(53, "ann").Text(66, "bob"), 79, 50.0).Text(87, "solo");
    return results;
}

// 438: each seat passed three cards.
inline ByteBuilder HeartsPassing() {
    ByteBuilder passing = Message(438, 273).I32(41, 1);
    for (size_t seat = 0; seat < 4; ++seat) {
        const size_t at = 45 + 57 * seat;
        passing.I32(at + 41, 1 + static_cast<int32_t>(seat)).I32(at + 49, 52);
        passing.I32(at + 53, static_cast<int32_t>(seat));
    }
    return passing;
}

// 440, 441 (two rows) and 442.
inline ByteBuilder RubberBoard() {
    return Message(440, 83)
        .I32(41, 30)
        .I32(53, 500)
        .I32(57, 120)
        .I32(61, 700)
        .I32(65, 3)
        .I32(69, 2)
        .U8(74, 1)
        .I32(79, 6);
}
inline ByteBuilder RubberSheet() {
    return Message(441, 49 + 2 * 83).I32(41, 1).I32(45, 2).U8(49, 7).U8(214, 8);
}
inline ByteBuilder RubberWinner() {
    return Message(442, 121).I32(41, 2).U8(120, 1);
}

// 500: "hello" from ann to all.
inline ByteBuilder ChatLine() {
    return Message(500, 101).I32(41, 0x80).Text(45, "ann").Text(70, "all").Text(95, "hello");
}

// 414 at a bridge table: one row, South 4 hearts doubled.
inline ByteBuilder BridgeResults() {
    ByteBuilder bridge = Message(414, 74 + 109).I32(41, 9).I32(45, 3).I32(49, 8).Text(53, "T1");
    bridge.I32(66, 1).I16(70, 2).I32(74, 8).I32(78, -1).I32(82, 620).I32(87, 2).I32(91, 4);
    bridge.I32(95, 5).I32(99, 8).Text(103, "ann").U8(116, 1).Text(148, "dan");
    return F64(F64(bridge, 74 + 89, 62.5), 74 + 97, 37.5).I32(74 + 105, 400);
}

// 419 at a spades table: one row.
inline ByteBuilder SpadesResults() {
    ByteBuilder spades = Message(419, 70 + 108).I32(41, 9).Text(53, "T2").I32(66, 1);
    spades.I32(70, 8).I32(90, 110).I32(94, -50).Text(98, "ann").U8(111, 1);
    return F64(spades, 70 + 88, 1.0).I32(70 + 104, 30);
}

// 414 at a hearts table: the common part only.
inline ByteBuilder HeartsResults() {
    return Message(414, 70).I32(41, 9).I32(49, 3).Text(53, "T3");
}

// 416: ann's card, its text to the end of the message.
inline ByteBuilder ConventionCard() {
    return Message(416, 70).Text(41, "ann").U8(54, 1).I32(55, 2).Text(63, "2/1 GF");
}

}  // namespace record_fixtures
