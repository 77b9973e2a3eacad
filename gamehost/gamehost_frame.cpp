#include "gamehost/gamehost_frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <exception>

#include "gamehost/client_dialogs.h"
#include "gamehost/frame_layout.h"
#include "platform/com/com_error.h"
#include "platform/com/creation.h"
#include "platform/qtkit/plain_text.h"

namespace {

using gamehost::FrameWindows;

// The background picture around the hosts.
constexpr int kBackgroundPicture = 209;

Bitmap BackgroundPicture() {
    return Bitmap(sundrykit::ModuleInstance{QStringLiteral("gamehost")}, kBackgroundPicture);
}

const char* HostName(FrameWindows::Host host) {
    switch (host) {
        case FrameWindows::Host::Table:
            return "table";
        case FrameWindows::Host::Room:
            return "room";
        case FrameWindows::Host::Desk:
            return "desk";
    }
    return "";
}

// The wait window is a child of the frame: the frame may delete it first.
class WaitWindowHolder : public FrameWindows::WaitWindow {
  public:
    explicit WaitWindowHolder(CWaitDlg* window) : window_(window) {}
    ~WaitWindowHolder() override { delete window_.data(); }

  private:
    QPointer<CWaitDlg> window_;
};

}  // namespace

CGamehost::CGamehost(gamehost::ProgramSettings& settings, Services services)
    : services_(std::move(services)),
      router_(settings, *this, gui_),
      background_(BackgroundPicture()) {
    log_.SetClassName("CGamehost");
    setObjectName(QString::fromLatin1(kWindowName));
    // A sizing border, no caption.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The clicks and keys of the hosted controls' windows, to tell a click that activates.
    qApp->installEventFilter(this);
    for (Host host : {Host::Table, Host::Room, Host::Desk}) {
        HostWindow& window = HostOf(host);
        window.window = new QScrollArea(this);
        window.window->setObjectName(QString::fromLatin1(HostName(host)) + " host");
        // The sunken edge, drawn alike under every style.
        window.window->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        // A control whose window has a fixed size lies in the middle, the background around it;
        // any other fills the host.
        window.window->setWidgetResizable(true);
        window.window->setAlignment(Qt::AlignCenter);
        // Until the start-up sequence shows one with its control, the frame's background shows
        // behind the prompts instead of an empty host.
        window.window->hide();
    }
}

CGamehost::~CGamehost() {
    sinks_.reset();
    router_.SetControls({}, {}, {}, {});
    // The table's channel closes while the room's connection is still there.
    table_.control.Release();
    desk_.control.Release();
    room_.control.Release();
}

const CGamehost::HostWindow& CGamehost::HostOf(Host host) const {
    switch (host) {
        case Host::Room:
            return room_;
        case Host::Desk:
            return desk_;
        case Host::Table:
            break;
    }
    return table_;
}

CGamehost::HostWindow& CGamehost::HostOf(Host host) {
    return const_cast<HostWindow&>(std::as_const(*this).HostOf(host));
}

HRESULT CGamehost::CreateControl(Host host, const char* prog_id) {
    CLSID clsid{};
    if (const HRESULT hr = CLSIDFromProgID(prog_id, &clsid); FAILED(hr)) {
        return hr;
    }
    HostWindow& window = HostOf(host);
    if (const HRESULT hr = window.control.Create(clsid); FAILED(hr)) {
        return hr;
    }
    window.embedded = window.control.Embed(window.window, window.window->rect());
    if (window.embedded) {
        window.window->setWidget(window.embedded);
    }
    return S_OK;
}

void CGamehost::AdviseEvents() {
    sinks_ = std::make_unique<com::SinkTable>(router_.SinkEntries());
    if (router_.room()) {
        log_.Add(DebugStep, "adviseroom");
        sinks_->Advise(gamehost::EventRouter::kLobbyControl, router_.room(), DIID__IRoomEvents);
        log_.Add(DebugStep, "after adviseroom");
    } else if (router_.desk()) {
        log_.Add(DebugStep, "advisedesk");
        sinks_->Advise(gamehost::EventRouter::kLobbyControl, router_.desk(), DIID__IDeskEvents);
        log_.Add(DebugStep, "after advisedesk");
    }
    log_.Add(DebugStep, "advisetable");
    sinks_->Advise(gamehost::EventRouter::kTableControl, router_.table(), DIID__ITabula2Events);
    log_.Add(DebugStep, "after advisetable");
}

