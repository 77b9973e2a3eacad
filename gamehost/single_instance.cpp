/*
 * Keeps one client per user through a Unix socket file in a per-user folder. Claim takes a lock
 * file and tries to connect to a running client, optionally sends it a quit line and waits for it
 * to close, then binds and listens itself. The listener's notifier accepts callers, each caller's
 * notifier collects bytes up to a newline, and a line of exactly "quit" raises QuitRequested. The
 * destructor closes callers and removes the socket file only if it is still the one this object
 * bound.
 */
#include "gamehost/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace gamehost {

namespace {

constexpr char kQuitRequest[] = "quit\n";
// A caller's line longer than this is not the request.
constexpr size_t kLongestLine = 64;

bool Address(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // The path must fit with its terminating zero, which the copy below includes.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A socket connected to the client listening at `path`, or -1 when none listens there.
int Connect(const std::string& path) {
    sockaddr_un address;
    if (!Address(path, address)) {
        return -1;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return -1;
    }
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Sends the request on `socket` and runs the event loop until the other client lets go of it,
// or `wait_ms` has passed.
void AskToQuit(int socket, int wait_ms) {
    // MSG_NOSIGNAL keeps a client that already closed from raising SIGPIPE; a failed send means no
    // wait.
    if (::send(socket, kQuitRequest, sizeof(kQuitRequest) - 1, MSG_NOSIGNAL) < 0) {
        return;
    }
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    QSocketNotifier readable(socket, QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &wait, [&wait, socket] {
        char ignored[64];
        const ssize_t read = ::recv(socket, ignored, sizeof(ignored), MSG_DONTWAIT);
        // A read of 0 means the other side closed; a spurious wake-up or an interruption keeps
        // waiting, and any data it sends is read and ignored.
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR)) {
            wait.quit();
        }
    });
    deadline.start(wait_ms);
    wait.exec();
}

// A notifier may be in its own signal: it is switched off now and deleted later.
void Retire(std::unique_ptr<QSocketNotifier> notifier) {
    // Disabled at once so no further activation reaches a caller that is already gone.
    notifier->setEnabled(false);
    notifier.release()->deleteLater();
}

}  // namespace

QString SingleInstanceFolder() {
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    // Falls back to ~/.local/state when XDG_STATE_HOME is unset or empty.
    const QString base = state.isEmpty() ? QDir::homePath() + "/.local/state" : QString(state);
    return base + "/quillory";
}

SingleInstance::SingleInstance(QString folder, const Logging& startup)
    : folder_(std::move(folder)), startup_log_(startup) {
    log_.SetClassName("SingleInstance");
}

SingleInstance::~SingleInstance() {
    for (Caller& caller : callers_) {
        ::close(caller.socket);
    }
    if (listener_ < 0) {
        return;
    }
    // A start that took over has its own socket at the path by now: only ours is removed.
    const std::string path = SocketPath();
    struct stat current {};
    // Matching inode and device identify the file this object bound.
    if (::stat(path.c_str(), &current) == 0 && current.st_ino == listening_inode_ &&
        current.st_dev == listening_device_) {
        ::unlink(path.c_str());
    }
    // The notifier goes before its descriptor is closed.
    listener_notifier_.reset();
    ::close(listener_);
}

std::string SingleInstance::SocketPath() const {
    return QFile::encodeName(folder_ + "/client.socket").toStdString();
}

std::vector<SingleInstance::Caller>::iterator SingleInstance::CallerOf(int socket) {
    return std::find_if(callers_.begin(), callers_.end(),
                        [socket](const Caller& caller) { return caller.socket == socket; });
}

bool SingleInstance::Claim(bool end_other, int wait_ms) {
    QDir().mkpath(folder_);
    const std::string path = SocketPath();
    // Two starts at once take turns.
    QLockFile lock(folder_ + "/client.lock");
    // The lock is released when the QLockFile goes at the end of Claim; after wait_ms Claim goes
    // on whether or not the lock was taken.
    lock.tryLock(wait_ms);
    const int other = Connect(path);
    const bool running = other >= 0;
    if (running && !end_other) {
        ::close(other);
        // Listening would take the socket from the running client.
        log_.Add(DebugNotice, "Claim - another client runs; not listening");
        return false;
    }
    if (end_other) {
        if (running) {
            startup_log_.Add(DebugStep, "Killing another application");
            AskToQuit(other, wait_ms);
            ::close(other);
        }
        ::unlink(path.c_str());
    }
    // Without end_other and with no client running, a leftover socket file at the path makes bind
    // fail, and this start does not listen.
    if (!Listen(path)) {
        log_.Add(DebugNotice, "Claim - another client holds %s; not listening", path.c_str());
    }
    return running && end_other;
}

bool SingleInstance::Listen(const std::string& path) {
    sockaddr_un address;
    if (!Address(path, address)) {
        return false;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return false;
    }
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(socket);
        return false;
    }
    // Nobody can connect before listen, so the socket is the user's alone from the start.
    struct stat bound {};
    // A failure after bind removes the file that bind created.
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::stat(path.c_str(), &bound) != 0 ||
        ::listen(socket, SOMAXCONN) != 0) {
        ::unlink(path.c_str());
        ::close(socket);
        return false;
    }
    listener_ = socket;
    listening_inode_ = bound.st_ino;
    listening_device_ = bound.st_dev;
    listener_notifier_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
    connect(listener_notifier_.get(), &QSocketNotifier::activated, this,
            &SingleInstance::OnConnection);
    return true;
}

void SingleInstance::OnConnection() {
    for (;;) {
        // The listener is non-blocking, so one activation accepts every waiting connection until
        // accept4 fails.
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            return;
        }
        Caller& caller = callers_.emplace_back();
        caller.socket = socket;
        caller.notifier = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        connect(caller.notifier.get(), &QSocketNotifier::activated, this,
                [this, socket] { OnCallerReadable(socket); });
    }
}

void SingleInstance::OnCallerReadable(int socket) {
    const auto caller = CallerOf(socket);
    if (caller == callers_.end()) {
        return;
    }
    char bytes[kLongestLine];
    const ssize_t read = ::recv(socket, bytes, sizeof(bytes), 0);
    if (read < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (read <= 0) {
        Drop(socket);
        return;
    }
    caller->received.append(bytes, static_cast<size_t>(read));
    const size_t end = caller->received.find('\n');
    if (end == std::string::npos) {
        // Each read takes at most 64 bytes, so this drops a caller only after a later read still
        // brings no newline.
        if (caller->received.size() > kLongestLine) {
            Drop(socket);
        }
        return;
    }
    // Only a first line of exactly "quit" counts; anything after its newline is ignored, and the
    // caller is dropped either way.
    const bool quit = caller->received.compare(0, end + 1, kQuitRequest) == 0;
    // Dropping erases the entry, so caller is not used after this.
    Drop(socket);
    if (quit) {
        log_.Add(DebugNotice, "QuitRequested - another start asked this client to quit");
        emit QuitRequested();
    }
}

void SingleInstance::Drop(int socket) {
    const auto caller = CallerOf(socket);
    if (caller == callers_.end()) {
        return;
    }
    // Drop runs inside this caller's own notifier signal, so the notifier is retired instead of
    // deleted.
    Retire(std::move(caller->notifier));
    ::close(caller->socket);
    callers_.erase(caller);
}

}  // namespace gamehost
