#pragma once

#include "platform/com/com_ptr.h"
#include "tabula1/gui/gui_records.h"
#include "tabula1/table/remote_video.h"
#include "tabula1/table/table_context.h"

namespace table {

// The video link between partners. The session asks whether this computer can take part and
// drives the link; the control is made, connected and stopped on the window thread from
// hand-over work, in the order the session asked.
class VideoPart {
  public:
    explicit VideoPart(TableContext& table);

    // Refreshes the stored properties: this computer's address and whether it can take part.
    void GetVideoProperties();
    unsigned long StartVideoConnection(ConfirmVideoConnectionSt confirmation);
    unsigned long InitVideoConnection();
    unsigned long VideoStarted();
    unsigned long VideoStopped();
    // The hand-over work: the control made and placed, connected, stopped.
    void OnInitVideo();
    void OnStartVideo();
    void OnUnInitVideo();

    void StoreVideoProperties(const VIDEOPROPERTIES& properties) { video_ = properties; }
    const VIDEOPROPERTIES& video_properties() const { return video_; }
    const VIDEOPROPERTIES& partner_video_properties() const { return partner_video_; }
    // The test for video succeeded; the registry is not read again until the link stops.
    bool video_known() const { return video_known_; }
    bool has_video_control() const { return video_control_ != nullptr; }

  private:
    TableContext& table_;
    VIDEOPROPERTIES video_;
    VIDEOPROPERTIES partner_video_;
    bool video_known_ = false;
    bool video_started_ = false;
    com::ComPtr<IRemoteVideo> video_control_;
};

}  // namespace table
