/*
 * Builds the seed scripts for the session fuzz targets. Each seed is one table-choice byte
 * followed by a MessageScript of message steps, made from the game_test and table_test fixture
 * messages. The caller's `timers` steps are spliced in between a deal's phases. TableChoice::Byte
 * packs the edition, tournament, watching and money flags into that byte, and TableChoice::Of
 * unpacks it. SeatNames gives the seat names the seating scripts put in their table information.
 */
#include "fuzz/sessions/deal_scripts.h"

#include <cstdint>

#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "wirelink/protocol/message_type.h"

namespace fuzzing {

namespace {

using Game = engine::Edition::Game;
using Steps = std::vector<MessageScript::Step>;
using game_test::Bytes;

// Wraps a message's bytes as one script step. The overload below takes a builder's bytes.
MessageScript::Step Of(const Bytes& message) {
    return MessageScript::Message(message);
}
MessageScript::Step Of(const testing_support::ByteBuilder& message) {
    return MessageScript::Message(message.bytes());
}

// Each seat from `leader` on plays its suit's card of `rank`.
void AddTrick(Steps& steps, Direction leader, int rank) {
    // Four cards, one by each seat in turn from `leader`. Each is the card of `rank` in that
    // seat's suit, as game_test::CardOf picks it.
    for (int step = 0; step < 4; ++step) {
        const Direction seat = RotateDirection(leader, step);
        steps.push_back(Of(game_test::CardMessage(seat, game_test::CardOf(seat, rank))));
    }
}

// Appends the same timer steps at each call. An empty `timers` adds nothing.
void AddTimers(Steps& steps, const Steps& timers) {
    steps.insert(steps.end(), timers.begin(), timers.end());
}

Bytes ChatLine(const std::string& sender, const std::string& text) {
    // A chat message of 96 + text bytes: the type at 0, the sender at 45, "3-12" at 70 and the
    // text at 95. For "well played" that is 107 bytes, one past the text's last byte.
    testing_support::ByteBuilder line(96 + text.size());
    line.I32(0, FuncChat_Message).Text(45, sender).Text(70, "3-12").Text(95, text);
    return line.bytes();
}

// A whole bridge deal in order: the board; a spades call by North with an explanation asked and
// given; three passes; a trick led by East; an undo asked and answered; a trick led by North; a
// claim and its answer; an adjustment; notice 414; a chat line; and a further board.
Steps BridgeDeal(const Steps& timers) {
    using namespace game_test;
    Steps steps{Of(BoardMessage())};
    AddTimers(steps, timers);
    steps.push_back(Of(BidMessage(North, engine::kStrainSpades, 1, true, "five spades")));
    steps.push_back(Of(ExplainAskMessage(North, 0, East)));
    steps.push_back(Of(ExplanationMessage(East, "five spades", 0)));
    for (Direction seat : {East, South, West}) {
        steps.push_back(Of(BidMessage(seat, engine::kCallPass, 0)));
    }
    AddTimers(steps, timers);
    AddTrick(steps, East, 2);
    steps.push_back(Of(UndoAskMessage(North, false, 1)));
    steps.push_back(Of(UndoAnswerMessage(616, North, East, false)));
    AddTrick(steps, North, 3);
    steps.push_back(Of(ClaimMessage(North, 11, "trumps are good")));
    steps.push_back(Of(ClaimAnswerMessage(611, North, East, 11)));
    AddTimers(steps, timers);
    steps.push_back(Of(AdjustMessage(4, 10, engine::kStrainSpades, 0, North, "adjusted")));
    steps.push_back(Of(table_test::Notice(414, 74 + 109).I32(41, 700).I32(66, 1)));
    steps.push_back(Of(ChatLine("bob", "well played")));
    steps.push_back(Of(BoardMessage(2, 701)));
    AddTimers(steps, timers);
    return steps;
}

// The deal resumed from its full state in play, then shown again as a past deal.
Steps ResumedDeal(const Steps& timers) {
    using namespace game_test;
    // A second full-state message whose type field is rewritten. The field is little-endian, so
    // bytes 0 and 1 take the low two bytes of FuncTableC_AcceptGameInfo.
    Bytes past = FullInfoMessage(1);
    past[0] = FuncTableC_AcceptGameInfo & 0xff;
    past[1] = FuncTableC_AcceptGameInfo >> 8;
    Steps steps{Of(FullInfoMessage())};
    AddTimers(steps, timers);
    // One card by West alone, then a full trick led by North.
    steps.push_back(Of(CardMessage(West, CardOf(West, 2))));
    AddTrick(steps, North, 3);
    AddTimers(steps, timers);
    steps.push_back(Of(past));
    return steps;
}

// The board, one bid from each seat, two tricks, then notices 430 and 419, with timers between
// phases.
Steps SpadesDeal(const Steps& timers) {
    using namespace game_test;
    Steps steps{Of(BoardMessage())};
    AddTimers(steps, timers);
    for (Direction seat : {North, East, South, West}) {
        steps.push_back(Of(BidMessage(seat, 4, 3)));
    }
    AddTimers(steps, timers);
    AddTrick(steps, East, 2);
    AddTrick(steps, North, 3);
    steps.push_back(Of(table_test::Notice(430, 41)));
    steps.push_back(Of(table_test::Notice(419, 70 + 108).I32(41, 700).I32(66, 1)));
    AddTimers(steps, timers);
    return steps;
}

// Two pass-status messages around the timers, then two tricks and notices 437 and 439. The 41-byte
// 439 is shorter than the 273 bytes its record takes.
Steps HeartsDeal(const Steps& timers) {
    using namespace game_test;
    Steps steps{Of(BoardMessage()), Of(PassStatusMessage(1, false, true))};
    AddTimers(steps, timers);
    steps.push_back(Of(PassStatusMessage(1, true, true)));
    AddTimers(steps, timers);
    AddTrick(steps, West, 2);
    AddTrick(steps, North, 3);
    steps.push_back(Of(table_test::Notice(437, 41)));
    steps.push_back(Of(table_test::Notice(439, 41)));
    AddTimers(steps, timers);
    return steps;
}

// Seating changes with no timers: notices 408, 407, 409, 411 and 801, a seated notice for "eve",
// and table information with seat 2 empty and "fay" kibitzing.
Steps SeatsChanging(bool watching) {
    const std::vector<std::string> names = SeatNames(watching);
    return {Of(table_test::Notice(408, 49).I32(41, South)),
            Of(table_test::SeatedNotice("eve", South)),
            Of(table_test::Notice(407, 60).Text(41, "fay").I32(54, engine::KibitzAll)),
            Of(table_test::TableInfo({names[0], names[1], "", names[3]}, {"fay"})),
            Of(table_test::Notice(409, 60).Text(41, "fay")),
            Of(table_test::Notice(411, 41)),
            Of(table_test::Notice(801, 41))};
}

// A bridge deal whose messages carry what the sessions pass on as sent: seats and numbers
// outside their ranges, a call the auction refuses, counts and lengths past the message's end.
Steps FieldsPassedOn(const Steps& timers) {
    using namespace game_test;
    // The same four field writes as the replay near-miss seed of the game-state target, which that
    // seed's comment calls tricks by seat and an adjustment out of range.
    const Bytes state = testing_support::ByteBuilder(FullInfoMessage())
                            .I16(1657, 20)
                            .U8(1690, 1)
                            .I32(1691, 7)
                            .I32(1699, 9)
                            .bytes();
    table_test::ByteBuilder own = table_test::Notice(FuncTableC_AcceptFullSeatcard, 512);
    table_test::WriteFullPlayer(own, 0, "ann", 5, 3);
    // Notice 441 counts three rows at offset 45 in 49 + 83 bytes, as the rubber target's
    // rows-past-the-message seed does. Notice 423 sets counts at 124 and 128, as the lobby
    // target's seeds do.
    Steps steps{Of(BoardMessage()),
                Of(BidMessage(North, engine::kStrainSpades, 2)),
                Of(BidMessage(East, engine::kStrainClubs, 1)),
                Of(ExplainAskMessage(Direction(7), 1, West)),
                Of(ExplanationMessage(Direction(9), "x", INT32_MIN)),
                Of(table_test::Notice(402, 100).Text(41, "zed").I32(54, 4)),
                Of(table_test::Notice(402, 90).Text(41, "zed").I32(54, South)),
                Of(table_test::Notice(405, 79).Text(58, "ann").I32(71, 4)),
                Of(table_test::SeatedNotice("zed", -1, 30)),
                Of(table_test::Notice(408, 49).I32(41, 9)),
                Of(table_test::Notice(413, 66).Text(41, "cat").I32(54, 7).I32(58, 9)),
                Of(table_test::Notice(413, 66).Text(41, "cat").I32(54, East).I32(58, 9)),
                Of(table_test::Notice(421, 210).Text(112, "kim").I32(200, -1)),
                Of(table_test::Notice(424, 220).Text(112, "kim").I32(210, 99)),
                Of(table_test::Notice(323, 49).I32(45, 5)),
                Of(table_test::Notice(430, 53).I32(41, INT32_MAX).I32(45, -9).I16(49, -7)),
                Of(table_test::Notice(437, 57).I32(41, INT32_MIN)),
                Of(table_test::Notice(441, 49 + 83).I32(45, 3)),
                Of(table_test::Notice(423, 200).I32(124, 2).I32(128, 2)),
                Of(table_test::Notice(443, 100).I32(41, 4)),
                Of(own),
                Of(ClaimMessage(Direction(9), -1, "x")),
                Of(UndoAskMessage(Direction(9), false, 20)),
                Of(ClaimAnswerMessage(611, Direction(9), East, 14)),
                Of(AdjustMessage(9, -3, 12, 44, Direction(9), "")),
                Of(PassStatusMessage(4, false, true)),
                Of(state)};
    // Timers come only after the last of these messages.
    AddTimers(steps, timers);
    return steps;
}

// Every handled type with its header alone, or with only a part of it.
Steps EveryType(size_t size) {
    // One notice per type that MessageScript handles, each `size` bytes long. 41 is the header
    // alone, 45 adds four bytes, and 30 falls short of the header.
    Steps steps;
    for (const int32_t type : MessageScript::MessageTypes()) {
        steps.push_back(Of(table_test::Notice(type, size)));
    }
    return steps;
}

}  // namespace

// The edition is the byte modulo 3. Bits 0, 1 and 2 of byte / 3 are tournament, watching and
// money. For example, 23 gives edition value 2 and 7 = 0b111, so all three flags are set. Every
// byte decodes, and 0 to 23 round-trip through Byte.
TableChoice TableChoice::Of(uint8_t table) {
    return {static_cast<Game>(table % 3), (table / 3 & 1) != 0, (table / 6 & 1) != 0,
            (table / 12 & 1) != 0};
}

// The edition's value plus 3, 6 and 12 for each flag set. Edition value 2 with all flags gives 2 +
// 3 + 6 + 12 = 23.
uint8_t TableChoice::Byte(Game edition, bool tournament, bool watching, bool money) {
    return static_cast<uint8_t>(static_cast<int>(edition) + 3 * tournament + 6 * watching +
                                12 * money);
}

std::vector<std::string> SeatNames(bool watching) {
    // Only seat 0 differs, "bob" when watching and "ann" otherwise.
    if (watching) {
        return {"bob", "cat", "dan", "eve"};
    }
    return {"ann", "cat", "dan", "eve"};
}

// Fifteen seeds. The bridge deal runs under four choices (plain, watching, tournament, money). The
// seating script's `watching` argument matches its table choice. Each EveryType size is paired
// with a different edition.
std::vector<Seed> DealScripts(const Steps& timers) {
    return {
        MessageScript::Write(TableChoice::Byte(Game::kBridge), BridgeDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge, false, true), BridgeDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge, true), BridgeDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge, false, false, true),
                             BridgeDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge), ResumedDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kSpades), SpadesDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kSpades, false, false, true),
                             SpadesDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kHearts), HeartsDeal(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge), SeatsChanging(false)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge, false, true), SeatsChanging(true)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge), FieldsPassedOn(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge, true, false, true),
                             FieldsPassedOn(timers)),
        MessageScript::Write(TableChoice::Byte(Game::kBridge), EveryType(41)),
        MessageScript::Write(TableChoice::Byte(Game::kSpades, true), EveryType(45)),
        MessageScript::Write(TableChoice::Byte(Game::kHearts), EveryType(30))};
}

}  // namespace fuzzing
