/*
 * Handles friend relations, the video link between pair partners, the kibitzer requests and a few
 * table settings, packing each outgoing request into a byte message of fixed size. Video is a
 * handshake. RequestVideoConnection asks the partner seat and remembers it in video_asked_. The
 * asked side's ConfirmVideo replies, adding its address and level only if the request came from
 * its own partner. StartVideo checks that reply against the request, opens the link through the
 * window and announces it. AcceptVideoStarted and StopVideo then work with video_partner_.
 */
#include <charconv>

#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

namespace {

constexpr size_t kNameWidth = BaseCommSt::kNameWidth;
// Length of a message carrying two directions as built by TwoDirections; the receiving handlers
// read those directions at offsets 41 and 45.
constexpr size_t kVideoSize = 49;
// Length of the video confirmation; StartVideo reads the address from offset 49 and the level from
// offset 65, and the level's four bytes end at 69.
constexpr size_t kConfirmSize = 69;
constexpr int32_t kFriend = 0;
constexpr int32_t kUndesirable = 1;
constexpr int32_t kNeutral = 2;
// Stored as the window's level once the link is started; it lies outside the 1 to 3 range that
// ConfirmVideo answers with an address.
constexpr int32_t kVideoLinkStarted = 4;

// Video runs between North and East, and between South and West; -1 for no seat.
int32_t VideoPartner(int32_t direction) {
    // XOR with 1 pairs 0 with 1 and 2 with 3: South (2) gives West (3), and East (1) gives North
    // (0).
    return IsDirection(direction) ? direction ^ 1 : -1;
}

// Four decimal numbers 0 to 255 separated by dots.
bool IsDottedIPv4(const std::string& address) {
    const char* at = address.data();
    const char* end = address.data() + address.size();
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (at == end || *at != '.') {
                return false;
            }
            ++at;
        }
        unsigned value = 256;
        const auto [next, error] = std::from_chars(at, end, value);
        // Rejects a part with no digits, one longer than three digits such as "0001", and a value
        // above 255 such as "300". from_chars on an unsigned value takes no sign or leading space,
        // so "+1" and " 1" also fail.
        if (error != std::errc() || next == at || next - at > 3 || value > 255) {
            return false;
        }
        at = next;
    }
    // Text after the fourth number, as in "1.2.3.4.5", leaves at short of end and fails.
    return at == end;
}

std::vector<uint8_t> TwoDirections(int32_t type, int32_t first, int32_t second) {
    // The first direction goes at offset 41 and the second at 45. ConfirmVideo reads them as
    // addressee and requester, and AcceptVideoStarted reads the seat at 45.
    bytes::ByteWriter writer = fields::StartMessage(type, kVideoSize);
    writer.WriteI32(first).WriteI32(second);
    return fields::Finish(writer, kVideoSize);
}

}  // namespace

unsigned long TableC::AddFriend(std::string name) {
    return FriendRelation(name, kFriend);
}

unsigned long TableC::AddUndesirable(std::string name) {
    return FriendRelation(name, kUndesirable);
}

unsigned long TableC::SetNeutral(std::string name) {
    return FriendRelation(name, kNeutral);
}

// Friend and undesirable exclude each other: the chosen list gains the name and the other loses
// it, and neutral clears both. With no own player, nothing is changed or sent.
engine::ResultCode TableC::FriendRelation(const std::string& name, int32_t relation) {
    if (my_player_ == nullptr) {
        return engine::kSuccess;
    }
    log_ << DebugStep
         << (relation == kFriend ? "AddFriend - Add friend " : "AddUndesirable - Add friend ")
         << name << " to user " << user_name_ << Me();
    if (relation == kFriend) {
        my_player_->AddFriend(name);
    } else {
        my_player_->RemoveFriend(name);
    }
    if (relation == kUndesirable) {
        my_player_->AddUndesirable(name);
    } else {
        my_player_->RemoveUndesirable(name);
    }
    // 75 bytes: the header, the user's name and the other player's name at kNameWidth each, a zero
    // field, and the relation code.
    bytes::ByteWriter writer = fields::StartMessage(FuncTableS_AddFriend, 75);
    fields::WriteName(writer, user_name_, kNameWidth);
    fields::WriteName(writer, name, kNameWidth);
    writer.WriteI32(0).WriteI32(relation);
    return static_cast<engine::ResultCode>(SendMessage(fields::Finish(writer, 75)));
}

