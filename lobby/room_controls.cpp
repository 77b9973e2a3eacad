/*
 * Implements the room and desk controls on a shared LobbyControl base. Each control owns a
 * RoomSession that holds the real state. The COM methods forward to that session, and the
 * RoomEvent lists it returns are fired later, as queued calls on the control's context. The window
 * made by MakeWidget shares the session: it refreshes when the session reports a change, and its
 * buttons raise the session's table events. IRoomChat is answered by the same object so the client
 * can reach the room's chat.
 */
#include "lobby/room_controls.h"

#include <QMetaObject>
#include <QPointer>

#include "platform/com/dispatch_table.h"
#include "tabula1/engine/session/wirelink_channel.h"

namespace lobby {

namespace {

// This is the factory the session calls with itself as `listener`.
std::unique_ptr<TableChannel> RoomChannel(Communicating* listener) {
    return std::make_unique<WirelinkChannel>(listener, Logging());
}

}  // namespace

// The session is shared so that the widget made later can hold it too.
template <class Interface>
LobbyControl<Interface>::LobbyControl(RoomSession::Kind kind, const IID& iid, const IID& events_iid)
    : Base(iid, events_iid),
      session_(std::make_shared<RoomSession>(kind, &RoomChannel, &ResolveServer)) {}

template <class Interface>
void* LobbyControl<Interface>::FindInterface(const IID& iid) {
    // IRoomChat is answered by the control itself, so any holder of the room or desk can ask for
    // it.
    if (iid == IID_IRoomChat) {
        return static_cast<IRoomChat*>(this);
    }
    return Base::FindInterface(iid);
}

template <class Interface>
RoomWidget* LobbyControl<Interface>::MakeWidget() {
    auto* widget = new RoomWidget(session_);
    // The QPointer turns null once the widget is deleted, so a later change refreshes nothing
    // instead of a dead widget.
    session_->SetChanged([shown = QPointer<RoomWidget>(widget)] {
        if (shown) {
            shown->Refresh();
        }
    });
    // With the context object as receiver, these connections end when it is destroyed.
    QObject::connect(widget, &RoomWidget::OpenClicked, this->context(),
                     [this] { Raise(session_->OpenTable()); });
    QObject::connect(widget, &RoomWidget::JoinClicked, this->context(),
                     [this] { Raise(session_->JoinTable()); });
    QObject::connect(widget, &RoomWidget::WatchClicked, this->context(),
                     [this] { Raise(session_->WatchTable()); });
    return widget;
}

template <class Interface>
HRESULT LobbyControl<Interface>::AttachGui(BaseGui* gui) {
    session_->AttachGui(gui);
    return S_OK;
}

template <class Interface>
HRESULT LobbyControl<Interface>::SendChat(std::string text, std::string to) {
    // E_FAIL covers both a room that is not yet open and a line the chat session could not send.
    return session_->SendChat(std::move(text), std::move(to)) ? S_OK : E_FAIL;
}

template <class Interface>
HRESULT LobbyControl<Interface>::OpenSession(OpenArgs args) {
    // Open always returns S_OK: failures show up as the session's error text and produce no
    // events.
    Raise(session_->Open(std::move(args)));
    return S_OK;
}

template <class Interface>
void LobbyControl<Interface>::Raise(std::vector<RoomEvent> events) {
    // Each event is posted as a queued call, so Fire runs after the current COM call has returned,
    // and one batch keeps its order.
    for (RoomEvent& event : events) {
        QMetaObject::invokeMethod(
            this->context(),
            [this, event = std::move(event)] { this->Fire(event.dispid, event.args); },
            Qt::QueuedConnection);
    }
}

// The template members are defined only in this file, so both uses are instantiated here for CRoom
// and CDesk to link.
template class LobbyControl<IRoom>;
template class LobbyControl<IDesk>;

CRoom::CRoom() : LobbyControl(RoomSession::Kind::Room, IID_IRoom, DIID__IRoomEvents) {}

HRESULT CRoom::Open(std::string room_name, int16_t room_flags, std::string user,
                    std::string password, std::string server, int16_t player_mode,
                    std::string partner, int16_t o, int16_t i, int16_t c, int16_t z, int16_t spades,
                    int16_t vugraph, int16_t hearts) {
    return OpenSession({std::move(room_name), room_flags, std::move(user), std::move(password),
                        std::move(server), player_mode, std::move(partner), o, i, c, z, spades,
                        vugraph, hearts});
}

HRESULT CRoom::PresetJoin(std::string table_name, int16_t seat, int16_t mode) {
    // The preset is only stored here; the table is joined or watched when Open succeeds.
    session().PresetJoin(std::move(table_name), seat, mode);
    return S_OK;
}

HRESULT CRoom::PresetOpen() {
    session().PresetOpen();
    return S_OK;
}

HRESULT CRoom::Show() {
    session().SetShown(true);
    return S_OK;
}

HRESULT CRoom::Chat(std::string text, std::string from, std::string to) {
    // The line is added to the room's own list in the window and is not sent anywhere.
    session().AddChatLine(text, from, to);
    return S_OK;
}

HRESULT CRoom::JoinRequested(std::string table_name, int16_t seat) {
    session().JoinRequested(table_name, seat);
    return S_OK;
}

HRESULT CRoom::JoinFailed(std::string table_name, int16_t seat) {
    session().JoinFailed(table_name, seat);
    return S_OK;
}

HRESULT CRoom::NextRound(std::string table_name) {
    // Apart from Open, this is the only room call that raises events: it fires the open-table
    // event for the new table.
    Raise(session().NextRound(std::move(table_name)));
    return S_OK;
}

HRESULT CRoom::ViewLobby() {
    session().ViewLobby();
    return S_OK;
}

HRESULT CRoom::Hide() {
    session().SetShown(false);
    return S_OK;
}

// The table is built once and maps dispatch ids to members. Ids 2 and 6 to 9 have no entry.
HRESULT CRoom::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant* result) {
    static const com::DispatchTable<CRoom> table{
        {kDispidOpen, com::Method<&CRoom::Open>},
        {kDispidPresetJoin, com::Method<&CRoom::PresetJoin>},
        {kDispidPresetOpen, com::Method<&CRoom::PresetOpen>},
        {kDispidShow, com::Method<&CRoom::Show>},
        {kDispidChat, com::Method<&CRoom::Chat>},
        {kDispidJoinRequested, com::Method<&CRoom::JoinRequested>},
        {kDispidJoinFailed, com::Method<&CRoom::JoinFailed>},
        {kDispidNextRound, com::Method<&CRoom::NextRound>},
        {kDispidViewLobby, com::Method<&CRoom::ViewLobby>},
        {kDispidHide, com::Method<&CRoom::Hide>},
    };
    return table.Invoke(*this, dispid, args, result);
}

