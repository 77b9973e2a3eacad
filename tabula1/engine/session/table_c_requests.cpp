/*
 * Builds and sends the table client's outgoing requests: refresh, own player data, game info, game
 * over, convention card, score adjustment, and several requests that carry one flag or one name.
 * Each packs a record with engine::records::Message and returns the unsigned long that SendMessage
 * gives back. When the channel, and for some requests the user name, is missing, the method logs
 * and returns a not-initialized result instead. GameOver is the one with state: it reads and
 * resets ended_deal_replaced_, sets game_over_done_, gives back the seat and clears deal_running_.
 */
#include "platform/bytes/codepage.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

namespace {

// Header, owner, teacher flag, direction and length before the card text, plus its terminator.
constexpr size_t kCardOverhead = 64;

std::vector<uint8_t> NameMessage(int32_t type, const std::string& name) {
    return engine::records::Message(type, NameRequestSt{name});
}

// The bool goes on the wire as a single byte, 1 or 0.
std::vector<uint8_t> FlagMessage(int32_t type, bool flag) {
    return engine::records::Message(type, ByteRequestSt{static_cast<uint8_t>(flag ? 1 : 0)});
}

}  // namespace

unsigned long TableC::Refresh(bool from_open_table) {
    log_ << DebugStep << "Refresh - Start" << Me();
    if (from_open_table) {
        log_ << DebugStep << "Refresh - arrived from OpenTable" << Me();
    }
    // The result starts as the not-initialized code, so the closing log line reports it when
    // nothing was sent.
    unsigned long result = engine::ToUnsignedLong(engine::kSessionNotInitialized);
    if (HasChannelAndName()) {
        result = SendMessage(engine::records::Message(
            FuncTableS_Refresh, RefreshRequestSt{user_name_, from_open_table}));
    } else {
        log_ << DebugError << "Refresh - not initialized" << Me();
    }
    log_ << DebugStep << "Refresh - End. result " << result << Me();
    return result;
}

unsigned long TableC::GetMyFullPlayer() {
    log_ << DebugStep << "GetMyFullPlayer - Start" << Me();
    unsigned long result = engine::ToUnsignedLong(engine::kSessionNotInitialized);
    if (HasChannelAndName()) {
        result = SendMessage(NameMessage(FuncTableS_GetMyFullPlayer, user_name_));
    } else {
        log_ << DebugError << "GetMyFullPlayer - not initialized" << Me();
    }
    log_ << DebugStep << "GetMyFullPlayer - End. result " << result << Me();
    return result;
}

unsigned long TableC::GetGameInfo(int board_id, int game_id) {
    log_ << DebugStep << "GetGameInfo - Started" << Me();
    log_ << DebugStep << "GetGameInfo - GameID: " << game_id << Me();
    unsigned long result = engine::ToUnsignedLong(engine::kSessionNotInitialized);
    if (channel_ != nullptr) {
        result = SendMessage(
            engine::records::Message(FuncTableS_GetGameInfo, GameInfoRequestSt{board_id, game_id}));
    } else {
        // NotInitialized's return value is discarded here, so result stays kSessionNotInitialized.
        NotInitialized("GetGameInfo");
    }
    log_.Add(DebugStep, "GetGameInfo - End. result = %d", static_cast<int>(result));
    return result;
}

unsigned long TableC::GameOver() {
    log_ << DebugNotice << "GameOver - Kibitz mode " << static_cast<int>(kibitz_mode_) << Me();
    unsigned long result = engine::ToUnsignedLong(engine::kSuccess);
    // A 313 belongs to the deal it ends: when that deal's game was replaced by the next deal's
    // before this call, and the next deal is not over as well, nothing is sent.
    const bool next_deal_running =
        ended_deal_replaced_ && (game_ == nullptr || !game_->IsDealScored());
    // The flag is consumed before any check, so a later GameOver call does not see it again.
    ended_deal_replaced_ = false;
    game_over_done_ = true;
    // Only a seated client sends, and only when a game exists and the next deal is not running.
    if (kibitz_mode_ == engine::KibitzSeated && game_ != nullptr && !next_deal_running) {
        // The dummy does not ask, or at a table where the dummy plays, the declarer.
        const int32_t dummy = game_->GetDummy();
        // A dummy that is not a valid direction gives -1, which matches no seat, so the request is
        // sent. Otherwise the silent seat is the dummy, or the seat two steps round from it when
        // dummy_instead_declarer_ is set.
        const int32_t silent = !engine::IsDirection(dummy) ? -1
                               : dummy_instead_declarer_   ? RotateDirection(dummy, 2)
                                                           : dummy;
        if (my_direction_ != silent) {
            log_ << DebugNotice << "GameOver - Request a new game" << Me();
            result = SendMessage(engine::records::Message(FuncTableS_GameOver, HeaderOnlySt{}));
        }
    }
    // The seat is given back and deal_running_ cleared even when nothing was sent.
    GiveBackSeat(true);
    deal_running_ = false;
    return result;
}