unsigned long TableC::RequestVideoConnection(int direction) {
    // Only the own pair partner's seat is asked; any other direction returns success and nothing
    // is sent.
    if (direction != VideoPartner(my_direction_)) {
        return engine::ToUnsignedLong(engine::kSuccess);
    }
    log_ << DebugStep << "Request video connection - Started" << Me();
    unsigned long result = engine::ToUnsignedLong(engine::kSessionNotInitialized);
    if (channel_ != nullptr) {
        result =
            SendMessage(TwoDirections(FuncTableS_RequestVideoConnection, direction, my_direction_));
        // StartVideo accepts a confirmation only from this seat.
        video_asked_ = direction;
    } else {
        NotInitialized("Request video connection");
    }
    log_ << DebugStep << "Request video connection - End" << Me();
    return result;
}

engine::ResultCode TableC::ConfirmVideo(std::span<const uint8_t> message) {
    log_ << DebugStep << "Confirm Video  - Begin" << Me();
    bytes::ByteReader reader(message);
    // RequestVideoConnection wrote the asked seat first and its own seat second, so offset 41 is
    // the addressee and offset 45 the requester.
    const int32_t addressee = fields::I32At(reader, 41);
    const int32_t requester = fields::I32At(reader, 45);
    // A read past the end leaves the reader not ok, so one check covers both fields.
    if (!reader.ok()) {
        return Short(FuncTableS_RequestVideoConnection, message);
    }
    bytes::ByteWriter writer =
        fields::StartMessage(FuncTableS_ConfirmVideoConnection, kConfirmSize);
    // An answer is sent to every request, including one not from the partner; only a partner's
    // answer gets the address and level after the two directions.
    writer.WriteI32(requester).WriteI32(my_direction_);
    // Only the own pair partner asking this seat learns the address and starts the link.
    const bool partner = requester == VideoPartner(my_direction_) && addressee == my_direction_;
    if (!partner) {
        log_ << DebugError << "Confirm Video  - request from " << requester << " to " << addressee
             << " is not from the video partner; answered without video" << Me();
    }
    if (partner && gui_ != nullptr) {
        VIDEOPROPERTIES properties = gui_->GetVideoProperties();
        // Levels 1 to 3 offer video. Setting the level to kVideoLinkStarted afterwards means later
        // requests are answered without an address.
        if (properties.level >= 1 && properties.level <= 3) {
            fields::WriteName(writer, properties.address, VIDEOPROPERTIES::kAddressSize);
            writer.WriteI32(properties.level);
            properties.level = kVideoLinkStarted;
            gui_->SetVideoProperties(&properties);
            gui_->InitVideoConnection();
        }
    }
    const engine::ResultCode result =
        static_cast<engine::ResultCode>(SendMessage(fields::Finish(writer, kConfirmSize)));
    log_ << DebugStep << "Confirm Video  - End" << Me();
    return result;
}

engine::ResultCode TableC::StartVideo(std::span<const uint8_t> message) {
    log_ << DebugStep << "Start Video  - Begin" << Me();
    bytes::ByteReader reader(message);
    // The fields follow ConfirmVideo's layout: the original requester at 41, the confirming seat
    // at 45, the address from 49 and the level at 65.
    ConfirmVideoConnectionSt confirmation;
    confirmation.requester = fields::I32At(reader, 41);
    confirmation.sender = fields::I32At(reader, 45);
    confirmation.properties.address = fields::TextAt(reader, 49, VIDEOPROPERTIES::kAddressSize);
    confirmation.properties.level = fields::I32At(reader, 65);
    if (!reader.ok()) {
        return Short(FuncTableS_ConfirmVideoConnection, message);
    }
    engine::ResultCode result = engine::kSuccess;
    // The reply must be addressed to this seat, come from the seat last asked, and come from the
    // current pair partner. For example, if South (2) asked West (3), only requester 2 with sender
    // 3 passes.
    if (confirmation.requester != my_direction_ || confirmation.sender != video_asked_ ||
        confirmation.sender != VideoPartner(my_direction_)) {
        log_ << DebugError << "Start Video  - confirmation from " << confirmation.sender
             << " was not asked for; ignored" << Me();
    } else if (!IsDottedIPv4(confirmation.properties.address)) {
        log_ << DebugError << "Start Video  - address \"" << confirmation.properties.address
             << "\" is not a dotted IPv4 address; ignored" << Me();
    } else if (gui_ != nullptr) {
        // Cleared before the window is called, whatever it returns, so a repeated copy of this
        // reply no longer matches a pending request.
        video_asked_ = kNoVideo;
        result = gui_->InitVideoConnection();
        if (result == engine::kSuccess) {
            result = gui_->StartVideoConnection(confirmation);
        }
        // The start is announced and video_partner_ is set only after both window steps succeed;
        // StopVideo later addresses that partner.
        if (result == engine::kSuccess) {
            result = static_cast<engine::ResultCode>(SendMessage(TwoDirections(
                FuncTableS_StartedVideoConnection, confirmation.sender, my_direction_)));
            video_partner_ = confirmation.sender;
        }
    }
    log_ << DebugStep << "Start Video  - End" << Me();
    return result;
}

