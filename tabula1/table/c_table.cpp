#include "tabula1/table/c_table.h"

#include <QWidget>

#include "platform/com/dispatch_table.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/table_parts.h"

using com::Variant;

CTable::CTable() : CTable(Services{}) {}

CTable::CTable(Services services)
    : events_(com::MakeObject<com::ConnectionPoint>(DIID__ITabula2Events)),
      core_(std::make_unique<table::TableCore>(static_cast<Host&>(*this), std::move(services),
                                               alive_)) {}

CTable::~CTable() {
    *alive_ = false;
    if (window_) {
        // The window reports nothing more; it goes once its own call has returned.
        OnDestroy();
        window_->hide();
        window_->deleteLater();
    }
}

bool CTable::IsExiting() const {
    return core_->parts().leaving.ending().exiting();
}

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

QWidget* CTable::GetWidget() {
    if (!window_ && core_->services().make_window) {
        window_ = core_->services().make_window(*this, alive_);
    }
    return window_;
}

HRESULT CTable::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
    return com::FindConnectionPoint({events_.get()}, iid, point);
}

void CTable::FireEvent(DISPID dispid, const std::vector<Variant>& args) {
    com::ComPtr<com::ConnectionPoint> events = events_;
    events->Fire(dispid, args);
}

HRESULT CTable::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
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

void CTable::OnInitTable(TableView& view, dialogs::TableDialogs dialogs) {
    core_->AttachWindow(view, dialogs);
    if (FAILED(InitSeats())) {
        view.MessageBox("Cannot load hand control", "", TableView::Buttons::Ok);
    }
    AdviseSinks();
    core_->ApplySettings();
}

void CTable::OnDestroy() {
    core_->EndWindowSessions();
    // The window's controls go with it.
    DropSinks();
    core_->DetachWindow();
}

void CTable::EmbedControl(IControlWidget& control, int left, int top, int width, int height) {
    if (!window_) {
        return;
    }
    if (QWidget* picture = control.GetWidget()) {
        picture->setParent(window_);
        picture->setGeometry(left, top, width, height);
        picture->show();
    }
}

std::unique_ptr<GuiTable> CTable::MakeGui() {
    return std::make_unique<GuiTable>(this);
}

void CTable::PauseGameClock() {
    core_->parts().round.PauseGameClock();
}

void CTable::SetNewGameClockStart(int start) {
    core_->parts().round.SetNewGameClockStart(start);
}
