#include "tabula1/engine/records/game_messages.h"

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"
#include "platform/bytes/codepage.h"
#include "tabula1/engine/records/message_fields.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace {

constexpr int32_t kSuitBrokenType = FuncTableS_SuitBroken;
constexpr size_t kSuitBrokenSize = 42;

// A reader at the payload of a message that holds at least `size` bytes; failed otherwise.
bytes::ByteReader OpenPayload(std::span<const uint8_t> message, size_t size) {
    bytes::ByteReader reader(message.first(message.size() < size ? 0 : size));
    reader.Seek(BaseCommSt::kSize);
    return reader;
}

// Commits a record read through `reader` when every read stayed inside the message.
template <typename Record>
bool Finish(const bytes::ByteReader& reader, Record& record, Record& out) {
    if (!reader.ok()) {
        return false;
    }
    out = std::move(record);
    return true;
}

std::string ReadText(bytes::ByteReader& reader, size_t width) {
    return bytes::Cp1252ToUtf8(reader.ReadName(width));
}

}  // namespace

bool BidMessageSt::Read(std::span<const uint8_t> message, BidMessageSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    BidMessageSt record;
    record.direction = reader.ReadI32();
    record.bid = reader.ReadI32();
    record.level = reader.ReadI32();
    record.alert = reader.ReadU8() != 0;
    record.board_id = reader.ReadI32();
    record.explanation = ReadText(reader, kExplanationSize);
    return Finish(reader, record, out);
}

std::vector<uint8_t> BidMessageSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_AddBid, kSize);
    writer.WriteI32(direction).WriteI32(bid).WriteI32(level).WriteU8(alert ? 1 : 0);
    writer.WriteI32(board_id).WriteName(bytes::Utf8ToCp1252(explanation), kExplanationSize);
    return fields::Finish(writer, kSize);
}

bool PlayCardSt::Read(std::span<const uint8_t> message, PlayCardSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    PlayCardSt record;
    record.direction = reader.ReadI32();
    record.card = reader.ReadI32();
    return Finish(reader, record, out);
}

std::vector<uint8_t> PlayCardSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_PlayCard, kSize);
    writer.WriteI32(direction).WriteI32(card);
    return fields::Finish(writer, kSize);
}

bool ExplainBidSt::Read(std::span<const uint8_t> message, ExplainBidSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    ExplainBidSt record;
    record.bidder = reader.ReadI32();
    record.number = reader.ReadI32();
    record.asker = reader.ReadI32();
    return Finish(reader, record, out);
}

std::vector<uint8_t> ExplainBidSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_AskForBidExplanation, kSize);
    writer.WriteI32(bidder).WriteI32(number).WriteI32(asker);
    return fields::Finish(writer, kSize);
}

bool BidExplanationSt::Read(std::span<const uint8_t> message, BidExplanationSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    BidExplanationSt record;
    record.asker = reader.ReadI32();
    record.text = ReadText(reader, kTextSize);
    record.number = reader.ReadI32();
    return Finish(reader, record, out);
}

std::vector<uint8_t> BidExplanationSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_SetBidExplanation, kSize);
    writer.WriteI32(asker).WriteField(bytes::Utf8ToCp1252(text), kTextSize).WriteI32(number);
    return fields::Finish(writer, kSize);
}

bool ClaimMessageSt::Read(std::span<const uint8_t> message, ClaimMessageSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    ClaimMessageSt record;
    record.claimant = reader.ReadI32();
    record.kind = reader.ReadI32();
    record.teacher_claim = reader.ReadU8() != 0;
    record.tricks = reader.ReadI32();
    record.explanation = ReadText(reader, kTextSize);
    return Finish(reader, record, out);
}

std::vector<uint8_t> ClaimMessageSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_RegisterClaimReq, kSize);
    writer.WriteI32(claimant).WriteI32(kind).WriteU8(teacher_claim ? 1 : 0).WriteI32(tricks);
    writer.WriteField(bytes::Utf8ToCp1252(explanation), kTextSize);
    return fields::Finish(writer, kSize);
}

bool ClaimAnswerSt::Read(std::span<const uint8_t> message, ClaimAnswerSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    ClaimAnswerSt record;
    record.claimant = reader.ReadI32();
    record.answering = reader.ReadI32();
    reader.Skip(5);
    record.accepted = reader.ReadU8() != 0;
    reader.Skip(1);
    record.tricks = reader.ReadI32();
    return Finish(reader, record, out);
}

