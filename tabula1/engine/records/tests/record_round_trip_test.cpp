/*
 * Checks every record type against a byte fixture written at fixed offsets. Each case gets one
 * heap record that is shared by three closures: read fills it, check inspects it, and write
 * serialises it again. Because those closures keep the record between calls, a case must be read
 * successfully before check or write is used. A read that fails must leave the record unchanged.
 * Cases() builds a fresh table on each call, so each test starts from new records. The three tests
 * cover exact round trips, refusal of input one byte short, and rubber vulnerabilities outside 0
 * to 3.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/chat_message_st.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/lobby_table_st.h"
#include "tabula1/engine/records/money_notices.h"
#include "tabula1/engine/records/player_for_req_st.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/records/saved_chat_line_st.h"
#include "tabula1/engine/records/score_notices.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/records/table_options.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "tabula1/engine/records/tour_results_reader.h"
#include "tabula1/engine/records/video_notices.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "testing/byte_builder.h"

namespace record_fixtures {
namespace {

using testing_support::ByteBuilder;
using Bytes = std::vector<uint8_t>;

// One record of the table: a fixture built field by field at the documented offsets, read,
// checked and written back.
struct RecordCase {
    // Passed to SCOPED_TRACE so a failure names the record it came from.
    std::string name;
    // The complete input given to read. For a whole message this includes the 41-byte header; for
    // a part it holds only the part's bytes.
    Bytes fixture;
    // Bytes of the smallest message the record holds.
    size_t least_size;
    // Reads `message` into the case's record; its problem on refusal.
    std::function<bool(std::span<const uint8_t> message, std::string& problem)> read;
    // Writes the record last read successfully after `header`.
    std::function<Bytes(std::span<const uint8_t> header)> write;
    // Checks a few fields of the record read.
    std::function<void()> check;
};

// `header` is 41 for a whole message (the writer is given the fixture's header), 0 for a part.
template <typename Record>
RecordCase Case(std::string name, const ByteBuilder& fixture, size_t least_size,
                std::function<void(const Record&)> check, size_t header = 41) {
    // The record sits behind a shared_ptr so that read, write and check all reach the same object,
    // and so do the copies of the row made when it is pushed into the vector. It lives as long as
    // the row, and each later read reuses it.
    auto record = std::make_shared<Record>();
    RecordCase row;
    row.name = std::move(name);
    row.fixture = fixture.bytes();
    row.least_size = least_size;
    // Forwards to the record's static Read. Whether the record is changed when Read returns false
    // is up to Read; the short-input test relies on it staying unchanged.
    row.read = [record](std::span<const uint8_t> message, std::string& problem) {
        return Record::Read(message, *record, problem);
    };
    // The header is not rebuilt. The first `header` bytes of the given input are copied verbatim,
    // then Write appends the body. For messages (41) the round trip therefore compares only what
    // Write produces from offset 41 onward; for parts (0) Write must reproduce everything. The
    // input must be at least `header` bytes long for first() to be valid.
    row.write = [record, header](std::span<const uint8_t> fixture_bytes) {
        bytes::ByteWriter writer;
        writer.WriteBytes(fixture_bytes.first(header));
        record->Write(writer);
        return writer.Take();
    };
    // Captures `check` by value, so the expectations stay alive after Case returns.
    row.check = [record, check] { check(*record); };
    return row;
}

// Lays out the text fields common to the 421 and 424 details, then a picture length of 3 followed
// by "GIF". For 421: length at 200, bytes at 204 to 206, total 207. The case's least size of 204
// is therefore everything up to and including the length field.
ByteBuilder Details(int32_t type, size_t size, size_t picture_length_at) {
    ByteBuilder bytes = Message(type, size);
    bytes.Text(41, "about me").Text(92, "system").I32(108, 'A').Text(112, "ann");
    bytes.Text(125, "Ann Smith").Text(172, "Erewhon");
    return bytes.I32(picture_length_at, 3).Text(picture_length_at + 4, "GIF");
}

// Each call constructs new records, so no test sees state left by another.
std::vector<RecordCase> Cases() {
    std::vector<RecordCase> cases;
    // Game messages.
    cases.push_back(Case<BidMessageSt>(
        "601 call",
        Message(601, 138).I32(41, 2).I32(45, 3).I32(49, 4).U8(53, 1).I32(54, 88).Text(58, "weak"),
        138, [](const BidMessageSt& r) {
            EXPECT_EQ(r.level, 4);
            EXPECT_EQ(r.explanation, "weak");
        }));
    cases.push_back(Case<PlayCardSt>("602 card", Message(602, 49).I32(41, 3).I32(45, 52), 49,
                                     [](const PlayCardSt& r) { EXPECT_EQ(r.card, 52); }));
    cases.push_back(Case<ExplainBidSt>("604 explanation request",
                                       Message(604, 53).I32(41, 1).I32(45, 3).I32(49, 2), 53,
                                       [](const ExplainBidSt& r) { EXPECT_EQ(r.asker, 2); }));
    cases.push_back(Case<BidExplanationSt>(
        "606 explanation", Message(606, 304).I32(41, 3).Text(45, "forcing").I32(300, 5), 304,
        [](const BidExplanationSt& r) { EXPECT_EQ(r.number, 5); }));
    cases.push_back(Case<ClaimMessageSt>(
        "608 claim",
        Message(608, 309).I32(41, 1).I32(45, 2).U8(49, 1).I32(50, 9).Text(54, "rest are mine"), 309,
        [](const ClaimMessageSt& r) { EXPECT_EQ(r.tricks, 9); }));
    cases.push_back(Case<ClaimAnswerSt>(
        "610 claim answer", Message(610, 60).I32(41, 1).I32(45, 2).I32(49, 2).U8(54, 1).I32(56, 7),
        60, [](const ClaimAnswerSt& r) { EXPECT_TRUE(r.accepted); }));
    cases.push_back(
        Case<UndoMessageSt>("613 undo", Message(613, 51).I32(41, 2).U8(45, 1).U8(46, 1).I32(47, 6),
                            51, [](const UndoMessageSt& r) { EXPECT_EQ(r.trick_number, 6); }));
    cases.push_back(Case<UndoAnswerSt>(
        "615 undo answer", Message(615, 51).I32(41, 3).I32(45, 1).U8(49, 1).U8(50, 1), 51,
        [](const UndoAnswerSt& r) { EXPECT_TRUE(r.call_undo); }));
    cases.push_back(
        Case<AdjustScoreSt>("617 adjusted score",
                            Message(617, 324)
                                .I32(41, 11)
                                .I32(45, 12)
                                .I32(49, 3)
                                .I32(53, 9)
                                .I32(57, 5)
                                .I32(61, 8)
                                .I32(65, 1)
                                .Text(69, "director"),
                            324, [](const AdjustScoreSt& r) { EXPECT_EQ(r.comment, "director"); }));
    cases.push_back(Case<EduBoardSt>("620 teaching board",
                                     Message(620, 60).Text(41, "teacher").I32(55, 321).U8(59, 1),
                                     60, [](const EduBoardSt& r) { EXPECT_EQ(r.board_id, 321); }));
    cases.push_back(Case<PassHeartsCardsSt>(
        "621 passed cards", Message(621, 57).I32(41, 5).I32(45, 6).I32(49, 7).I32(53, 2), 57,
        [](const PassHeartsCardsSt& r) { EXPECT_EQ(r.cards[2], 7); }));
    cases.push_back(Case<HeartsPassStatusSt>(
        "622 passing status", Message(622, 47).I32(41, 2).U8(45, 1).U8(46, 1), 47,
        [](const HeartsPassStatusSt& r) { EXPECT_EQ(r.pass_direction, 2); }));
    // A part case with header 0. Board writes its fields from offset 0 of a 620-byte buffer, so
    // Write must produce all 620 bytes itself.
    cases.push_back(Case<BoardInfoSt>(
        "603 board", record_fixtures::Board(Part(620), 0), 620,
        [](const BoardInfoSt& r) {
            // The fixture stores the single byte 0xE9 after "Caf". The record holds the UTF-8
            // pair, so Read converts that byte to UTF-8. The round trip then requires Write to
            // turn it back into the one original byte.
            EXPECT_EQ(r.commentary, "Caf\xc3\xa9");
            EXPECT_EQ(r.hands[3].count, 12);
        },
        0));
    // GameState is 1970 + 93 bytes. Its fields from 1970 on end with "strong" at 1983, and the
    // check expects exactly one call. The least size is the 1970 bytes that come before that
    // trailing part.
    cases.push_back(Case<GameInfoMessageSt>("415 game state", GameState(), 1970,
                                            [](const GameInfoMessageSt& r) {
                                                EXPECT_EQ(r.play.start_time, 1000);
                                                ASSERT_EQ(r.calls.size(), 1u);
                                                EXPECT_EQ(r.calls[0].GetExplanation(), "strong");
                                            }));
    // Records inside lists.
    cases.push_back(Case<FullPlayerSt>(
        "full player record",
        Part(452)
            .Text(41, "ann")
            .Text(55, "Ann Smith")
            .Text(92, "Erewhon")
            .I32(124, 'F')
            .I32(128, 0x3fc00000)
            .U8(137, 1)
            .U8(144, 1)
            .I32(148, 'C')
            .Text(153, "me")
            .Text(409, "sys")
            .Text(432, "bob")
            .I32(448, 3),
        452,
        [](const FullPlayerSt& r) {
            // 0x3fc00000 at offset 128 is the IEEE-754 single-precision bit pattern of 1.5, so the
            // float is read bit for bit. This makes exact equality correct here.
            EXPECT_EQ(r.mp_rating, 1.5f);
            EXPECT_EQ(r.kibitz_mode, 3);
        },
        0));
    cases.push_back(Case<LobbyPlayerSt>(
        "lobby player record",
        Part(84)
            .U8(0, 1)
            .U8(5, 1)
            .Text(6, "ann")
            .U8(21, 1)
            .Text(22, "Erewhon")
            .I32(56, 'F')
            .Text(64, "bob")
            .I32(80, 6),
        84, [](const LobbyPlayerSt& r) { EXPECT_EQ(r.partner_name, "bob"); }, 0));
    // The same options layout is embedded at offset 16 of a lobby table entry and at offset 54 of
    // the 400 message. Writing 3 at +44 in each place is what makes all three GetKind checks
    // return 3.
    ByteBuilder options = Part(62).I32(44, 3).U8(48, 1).U8(49, 5).Text(50, "abcd").U8(54, 7);
    options.I32(56, -9).U8(60, 2).U8(61, 1);
    cases.push_back(Case<TableOptions>(
        "table options", options, 62,
        [](const TableOptions& r) {
            EXPECT_EQ(r.GetKind(), 3);
            EXPECT_EQ(r.GetTableNote(), "abcd");
            EXPECT_TRUE(r.IsRubber());
        },
        0));
    // Seats are 84-byte lobby player records starting at 88, with the user name at +6. The value 2
    // is written at 88 + 84 + 80 = 252, offset 80 of the second seat. After four seats (88 + 336 =
    // 424), U8(425) sets join_pending[1]. "Main" follows at 428 and the game state at 444, filling
    // the 448 bytes.
    ByteBuilder lobby_table = Part(448).Text(0, "3-4").I32(16 + 44, 3).U8(16 + 48, 1);
    lobby_table.I32(80, 11).I32(84, 6).Text(88 + 6, "north").I32(88 + 84 + 80, 2).U8(425, 1);
    lobby_table.Text(428, "Main").I32(444, 2);
    cases.push_back(Case<LobbyTableSt>(
        "lobby table entry", lobby_table, 448,
        [](const LobbyTableSt& r) {
            EXPECT_EQ(r.options.GetKind(), 3);
            EXPECT_EQ(r.seats[0].user_name, "north");
            EXPECT_EQ(r.seats[1].kibitz_mode, 2);
            EXPECT_TRUE(r.join_pending[1]);
            EXPECT_EQ(r.game_state, 2);
        },
        0));
    // This part is 137 bytes, but its least size is 134. A picture length of 3 sits at 130 and the
    // picture bytes "GIF" run from 134 to the end, so 134 is the part with the picture left out.
    ByteBuilder asking = Part(137).Text(0, "Acol").Text(16, "me").I32(67, 'E').I32(71, 1500);
    asking.I32(75, 1400).Text(79, "Ann Smith").Text(109, "Erewhon").U8(129, 1).I32(130, 3);
    cases.push_back(Case<PlayerForReqSt>(
        "402 asking player", asking.Text(134, "GIF"), 134,
        [](const PlayerForReqSt& r) {
            EXPECT_EQ(r.imp_rating, 1400);
            EXPECT_TRUE(r.auto_accept);
            EXPECT_EQ(r.picture.size(), 3u);
        },
        0));
    // Lists.
    cases.push_back(Case<FullPlayerBlockSt>("401 full player", FullSeatcard(), 508,
                                            [](const FullPlayerBlockSt& r) {
                                                // FullSeatcard is the 508-byte block followed by
                                                // three 14-byte names at 508, 522 and 536, with 2
                                                // and 1 given to WriteFullPlayer. The check expects
                                                // the last name as the only undesirable.
                                                EXPECT_EQ(r.player.user_name, "ann");
                                                ASSERT_EQ(r.undesirables.size(), 1u);
                                                EXPECT_EQ(r.undesirables[0].name, "u1");
                                            }));
    cases.push_back(
        Case<TableInfoSt>("400 table information", TableInfo(), 2412, [](const TableInfoSt& r) {
            EXPECT_EQ(r.options.GetKind(), 3);
            // Blocks are held as raw bytes. Block 1 begins at 122 + 512, where the East player was
            // written, and the check expects byte 85 of it to be the first letter of "east".
            EXPECT_EQ(r.blocks[1][44 + 41], 'e');
            // Assigned entries are 54 bytes starting at 2187, with the name at +41. So 2187 + 2*54
            // + 41 places "sub" in the third entry. The single kibitzer likewise fills the one
            // 54-byte entry after 2412.
            EXPECT_EQ(r.assigned[2].name, "sub");
            ASSERT_EQ(r.kibitzers.size(), 1u);
            EXPECT_EQ(r.kibitzers[0].name, "kib1");
            EXPECT_TRUE(r.dummy_instead_declarer);
        }));
    // 136 fixed bytes, then one 84-byte player ("ann" at 136+6) and one 448-byte table ("T1" at
    // 136+84). Tables are kept as bytes, so index 1 of the table is '1'.
    cases.push_back(Case<LobbyInfoSt>("423 lobby", LobbyInfo(), 136, [](const LobbyInfoSt& r) {
        ASSERT_EQ(r.tables.size(), 1u);
        EXPECT_EQ(r.tables[0][1], '1');
    }));
    // Rows are 34 bytes from 53. Row 0 holds "ann" and "bob" with the double 50.0 at 79 (53+26).
    // Row 1 at 87 holds only "solo".
    cases.push_back(
        Case<TourResSt>("425 tournament results", TourResults(), 53, [](const TourResSt& r) {
            ASSERT_EQ(r.rows.size(), 2u);
            EXPECT_EQ(r.rows[0].result, 50.0);
            EXPECT_EQ(r.rows[1].player, "solo");
        }));
    // Two 150-byte lines from 45, each with a sender at +0, a destination at +25 and text at +50.
    // The second line's text therefore lands at 195 + 50 = 245.
    ByteBuilder saved = Message(443, 45 + 2 * 150).I32(41, 2).Text(45, "ann").Text(70, "TD");
    saved.Text(95, "hello").Text(195, "bob").Text(245, "bye");
    cases.push_back(Case<SavedChatSt>("443 saved chat", saved, 45, [](const SavedChatSt& r) {
        ASSERT_EQ(r.lines.size(), 2u);
        EXPECT_EQ(r.lines[0].destination, "TD");
        EXPECT_EQ(r.lines[1].text, "bye");
    }));
    // Seating notices.
    cases.push_back(Case<AskJoinAsPlayerSt>(
        "402 join request", Message(402, 62).Text(41, "ann").I32(54, 2).Text(58, "more"), 58,
        [](const AskJoinAsPlayerSt& r) { EXPECT_EQ(r.details.size(), 4u); }));
    cases.push_back(Case<JoinRejectedSt>("404 join refusal",
                                         Message(404, 79).Text(41, "ann").I32(54, 1).I32(75, 3), 79,
                                         [](const JoinRejectedSt& r) { EXPECT_EQ(r.reason, 3); }));
    cases.push_back(
        Case<JoinAcceptedSt>("405 join acceptance", Message(405, 79).Text(58, "ann").I32(71, 3), 79,
                             [](const JoinAcceptedSt& r) { EXPECT_EQ(r.name, "ann"); }));
    cases.push_back(Case<PlayerSeatedSt>(
        "406 seated player", Message(406, 562).Text(41 + 85, "bob").I32(553, 1).I32(558, 30), 562,
        [](const PlayerSeatedSt& r) { EXPECT_EQ(r.timer, 30); }));
    cases.push_back(Case<TournamentPlayerSeatedSt>(
        "406 seated player at a tournament", Message(406, 557).U8(41, 9).I32(553, 2), 557,
        [](const TournamentPlayerSeatedSt& r) { EXPECT_EQ(r.block[0], 9); }));
    cases.push_back(Case<KibitzRequestSt>(
        "407 kibitzer", Message(407, 61).Text(41, "cy").I32(55, 6).U8(59, 1).U8(60, 1), 61,
        [](const KibitzRequestSt& r) { EXPECT_EQ(r.mode, 6); }));
    cases.push_back(Case<PlayerLeftSt>("408 player leaving", Message(408, 49).I32(41, 3).I32(45, 2),
                                       49, [](const PlayerLeftSt& r) { EXPECT_EQ(r.reason, 2); }));
    cases.push_back(Case<KibitzerLeftSt>("409 kibitzer leaving",
                                         Message(409, 58).Text(41, "cy").U8(54, 1).U8(57, 1), 58,
                                         [](const KibitzerLeftSt& r) { EXPECT_TRUE(r.ejected); }));
    cases.push_back(Case<RoundTimeSt>(
        "418 round time", Message(418, 57).I32(41, 600).I32(45, 2).I32(49, 7).I32(53, 1), 57,
        [](const RoundTimeSt& r) { EXPECT_EQ(r.rounds, 7); }));
    // Notices for the window.
    cases.push_back(Case<TableFlagSt>("422 flag", Message(422, 42).U8(41, 1), 42,
                                      [](const TableFlagSt& r) { EXPECT_TRUE(r.flag); }));
    // Directions 3, 2, 1, 0 at 41 to 56, names in 16-byte slots at 57 to 120, and one byte per
    // seat at 121 to 124, ending at 125.
    ByteBuilder exposed = Message(427, 125);
    for (size_t seat = 0; seat < 4; ++seat) {
        exposed.I32(41 + 4 * seat, static_cast<int32_t>(3 - seat));
        exposed.Text(57 + 16 * seat, "p" + std::to_string(seat)).U8(121 + seat, seat % 2);
    }
    cases.push_back(
        Case<ExposeHandSt>("427 exposed hands", exposed, 125, [](const ExposeHandSt& r) {
            EXPECT_EQ(r.directions[0], 3);
            EXPECT_EQ(r.names[3], "p3");
        }));
    // The 50-byte message is longer than "Reds" needs, and the trailing byte must still be
    // reproduced by the round trip. The least size of 45 covers the header and one integer.
    cases.push_back(Case<TeamInfoSt>("433 team", Message(433, 50).I32(41, 4).Text(45, "Reds"), 45,
                                     [](const TeamInfoSt& r) { EXPECT_EQ(r.text, "Reds"); }));
    cases.push_back(Case<PlayerPictureSt>(
        "413 picture", Message(413, 65).Text(41, "ann").I32(54, -1).I32(58, 3).Text(62, "GIF"), 62,
        [](const PlayerPictureSt& r) { EXPECT_EQ(r.picture.size(), 3u); }));
    // The card text runs from 63 to the end of the 70 bytes, so the least size of 63 allows empty
    // text.
    cases.push_back(
        Case<ConventionCardSt>("416 convention card", ConventionCard(), 63,
                               [](const ConventionCardSt& r) { EXPECT_EQ(r.card, "2/1 GF"); }));
    cases.push_back(Case<SelectedKibitzerSt>("421 kibitzer details", Details(421, 207, 200), 204,
                                             [](const SelectedKibitzerSt& r) {
                                                 EXPECT_EQ(r.full_name, "Ann Smith");
                                                 EXPECT_EQ(r.picture.size(), 3u);
                                             }));
    // The 424 layout shares Details' fields and adds integers at 168 and 202. Its picture length
    // moves to 210, so its bytes end at 217.
    cases.push_back(Case<SelectedPlayerViewLobbySt>(
        "424 player details", Details(424, 217, 210).I32(168, 5).I32(202, 1500), 214,
        [](const SelectedPlayerViewLobbySt& r) {
            EXPECT_EQ(r.request_value, 5);
            EXPECT_EQ(r.mp_rating, 1500);
        }));
    // Four 57-byte blocks from 45 (45 + 4*57 = 273), each holding 1 + seat at +41. Seat 3's first
    // card is therefore 4.
    cases.push_back(Case<HeartsGameAdditionalInfoSt>(
        "438 hearts passing", HeartsPassing(), 273,
        [](const HeartsGameAdditionalInfoSt& r) { EXPECT_EQ(r.passed[3].cards[0], 4); }));
    cases.push_back(Case<RubberBoardResultSt>(
        "440 rubber board", RubberBoard(), 83,
        [](const RubberBoardResultSt& r) { EXPECT_EQ(r.ew_total, 700); }));
    // Rows are 83 bytes from 49. U8(214) is 49 + 83 + 82, the last byte of row 1, and the rows are
    // kept as bytes.
    cases.push_back(Case<RubberGameResultToClientSt>("441 rubber sheet", RubberSheet(), 49,
                                                     [](const RubberGameResultToClientSt& r) {
                                                         ASSERT_EQ(r.rows.size(), 2u);
                                                         EXPECT_EQ(r.rows[1][82], 8);
                                                     }));
    cases.push_back(Case<RubberGameWinnerSt>(
        "442 rubber winner", RubberWinner(), 121,
        [](const RubberGameWinnerSt& r) { EXPECT_EQ(r.message[120], 1); }));
    // The text starts at 95. A least size of 96 means a message with no text byte at all is
    // refused.
    cases.push_back(
        Case<ChatMessageSt>("500 chat line", ChatLine(), 96, [](const ChatMessageSt& r) {
            EXPECT_EQ(r.flags, 0x80u);
            EXPECT_EQ(r.text, "hello");
        }));
    // 74 fixed bytes and one 109-byte row. Player names start at 103 in 15-byte steps, so
    // players[3] is at 103 + 45 = 148. The two doubles sit at 74+89 and 74+97, and the row's last
    // integer is at 74+105.
    cases.push_back(
        Case<BoardResultsSt>("414 board results", BridgeResults(), 74, [](const BoardResultsSt& r) {
            ASSERT_EQ(r.rows.size(), 1u);
            EXPECT_EQ(r.rows[0].score, 620);
            EXPECT_EQ(r.rows[0].players[3].user_name, "dan");
            EXPECT_EQ(r.rows[0].ew_result, 37.5);
        }));
    // 70 fixed bytes and one 108-byte row. The EW score is at 70 + 24 and the double at 70 + 88.
    cases.push_back(Case<SpadesBoardResultsSt>("419 spades board result", SpadesResults(), 70,
                                               [](const SpadesBoardResultsSt& r) {
                                                   ASSERT_EQ(r.rows.size(), 1u);
                                                   EXPECT_EQ(r.rows[0].ew_score, -50);
                                               }));
    // Exactly the 70 common bytes with no row, which shows an empty result list is accepted.
    cases.push_back(Case<HeartsBoardResultsSt>(
        "414 hearts board results", HeartsResults(), 70,
        [](const HeartsBoardResultsSt& r) { EXPECT_EQ(r.table_name, "T3"); }));
    // Money, totals and video.
    ByteBuilder offer = Message(434, 54).I32(41, 2).U8(53, 1);
    // The double is written bit for bit at 45, so an exact comparison with 2.5 is correct.
    cases.push_back(
        Case<NextBoard4MoneySt>("434 next board offer", F64(offer, 45, 2.5), 54,
                                [](const NextBoard4MoneySt& r) { EXPECT_EQ(r.amount, 2.5); }));
    // Doubles at 41, 49 and 65 are interleaved with integers at 57 and 61. The check reads the 49
    // value as the second field and the 65 value as the fifth.
    ByteBuilder category = Message(435, 73).I32(57, 3).I32(61, 4);
    F64(F64(F64(category, 41, 0.25), 49, -1.0), 65, 1e6);
    cases.push_back(Case<MoneyCategoryInfoSt>("435 money category", category, 73,
                                              [](const MoneyCategoryInfoSt& r) {
                                                  EXPECT_EQ(r.second, -1.0);
                                                  EXPECT_EQ(r.fifth, 1e6);
                                              }));
    ByteBuilder balance = Message(436, 49);
    cases.push_back(
        Case<CashBalanceSt>("436 cash balance", F64(balance, 41, 12.75), 49,
                            [](const CashBalanceSt& r) { EXPECT_EQ(r.balance, 12.75); }));
    // A 16-bit -1 at 51 must come back as -1, so the field is read as signed.
    cases.push_back(Case<SpadesInfoSt>(
        "430 spades totals", Message(430, 53).I32(41, -120).I32(45, 480).I16(49, 7).I16(51, -1), 53,
        [](const SpadesInfoSt& r) { EXPECT_EQ(r.ew_bags, -1); }));
    cases.push_back(Case<HeartsInfoSt>(
        "437 hearts totals", Message(437, 57).I32(41, 26).I32(45, 3).I32(49, 0).I32(53, 99), 57,
        [](const HeartsInfoSt& r) { EXPECT_EQ(r.totals[3], 99); }));
    cases.push_back(
        Case<VideoDirectionsSt>("321 video seats", Message(321, 49).I32(41, 1).I32(45, 0), 49,
                                [](const VideoDirectionsSt& r) { EXPECT_EQ(r.addressee, 1); }));
    // The address is text at 49, followed by an integer at 65.
    cases.push_back(Case<VideoConfirmationSt>(
        "322 video confirmation",
        Message(322, 69).I32(41, 0).I32(45, 1).Text(49, "10.0.0.2").I32(65, 2), 69,
        [](const VideoConfirmationSt& r) { EXPECT_EQ(r.address, "10.0.0.2"); }));
    // Requests.
    cases.push_back(
        Case<HeaderOnlySt>("header only", Message(317, 41), 41, [](const HeaderOnlySt&) {}));
    cases.push_back(Case<NameRequestSt>("name request", Message(332, 54).Text(41, "bob"), 54,
                                        [](const NameRequestSt& r) { EXPECT_EQ(r.name, "bob"); }));
    cases.push_back(Case<ByteRequestSt>("flag request", Message(339, 42).U8(41, 7), 42,
                                        [](const ByteRequestSt& r) { EXPECT_EQ(r.value, 7); }));
    cases.push_back(Case<ValueRequestSt>("310 eject", Message(310, 45).I32(41, -3), 45,
                                         [](const ValueRequestSt& r) { EXPECT_EQ(r.value, -3); }));
    cases.push_back(
        Case<RefreshRequestSt>("300 refresh", Message(300, 55).Text(41, "ann").U8(54, 1), 55,
                               [](const RefreshRequestSt& r) { EXPECT_TRUE(r.from_open_table); }));
    cases.push_back(
        Case<GameInfoRequestSt>("302 game information", Message(302, 49).I32(41, 11).I32(45, 22),
                                49, [](const GameInfoRequestSt& r) { EXPECT_EQ(r.game_id, 22); }));
    // A direction of -1 must be accepted and written back unchanged.
    cases.push_back(Case<SeatRequestSt>(
        "305 seat request",
        Message(305, 62).Text(41, "kim").I32(54, -1).U8(58, 1).U8(59, 1).U8(61, 1), 62,
        [](const SeatRequestSt& r) {
            EXPECT_EQ(r.direction, -1);
            EXPECT_TRUE(r.ejected);
        }));
    // Only the name and direction are set, but all 193 bytes are required, and the zeros after
    // them must survive the round trip.
    cases.push_back(Case<JoinRequestSt>("303 join request",
                                        Message(303, 193).Text(41, "ann").I32(54, 2), 193,
                                        [](const JoinRequestSt& r) { EXPECT_EQ(r.direction, 2); }));
    cases.push_back(
        Case<PictureRequestSt>("314 picture request", Message(314, 63).Text(41, "ann").I32(54, 3),
                               63, [](const PictureRequestSt& r) { EXPECT_EQ(r.name, "ann"); }));
    cases.push_back(
        Case<KibitzModeRequestSt>("311 kibitz mode", Message(311, 46).I32(41, 5).U8(45, 1), 46,
                                  [](const KibitzModeRequestSt& r) { EXPECT_EQ(r.mode, 5); }));
    cases.push_back(Case<JoinAnswerSt>(
        "307 join answer",
        Message(307, 79).Text(41, "ann").I32(54, 2).Text(58, "bob").I32(71, 1).I32(75, 3), 79,
        [](const JoinAnswerSt& r) {
            EXPECT_EQ(r.answering_direction, 2);
            EXPECT_EQ(r.name, "bob");
        }));
    cases.push_back(Case<KibitzerDetailsRequestSt>(
        "330 kibitzer details request", Message(330, 67).Text(41, "kim").Text(54, "ann"), 67,
        [](const KibitzerDetailsRequestSt& r) { EXPECT_EQ(r.asking_name, "ann"); }));
    cases.push_back(Case<NextBoardReplySt>(
        "342 next board answer", Message(342, 47).U8(41, 1).U8(42, 2).I32(43, 3), 47,
        [](const NextBoardReplySt& r) { EXPECT_EQ(r.direction, 3); }));
    cases.push_back(Case<FriendRequestSt>(
        "friend request", Message(319, 75).Text(41, "ann").Text(54, "bob").I32(71, 2), 75,
        [](const FriendRequestSt& r) { EXPECT_EQ(r.relation, 2); }));
    cases.push_back(Case<EjectFromContestSt>(
        "eject from the contest",
        Message(316, 259).Text(41, "bob").I32(54, 4).Text(58, "late").U8(258, 1), 259,
        [](const EjectFromContestSt& r) { EXPECT_EQ(r.reason, "late"); }));
    return cases;
}

// Every record reads its fixture, and writes back exactly the bytes it read.
TEST(RecordTable, EveryRecordReadsItsFixtureAndWritesTheSameBytes) {
    // Per case the order is read, then check, then write, because check and write both use what
    // read stored.
    for (const RecordCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::string problem;
        // ASSERT_TRUE returns from the test, so the first case that fails to read stops the
        // remaining cases.
        ASSERT_TRUE(c.read(c.fixture, problem)) << problem;
        c.check();
        // The fixture is passed to write only to supply the header bytes, which are copied into
        // the output.
        EXPECT_EQ(c.write(c.fixture), c.fixture);
    }
}

// A rubber board's vulnerability outside 0 to 3 stands for none: the board is read, on its own
// (440) and as a row of the rubber's sheet (441), so it still reaches the score sheet.
TEST(RubberRecords, AVulnerabilityOutsideZeroToThreeIsRead) {
    // Values below, just above and well above 0 to 3, each of which must be kept as it is.
    for (int32_t vulnerability : {-1, 4, 7}) {
        SCOPED_TRACE(vulnerability);
        std::string problem;
        RubberBoardResultSt board;
        ASSERT_TRUE(
            RubberBoardResultSt::Read(RubberBoard().I32(69, vulnerability).bytes(), board, problem))
            << problem;
        EXPECT_EQ(board.vulnerability, vulnerability);
        RubberGameResultToClientSt sheet;
        // Row 1 of the sheet starts at 49 + 83 = 132. Adding the board's vulnerability offset of
        // 69 puts the value at 201, the spot RubberBoard fills with 2 in a 440 message.
        ASSERT_TRUE(RubberGameResultToClientSt::Read(
            RubberSheet().I32(49 + 83 + 69, vulnerability).bytes(), sheet, problem))
            << problem;
        RubberBoardResultSt last;
        // Each row is handed to the 440 reader as its own message, so the value is checked inside
        // the sheet's row too. at() throws if fewer than two rows were read.
        ASSERT_TRUE(RubberBoardResultSt::Read(sheet.rows.at(1), last, problem)) << problem;
        EXPECT_EQ(last.vulnerability, vulnerability);
    }
}

// One byte less than the smallest message a record holds is refused as short, and the record
// read before is left as it was.
TEST(RecordTable, OneByteShortIsRefusedAndLeavesTheRecord) {
    for (const RecordCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::string problem;
        // The complete read first loads the record with the fixture's values, so a later change to
        // it would show up in the write.
        ASSERT_TRUE(c.read(c.fixture, problem)) << problem;
        const std::span<const uint8_t> fixture(c.fixture);
        // Every least size is at least 41, so subtracting 1 never wraps. The shortest prefix tried
        // here is 40 bytes.
        EXPECT_FALSE(c.read(fixture.first(c.least_size - 1), problem));
        // A refusal must say why, and for this input the message must contain "short".
        EXPECT_NE(problem.find("short"), std::string::npos) << problem;
        // The write still equals the fixture only if the refused read left the earlier record
        // untouched.
        EXPECT_EQ(c.write(c.fixture), c.fixture);
    }
}

}  // namespace
}  // namespace record_fixtures
