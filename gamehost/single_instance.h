#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include "outside/logging/logging.h"

// One client per user: the running client listens on a local socket in the user's state
// folder; a new start asks it to quit there and takes the socket over. No process is ever
// looked up or ended by its window.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // The lock and the socket live in `folder`.
    explicit SingleInstance(QString folder);

    // Asks a running client to quit when `end_other` (and waits up to `wait_ms` for it to let
    // go), then listens. True when a running client was asked.
    bool Claim(bool end_other, int wait_ms = 3000);
    bool listening() const { return server_.isListening(); }

  signals:
    // Another start asked this client to quit.
    void QuitRequested();

  private:
    void OnConnection();

    QString folder_;
    QLocalServer server_;
    Logging log_;
};

// The per-user folder of the lock and the socket: the state folder's "quillory".
QString SingleInstanceFolder();
