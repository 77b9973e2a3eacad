/*
 * Carries out the lobby list control. The constructor creates the embedded table list at once, so
 * the ILobby methods can forward tables to it before any window exists. Players go into a
 * PlayerList that is shared with the window. MakeWidget embeds the table list's window and
 * connects the window's click and Close signals to the control's events. When the table list could
 * not be made, tables_ stays null, and each method that would use it does nothing and still
 * returns S_OK.
 */
#include "controls/hallview/lobby.h"

#include "platform/com/dispatch_table.h"
#include "platform/qtkit/message_boxes.h"

namespace hallview {

using com::Variant;

Lobby::Lobby()
    : EventControl(IID_ILobby, DIID__ILobbyEvents), players_(std::make_shared<PlayerList>()) {
    log_.SetClassName("Hallview");
    SetUpTables();
}

Lobby::~Lobby() {
    // Drops the table list's interface and releases its host here, in the lobby's own destructor,
    // so both are gone before the base destructor disposes the window.
    tables_.Reset();
    table_host_.Release();
}

void Lobby::SetUpTables() {
    log_.Add(DebugNotice, "Hallview - OnInitDialog Begin");
    // The Close button's pictures are the widget's, 207 pressed and 210 normal.
    log_.Add(DebugNotice, "Hallview - OnInitDialog 1");
    log_.Add(DebugNotice, "Hallview - OnInitDialog 2");
    HRESULT hr = table_host_.Create(CLSID_RoomgridX);
    // The query runs only when creation succeeded, so hr holds the first failure.
    if (SUCCEEDED(hr)) {
        hr = table_host_.Query(IID_IRoomgridX, &tables_);
    }
    log_.Add(DebugNotice, "Hallview - OnInitDialog Begin");
    if (FAILED(hr)) {
        // Clears any half-set pointer, keeping the rule that a null tables_ means the table list
        // could not be made.
        tables_.Reset();
        log_.Add(DebugNotice, "Hallview - OnInitDialog 3 HR: 0x%08X", static_cast<unsigned>(hr));
        return;
    }
    log_.Add(DebugNotice, "Hallview - OnInitDialog 4");
    if (!tables_) {
        log_.Add(DebugNotice, "Hallview - OnInitDialog NULLLLLL!!!!!");
        return;
    }
    tables_->Init(0, 0, 1, 0);
    log_.Add(DebugNotice, "Hallview - OnInitDialog 5");
    tables_->RemoveAllTables();
    log_.Add(DebugNotice, "Hallview - OnInitDialog 6");
}

HRESULT Lobby::Refresh() {
    return S_OK;
}

HRESULT Lobby::AddTable(tagTABLEINFO tableInfo) {
    if (tables_) {
        tables_->AddTable(tableInfo);
    }
    return S_OK;
}

HRESULT Lobby::AddPlayer(PlayerItemInfo pPlayer) {
    // Robots get no row at all. Their role image in PlayerList is never shown here.
    if (pPlayer.bIsRobot == 0) {
        players_->Append(pPlayer);
        // Before the window exists there is nothing to update; SetUpPlayers later reads every row
        // added so far.
        if (widget()) {
            widget()->Refresh();
        }
    }
    return S_OK;
}

HRESULT Lobby::SetSpades(int32_t bSpades) {
    if (tables_) {
        tables_->SetSpades(bSpades);
    }
    return S_OK;
}

HRESULT Lobby::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    using com::Method;
    // AddTable and AddPlayer take structures, which cannot be passed as Variant arguments, so
    // Invoke refuses them with a type mismatch; only Refresh and SetSpades can be called through
    // dispatch.
    static const com::DispatchTable<Lobby> table{
        {kDispidRefresh, Method<&Lobby::Refresh>},
        {kDispidAddTable, com::Refuse<Lobby, DISP_E_TYPEMISMATCH>},
        {kDispidAddPlayer, com::Refuse<Lobby, DISP_E_TYPEMISMATCH>},
        {kDispidSetSpades, Method<&Lobby::SetSpades>},
    };
    return table.Invoke(*this, dispid, args, result);
}

LobbyWidget* Lobby::MakeWidget() {
    auto* widget = new LobbyWidget(players_);
    // The set-up stops without the table list: the player list is not set up then.
    if (!tables_ || !table_host_.Embed(widget, LobbyWidget::TablesPlace())) {
        qtkit::QtMessageBoxes().Show(nullptr, "Cannot load RoomgridX control", "",
                                     qtkit::MessageBoxes::Buttons::Ok);
    } else {
        widget->SetUpPlayers();
        log_.Add(DebugNotice, "Hallview - OnInitDialog 7");
        log_.Add(DebugNotice, "Hallview - OnInitDialog End");
    }
    // These signals are connected even when set-up failed. The row comes from the list's item
    // index, which matches the PlayerList row because rows are shown in the order added;
    // PickedName returns an empty name for a row it does not hold.
    QObject::connect(widget, &LobbyWidget::Picked, context(), [this](int row) {
        Fire(hallview_events::kOnSelect, {Variant(players_->PickedName(row))});
    });
    QObject::connect(widget, &LobbyWidget::CloseClicked, context(),
                     [this] { Fire(hallview_events::kOnClose, {}); });
    return widget;
}

}  // namespace hallview