engine::ResultCode TableC::AcceptVideoStarted(std::span<const uint8_t> message) {
    bytes::ByteReader reader(message);
    const int32_t partner = fields::I32At(reader, 45);
    // A seat that is no direction gets the same answer as a message that is too short.
    if (!reader.ok() || !IsDirection(partner)) {
        return Short(FuncTableS_StartedVideoConnection, message);
    }
    video_partner_ = partner;
    return gui_ != nullptr ? gui_->VideoStarted() : engine::kSuccess;
}

engine::ResultCode TableC::AcceptVideoStopped() {
    return gui_ != nullptr ? gui_->VideoStopped() : engine::kSuccess;
}

// Addresses the partner recorded by StartVideo or AcceptVideoStarted.
unsigned long TableC::StopVideo() {
    return SendMessage(
        TwoDirections(FuncTableS_StoppedVideoConnection, video_partner_, my_direction_));
}

unsigned long TableC::GetKibitzerDetails(std::string name) {
    // 67 bytes: the header, then the kibitzer's name and the asking user's name, each kNameWidth
    // wide.
    bytes::ByteWriter writer = fields::StartMessage(FuncTableS_GetKibitzerDetails, 67);
    fields::WriteName(writer, name, kNameWidth);
    fields::WriteName(writer, user_name_, kNameWidth);
    return SendMessage(fields::Finish(writer, 67));
}

unsigned long TableC::EjectKibitzerReq(std::string name, bool take_seat, int direction,
                                       uint8_t leave) {
    // With take_seat false the direction sent is -1, meaning no seat. An empty name or a missing
    // channel is passed to RunRequest as a failed precondition.
    return RunRequest("EjectKibitzerReq", channel_ != nullptr && !name.empty(), [&] {
        return SeatRequest(FuncTableS_LeaveKibitzingReq, name, take_seat ? direction : -1,
                           take_seat, leave, true);
    });
}

unsigned long TableC::ChangeBanKibitzerReq(int flag) {
    // The flag keeps only its low byte, so 256 is sent as 0.
    return RunRequest("ChangeBanKibitzerReq", channel_ != nullptr, [flag] {
        bytes::ByteWriter writer = fields::StartMessage(FuncTableS_ChangeBanKibitzerReq, 42);
        writer.WriteU8(static_cast<uint8_t>(flag));
        return fields::Finish(writer, 42);
    });
}

unsigned long TableC::SetDummyInsteadDeclarer(uint8_t flag) {
    log_ << DebugStep << "SetDummyInsteadDeclarer - Started" << Me();
    // 42 bytes leave room for the single flag byte after the header.
    bytes::ByteWriter writer = fields::StartMessage(FuncTableS_SetDummyInsteadDeclarer, 42);
    writer.WriteU8(flag);
    const unsigned long result = SendMessage(fields::Finish(writer, 42));
    log_ << DebugStep << "SetDummyInsteadDeclarer - End" << Me();
    return result;
}

unsigned long TableC::SendReplyNextBoard4Money(uint8_t first, uint8_t second) {
    log_ << DebugStep << "SendReplyNextBoard4Money - start " << Me();
    if (channel_ == nullptr) {
        log_ << DebugError << "SendReplyNextBoard4Money - not initialized" << Me();
        return engine::ToUnsignedLong(engine::kSessionNotInitialized);
    }
    bytes::ByteWriter writer = fields::StartMessage(FuncTableS_SendReplyNextBoard4Money, 47);
    // The two reply bytes are followed by the own seat, so the server knows who answered.
    writer.WriteU8(first).WriteU8(second).WriteI32(my_direction_);
    return SendMessage(fields::Finish(writer, 47));
}

engine::ResultCode TableC::SessionLost() {
    log_ << DebugStep << "SessionLost" << Me();
    // Once the user has asked to leave, a dropped session is expected, and the window is not told.
    if (leave_requested_) {
        log_ << DebugStep << "SessionLost - Waiting to leave so do nothing" << Me();
    } else if (gui_ != nullptr) {
        gui_->SessionLost();
    }
    return engine::kSuccess;
}

void TableC::UpdateConnectionSpeeds(const ConnectionSpeedsSt& speeds) {
    if (gui_ == nullptr) {
        return;
    }
    // The speed table is read one index ahead of the seat, so North reads speed[North + 1] and
    // index 0 is not used here.
    for (int direction = North; direction <= West; ++direction) {
        gui_->SetConnectionSpeed(static_cast<Direction>(direction),
                                 speeds.speed[static_cast<size_t>(direction) + 1]);
    }
}
