#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QDialog>

#include "logging/logging.h"
#include "platform/com/sink_table.h"
#include "platform/qtkit/control_host.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/replay/replay_feed.h"

// The modal "Review played hand" dialog: hosts the board replay (control 362) and feeds it the
// board it was given. Closing the replay or pressing Escape ends it.
class CReplayDlg : public QDialog {
  public:
    static constexpr int kReplayControl = 362;

    CReplayDlg(const Logging& log, std::string user_name, Direction own_direction,
               QWidget* parent = nullptr);
    ~CReplayDlg() override;

    // Keeps a copy of the checked game state and the table's flags; E_INVALIDARG for none.
    HRESULT Init(const GameInfoMessageSt* game, bool tournament, bool spades, bool money,
                 bool hearts, bool rubber);
    // Keeps a copy of the checked hearts pass record; E_INVALIDARG for none.
    HRESULT HeartsAdditionalInit(const HeartsGameAdditionalInfoSt* info);

    // Makes the replay, connects its Close and feeds it; any failure is logged and leaves the
    // replay empty or partly fed. Then runs the dialog.
    int DoModal();
    void OnInitDialog();

  private:
    Logging log_;
    std::string user_name_;
    Direction own_direction_;
    std::optional<dialogs::ReplaySource> source_;
    std::optional<HeartsGameAdditionalInfoSt> hearts_info_;
    qtkit::ControlHost host_;
    com::ComPtr<IReplayX> replay_;
    std::unique_ptr<com::SinkTable> sinks_;
};

namespace dialogs {

// Runs CReplayDlg over the table window.
class ReplayDialogRunner : public ReplayDialogs {
  public:
    explicit ReplayDialogRunner(QWidget* table_window) : table_window_(table_window) {}

    void RunReplay(const Logging& log, const std::string& user_name, Direction own_direction,
                   const GameInfoMessageSt& game, const HeartsGameAdditionalInfoSt* hearts_info,
                   const engine::Edition& edition) override;

  private:
    QWidget* table_window_;
};

}  // namespace dialogs
