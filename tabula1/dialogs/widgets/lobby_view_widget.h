#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QDialog>
#include <QPointer>

#include "controls/hallview/hallview_interfaces.h"
#include "logging/logging.h"
#include "platform/com/sink_table.h"
#include "platform/qtkit/control_host.h"
#include "tabula1/dialogs/models/lobby_view.h"
#include "tabula1/dialogs/models/lobby_view_dialogs.h"

// The modal "View lobby" dialog: hosts the lobby list (control 404) and fills it with the room
// view it was given. The list's Close button, Escape and closing the window end it; a player
// picked in the list goes to `pick`.
class CLobbyDlg : public QDialog {
  public:
    static constexpr int kLobbyControl = 404;

    CLobbyDlg(const Logging& log, std::string user_name,
              std::function<void(const std::string&)> pick, QWidget* parent = nullptr);
    ~CLobbyDlg() override;

    // Takes the room view; E_INVALIDARG for none.
    HRESULT Init(std::unique_ptr<LobbyInfoReader> lobby);
    void SetSpades(bool spades) { spades_ = spades; }

    // Makes the list and connects its events, then fills it; `me` (null for none) marks friends
    // and undesirables. A list that cannot be made, or a view that cannot be read, leaves the
    // dialog empty.
    void OnInitDialog(const Player* me);
    // Shows the dialog, fills it and runs it.
    int DoModal(const Player* me);

  private:
    void ShowLobby();

    Logging log_;
    std::string user_name_;
    std::function<void(const std::string&)> pick_;
    bool spades_ = false;
    dialogs::LobbyView model_;
    qtkit::ControlHost host_;
    com::ComPtr<ILobby> lobby_;
    std::unique_ptr<com::SinkTable> sinks_;
};

namespace dialogs {

// Runs CLobbyDlg over the table window, one at a time.
class LobbyViewRunner : public LobbyViewDialogs {
  public:
    explicit LobbyViewRunner(QWidget* table_window) : table_window_(table_window) {}

    void Run(const Logging& log, LobbyViewRequest request) override;
    void Close() override;
    // The open dialog; null while none is open.
    QWidget* open() const { return open_; }

  private:
    QWidget* table_window_;
    QPointer<CLobbyDlg> open_;
};

}  // namespace dialogs
