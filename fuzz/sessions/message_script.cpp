/*
 * Encodes and decodes the session targets' input. Next splits the bytes after the table byte into
 * steps and turns a kind index back into that type's four little-endian bytes, taken from
 * MessageTypes. Write does the reverse for seeds, so a seed written from steps reads back as the
 * same steps, for bodies of up to 65535 bytes. The order of MessageTypes is part of the format:
 * reordering it changes what every stored input means.
 */
#include "fuzz/sessions/message_script.h"

#include <algorithm>
#include <limits>

#include "wirelink/protocol/message_type.h"

namespace fuzzing {

namespace {

// A message's type is its first four bytes, least significant first.
constexpr size_t kTypeBytes = 4;
// Any kind that is neither an index into MessageTypes nor kFireTimer is read as raw; this is the
// one Write emits.
constexpr uint8_t kRawMessage = 0xfe;

// Precondition: message holds at least kTypeBytes bytes, which Write checks first; bytes 05 00 00
// 00 give type 5.
int32_t TypeOf(std::span<const uint8_t> message) {
    uint32_t type = 0;
    for (size_t at = 0; at < kTypeBytes; ++at) {
        type |= static_cast<uint32_t>(message[at]) << (8 * at);
    }
    return static_cast<int32_t>(type);
}

void Append(Seed& seed, uint8_t kind, std::span<const uint8_t> body) {
    // A body over 65535 bytes is cut to that size so its length fits the two length bytes; the
    // rest is dropped.
    const size_t length = std::min<size_t>(body.size(), std::numeric_limits<uint16_t>::max());
    seed.push_back(kind);
    seed.push_back(static_cast<uint8_t>(length));
    seed.push_back(static_cast<uint8_t>(length >> 8));
    seed.insert(seed.end(), body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length));
}

}  // namespace

const std::vector<int32_t>& MessageScript::MessageTypes() {
    static const std::vector<int32_t> kTypes = {
        // The table session's notices.
        FuncTableC_AcceptFullTableInfo, FuncTableC_AcceptFullSeatcard, FuncTableC_AskJoinAsPlayer,
        FuncTableC_JoinRejected, FuncTableC_JoinAccepted, FuncTableC_PlayerSeated,
        FuncTableC_PlayerKibitzing, FuncTableC_PlayerLeft, FuncTableC_KibitzerLeft,
        FuncTableC_TableClosed, FuncTableC_GameCreated, FuncTableS_RequestVideoConnection,
        FuncTableS_ConfirmVideoConnection, FuncTableS_StartedVideoConnection,
        FuncTableS_StoppedVideoConnection, FuncTableC_AcceptPlayerPicture,
        FuncTableC_AcceptBoardResults, FuncTableC_AcceptGameInfo, FuncTableC_AcceptCC,
        FuncTableC_AcceptOneBoardResult, FuncTableC_ShowKibitzerDetails,
        FuncTableC_ShowPlayerDetailsViewLobby, FuncTableC_AcceptFullInfoLobby, FuncChat_TourResults,
        FuncTableC_AcceptProhibitFlag, FuncTableC_AcceptBlockFromTeacher,
        FuncTableC_AcceptExposeAll, FuncTableC_PutExposeAll, FuncTableC_AcceptExposeHand,
        FuncTableC_SendSpadesInfo, FuncTableC_SendHeartsInfo, FuncTableC_KibitzingNotAllowed,
        FuncTableC_DummyInsteadDeclarer, FuncTableC_ShowTeamInfo, FuncTableC_RequestNextBoard4Money,
        FuncTableC_ShowMoneyCategoryInfo, FuncTableC_UpdateCashBalance4Money,
        FuncTableC_HeartsGameAdditionalInfo, FuncTableC_HeartsPassingRobotInfo,
        FuncTableC_RubberBoardResult, FuncTableC_RubberGameResult, FuncTableC_RubberGameWinner,
        FuncChat_Message, FuncC_ClientLoseSession,
        // The tournament table's own.
        FuncTableC_AcceptRoundTime, FuncTableC_CancellAllCalls, FuncTableC_SavedPrevChatToTD,
        // The game session's.
        FuncGame_GetBoard, FuncGame_GetFullInfo, FuncGame_AnswerEducationBoard,
        FuncGame_GetHeartsPassStatus, FuncGame_AddBid, FuncGame_PlayCard,
        FuncGame_AskForBidExplanation, FuncGame_AcceptBidExplanation, FuncGame_AcceptRejectClaim,
        FuncGame_ClaimRejected, FuncGame_ClaimAccepted, FuncGame_AcceptRejectUndo,
        FuncGame_UndoRejected, FuncGame_UndoAccepted, FuncGame_AdjustScore};
    return kTypes;
}

MessageScript::MessageScript(std::span<const uint8_t> input) {
    // Empty input leaves table_ at 0 and rest_ empty, so the first Next returns false.
    if (!input.empty()) {
        table_ = input[0];
        rest_ = input.subspan(1);
    }
}

bool MessageScript::Next(Step& step) {
    if (rest_.empty()) {
        return false;
    }
    const uint8_t kind = rest_[0];
    size_t length = 0;
    // With fewer than three bytes left there is a kind but no length: the step gets an empty body
    // and the input is used up.
    if (rest_.size() >= 3) {
        // The length is clamped to what remains: a header asking for 300 bytes with 5 left after
        // it gives a 5-byte body.
        length = std::min<size_t>(rest_[1] | rest_[2] << 8, rest_.size() - 3);
        rest_ = rest_.subspan(3);
    } else {
        rest_ = {};
    }
    const std::span<const uint8_t> body = rest_.first(length);
    rest_ = rest_.subspan(length);
    // kFireTimer is 0xff, never below types.size(), so a timer step gets no type bytes and its
    // pick is the body's first byte.
    step.fire_timer = kind == kFireTimer;
    // Clearing lets the caller reuse one Step buffer across calls.
    step.bytes.clear();
    const std::vector<int32_t>& types = MessageTypes();
    // Kinds from types.size() up to 0xfe add no type bytes: the body is taken as the whole
    // message.
    if (kind < types.size()) {
        const auto type = static_cast<uint32_t>(types[kind]);
        for (size_t at = 0; at < kTypeBytes; ++at) {
            step.bytes.push_back(static_cast<uint8_t>(type >> (8 * at)));
        }
    }
    step.bytes.insert(step.bytes.end(), body.begin(), body.end());
    return true;
}

Seed MessageScript::Write(uint8_t table, const std::vector<Step>& steps) {
    // The seed opens with the table byte, which the constructor reads back.
    Seed seed{table};
    const std::vector<int32_t>& types = MessageTypes();
    for (const Step& step : steps) {
        const std::span<const uint8_t> bytes(step.bytes);
        if (step.fire_timer) {
            Append(seed, kFireTimer, bytes);
            continue;
        }
        // A message shorter than four bytes, or of an unlisted type, is written raw, so Next hands
        // it back unchanged.
        const auto found =
            bytes.size() >= kTypeBytes ? std::ranges::find(types, TypeOf(bytes)) : types.end();
        if (found == types.end()) {
            Append(seed, kRawMessage, bytes);
        } else {
            // The kind is the type's index, and only the bytes after the type are stored, since
            // Next rebuilds the type from the index.
            Append(seed, static_cast<uint8_t>(found - types.begin()), bytes.subspan(kTypeBytes));
        }
    }
    return seed;
}

}  // namespace fuzzing
