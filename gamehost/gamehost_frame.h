#pragma once

#include <QRegion>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "gamehost/event_routing.h"
#include "gamehost/frame_windows.h"
#include "gamehost/gui_atl.h"
#include "gamehost/program_settings.h"
#include "logging/logging.h"
#include "platform/com/sink_table.h"
#include "platform/qtkit/control_host.h"
#include "sundrykit/bitmap.h"

// The client's one top-level window: three control hosts (table, room, desk) of which one is
// shown at a time, the background picture around them on a screen larger than the table (a
// smaller frame scrolls the table), F12 for the table's chat, and the routing of the controls'
// events.
class CGamehost : public QWidget, public gamehost::FrameWindows {
  public:
    // The window's name, by which other windows find it.
    static constexpr const char* kWindowName = "Quillory_unique_name";

    // What the frame is given from outside; tests replace each.
    struct Services {
        // The screen's size; empty: the frame's screen.
        std::function<QSize()> screen_size;
        // Tells the user about a request that cannot be carried out; empty: a message box.
        std::function<void(const std::string& text)> show_error;
    };

    CGamehost(gamehost::ProgramSettings& settings, Services services);
    ~CGamehost() override;

    // Creates the control of the ProgID in its host: the control's window fills the host.
    HRESULT CreateControl(Host host, const char* prog_id);
    template <class I>
    HRESULT QueryControl(Host host, const IID& iid, com::ComPtr<I>* out) const {
        return HostOf(host).control.Query(iid, out);
    }
    gamehost::EventRouter& router() { return router_; }
    GuiATL& gui() { return gui_; }
    // Advises the table's events and those of the room or the desk; the controls are the
    // router's.
    void AdviseEvents();
    QWidget* host_window(Host host) const { return HostOf(host).window; }

    // FrameWindows.
    void ShowHost(Host host, bool shown) override;
    bool IsHostShown(Host host) const override;
    std::unique_ptr<WaitWindow> ShowWaitWindow() override;
    void Close() override;
    void Minimize() override;
    void Maximize() override;
    void ShowError(const std::string& text) override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct HostWindow {
        // Scrolls its control where the frame is smaller than the control's window.
        QScrollArea* window = nullptr;
        qtkit::ControlHost control;
        QWidget* embedded = nullptr;
    };

    const HostWindow& HostOf(Host host) const;
    HostWindow& HostOf(Host host);
    void Layout();
    QSize ScreenSize() const;
    // The part of the frame the shown controls' windows cover.
    QRegion Covered() const;
    // While the table covers the frame, only the few paints of the rim around it need the
    // background picture: it is decoded for each of them and not kept.
    void ReleaseBackground();

    Services services_;
    HostWindow table_;
    HostWindow room_;
    HostWindow desk_;
    GuiATL gui_;
    gamehost::EventRouter router_;
    std::unique_ptr<com::SinkTable> sinks_;
    Bitmap background_;
    QSize screen_;
    // Activated, and no key or click has reached the frame's windows since.
    bool activated_without_input_ = false;
    Logging log_;
};
