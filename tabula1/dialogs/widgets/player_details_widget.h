#pragma once

#include <functional>
#include <string>

#include <QPointer>

#include "platform/qtkit/control_host.h"
#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/player_details.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"

class QAbstractButton;
class QLabel;
class QRadioButton;

namespace dialogs {

// The player-details dialog's window on the dialogs' look (background 230, caption "Player
// Information "): the player's texts as plain text, ratings, badges, the picture in a hosted
// player picture control (shown only when the player has one), the mark and the closing
// buttons of its mode.
class PlayerDetailsWidget : public DialogLook {
  public:
    PlayerDetailsWidget(QWidget* parent, const PlayerDetails& details);

    PlayerDetailsAnswer Answer() const { return model_.Answer(); }
    const PlayerDetails& details() const { return model_.details(); }
    QWidget* picture() const { return picture_; }
    QLabel* title() const { return title_; }
    QAbstractButton* button(int id) const;
    QRadioButton* mark(int id) const;

  protected:
    // Closing the window ends the dialog and leaves the answer as it is.
    void closeEvent(QCloseEvent* event) override;

  private:
    void Click(int id);

    PlayerDetailsDialog model_;
    qtkit::ControlHost host_;
    QWidget* picture_ = nullptr;
    QLabel* title_ = nullptr;
};

// Runs the dialog modally over the table window for each opening, or over the open view-lobby
// dialog (`lobby_view`, null while none) for details asked from it; Close ends the open one.
class PlayerDetailsRunner : public PlayerDetailsDialogs {
  public:
    explicit PlayerDetailsRunner(QWidget* table, std::function<QWidget*()> lobby_view = {})
        : table_(table), lobby_view_(std::move(lobby_view)) {}
    PlayerDetailsAnswer Run(const PlayerDetails& details) override;
    void Close() override;

  private:
    QWidget* table_;
    std::function<QWidget*()> lobby_view_;
    QPointer<PlayerDetailsWidget> open_;
};

}  // namespace dialogs
