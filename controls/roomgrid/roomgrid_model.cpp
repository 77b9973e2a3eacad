/*
 * Keeps every table it is given in store_, whatever the filters, and mirrors into the view only
 * those that pass. Table calls check that Init has run, change the stored record first, and then
 * add, update or remove the view's entry depending on whether the table passes and is already
 * shown. Filter changes clear the view and refill it from the store through Rebuild. Switching
 * between the list and picture forms destroys the view, makes the other kind, and replays the
 * whole store into it. Selections from the view reach select_ through the owner handed to each new
 * view.
 */
#include "controls/roomgrid/roomgrid_model.h"

#include <cstring>

#include "controls/roomgrid/generic_view.h"
#include "controls/roomgrid/picture_view.h"
#include "controls/roomgrid/record_fields.h"
#include "platform/bytes/codepage.h"

namespace roomgrid {

RoomgridModel::RoomgridModel() {
    log_.SetClassName("RoomgridX");
}

HRESULT RoomgridModel::Init(int8_t show_teams, int8_t show_rounds, int8_t is_list_view,
                            int8_t director_view) {
    // Init runs once; a second call changes nothing.
    if (initialised_) {
        return E_FAIL;
    }
    is_list_view_ = is_list_view;
    top_player_filter_ = friend_filter_ = empty_seat_filter_ = 0;
    country_filter_ = false;
    country_.clear();
    show_teams_ = show_teams != 0;
    initialised_ = true;
    director_view_ = director_view != 0;
    // The director view always shows rounds.
    show_rounds_ = show_rounds != 0 || director_view_;
    if (!view_) {
        // Only a value of exactly 1, or the director view, gives the list form; 2, for example,
        // gives the picture form.
        MakeView(is_list_view == 1 || director_view_);
    }
    return S_OK;
}

void RoomgridModel::MakeView(bool list) {
    if (list) {
        view_ = std::make_unique<GenericView>();
    } else {
        view_ = std::make_unique<PictureView>();
    }
    ViewOwner owner{show_teams_, show_rounds_, director_view_,
                    [this](int32_t table, int32_t round, SUBITEM selection) {
                        if (select_) {
                            select_(table, round, selection);
                        }
                    }};
    view_->Create(owner);
    if (view_replaced_) {
        // Lets the host attach its window to the new view.
        view_replaced_();
    }
}

tagTABLEINFO* RoomgridModel::Find(int32_t table, int32_t round) {
    const auto found = store_.find(MakeTableKey(table, round));
    // The pointer stays valid until that key is erased, because std::map does not move its
    // elements.
    return found == store_.end() ? nullptr : &found->second;
}

const tagTABLEINFO* RoomgridModel::Find(int32_t table, int32_t round) const {
    const auto found = store_.find(MakeTableKey(table, round));
    return found == store_.end() ? nullptr : &found->second;
}

bool RoomgridModel::PassesFilters(const tagTABLEINFO& item) const {
    // With no seat filter on, every table passes.
    if (!top_player_filter_ && !friend_filter_ && !empty_seat_filter_) {
        return true;
    }
    for (const tagPlayer& seat : item.Players) {
        // Filters combine by "or": a table passes if any seat matches any filter that is on. A
        // flag counts only when it is exactly 1.
        if ((top_player_filter_ && seat.bIsTopPlayer == 1) ||
            (friend_filter_ && seat.bIsFriend == 1) ||
            (empty_seat_filter_ && seat.bIsEmptySeat == 1)) {
            return true;
        }
    }
    return false;
}

bool RoomgridModel::PassesCountry(const tagTABLEINFO& item) const {
    if (!country_filter_) {
        return true;
    }
    for (const tagPlayer& seat : item.Players) {
        // The seat's country text must match the filter exactly, byte for byte in Windows-1252.
        if (FieldText(seat.szCountry) == country_) {
            return true;
        }
    }
    return false;
}

HRESULT RoomgridModel::AddTable(const tagTABLEINFO& item) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    // operator[] replaces a record with the same key. Only the seat filters decide here; the
    // country test is applied only in SetFiltersCountry's rebuild.
    store_[MakeTableKey(item)] = item;
    return PassesFilters(item) ? view_->AddItem(item) : S_OK;
}

