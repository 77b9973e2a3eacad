#include "gamehost/single_instance.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

namespace {

constexpr char kQuitRequest[] = "quit\n";

}  // namespace

QString SingleInstanceFolder() {
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QString base = state.isEmpty() ? QDir::homePath() + "/.local/state" : QString(state);
    return base + "/quillory";
}

SingleInstance::SingleInstance(QString folder) : folder_(std::move(folder)) {
    log_.SetClassName("SingleInstance");
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
}

bool SingleInstance::Claim(bool end_other, int wait_ms) {
    QDir().mkpath(folder_);
    const QString path = folder_ + "/client.socket";
    // Two starts at once take turns.
    QLockFile lock(folder_ + "/client.lock");
    lock.tryLock(wait_ms);
    bool asked = false;
    QLocalSocket other;
    other.connectToServer(path);
    const bool running = other.waitForConnected(wait_ms);
    if (running && !end_other) {
        // Listening would take the socket from the running client.
        log_.Add(DebugNotice, "Claim - another client runs; not listening");
        return false;
    }
    if (end_other) {
        if (running) {
            log_.Add(DebugStep, "Killing another application");
            asked = true;
            QEventLoop wait;
            QTimer deadline;
            deadline.setSingleShot(true);
            connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
            connect(&other, &QLocalSocket::disconnected, &wait, &QEventLoop::quit);
            other.write(kQuitRequest);
            other.flush();
            deadline.start(wait_ms);
            if (other.state() == QLocalSocket::ConnectedState) {
                wait.exec();
            }
        }
        QLocalServer::removeServer(path);
    }
    other.abort();
    if (!server_.listen(path)) {
        log_.Add(DebugNotice, "Claim - another client holds %s; not listening",
                 path.toLocal8Bit().constData());
    }
    return asked;
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->canReadLine() && socket->readLine() == kQuitRequest) {
                log_.Add(DebugNotice, "QuitRequested - another start asked this client to quit");
                socket->disconnectFromServer();
                emit QuitRequested();
            }
        });
    }
}