unsigned long TableC::DistributeCCReq(std::string card, bool teacher, bool money_room) {
    log_ << DebugStep << "DistributeCCReq - Started" << Me();
    log_ << DebugStep << "DistributeCCReq - Table: " << GetTableName() << " Player: " << user_name_
         << " at direction: " << DirectionName(my_direction_) << Me();
    unsigned long result = engine::ToUnsignedLong(engine::kSuccess);
    // An empty card is only logged: result stays kSuccess and no request goes out.
    if (channel_ == nullptr) {
        result = NotInitialized("DistributeCCReq");
    } else if (card.empty()) {
        log_ << DebugError << "DistributeCCReq - empty ConventionCard passed" << Me();
    } else {
        // size is the length of the card after Utf8ToCp1252, which can differ from card.size(),
        // plus kCardOverhead; a converted length of 200 gives 264.
        const size_t size = bytes::Utf8ToCp1252(card).size() + kCardOverhead;
        log_ << DebugStep << "DistributeCCReq - buff size " << static_cast<unsigned long>(size)
             << Me();
        ConventionCardSt request;
        request.owner = user_name_;
        request.teacher = teacher;
        request.direction = my_direction_;
        request.size = static_cast<int32_t>(size);
        // The card is moved only after its converted length has been taken.
        request.card = std::move(card);
        result = SendMessage(engine::records::Message(
            money_room ? FuncTableS_DistributeCCReqTeacher : FuncTableS_DistributeCCReq, request));
    }
    log_.Add(DebugStep, "DistributeCCReq - End. result = %d", static_cast<int>(result));
    return result;
}

unsigned long TableC::AdjustScoreReq(int game_id, int board_id, int level, int tricks,
                                     const int& strain, const int& doubling, int declarer,
                                     std::string comment) {
    // The record takes board_id before game_id, the reverse of the parameter order.
    const AdjustScoreSt request{board_id, game_id,  level,    tricks,
                                strain,   doubling, declarer, std::move(comment)};
    return SendMessage(engine::records::Message(FuncTableS_AdjustScoreReq, request));
}

unsigned long TableC::SendProhibitFlagChanged(bool flag) {
    log_ << DebugStep << "SendProhibitFlagChanged - start " << Me();
    if (channel_ == nullptr) {
        log_ << DebugError << "SendProhibitChatChanged - not initialized" << Me();
        return engine::ToUnsignedLong(engine::kSessionNotInitialized);
    }
    return SendMessage(FlagMessage(FuncTableS_SendProhibitFlagChanged, flag));
}

unsigned long TableC::GetFullInfoLobby(std::string user_name) {
    // The lambda captures user_name by reference; RunRequest calls it before returning and only
    // when a channel exists.
    return RunRequest("GetFullInfoLobby", channel_ != nullptr,
                      [&] { return NameMessage(FuncTableS_GetFullInfoLobby, user_name); });
}

unsigned long TableC::GetPlayerInformation(std::string user_name) {
    return RunRequest("GetPlayerInformation", channel_ != nullptr,
                      [&] { return NameMessage(FuncTableS_GetPlayerDetails, user_name); });
}

unsigned long TableC::BlockFromTeacher(bool flag) {
    // flag is captured by value, and FlagMessage sends it as one byte.
    return RunRequest("BlockFromTeacher", channel_ != nullptr,
                      [flag] { return FlagMessage(FuncTableS_BlockFromTeacher, flag); });
}

unsigned long TableC::SetExposeHand(bool flag) {
    log_ << DebugStep << "SetExposeHand - Started" << Me();
    // The flag is sent without the channel check the other requests make first.
    const unsigned long result = SendMessage(FlagMessage(FuncTableS_SetExposeHand, flag));
    log_ << DebugStep << "SetExposeHand - End" << Me();
    return result;
}