HRESULT RoomgridModel::RemoveTable(int32_t table, int32_t round) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    const int32_t key = MakeTableKey(table, round);
    store_.erase(key);
    // A key that is neither stored nor shown still answers S_OK.
    return view_->Contains(key) ? view_->RemoveItem(key) : S_OK;
}

HRESULT RoomgridModel::ModifyTable(const tagTABLEINFO& item) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(item.nTableID, item.nRoundID);
    if (!stored) {
        return E_INVALIDARG;
    }
    *stored = item;
    const int32_t key = MakeTableKey(item);
    const bool passes = PassesFilters(item);
    const bool shown = view_->Contains(key);
    if (!passes) {
        // The record is stored either way. If it is filtered out and not shown, the call answers
        // E_INVALIDARG.
        return shown ? view_->RemoveItem(key) : E_INVALIDARG;
    }
    return shown ? view_->ModifyItem(item) : view_->AddItem(item);
}

HRESULT RoomgridModel::SetPlayer(int32_t table, int32_t round, int32_t direction,
                                 const tagPlayer& seat) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(table, round);
    if (!stored || !IsDirection(direction)) {
        return E_INVALIDARG;
    }
    // The seat is stored before the filters run, so one seat change can bring the whole table into
    // the view or take it out.
    stored->Players[direction] = seat;
    const int32_t key = MakeTableKey(table, round);
    const bool passes = PassesFilters(*stored);
    const bool shown = view_->Contains(key);
    if (!passes) {
        return shown ? view_->RemoveItem(key) : S_OK;
    }
    // A shown table gets only the changed seat; a table not shown yet is added as the whole stored
    // record.
    return shown ? view_->SetPlayer(key, SeatColumn(direction), seat) : view_->AddItem(*stored);
}

HRESULT RoomgridModel::SetTeam(const tagTABLEINFO& item) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(item.nTableID, item.nRoundID);
    if (!stored) {
        return E_INVALIDARG;
    }
    // Going through FieldText and SetField cuts the name to the field and zero-fills its tail. The
    // view gets the stored text, not the caller's.
    SetField(stored->zsTeamName, FieldText(item.zsTeamName));
    view_->SetTeam(MakeTableKey(item), FieldText(stored->zsTeamName));
    return S_OK;
}

HRESULT RoomgridModel::SetNote(const tagTABLEINFO& item) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(item.nTableID, item.nRoundID);
    if (!stored) {
        return E_INVALIDARG;
    }
    SetField(stored->zsTableNote, FieldText(item.zsTableNote));
    view_->SetNote(MakeTableKey(item), FieldText(stored->zsTableNote));
    return S_OK;
}

HRESULT RoomgridModel::SetTDCall(const tagTABLEINFO& item) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(item.nTableID, item.nRoundID);
    if (!stored) {
        return E_INVALIDARG;
    }
    // Only the director-call flag is taken from the record.
    stored->bIsTDCalled = item.bIsTDCalled;
    view_->SetTDCall(MakeTableKey(item), item.bIsTDCalled != 0);
    return S_OK;
}

HRESULT RoomgridModel::SetGameState(int32_t table, int32_t round, int32_t state) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(table, round);
    if (!stored) {
        return E_INVALIDARG;
    }
    stored->nGameState = state;
    view_->SetGameState(MakeTableKey(table, round), state);
    return S_OK;
}

HRESULT RoomgridModel::SetNumberPlayers(int32_t table, int32_t round, int32_t count) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(table, round);
    if (!stored) {
        return E_INVALIDARG;
    }
    stored->nNoPlayers = count;
    view_->SetNumberPlayers(MakeTableKey(table, round), count);
    return S_OK;
}

HRESULT RoomgridModel::SetNumberKibitzers(int32_t table, int32_t round, int32_t count) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    tagTABLEINFO* stored = Find(table, round);
    if (!stored) {
        return E_INVALIDARG;
    }
    stored->nNoKibitzers = count;
    view_->SetNumberKibitzers(MakeTableKey(table, round), count);
    return S_OK;
}

