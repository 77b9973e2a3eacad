#pragma once

#include <sys/types.h>

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "logging/logging.h"

namespace gamehost {

// One client per user: the running client listens on a local socket in the user's state
// folder; a new start asks it to quit there and takes the socket over. No process is ever
// looked up or ended by its window. Plain local sockets watched by the event loop, so the
// client loads no network library.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // The lock and the socket live in `folder`; `startup` is the start-up's log, which says when
    // another client is asked to quit.
    SingleInstance(QString folder, const Logging& startup);
    ~SingleInstance() override;

    // Asks a running client to quit when `end_other` (and waits up to `wait_ms` for it to let
    // go), then listens. True when a running client was asked.
    bool Claim(bool end_other, int wait_ms = 3000);
    bool listening() const { return listener_ >= 0; }

  signals:
    // Another start asked this client to quit.
    void QuitRequested();

  private:
    // A start that connected, until it sends its line or goes.
    struct Caller {
        int socket = -1;
        std::unique_ptr<QSocketNotifier> notifier;
        std::string received;
    };

    std::string SocketPath() const;
    std::vector<Caller>::iterator CallerOf(int socket);
    bool Listen(const std::string& path);
    void OnConnection();
    void OnCallerReadable(int socket);
    void Drop(int socket);

    QString folder_;
    int listener_ = -1;
    // The socket file bound, so that only this one is removed at the end.
    ino_t listening_inode_ = 0;
    dev_t listening_device_ = 0;
    std::unique_ptr<QSocketNotifier> listener_notifier_;
    std::vector<Caller> callers_;
    Logging startup_log_;
    Logging log_;
};

// The per-user folder of the lock and the socket: the state folder's "quillory".
QString SingleInstanceFolder();

}  // namespace gamehost
