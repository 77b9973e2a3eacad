/*
 * Implements the table list control by handing each interface call to one RoomgridModel. The
 * model's select callback is turned into OnSelect events for every sink of the control's single
 * connection point. Widgets made by MakeWidget share the same model, so interface calls and the
 * window see one state. The constructor wires the select callback and the destructor clears it, so
 * the model never calls a destroyed control.
 */
#include "controls/roomgrid/roomgrid_x.h"

namespace roomgrid {

RoomgridX::RoomgridX()
    : WidgetControl(IID_IRoomgridX),
      model_(std::make_shared<RoomgridModel>()),
      events_(com::MakeObject<com::ConnectionPoint>(DIID__IRoomgridXEvents)) {
    model_->SetSelect([this](int32_t table, int32_t round, SUBITEM selection) {
        RaiseSelect(table, round, selection);
    });
}

RoomgridX::~RoomgridX() {
    model_->SetSelect(nullptr);
}

void* RoomgridX::FindInterface(const IID& iid) {
    // Asked for IDispatch the control answers nothing, so clients must use the custom interface;
    // the container interface is answered here and everything else by WidgetControl.
    if (iid == IID_IDispatch) {
        return nullptr;
    }
    if (iid == IID_IConnectionPointContainer) {
        return static_cast<IConnectionPointContainer*>(this);
    }
    return WidgetControl::FindInterface(iid);
}

HRESULT RoomgridX::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
    // events_ is the only point passed in.
    return com::FindConnectionPoint({events_.get()}, iid, point);
}

void RoomgridX::RaiseSelect(int32_t table, int32_t round, SUBITEM selection) {
    // Holds a reference for the whole loop, so a sink that releases the control from inside
    // OnSelect cannot destroy it while other sinks still wait.
    const com::ComPtr<IUnknown> keep(Identity());
    // Advise took each sink as _IRoomgridXEvents, so each is one.
    events_->ForEachSink([&](IDispatch* sink) {
        static_cast<_IRoomgridXEvents*>(sink)->OnSelect(table, round, selection);
    });
}

RoomgridWidget* RoomgridX::MakeWidget() {
    // Each widget gets the shared model itself, so it shows the same tables the interface calls
    // change.
    return new RoomgridWidget(model_);
}

HRESULT RoomgridX::AddTable(tagTABLEINFO item) {
    return model_->AddTable(item);
}

HRESULT RoomgridX::RemoveTable(int32_t nTableID, int32_t nRoundID) {
    return model_->RemoveTable(nTableID, nRoundID);
}

HRESULT RoomgridX::ModifyTable(tagTABLEINFO item) {
    return model_->ModifyTable(item);
}

HRESULT RoomgridX::Init(int8_t ShowTeams, int8_t ShowRounds, int8_t IsListView,
                        int8_t IsTournamentDirectorView) {
    return model_->Init(ShowTeams, ShowRounds, IsListView, IsTournamentDirectorView);
}

HRESULT RoomgridX::DebugPrint() {
    return model_->DebugPrint();
}

HRESULT RoomgridX::SetPlayer(int32_t nTableID, int32_t nRoundID, int32_t nDirection,
                             tagPlayer Player) {
    return model_->SetPlayer(nTableID, nRoundID, nDirection, Player);
}

HRESULT RoomgridX::SetTeam(tagTABLEINFO item) {
    return model_->SetTeam(item);
}

HRESULT RoomgridX::SetNote(tagTABLEINFO item) {
    return model_->SetNote(item);
}

HRESULT RoomgridX::SetGameState(int32_t TableID, int32_t nRoundID, int32_t nGameState) {
    return model_->SetGameState(TableID, nRoundID, nGameState);
}

// All three arguments are dropped; the model's SetDAR takes none.
HRESULT RoomgridX::SetDAR(int32_t, int32_t, int32_t) {
    return model_->SetDAR();
}

HRESULT RoomgridX::SetNumberPlayers(int32_t TableID, int32_t nRoundID, int32_t NumberPlayers) {
    return model_->SetNumberPlayers(TableID, nRoundID, NumberPlayers);
}

HRESULT RoomgridX::SetNumberKibitzers(int32_t TableID, int32_t nRoundID, int32_t NumberKibitzers) {
    return model_->SetNumberKibitzers(TableID, nRoundID, NumberKibitzers);
}

HRESULT RoomgridX::SetFilters(int32_t bTopPlayer, int32_t bFriend, int32_t bEmptySeats) {
    return model_->SetFilters(bTopPlayer, bFriend, bEmptySeats);
}

HRESULT RoomgridX::RemoveAllTables() {
    return model_->RemoveAllTables();
}

HRESULT RoomgridX::GetPlayerName(int32_t TableID, int32_t nRoundID, int32_t nDirection,
                                 std::string* pbstrName) {
    // A null out pointer returns E_POINTER before the model is asked; GetTableBoard does the same.
    return pbstrName ? model_->GetPlayerName(TableID, nRoundID, nDirection, pbstrName) : E_POINTER;
}

HRESULT RoomgridX::get_IsListView(int32_t* pVal) {
    // The flag is read straight from the model, which gives no HRESULT for it.
    if (!pVal) {
        return E_POINTER;
    }
    *pVal = model_->is_list_view();
    return S_OK;
}

HRESULT RoomgridX::put_IsListView(int32_t newVal) {
    return model_->SetIsListView(newVal);
}

HRESULT RoomgridX::SetTDCall(tagTABLEINFO item) {
    return model_->SetTDCall(item);
}

HRESULT RoomgridX::GetTableBoard(int32_t nTableID, int32_t nRoundID, int32_t* pVal) {
    return pVal ? model_->GetTableBoard(nTableID, nRoundID, pVal) : E_POINTER;
}

HRESULT RoomgridX::SetFiltersCountry(int32_t bTopPlayer, int32_t bFriend, int32_t bEmptySeats,
                                     const std::string& country) {
    return model_->SetFiltersCountry(bTopPlayer, bFriend, bEmptySeats, country);
}

HRESULT RoomgridX::SetSpades(int32_t bSpades) {
    return model_->SetSpades(bSpades);
}

}  // namespace roomgrid