CDesk::CDesk() : LobbyControl(RoomSession::Kind::Desk, IID_IDesk, DIID__IDeskEvents) {}

HRESULT CDesk::Open(std::string room_name, int16_t room_flags, std::string user,
                    std::string password, std::string server, int16_t player_mode,
                    std::string partner, int16_t o, int16_t i, int16_t c, int16_t z, int16_t spades,
                    int16_t vugraph, int16_t hearts) {
    return OpenSession({std::move(room_name), room_flags, std::move(user), std::move(password),
                        std::move(server), player_mode, std::move(partner), o, i, c, z, spades,
                        vugraph, hearts});
}

HRESULT CDesk::NextRound(std::string table_name) {
    Raise(session().NextRound(std::move(table_name)));
    return S_OK;
}

HRESULT CDesk::Show() {
    session().SetShown(true);
    return S_OK;
}

HRESULT CDesk::Hide() {
    session().SetShown(false);
    return S_OK;
}

// The desk answers only four ids and has no preset, chat or join calls.
HRESULT CDesk::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant* result) {
    static const com::DispatchTable<CDesk> table{
        {kDispidOpen, com::Method<&CDesk::Open>},
        {kDispidNextRound, com::Method<&CDesk::NextRound>},
        {kDispidShow, com::Method<&CDesk::Show>},
        {kDispidHide, com::Method<&CDesk::Hide>},
    };
    return table.Invoke(*this, dispid, args, result);
}

}  // namespace lobby
