#include "testserver/server_records.h"

#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/window_notices.h"
#include "wirelink/protocol/message_type.h"

namespace server_records {

namespace {

constexpr size_t kScoringTypeOffset = 118;
constexpr size_t kFlagOffset = 2411;
// The friend and undesirable counts close a full record; the blocks of 400 and 406 end there.
constexpr size_t kSeatcardSize = FullPlayerReader::kNamesOffset;

FullPlayerSt Record(const SeatedPlayer& player) {
    FullPlayerSt record;
    record.user_name = player.name;
    record.full_name = player.name;
    record.robot = player.robot;
    return record;
}

}  // namespace

std::vector<uint8_t> Bare(int32_t type, int32_t result) {
    BaseCommSt header(type);
    header.result = result;
    bytes::ByteWriter writer;
    header.Write(writer);
    return writer.Take();
}

std::vector<uint8_t> PlayerBlock(const SeatedPlayer& player) {
    bytes::ByteWriter writer;
    if (!player.name.empty()) {
        writer.Pad(FullPlayerReader::kRecordOffset);
        Record(player).Write(writer);
    }
    writer.PadTo(FullPlayerReader::kBlockSize);
    return writer.Take();
}

std::vector<uint8_t> TableInfo(const std::string& table_name,
                               const std::array<SeatedPlayer, 4>& seats, bool dummy_plays) {
    bytes::ByteWriter writer = fields::StartMessage(FuncTableC_AcceptFullTableInfo, 0);
    fields::WriteName(writer, table_name, BaseCommSt::kNameWidth);
    writer.PadTo(kScoringTypeOffset).WriteI32('I');
    for (const SeatedPlayer& seat : seats) {
        writer.WriteBytes(PlayerBlock(seat));
    }
    writer.PadTo(kFlagOffset).WriteU8(dummy_plays ? 1 : 0);
    return fields::Finish(writer, TableInfoReader::kKibitzersOffset);
}

std::vector<uint8_t> FullSeatcard(const SeatedPlayer& player) {
    bytes::ByteWriter writer = fields::StartMessage(FuncTableC_AcceptFullSeatcard, 0);
    writer.PadTo(FullPlayerReader::kRecordOffset);
    Record(player).Write(writer);
    return fields::Finish(writer, kSeatcardSize);
}

std::vector<uint8_t> JoinAccepted(const std::string& name, int32_t direction) {
    return records::Message(FuncTableC_JoinAccepted, JoinAcceptedSt{name, direction});
}

std::vector<uint8_t> JoinRejected(const std::string& name, int32_t direction, int32_t reason) {
    return records::Message(FuncTableC_JoinRejected, JoinRejectedSt{name, direction, reason});
}

std::vector<uint8_t> PlayerSeated(const SeatedPlayer& player, int32_t direction) {
    PlayerSeatedSt seated;
    const std::vector<uint8_t> block = PlayerBlock(player);
    std::copy(block.begin(), block.end(), seated.block.begin());
    seated.direction = direction;
    return records::Message(FuncTableC_PlayerSeated, seated);
}

std::vector<uint8_t> NoPicture(const std::string& name, int32_t direction) {
    return records::Message(FuncTableC_AcceptPlayerPicture, PlayerPictureSt{name, direction, {}});
}

std::vector<uint8_t> Board(const BoardInfoSt& board) {
    return records::Message(FuncGame_GetBoard, board);
}

std::vector<uint8_t> GameState(const GameInfoMessageSt& state) {
    GameInfoMessageSt message = state;
    message.message_type = FuncGame_GetFullInfo;
    bytes::ByteWriter writer;
    message.Write(writer);
    return writer.Take();
}

std::vector<uint8_t> BoardResults(const BoardResultsSt& results) {
    return records::Message(FuncTableC_AcceptBoardResults, results);
}

std::vector<uint8_t> BoardResults(const SpadesBoardResultsSt& results) {
    return records::Message(FuncTableC_AcceptBoardResults, results);
}

std::vector<uint8_t> BoardResults(const HeartsBoardResultsSt& results) {
    return records::Message(FuncTableC_AcceptBoardResults, results);
}

std::vector<uint8_t> PassStatus(const HeartsPassStatusSt& status) {
    return records::Message(FuncGame_GetHeartsPassStatus, status);
}

std::vector<uint8_t> PassedCards(const HeartsGameAdditionalInfoSt& passed) {
    return records::Message(FuncTableC_HeartsPassingRobotInfo, passed);
}

}  // namespace server_records
