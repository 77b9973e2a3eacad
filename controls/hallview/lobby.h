#pragma once

#include <memory>

#include "controls/common/event_control.h"
#include "controls/hallview/hallview_interfaces.h"
#include "controls/hallview/lobby_widget.h"
#include "controls/hallview/player_list.h"
#include "logging/logging.h"
#include "platform/qtkit/control_host.h"

namespace hallview {

// The lobby list control: the room's tables through an embedded table list in its list form,
// and the room's players; raises OnClose and OnSelect with a picked player's name.
class Lobby : public controls::EventControl<ILobby, LobbyWidget> {
  public:
    Lobby();
    ~Lobby() override;

    HRESULT Refresh() override;
    HRESULT AddTable(tagTABLEINFO tableInfo) override;
    HRESULT AddPlayer(PlayerItemInfo pPlayer) override;
    HRESULT SetSpades(int32_t bSpades) override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    LobbyWidget* MakeWidget() override;

  private:
    // Creates the table list and sets it up as a list without tables.
    void SetUpTables();

    std::shared_ptr<PlayerList> players_;
    qtkit::ControlHost table_host_;
    // Null when the table list could not be made.
    com::ComPtr<IRoomgridX> tables_;
    Logging log_;
};

}  // namespace hallview
