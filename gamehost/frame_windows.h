#pragma once

#include <memory>
#include <string>

namespace gamehost {

// What the event routing needs of the main frame's windows; tests give a recording one.
class FrameWindows {
  public:
    enum class Host { Table, Room, Desk };

    // The wait window; it goes when this object goes.
    class WaitWindow {
      public:
        virtual ~WaitWindow() = default;
    };

    virtual ~FrameWindows() = default;

    virtual void ShowHost(Host host, bool shown) = 0;
    virtual bool IsHostShown(Host host) const = 0;
    // Shows the wait window centred over the frame and paints it at once.
    virtual std::unique_ptr<WaitWindow> ShowWaitWindow() = 0;
    virtual void Close() = 0;
    virtual void Minimize() = 0;
    virtual void Maximize() = 0;
    // Tells the user about a request that cannot be carried out.
    virtual void ShowError(const std::string& text) = 0;
};

}  // namespace gamehost
