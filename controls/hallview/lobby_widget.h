#pragma once

#include <memory>

#include <QWidget>

#include "controls/hallview/player_list.h"

class QTreeWidget;

namespace hallview {

// The lobby list's window: the table list's window on the left, the players on the right and
// the Close button below them, on the room's green.
class LobbyWidget : public QWidget {
    Q_OBJECT

  public:
    LobbyWidget(std::shared_ptr<const PlayerList> players, QWidget* parent = nullptr);

    // Where the table list's window goes.
    static QRect TablesPlace();
    // Gives the player list its images, look and columns; until then it shows no player.
    void SetUpPlayers();
    // Shows the player list's rows again.
    void Refresh();

  signals:
    // A click on the player row `row`.
    void Picked(int row);
    void CloseClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<const PlayerList> players_;
    QTreeWidget* list_;
    bool players_set_up_ = false;
};

}  // namespace hallview
