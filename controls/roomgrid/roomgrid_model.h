#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "controls/roomgrid/roomgrid_interfaces.h"
#include "controls/roomgrid/tables_view.h"
#include "logging/logging.h"

namespace roomgrid {

// The table list without its window: the store of every table received, keyed by
// MakeTableKey, the filters that decide which of them the view shows, and the view.
class RoomgridModel {
  public:
    RoomgridModel();

    HRESULT Init(int8_t show_teams, int8_t show_rounds, int8_t is_list_view, int8_t director_view);
    HRESULT AddTable(const tagTABLEINFO& item);
    HRESULT RemoveTable(int32_t table, int32_t round);
    HRESULT ModifyTable(const tagTABLEINFO& item);
    HRESULT SetPlayer(int32_t table, int32_t round, int32_t direction, const tagPlayer& seat);
    HRESULT SetTeam(const tagTABLEINFO& item);
    HRESULT SetNote(const tagTABLEINFO& item);
    HRESULT SetTDCall(const tagTABLEINFO& item);
    HRESULT SetGameState(int32_t table, int32_t round, int32_t state);
    HRESULT SetNumberPlayers(int32_t table, int32_t round, int32_t count);
    HRESULT SetNumberKibitzers(int32_t table, int32_t round, int32_t count);
    // Always refused: the DAR value is only stored with the whole record.
    HRESULT SetDAR() const { return E_INVALIDARG; }
    HRESULT SetFilters(int32_t top_player, int32_t friends, int32_t empty_seats);
    // `country` in UTF-8, compared in Windows-1252 with the seats' countries.
    HRESULT SetFiltersCountry(int32_t top_player, int32_t friends, int32_t empty_seats,
                              const std::string& country);
    HRESULT RemoveAllTables();
    HRESULT GetTableBoard(int32_t table, int32_t round, int32_t* board) const;
    // The seat's name in UTF-8.
    HRESULT GetPlayerName(int32_t table, int32_t round, int32_t direction, std::string* name) const;
    int32_t is_list_view() const { return is_list_view_; }
    HRESULT SetIsListView(int32_t value);
    HRESULT SetSpades(int32_t spades);
    HRESULT DebugPrint() const;

    bool PassesFilters(const tagTABLEINFO& item) const;
    bool PassesCountry(const tagTABLEINFO& item) const;

    // The view, null before Init.
    TablesView* view() const { return view_.get(); }
    // What OnSelect goes to.
    void SetSelect(std::function<void(int32_t, int32_t, SUBITEM)> select);
    // Called after the view was replaced (Init, IsListView).
    void SetViewReplaced(std::function<void()> replaced);

  private:
    // The stored record of the key, or null.
    tagTABLEINFO* Find(int32_t table, int32_t round);
    const tagTABLEINFO* Find(int32_t table, int32_t round) const;
    // Makes the view of the current form and hands it the owner.
    void MakeView(bool list);
    // Clears the view and adds what `passes` lets through, in key order, then sorts.
    void Rebuild(const std::function<bool(const tagTABLEINFO&)>& passes);

    bool initialised_ = false;
    bool show_teams_ = false;
    bool show_rounds_ = false;
    bool director_view_ = false;
    int32_t is_list_view_ = 0;
    int32_t top_player_filter_ = 0;
    int32_t friend_filter_ = 0;
    int32_t empty_seat_filter_ = 0;
    bool country_filter_ = false;
    std::string country_;  // Windows-1252
    std::map<int32_t, tagTABLEINFO> store_;
    std::unique_ptr<TablesView> view_;
    std::function<void(int32_t, int32_t, SUBITEM)> select_;
    std::function<void()> view_replaced_;
    Logging log_;
};

}  // namespace roomgrid
