#pragma once

#include <QWidget>
#include <memory>

#include "lobby/room_session.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace lobby {

// The stand-in's room (or desk) window: the room's name, its one table with Open, Join and
// Watch (a desk offers Open only), what happened last, and the room's chat lines, all shown as
// plain text.
class RoomWidget : public QWidget {
    Q_OBJECT

  public:
    explicit RoomWidget(std::shared_ptr<const RoomSession> session);

    // Shows the session's state again.
    void Refresh();

  signals:
    void OpenClicked();
    void JoinClicked();
    void WatchClicked();

  private:
    std::shared_ptr<const RoomSession> session_;
    QLabel* title_;
    QLabel* status_;
    QLabel* error_;
    QListWidget* tables_;
    QPushButton* open_;
    QPushButton* join_;
    QPushButton* watch_;
    QPlainTextEdit* chat_;
};

}  // namespace lobby