void CGamehost::ShowHost(Host host, bool shown) {
    HostOf(host).window->setVisible(shown);
    if (host == Host::Table && shown) {
        ReleaseBackground();
    }
    log_.Add(DebugStep, "ShowHost - %s host %s", HostName(host), shown ? "shown" : "hidden");
}

bool CGamehost::IsHostShown(Host host) const {
    return !HostOf(host).window->isHidden();
}

std::unique_ptr<FrameWindows::WaitWindow> CGamehost::ShowWaitWindow() {
    auto* wait = new CWaitDlg(this);
    wait->move(geometry().center() - wait->rect().center());
    wait->show();
    wait->repaint();
    return std::make_unique<WaitWindowHolder>(wait);
}

void CGamehost::Close() {
    close();
}

void CGamehost::Minimize() {
    showMinimized();
}

void CGamehost::Maximize() {
    // Without a window manager a maximized window keeps its own size: it gets the screen first.
    if (const QScreen* shown_on = screen()) {
        setGeometry(shown_on->availableGeometry());
    }
    showMaximized();
}

void CGamehost::ShowError(const std::string& text) {
    if (services_.show_error) {
        services_.show_error(text);
        return;
    }
    qtkit::PlainMessageBox box(QMessageBox::Critical, windowTitle(), QString::fromStdString(text),
                               QMessageBox::Ok, this);
    box.exec();
}

QSize CGamehost::ScreenSize() const {
    if (services_.screen_size) {
        return services_.screen_size();
    }
    const QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown_on ? shown_on->geometry().size() : size();
}

void CGamehost::Layout() {
    screen_ = ScreenSize();
    const QRect place = gamehost::HostPlace(screen_, size());
    // Around a smaller control the background shows on a larger screen, the host's ground on
    // another.
    const bool background = gamehost::PaintsBackground(screen_);
    for (Host host : {Host::Room, Host::Desk, Host::Table}) {
        HostWindow& window = HostOf(host);
        window.window->setGeometry(place);
        window.window->viewport()->setAutoFillBackground(!background);
        window.window->update();
    }
}

QRegion CGamehost::Covered() const {
    QRegion covered;
    for (Host host : {Host::Table, Host::Room, Host::Desk}) {
        const HostWindow& window = HostOf(host);
        if (IsHostShown(host) && window.embedded) {
            const QWidget* viewport = window.window->viewport();
            const QRect view(viewport->mapTo(this, QPoint(0, 0)), viewport->size());
            // The host's edge and scroll bars draw themselves; in the view, the control's window.
            covered += QRegion(window.window->geometry()).subtracted(view);
            covered +=
                QRect(window.embedded->mapTo(this, QPoint(0, 0)), window.embedded->size()) & view;
        }
    }
    return covered;
}

void CGamehost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

void CGamehost::paintEvent(QPaintEvent* event) {
    // On a screen no larger than the hosts a shown host covers the frame. Elsewhere the
    // background shows around the shown control's window, and before any is shown.
    const bool host_shown =
        IsHostShown(Host::Table) || IsHostShown(Host::Room) || IsHostShown(Host::Desk);
    const QRegion uncovered = event->region().subtracted(Covered());
    if ((host_shown && !gamehost::PaintsBackground(screen_)) || uncovered.isEmpty()) {
        return;
    }
    QPainter painter(this);
    // Only the rows of the picture that show are read: a rim around the table reads a rim's.
    painter.setClipRegion(uncovered);
    background_.DrawStretched(painter, QRect(QPoint(0, 0), screen_.isEmpty() ? size() : screen_));
    if (IsHostShown(Host::Table)) {
        ReleaseBackground();
    }
}

void CGamehost::ReleaseBackground() {
    background_ = BackgroundPicture();
}

void CGamehost::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F12) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (ITabula2* table = router_.table()) {
        try {
            com::ThrowIfFailed(table->SetFocusChat(), table, IID_ITabula2);
        } catch (const std::exception& error) {
            log_.Add(DebugError, "F12 - %s", error.what());
        }
    }
}

bool CGamehost::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        activated_without_input_ = true;
    }
    return QWidget::event(event);
}

bool CGamehost::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    // A click that activates the frame shows it maximized: a press that reaches it while another
    // window is active, or the first input once it is, as when the desktop activates a window
    // before it passes on the click.
    const bool click_activates =
        type == QEvent::MouseButtonPress && (!isActiveWindow() || activated_without_input_);
    activated_without_input_ = false;
    if (click_activates) {
        Maximize();
    }
    return false;
}
