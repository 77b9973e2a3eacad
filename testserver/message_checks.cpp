/*
 * Checks a client request's byte size against its type. Convention cards must match the length
 * written inside them, chat lines must reach a minimum size, and the types listed in kSizes must
 * match their exact size. Any other type passes. The result is an empty string when the size fits;
 * otherwise it is a short reason for the caller to report.
 */
#include "testserver/message_checks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/bytes/byte_reader.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {
namespace {

// Every request of a fixed size, as the client sends it.
constexpr std::array<std::pair<int32_t, size_t>, 49> kSizes{{
    {FuncC_OpenChannel, 54},
    {FuncC_CloseChannel, 54},
    {FuncTableS_Refresh, 55},
    {FuncTableS_GetMyFullPlayer, 54},
    {FuncTableS_GetGameInfo, 49},
    {FuncTableS_JoinAsPlayerReq, 193},
    {FuncTableS_LeaveTableReq, 62},
    {FuncTableS_LeaveKibitzingReq, 62},
    {FuncTableS_JoinAsKibitzerReq, 61},
    {FuncTableS_AskJoinTableRejected, 79},
    {FuncTableS_AskJoinTableAccepted, 79},
    {FuncTableS_SkipHandReq, 45},
    {FuncTableS_EjectPlayerReq, 45},
    {FuncTableS_ChangeKibitzModeReq, 46},
    {FuncTableS_Sit, 62},
    {FuncTableS_GameOver, 41},
    {FuncTableS_GetPlayerPicture, 63},
    {FuncTableS_EjectPlayerFromContest, 259},
    {FuncTableS_CallTD, 41},
    {FuncTableS_DismissTD, 41},
    {FuncTableS_AddFriend, 75},
    {FuncTableS_RequestVideoConnection, 49},
    {FuncTableS_ConfirmVideoConnection, 69},
    {FuncTableS_StartedVideoConnection, 49},
    {FuncTableS_StoppedVideoConnection, 49},
    {FuncTableS_AdjustScoreReq, 324},
    {FuncTableS_CancellTableCall, 41},
    {FuncTableS_GetKibitzerDetails, 67},
    {FuncTableS_SendProhibitFlagChanged, 42},
    {FuncTableS_GetFullInfoLobby, 54},
    {FuncTableS_GetPlayerDetails, 54},
    {FuncTableS_BlockFromTeacher, 42},
    {FuncTableS_SetExposeHand, 42},
    {FuncTableS_SuitBroken, 42},
    {FuncTableS_ChangeBanKibitzerReq, 42},
    {FuncTableS_SetDummyInsteadDeclarer, 42},
    {FuncTableS_SendReplyNextBoard4Money, 47},
    {FuncGame_GetBoard, 41},
    {FuncGame_AddBid, 138},
    {FuncGame_PlayCard, 49},
    {FuncGame_AskForBidExplanation, 53},
    {FuncGame_SetBidExplanation, 304},
    {FuncGame_RegisterClaimReq, 309},
    {FuncGame_AcceptClaim, 60},
    {FuncGame_UndoReq, 51},
    {FuncGame_AcceptUndo, 51},
    {FuncGame_AdjustScore, 324},
    {FuncGame_GetEduBoard, 60},
    {FuncGame_PassHeartsCards, 57},
}};

// A convention card (320, 341): its text after a fixed part of 64 bytes, its length at 59.
constexpr size_t kCardFixedPart = 64;
constexpr size_t kCardLengthAt = 59;
// A chat line (500): its text after a fixed part of 96 bytes.
constexpr size_t kChatFixedPart = 96;

// Gives the reason text for a fixed-size mismatch, for example "45 bytes, not 41".
std::string Wrong(size_t size, size_t wanted) {
    return std::to_string(size) + " bytes, not " + std::to_string(wanted);
}

}  // namespace

std::string CheckSize(int32_t type, std::span<const uint8_t> message) {
    const size_t size = message.size();
    if (type == FuncTableS_DistributeCCReq || type == FuncTableS_DistributeCCReqTeacher) {
        bytes::ByteReader reader(message);
        // Reads the 32-bit length field that follows the first 59 bytes of the card.
        reader.Seek(kCardLengthAt);
        const int32_t length = reader.ReadI32();
        // A card passes only if it is longer than its fixed part, the read succeeded and the field
        // equals the total size. A 100-byte card whose field says 100 passes; a 64-byte card fails
        // even when its field says 64.
        if (size <= kCardFixedPart || !reader.ok() || length < 0 ||
            static_cast<size_t>(length) != size) {
            return std::to_string(size) + " bytes against the length it gives";
        }
        return {};
    }
    if (type == FuncChat_Message) {
        // The chat text may be any length, including none, so only a floor of 96 bytes is
        // enforced.
        return size >= kChatFixedPart
                   ? std::string()
                   : std::to_string(size) + " bytes, fewer than " + std::to_string(kChatFixedPart);
    }
    // The search is linear over the 49 entries and takes the first entry for the type.
    const auto found = std::find_if(kSizes.begin(), kSizes.end(),
                                    [&](const auto& entry) { return entry.first == type; });
    // A type missing from the table is accepted at any size.
    if (found == kSizes.end() || found->second == size) {
        return {};
    }
    return Wrong(size, found->second);
}

}  // namespace testserver
