#pragma once

#include <string>

#include "gamehost/frame_windows.h"
#include "logging/logging.h"
#include "tabula1/gui/base_gui.h"

class IRoom;
class ITabula2;

namespace gamehost {

// What the chat lines are shown through: which host is shown, and the table and room controls
// (null while there is none).
class ChatFrame {
  public:
    virtual ~ChatFrame() = default;
    virtual FrameWindows& windows() const = 0;
    virtual ITabula2* table() const = 0;
    virtual IRoom* room() const = 0;
};

}  // namespace gamehost

// The client's GUI object for the room's chat session: shows a received chat line in the table
// window while the table is shown, else in the room while the room is shown, else drops it.
// Delete it as GuiATL (BaseGui's destructor is protected).
class GuiATL final : public BaseGui {
  public:
    GuiATL();
    ~GuiATL() = default;
    GuiATL(const GuiATL&) = delete;
    GuiATL& operator=(const GuiATL&) = delete;

    void OnChat(std::string from, std::string to, unsigned int flags, std::string text) override;
    bool IsTournament() override { return false; }

    // The frame whose hosts and controls show the lines; none before the room attaches it.
    void SetFrame(gamehost::ChatFrame* frame) { frame_ = frame; }

  private:
    gamehost::ChatFrame* frame_ = nullptr;
    Logging log_;
};