void RoomgridModel::Rebuild(const std::function<bool(const tagTABLEINFO&)>& passes) {
    if (!view_) {
        // Before Init there is no view; filters set then are kept and used once tables arrive.
        return;
    }
    view_->Clear();
    for (const auto& [key, item] : store_) {
        if (passes(item)) {
            view_->AddItem(item);
        }
    }
    // Tables are added in key order, and the view's own Sort then sets the final order.
    view_->Sort();
}

HRESULT RoomgridModel::SetFilters(int32_t top_player, int32_t friends, int32_t empty_seats) {
    top_player_filter_ = top_player;
    friend_filter_ = friends;
    empty_seat_filter_ = empty_seats;
    // This rebuild uses only the seat filters, even if a country filter was set earlier and is
    // still on.
    Rebuild([this](const tagTABLEINFO& item) { return PassesFilters(item); });
    return S_OK;
}

HRESULT RoomgridModel::SetFiltersCountry(int32_t top_player, int32_t friends, int32_t empty_seats,
                                         const std::string& country) {
    top_player_filter_ = top_player;
    friend_filter_ = friends;
    empty_seat_filter_ = empty_seats;
    // Converted to Windows-1252 so it compares byte for byte with the stored countries.
    country_ = bytes::Utf8ToCp1252(country);
    country_filter_ = !country_.empty();
    const bool any_filter = top_player || friends || empty_seats;
    Rebuild([&](const tagTABLEINFO& item) {
        if (!country_filter_) {
            return PassesFilters(item);
        }
        // With a country, a table passes if one of its seats is from that country, or if a seat
        // filter is on and passes. The any_filter guard is needed because PassesFilters lets
        // everything through when no seat filter is on; with only a country set, only tables from
        // that country are shown.
        return PassesCountry(item) || (any_filter && PassesFilters(item));
    });
    return S_OK;
}

HRESULT RoomgridModel::RemoveAllTables() {
    store_.clear();
    if (view_) {
        // Allowed before Init; the view exists only after it.
        view_->Clear();
    }
    return S_OK;
}

HRESULT RoomgridModel::GetTableBoard(int32_t table, int32_t round, int32_t* board) const {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    const tagTABLEINFO* stored = Find(table, round);
    if (!stored) {
        return E_INVALIDARG;
    }
    *board = stored->nBoardID;
    return S_OK;
}

HRESULT RoomgridModel::GetPlayerName(int32_t table, int32_t round, int32_t direction,
                                     std::string* name) const {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    const tagTABLEINFO* stored = Find(table, round);
    if (!stored || !IsDirection(direction)) {
        return E_INVALIDARG;
    }
    *name = bytes::Cp1252ToUtf8(FieldText(stored->Players[direction].zsName));
    return S_OK;
}

HRESULT RoomgridModel::SetIsListView(int32_t value) {
    if (!initialised_) {
        return OLE_E_BLANK;
    }
    if (value == is_list_view_) {
        // Asking for the form already in use is refused.
        return E_INVALIDARG;
    }
    // The old view is destroyed before the new one is made. Unlike in Init, only a value of
    // exactly 1 gives the list form here.
    view_.reset();
    is_list_view_ = value;
    MakeView(value == 1);
    // The replay runs as one batch; PictureView::EndUpdate then calls Changed once for all of it.
    view_->BeginUpdate();
    // AddTable writes back into store_ for each key, so the loop walks a copy of the map. Each
    // table is re-added through the seat filters.
    for (const auto& [key, item] : std::map<int32_t, tagTABLEINFO>(store_)) {
        AddTable(item);
    }
    view_->EndUpdate();
    return S_OK;
}

HRESULT RoomgridModel::SetSpades(int32_t spades) {
    log_.Add(DebugNotice, "RoomgridX - SetSpades begin");
    if (view_) {
        view_->SetSpades(spades != 0);
    }
    log_.Add(DebugNotice, "RoomgridX - SetSpades end");
    return S_OK;
}

HRESULT RoomgridModel::DebugPrint() const {
    // Does nothing beyond reporting whether Init has run.
    return initialised_ ? S_OK : OLE_E_BLANK;
}

void RoomgridModel::SetSelect(std::function<void(int32_t, int32_t, SUBITEM)> select) {
    select_ = std::move(select);
}

void RoomgridModel::SetViewReplaced(std::function<void()> replaced) {
    view_replaced_ = std::move(replaced);
}

}  // namespace roomgrid
