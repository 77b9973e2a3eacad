#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "controls/roomgrid/roomgrid_interfaces.h"
#include "platform/com/hresult.h"

namespace roomgrid {

// What a view takes from the control that owns it: the flags of Init and the way to raise
// OnSelect.
struct ViewOwner {
    bool show_teams = false;
    bool show_rounds = false;
    bool director_view = false;
    std::function<void(int32_t table, int32_t round, SUBITEM selection)> select;
};

// A form in which the table list shows the tables that pass its filters. Per-table operations
// for a table the view does not show change nothing.
class TablesView {
  public:
    virtual ~TablesView() = default;

    // Remembers the owner; a view copies the flags it needs.
    virtual bool Create(const ViewOwner& owner) = 0;
    void BeginUpdate() { updating_ = true; }
    virtual void EndUpdate() { updating_ = false; }
    bool updating() const { return updating_; }

    virtual HRESULT AddItem(const tagTABLEINFO& item) = 0;
    virtual HRESULT RemoveItem(int32_t key) = 0;
    virtual HRESULT ModifyItem(const tagTABLEINFO& item) = 0;
    virtual void Clear() = 0;
    virtual HRESULT SetPlayer(int32_t key, int column, const tagPlayer& seat) = 0;
    virtual void SetTeam(int32_t /*key*/, const std::string& /*text*/) {}
    virtual void SetTDCall(int32_t /*key*/, bool /*called*/) {}
    virtual void SetNote(int32_t /*key*/, const std::string& /*text*/) {}
    virtual void SetGameState(int32_t /*key*/, int32_t /*state*/) {}
    virtual void SetNumberPlayers(int32_t /*key*/, int32_t /*count*/) {}
    virtual void SetNumberKibitzers(int32_t /*key*/, int32_t /*count*/) {}
    virtual void SetSpades(bool /*spades*/) {}
    virtual bool Contains(int32_t key) const = 0;
    virtual void Sort() {}

    // Called after every change that shows, so that a window takes it: the picture view's scroll
    // range follows at once, its repaint waits while updating.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  protected:
    void Changed() const {
        if (changed_) {
            changed_();
        }
    }

  private:
    bool updating_ = false;
    std::function<void()> changed_;
};

}  // namespace roomgrid
