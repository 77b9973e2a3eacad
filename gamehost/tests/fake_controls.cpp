/*
 * Records every call the event router makes on fake table, room and desk controls and on fake
 * frame windows, as one text line each in a shared list, formatted the way the routing tests write
 * their expectations. FakeTable's results come from its failure and join_result fields, so a test
 * can make its calls fail; the room and desk always report S_OK. FindInterface sets the interfaces
 * each fake answers to, and the wait window logs "wait+" when created and "wait-" when destroyed,
 * so its lifetime shows in the sequence.
 */
#include "gamehost/tests/fake_controls.h"

namespace gamehost_testing {

namespace {

std::string N(int value) {
    return std::to_string(value);
}

// The window's lifetime is the span between its two recorded lines, whoever owns and destroys it.
class RecordedWait : public gamehost::FrameWindows::WaitWindow {
  public:
    explicit RecordedWait(Calls calls) : calls_(std::move(calls)) { calls_->push_back("wait+"); }
    ~RecordedWait() override { calls_->push_back("wait-"); }

  private:
    Calls calls_;
};

}  // namespace

// A comma goes between parts, so Join({"hi", ""}) gives "hi,", as in room.SendChat(hi,). A leading
// empty part adds nothing, so the next part gets no comma before it.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

// The call is recorded even when it then reports the set failure.
HRESULT FakeTable::Record(const std::string& call) {
    calls_->push_back(call);
    return failure;
}

// Only ITabula2 and IDispatch are answered; any other id gets null.
void* FakeTable::FindInterface(const IID& iid) {
    return iid == IID_ITabula2 || iid == IID_IDispatch ? static_cast<ITabula2*>(this) : nullptr;
}

HRESULT FakeTable::Init(std::string room, int16_t flags, std::string user, std::string server,
                        int16_t mode, std::string partner, std::string table, int16_t spades,
                        int16_t vugraph, int16_t hearts, int16_t rubber) {
    return Record("Init(" +
                  Join({room, N(flags), user, server, N(mode), partner, table, N(spades),
                        N(vugraph), N(hearts), N(rubber)}) +
                  ")");
}

HRESULT FakeTable::NewTable(std::string table, int16_t reconnect, int16_t seat) {
    return Record("NewTable(" + Join({table, N(reconnect), N(seat)}) + ")");
}

// The result is written before the call is recorded, whatever failure is set.
HRESULT FakeTable::JoinTable(std::string table, int16_t seat, int16_t mode, int32_t* result) {
    *result = join_result;
    return Record("JoinTable(" + Join({table, N(seat), N(mode)}) + ")");
}

HRESULT FakeTable::ChatMsg(std::string text, std::string from, std::string to) {
    return Record("ChatMsg(" + Join({text, from, to}) + ")");
}

HRESULT FakeTable::SetKibitzMode(int16_t mode) {
    return Record("SetKibitzMode(" + N(mode) + ")");
}

HRESULT FakeRoom::Record(const std::string& call) {
    calls_->push_back(call);
    return S_OK;
}

// The same object answers as a room and as a chat sender, each through its own interface pointer.
void* FakeRoom::FindInterface(const IID& iid) {
    if (iid == IID_IRoom || iid == IID_IDispatch) {
        return static_cast<IRoom*>(this);
    }
    return iid == IID_IRoomChat ? static_cast<IRoomChat*>(this) : nullptr;
}

HRESULT FakeRoom::Open(std::string room, int16_t flags, std::string user, std::string password,
                       std::string server, int16_t mode, std::string partner, int16_t o, int16_t i,
                       int16_t c, int16_t z, int16_t spades, int16_t vugraph, int16_t hearts) {
    return Record("room.Open(" +
                  Join({room, N(flags), user, password, server, N(mode), partner, N(o), N(i), N(c),
                        N(z), N(spades), N(vugraph), N(hearts)}) +
                  ")");
}

HRESULT FakeRoom::PresetJoin(std::string table, int16_t seat, int16_t mode) {
    return Record("room.PresetJoin(" + Join({table, N(seat), N(mode)}) + ")");
}

HRESULT FakeRoom::Chat(std::string text, std::string from, std::string to) {
    return Record("room.Chat(" + Join({text, from, to}) + ")");
}

HRESULT FakeRoom::JoinRequested(std::string table, int16_t seat) {
    return Record("room.JoinRequested(" + Join({table, N(seat)}) + ")");
}

HRESULT FakeRoom::JoinFailed(std::string table, int16_t seat) {
    return Record("room.JoinFailed(" + Join({table, N(seat)}) + ")");
}

HRESULT FakeRoom::NextRound(std::string table) {
    return Record("room.NextRound(" + table + ")");
}

HRESULT FakeRoom::SendChat(std::string text, std::string to) {
    return Record("room.SendChat(" + Join({text, to}) + ")");
}

HRESULT FakeDesk::Record(const std::string& call) {
    calls_->push_back(call);
    return S_OK;
}

void* FakeDesk::FindInterface(const IID& iid) {
    return iid == IID_IDesk || iid == IID_IDispatch ? static_cast<IDesk*>(this) : nullptr;
}

HRESULT FakeDesk::Open(std::string room, int16_t flags, std::string user, std::string password,
                       std::string server, int16_t mode, std::string partner, int16_t o, int16_t i,
                       int16_t c, int16_t z, int16_t spades, int16_t vugraph, int16_t hearts) {
    return Record("desk.Open(" +
                  Join({room, N(flags), user, password, server, N(mode), partner, N(o), N(i), N(c),
                        N(z), N(spades), N(vugraph), N(hearts)}) +
                  ")");
}

HRESULT FakeDesk::NextRound(std::string table) {
    return Record("desk.NextRound(" + table + ")");
}

// kNames is indexed by the Host value, so its order has to match the enum: table, room, desk.
// shown_ keeps the state that IsHostShown reports.
void FakeWindows::ShowHost(Host host, bool shown) {
    static const char* const kNames[] = {"table", "room", "desk"};
    shown_[static_cast<int>(host)] = shown;
    calls_->push_back(std::string(shown ? "show " : "hide ") + kNames[static_cast<int>(host)]);
}

// Each call creates a new window that records "wait+" at once and "wait-" when the caller releases
// it.
std::unique_ptr<gamehost::FrameWindows::WaitWindow> FakeWindows::ShowWaitWindow() {
    return std::make_unique<RecordedWait>(calls_);
}

}  // namespace gamehost_testing