std::vector<uint8_t> ClaimAnswerSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_AcceptClaim, kSize);
    writer.WriteI32(claimant).WriteI32(answering).WriteI32(kAnswerValue).WriteU8(0);
    writer.WriteU8(accepted ? 1 : 0).WriteU8(0).WriteI32(tricks);
    return fields::Finish(writer, kSize);
}

bool UndoMessageSt::Read(std::span<const uint8_t> message, UndoMessageSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    UndoMessageSt record;
    record.direction = reader.ReadI32();
    record.call_undo = reader.ReadU8() != 0;
    record.acting_for_others = reader.ReadU8() != 0;
    record.trick_number = reader.ReadI32();
    return Finish(reader, record, out);
}

std::vector<uint8_t> UndoMessageSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_UndoReq, kSize);
    writer.WriteI32(direction).WriteU8(call_undo ? 1 : 0).WriteU8(acting_for_others ? 1 : 0);
    writer.WriteI32(trick_number);
    return fields::Finish(writer, kSize);
}

bool UndoAnswerSt::Read(std::span<const uint8_t> message, UndoAnswerSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    UndoAnswerSt record;
    record.asker = reader.ReadI32();
    record.answering = reader.ReadI32();
    record.accepted = reader.ReadU8() != 0;
    record.call_undo = reader.ReadU8() != 0;
    return Finish(reader, record, out);
}

std::vector<uint8_t> UndoAnswerSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_AcceptUndo, kSize);
    writer.WriteI32(asker).WriteI32(answering).WriteU8(accepted ? 1 : 0);
    writer.WriteU8(call_undo ? 1 : 0);
    return fields::Finish(writer, kSize);
}

bool AdjustScoreSt::Read(std::span<const uint8_t> message, AdjustScoreSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    AdjustScoreSt record;
    record.board_id = reader.ReadI32();
    record.game_id = reader.ReadI32();
    record.level = reader.ReadI32();
    record.tricks = reader.ReadI32();
    record.strain = reader.ReadI32();
    record.doubling = reader.ReadI32();
    record.declarer = reader.ReadI32();
    record.comment = ReadText(reader, kCommentSize);
    return Finish(reader, record, out);
}

std::vector<uint8_t> AdjustScoreSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_AdjustScore, kSize);
    writer.WriteI32(board_id).WriteI32(game_id).WriteI32(level).WriteI32(tricks);
    writer.WriteI32(strain).WriteI32(doubling).WriteI32(declarer);
    writer.WriteField(bytes::Utf8ToCp1252(comment), kCommentSize);
    return fields::Finish(writer, kSize);
}

bool EduBoardSt::Read(std::span<const uint8_t> message, EduBoardSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    EduBoardSt record;
    record.user_name = ReadText(reader, kNameSize);
    record.board_id = reader.ReadI32();
    record.answer = reader.ReadU8() != 0;
    return Finish(reader, record, out);
}

std::vector<uint8_t> EduBoardSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_GetEduBoard, kSize);
    writer.WriteName(bytes::Utf8ToCp1252(user_name), kNameSize).WriteI32(board_id);
    writer.WriteU8(answer ? 1 : 0);
    return fields::Finish(writer, kSize);
}

std::vector<uint8_t> PassHeartsCardsSt::Write() const {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_PassHeartsCards, kSize);
    for (int32_t card : cards) {
        writer.WriteI32(card);
    }
    writer.WriteI32(direction);
    return fields::Finish(writer, kSize);
}

bool HeartsPassStatusSt::Read(std::span<const uint8_t> message, HeartsPassStatusSt& out) {
    bytes::ByteReader reader = OpenPayload(message, kSize);
    HeartsPassStatusSt record;
    record.pass_direction = reader.ReadI32();
    record.passing_complete = reader.ReadU8() != 0;
    record.own_cards_passed = reader.ReadU8() != 0;
    return Finish(reader, record, out);
}

std::vector<uint8_t> WriteGetBoardRequest() {
    bytes::ByteWriter writer = fields::StartMessage(FuncGame_GetBoard, BaseCommSt::kSize);
    return fields::Finish(writer, BaseCommSt::kSize);
}

std::vector<uint8_t> WriteSuitBroken() {
    bytes::ByteWriter writer = fields::StartMessage(kSuitBrokenType, kSuitBrokenSize);
    writer.WriteU8(1);
    return fields::Finish(writer, kSuitBrokenSize);
}
