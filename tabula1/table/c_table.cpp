/*
 * Builds the table control around its core and serves its COM side: interface lookup, the events
 * connection point, the dispatch table for scripted calls and the game clock calls passed on to
 * the round part.
 */
#include "tabula1/table/c_table.h"

#include "platform/com/dispatch_table.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/table_parts.h"

using com::Variant;

// Delegates to the main constructor with default-built services.
CTable::CTable() : CTable(Services{}) {}

// The core gets this object as its host and the shared alive_ flag, which is declared before core_
// and so is already built when passed in.
CTable::CTable(Services services)
    : events_(com::MakeObject<com::ConnectionPoint>(DIID__ITabula2Events)),
      core_(std::make_unique<table::TableCore>(static_cast<Host&>(*this), std::move(services),
                                               alive_)) {}

// True once the leaving part's ending has reached the exiting state.
bool CTable::IsExiting() const {
    return core_->parts().leaving.ending().exiting();
}

// IDispatch answers with the ITabula2 pointer, so dispatch calls reach Invoke below; any other IID
// gets null.
void* CTable::FindInterface(const IID& iid) {
    if (iid == IID_ITabula2 || iid == IID_IDispatch) {
        return static_cast<ITabula2*>(this);
    }
    if (iid == IID_IConnectionPointContainer) {
        return static_cast<IConnectionPointContainer*>(this);
    }
    if (iid == IID_IControlWidget) {
        return static_cast<IControlWidget*>(this);
    }
    return nullptr;
}

// The control offers only the one connection point, the _ITabula2Events one made in the
// constructor.
HRESULT CTable::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
    return com::FindConnectionPoint({events_.get()}, iid, point);
}

// Fires through a local copy of the pointer, so the connection point stays referenced while the
// sinks run.
void CTable::FireEvent(DISPID dispid, const std::vector<Variant>& args) {
    com::ComPtr<com::ConnectionPoint> events = events_;
    events->Fire(dispid, args);
}

HRESULT CTable::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    // Built once, on the first call; each DISPID maps to the ITabula2 method with the same name.
    static const com::DispatchTable<CTable> table{
        {kDispidInit, com::Method<&CTable::Init>},
        {kDispidNewTable, com::Method<&CTable::NewTable>},
        {kDispidJoinTable, com::Method<&CTable::JoinTable>},
        {kDispidPrepareToOpenTable, com::Method<&CTable::PrepareToOpenTable>},
        {kDispidChatMsg, com::Method<&CTable::ChatMsg>},
        {kDispidSetDeskGui, com::Method<&CTable::SetDeskGui>},
        {kDispidSetKibitzMode, com::Method<&CTable::SetKibitzMode>},
        {kDispidRefresh, com::Method<&CTable::Refresh>},
        {kDispidSetFocusChat, com::Method<&CTable::SetFocusChat>},
    };
    return table.Invoke(*this, dispid, args, result);
}

// Both clock calls only forward to the round part.
void CTable::PauseGameClock() {
    core_->parts().round.PauseGameClock();
}

void CTable::SetNewGameClockStart(int start) {
    core_->parts().round.SetNewGameClockStart(start);
}
