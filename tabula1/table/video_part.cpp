/*
 * Decides whether this computer can take part in a video link with a partner, and runs that link
 * through an in-process COM video control. GetVideoProperties fills the stored properties from the
 * session's address and two registry checks. The session's Init, Start and Stopped calls only post
 * work to the table's hand-over queue and return 0 at once. The posted On methods then make,
 * connect and disconnect the control, and skip their work when the table's guard reports the table
 * gone. video_known_, video_started_ and video_control_ link the two sides and are cleared
 * together once a link has stopped.
 */
#include "tabula1/table/video_part.h"

#include <cstdint>
#include <string>

#include "logging/logging.h"
#include "platform/com/com_error.h"
#include "platform/com/control_widget.h"
#include "platform/com/creation.h"
#include "platform/qtkit/hand_over.h"
#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"
#include "tabula1/engine/session/table_c.h"

namespace {

// Registered by the conferencing program when it is installed.
constexpr const char* kConferencingKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CONF.EXE";
// Its DWORD "Video" switches video on.
constexpr const char* kVideoSwitchKey = "Software\\Quillory\\Debug";

constexpr int32_t kNoVideo = 0;
constexpr int32_t kAbleToTakePart = 1;
constexpr int32_t kLinkStarted = 4;

constexpr int kVideoLeft = 620;
constexpr int kVideoTop = 400;
constexpr int kVideoWidth = 165;
constexpr int kVideoHeight = 148;

// True only when reading "Video" returns S_OK, the size afterwards is still that of a 32-bit
// value, and the value is not zero; a missing key or value leaves video off.
bool VideoSwitchedOn() {
    uint32_t value = 0;
    uint32_t size = sizeof(value);
    return RegistryKey(kVideoSwitchKey, "client").ReadValue("Video", &value, size) == S_OK &&
           size == sizeof(value) && value != 0;
}

}  // namespace

namespace table {

VideoPart::VideoPart(TableContext& table) : table_(table) {}

void VideoPart::GetVideoProperties() {
    // After a successful test the stored level and address are kept unchanged until OnUnInitVideo
    // clears video_known_.
    if (video_known_) {
        return;
    }
    std::string address;
    if (table_.Session() != nullptr) {
        table_.Session()->GetIP(address);
    }
    // Level 1 needs both the App Paths entry and the video switch; missing either gives 0. Only
    // level 1 marks the test as passed, so a failed test runs again on the next call.
    int32_t level = registry::KeyExists(registry::Hive::LocalMachine, kConferencingKey)
                        ? kAbleToTakePart
                        : kNoVideo;
    if (!VideoSwitchedOn()) {
        level = kNoVideo;
    }
    video_known_ = level == kAbleToTakePart;
    // Cut to kAddressSize characters; with no session the address is empty.
    video_.address = address.substr(0, VIDEOPROPERTIES::kAddressSize);
    video_.level = level;
}

unsigned long VideoPart::InitVideoConnection() {
    // The guard stops posted work from touching a table that has ended; 0 is returned before
    // OnInitVideo has run.
    table_.HandOver().Post([this, guard = table_.Guard()] {
        if (guard.Alive()) {
            OnInitVideo();
        }
    });
    return 0;
}

unsigned long VideoPart::StartVideoConnection(ConfirmVideoConnectionSt confirmation) {
    // Stored before posting, so OnStartVideo connects to the address sent with this confirmation.
    partner_video_ = confirmation.properties;
    table_.HandOver().Post([this, guard = table_.Guard()] {
        if (guard.Alive()) {
            OnStartVideo();
        }
    });
    return 0;
}

unsigned long VideoPart::VideoStarted() {
    // Sets level 4 at once, without posting work or touching the control.
    video_.level = kLinkStarted;
    return 0;
}

unsigned long VideoPart::VideoStopped() {
    // Without a successful test there is no link to stop.
    if (!video_known_) {
        return 0;
    }
    table_.HandOver().Post([this, guard = table_.Guard()] {
        if (guard.Alive()) {
            OnUnInitVideo();
        }
    });
    return 0;
}

void VideoPart::OnInitVideo() {
    table_.Log().Add(DebugStep, "On InitVideo");
    // Releases any earlier control first, so a second init replaces it rather than keeping two.
    video_control_.Reset();
    const HRESULT created = CoCreateInstance(kRemoteVideoProgId, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IRemoteVideo, video_control_.PutVoid());
    // On failure the HRESULT is logged in hex and the pointer emptied, so OnStartVideo will drop
    // the start.
    if (FAILED(created) || video_control_ == nullptr) {
        table_.Log().Add(DebugError, "On InitVideo - no video control: 0x%08X",
                         static_cast<unsigned>(created));
        video_control_.Reset();
    } else {
        com::ComPtr<IControlWidget> host;
        // Embedded at 620,400 with size 165 by 148 only if the control offers IControlWidget;
        // Place then sizes it to 165 by 148 at 0,0.
        if (SUCCEEDED(video_control_.As(IID_IControlWidget, &host))) {
            table_.EmbedControl(*host, kVideoLeft, kVideoTop, kVideoWidth, kVideoHeight);
        }
        try {
            com::ThrowIfFailed(video_control_->Place(0, 0, kVideoWidth, kVideoHeight),
                               video_control_.get(), IID_IRemoteVideo);
        } catch (const com::ComError& error) {
            table_.Log().Add(DebugError, "On InitVideo - the video control failed: %s",
                             error.what());
        }
    }
    table_.Log().Add(DebugStep, "On InitVideo End");
}

void VideoPart::OnStartVideo() {
    table_.Log().Add(DebugStep, "On StartVideo");
    // With no control, init failed or has not run yet; the start is dropped and video_started_
    // stays false.
    if (video_control_ == nullptr) {
        return;
    }
    try {
        com::ThrowIfFailed(video_control_->Connect(partner_video_.address.c_str()),
                           video_control_.get(), IID_IRemoteVideo);
        // Set only after Connect succeeds, so OnUnInitVideo disconnects only a link that was
        // actually made.
        video_started_ = true;
    } catch (const com::ComError& error) {
        table_.Log().Add(DebugError, "On StartVideo - the video control failed: %s", error.what());
    }
}

void VideoPart::OnUnInitVideo() {
    // Tested here as well because this method is public and can run without VideoStopped's check.
    if (!video_known_) {
        return;
    }
    table_.Log().Add(DebugStep, "On UnInitVideo");
    if (video_started_ && video_control_ != nullptr) {
        try {
            com::ThrowIfFailed(video_control_->Disconnect(), video_control_.get(),
                               IID_IRemoteVideo);
        } catch (const com::ComError& error) {
            table_.Log().Add(DebugError, "On UnInitVideo - the video control failed: %s",
                             error.what());
            // A failed disconnect returns before the reset, so the link still counts as known and
            // started and a later stop tries again.
            return;
        }
    }
    // Clearing video_known_ makes the next GetVideoProperties read the registry again.
    video_known_ = false;
    video_started_ = false;
    video_.level = kNoVideo;
    video_control_.Reset();
}

}  // namespace table
