/*
 * Carries the video link between pair partners through four notices. A seat asks its partner; the
 * partner answers with its address and video level; the asking seat checks that answer, starts the
 * link and tells the partner it started. The asking side remembers whom it asked in video_asked_.
 * Once the link starts, both sides keep the other seat in video_partner_, which StopVideo names
 * when it ends the link. Window calls happen only when gui_ is set; without a window the handlers
 * still read and answer but start nothing.
 */
#include <charconv>

#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/video_notices.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The video link between partners: the request, its confirmation, the start and the stop.

namespace {

// Level written back into the window's video properties after this seat has given out its address.
constexpr int32_t kVideoLinkStarted = 4;

// Video runs between North and East, and between South and West; -1 for no seat.
int32_t VideoPartner(int32_t direction) {
    // XOR with 1 flips the lowest bit, so seat 0 pairs with 1 and seat 2 with 3.
    return engine::IsDirection(direction) ? direction ^ 1 : -1;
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
        // from_chars leaves the value untouched when it fails; starting at 256 keeps such a part
        // out of range as well.
        unsigned value = 256;
        const auto [next, error] = std::from_chars(at, end, value);
        // Rejects an empty part, more than three digits (as in "0001") and values above 255.
        // from_chars reads no minus sign for an unsigned value, so "-1" fails too.
        if (error != std::errc() || next == at || next - at > 3 || value > 255) {
            return false;
        }
        at = next;
    }
    // Text after the fourth part, as in "1.2.3.4.5", fails here; "1.2.3" already fails at the
    // missing dot.
    return at == end;
}

}  // namespace

unsigned long TableC::RequestVideoConnection(int direction) {
    // A request for any seat but the partner sends nothing and still reports success.
    if (direction != VideoPartner(my_direction_)) {
        return engine::ToUnsignedLong(engine::kSuccess);
    }
    log_ << DebugStep << "Request video connection - Started" << Me();
    unsigned long result = engine::ToUnsignedLong(engine::kSessionNotInitialized);
    if (channel_ != nullptr) {
        result = SendMessage(engine::records::Message(FuncTableS_RequestVideoConnection,
                                                      VideoDirectionsSt{direction, my_direction_}));
        // Set whatever SendMessage returned; StartVideo accepts a confirmation only from the seat
        // stored here.
        video_asked_ = direction;
    } else {
        NotInitialized("Request video connection");
    }
    log_ << DebugStep << "Request video connection - End" << Me();
    return result;
}

engine::ResultCode TableC::ConfirmVideo(std::span<const uint8_t> message) {
    log_ << DebugStep << "Confirm Video  - Begin" << Me();
    VideoDirectionsSt request;
    if (!ReadNotice(FuncTableS_RequestVideoConnection, message, request)) {
        return engine::kNullMessage;
    }
    VideoConfirmationSt answer;
    answer.requester = request.sender;
    answer.sender = my_direction_;
    // Only the own pair partner asking this seat learns the address and starts the link.
    const bool partner =
        request.sender == VideoPartner(my_direction_) && request.addressee == my_direction_;
    if (!partner) {
        log_ << DebugError << "Confirm Video  - request from " << request.sender << " to "
             << request.addressee << " is not from the video partner; answered without video"
             << Me();
    }
    if (partner && gui_ != nullptr) {
        VIDEOPROPERTIES properties = gui_->GetVideoProperties();
        // Only a level from 1 to 3 shares the address. The stored level then becomes
        // kVideoLinkStarted, outside that range, so later requests to this seat are answered
        // without one.
        if (properties.level >= 1 && properties.level <= 3) {
            answer.address = properties.address;
            answer.level = properties.level;
            properties.level = kVideoLinkStarted;
            gui_->SetVideoProperties(&properties);
            gui_->InitVideoConnection();
        }
    }
    // Every readable request gets an answer, whether it came from the partner or not; outside the
    // partner case the answer's address and level are left unset.
    const engine::ResultCode result = static_cast<engine::ResultCode>(
        SendMessage(engine::records::Message(FuncTableS_ConfirmVideoConnection, answer)));
    log_ << DebugStep << "Confirm Video  - End" << Me();
    return result;
}

engine::ResultCode TableC::StartVideo(std::span<const uint8_t> message) {
    log_ << DebugStep << "Start Video  - Begin" << Me();
    VideoConfirmationSt notice;
    if (!ReadNotice(FuncTableS_ConfirmVideoConnection, message, notice)) {
        return engine::kNullMessage;
    }
    ConfirmVideoConnectionSt confirmation;
    confirmation.requester = notice.requester;
    confirmation.sender = notice.sender;
    confirmation.properties.address = notice.address;
    confirmation.properties.level = notice.level;
    // Ignored confirmations and a missing window still return kSuccess.
    engine::ResultCode result = engine::kSuccess;
    // The confirmation must name this seat as requester and come from the seat that was asked,
    // which must also be the partner. A second copy fails once video_asked_ is cleared below.
    if (confirmation.requester != my_direction_ || confirmation.sender != video_asked_ ||
        confirmation.sender != VideoPartner(my_direction_)) {
        log_ << DebugError << "Start Video  - confirmation from " << confirmation.sender
             << " was not asked for; ignored" << Me();
    } else if (!IsDottedIPv4(confirmation.properties.address)) {
        log_ << DebugError << "Start Video  - address \"" << confirmation.properties.address
             << "\" is not a dotted IPv4 address; ignored" << Me();
    } else if (gui_ != nullptr) {
        // Cleared before the window calls, so even a failed start needs a new request.
        video_asked_ = kNoVideo;
        result = gui_->InitVideoConnection();
        if (result == engine::kSuccess) {
            result = gui_->StartVideoConnection(confirmation);
        }
        if (result == engine::kSuccess) {
            result = static_cast<engine::ResultCode>(SendMessage(
                engine::records::Message(FuncTableS_StartedVideoConnection,
                                         VideoDirectionsSt{confirmation.sender, my_direction_})));
            // Recorded only after the Started notice is sent; StopVideo later names this seat.
            video_partner_ = confirmation.sender;
        }
    }
    log_ << DebugStep << "Start Video  - End" << Me();
    return result;
}

engine::ResultCode TableC::AcceptVideoStarted(std::span<const uint8_t> message) {
    VideoDirectionsSt notice;
    if (!ReadNotice(FuncTableS_StartedVideoConnection, message, notice)) {
        return engine::kNullMessage;
    }
    // Kept as sent: the partner is only named back when the video stops.
    video_partner_ = notice.sender;
    return gui_ != nullptr ? gui_->VideoStarted() : engine::kSuccess;
}

engine::ResultCode TableC::AcceptVideoStopped() {
    return gui_ != nullptr ? gui_->VideoStopped() : engine::kSuccess;
}

unsigned long TableC::StopVideo() {
    // Names whatever seat video_partner_ holds, whether StartVideo or AcceptVideoStarted set it.
    return SendMessage(engine::records::Message(FuncTableS_StoppedVideoConnection,
                                                VideoDirectionsSt{video_partner_, my_direction_}));
}
