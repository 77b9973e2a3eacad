/*
 * Gives each game message its Read and Write by handing the record and its fixed size to the
 * shared record helpers, which walk the offsets its Fields lists; the structs hold no logic of
 * their own. Read checks a received message against kSize before taking any field, and Write
 * appends the payload to a writer that already holds the header. Two builders at the end make
 * whole outgoing messages that need no struct of their own.
 */
#include "tabula1/engine/records/game_messages.h"

#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/record_fields.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

bool BidMessageSt::Read(std::span<const uint8_t> message, BidMessageSt& out, std::string& problem) {
    // The last argument is the name the record goes by when it is refused; kSize 138 is where the
    // 80-byte explanation starting at 58 ends.
    return engine::records::ReadRecord(message, kSize, out, problem, "call");
}

void BidMessageSt::Write(bytes::ByteWriter& writer) const {
    // The writer must already hold the 41-byte header, since every offset in Fields counts from
    // the start of the message.
    engine::records::WriteRecord(writer, kSize, *this);
}

bool PlayCardSt::Read(std::span<const uint8_t> message, PlayCardSt& out, std::string& problem) {
    // 49 bytes is the header plus the two 32-bit fields at 41 and 45.
    return engine::records::ReadRecord(message, kSize, out, problem, "played card");
}

void PlayCardSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool ExplainBidSt::Read(std::span<const uint8_t> message, ExplainBidSt& out, std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem, "explanation request");
}

void ExplainBidSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool BidExplanationSt::Read(std::span<const uint8_t> message, BidExplanationSt& out,
                            std::string& problem) {
    // kSize 304 is the call number at 300 plus its four bytes, after the 255-byte text that runs
    // from 45.
    return engine::records::ReadRecord(message, kSize, out, problem, "call explanation");
}

void BidExplanationSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool ClaimMessageSt::Read(std::span<const uint8_t> message, ClaimMessageSt& out,
                          std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem, "claim");
}

void ClaimMessageSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool ClaimAnswerSt::Read(std::span<const uint8_t> message, ClaimAnswerSt& out,
                         std::string& problem) {
    // The constant kAnswerValue goes through Fields at 49 instead of a member, which is why
    // accepted sits at 54 and tricks ends the record at 60.
    return engine::records::ReadRecord(message, kSize, out, problem, "claim answer");
}

void ClaimAnswerSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool UndoMessageSt::Read(std::span<const uint8_t> message, UndoMessageSt& out,
                         std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem, "undo request");
}

void UndoMessageSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool UndoAnswerSt::Read(std::span<const uint8_t> message, UndoAnswerSt& out, std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem, "undo answer");
}

void UndoAnswerSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool AdjustScoreSt::Read(std::span<const uint8_t> message, AdjustScoreSt& out,
                         std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem, "adjusted score");
}

void AdjustScoreSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool EduBoardSt::Read(std::span<const uint8_t> message, EduBoardSt& out, std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem, "teaching board");
}

void EduBoardSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool PassHeartsCardsSt::Read(std::span<const uint8_t> message, PassHeartsCardsSt& out,
                             std::string& problem) {
    // Three four-byte cards from 41 end at 53, where the direction starts, and its four bytes
    // reach 57.
    return engine::records::ReadRecord(message, kSize, out, problem, "passed cards");
}

void PassHeartsCardsSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

bool HeartsPassStatusSt::Read(std::span<const uint8_t> message, HeartsPassStatusSt& out,
                              std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem, "passing status");
}

void HeartsPassStatusSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

std::vector<uint8_t> engine::WriteGetBoardRequest() {
    // HeaderOnlySt adds no payload, so this request is only a header of type FuncGame_GetBoard.
    return engine::records::Message(FuncGame_GetBoard, HeaderOnlySt{});
}

std::vector<uint8_t> engine::WriteSuitBroken() {
    // The payload is a byte request holding 1 under FuncTableS_SuitBroken.
    return engine::records::Message(FuncTableS_SuitBroken, ByteRequestSt{1});
}
