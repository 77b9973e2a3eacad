/*
 * Test doubles for the table, room and desk controls and for the frame's windows. Each one appends
 * a text for the calls it receives to a list shared through Calls. A test can therefore give one
 * list to several fakes and then check the exact order of calls across all of them. In the calls
 * defined here, room and desk texts start with "room." or "desk.", and table texts carry no
 * prefix. Dispatch by DISPID is not offered, so callers must use the typed methods.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamehost/frame_windows.h"
#include "lobby/lobby_interfaces.h"
#include "platform/com/com_object.h"
#include "tabula1/gui/tabula1_interfaces.h"

// Controls and frame windows that write every call into one shared list, in order.
namespace gamehost_testing {

using Calls = std::shared_ptr<std::vector<std::string>>;

// Joins the given parts into one string, for building call texts from several arguments.
std::string Join(const std::vector<std::string>& parts);

// Stands in for the table control behind ITabula2. Its calls can be made to fail through the
// public failure field.
class FakeTable : public com::ComObject<ITabula2> {
  public:
    // The list is shared, so the test keeps reading it after the fake has recorded into it.
    explicit FakeTable(Calls calls) : calls_(std::move(calls)) {}

    HRESULT Init(std::string room, int16_t flags, std::string user, std::string server,
                 int16_t mode, std::string partner, std::string table, int16_t spades,
                 int16_t vugraph, int16_t hearts, int16_t rubber) override;
    HRESULT NewTable(std::string table, int16_t reconnect, int16_t seat) override;
    // Besides recording the call, this stores join_result into *result.
    HRESULT JoinTable(std::string table, int16_t seat, int16_t mode, int32_t* result) override;
    HRESULT PrepareToOpenTable() override { return Record("PrepareToOpenTable()"); }
    HRESULT ChatMsg(std::string text, std::string from, std::string to) override;
    HRESULT SetDeskGui() override { return Record("SetDeskGui()"); }
    HRESULT SetKibitzMode(int16_t mode) override;
    HRESULT Refresh() override { return Record("Refresh()"); }
    HRESULT SetFocusChat() override { return Record("SetFocusChat()"); }
    // Calls by DISPID answer E_NOTIMPL, so only the typed methods above reach the list.
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return E_NOTIMPL;
    }

    // What JoinTable answers; and a failure every call answers (S_OK: none).
    int32_t join_result = 0;
    HRESULT failure = S_OK;

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    // Every recorded table call goes through here, so the entries match the texts the tests
    // expect, such as "SetFocusChat()".
    HRESULT Record(const std::string& call);
    Calls calls_;
};

// A single object serves both IRoom and IRoomChat, so chat sent through either interface lands in
// the same list.
class FakeRoom : public com::ComObject<IRoom, IRoomChat> {
  public:
    explicit FakeRoom(Calls calls) : calls_(std::move(calls)) {}

    HRESULT Open(std::string room, int16_t flags, std::string user, std::string password,
                 std::string server, int16_t mode, std::string partner, int16_t o, int16_t i,
                 int16_t c, int16_t z, int16_t spades, int16_t vugraph, int16_t hearts) override;
    HRESULT PresetJoin(std::string table, int16_t seat, int16_t mode) override;
    HRESULT PresetOpen() override { return Record("room.PresetOpen()"); }
    HRESULT Show() override { return Record("room.Show()"); }
    HRESULT Chat(std::string text, std::string from, std::string to) override;
    HRESULT JoinRequested(std::string table, int16_t seat) override;
    HRESULT JoinFailed(std::string table, int16_t seat) override;
    HRESULT NextRound(std::string table) override;
    HRESULT ViewLobby() override { return Record("room.ViewLobby()"); }
    HRESULT Hide() override { return Record("room.Hide()"); }
    // The GUI pointer is not kept; only the fact of the call is recorded.
    HRESULT AttachGui(BaseGui*) override { return Record("room.AttachGui()"); }
    HRESULT SendChat(std::string text, std::string to) override;
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return E_NOTIMPL;
    }

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    HRESULT Record(const std::string& call);
    Calls calls_;
};

// Stands in for the desk control behind IDesk, with the same recording scheme as the room.
class FakeDesk : public com::ComObject<IDesk> {
  public:
    explicit FakeDesk(Calls calls) : calls_(std::move(calls)) {}

    HRESULT Open(std::string room, int16_t flags, std::string user, std::string password,
                 std::string server, int16_t mode, std::string partner, int16_t o, int16_t i,
                 int16_t c, int16_t z, int16_t spades, int16_t vugraph, int16_t hearts) override;
    HRESULT NextRound(std::string table) override;
    HRESULT Show() override { return Record("desk.Show()"); }
    HRESULT Hide() override { return Record("desk.Hide()"); }
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return E_NOTIMPL;
    }

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    HRESULT Record(const std::string& call);
    Calls calls_;
};

// Frame windows that record host changes, the wait window, and the frame's requests.
class FakeWindows : public gamehost::FrameWindows {
  public:
    explicit FakeWindows(Calls calls) : calls_(std::move(calls)) {}

    // Unlike Set, this changes the host's visibility and also records the change.
    void ShowHost(Host host, bool shown) override;
    // Answers from shown_ without recording, so polling visibility leaves the list unchanged.
    bool IsHostShown(Host host) const override { return shown_[static_cast<int>(host)]; }
    // Returns a wait window whose lifetime the caller owns through the unique_ptr.
    std::unique_ptr<WaitWindow> ShowWaitWindow() override;
    void Close() override { calls_->push_back("Close"); }
    void Minimize() override { calls_->push_back("Minimize"); }
    void Maximize() override { calls_->push_back("Maximize"); }
    // The "Error: " prefix keeps error texts apart from the bare window requests in the shared
    // list.
    void ShowError(const std::string& text) override { calls_->push_back("Error: " + text); }

    // Sets a host's visibility without recording it.
    void Set(Host host, bool shown) { shown_[static_cast<int>(host)] = shown; }

  private:
    Calls calls_;
    // One flag per host, indexed by the Host value as an integer, so every Host must convert to 0,
    // 1 or 2. All hosts start hidden.
    bool shown_[3] = {false, false, false};
};

}  // namespace gamehost_testing
