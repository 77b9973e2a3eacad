/*
 * Declares the table list COM control: a WidgetControl over IRoomgridX that shows a RoomgridWidget
 * and also answers IConnectionPointContainer. The interface methods pass through to a shared
 * RoomgridModel, and the model's selections come back as OnSelect through the one connection
 * point.
 */
#pragma once

#include <memory>

#include "controls/common/widget_control.h"
#include "controls/roomgrid/roomgrid_interfaces.h"
#include "controls/roomgrid/roomgrid_model.h"
#include "controls/roomgrid/roomgrid_widget.h"
#include "platform/com/connection_interfaces.h"
#include "platform/com/connection_point.h"

namespace roomgrid {

// The table list control: a custom interface without IDispatch, whose one event, OnSelect, is
// called through each sink's table of functions.
class RoomgridX
    : public controls::WidgetControl<IRoomgridX, RoomgridWidget, IConnectionPointContainer> {
  public:
    RoomgridX();
    ~RoomgridX() override;

    // These forward to model_. The output getters return E_POINTER on a null pointer first, and
    // SetDAR passes on none of its arguments.
    HRESULT AddTable(tagTABLEINFO item) override;
    HRESULT RemoveTable(int32_t nTableID, int32_t nRoundID) override;
    HRESULT ModifyTable(tagTABLEINFO item) override;
    HRESULT Init(int8_t ShowTeams, int8_t ShowRounds, int8_t IsListView,
                 int8_t IsTournamentDirectorView) override;
    HRESULT DebugPrint() override;
    HRESULT SetPlayer(int32_t nTableID, int32_t nRoundID, int32_t nDirection,
                      tagPlayer Player) override;
    HRESULT SetTeam(tagTABLEINFO item) override;
    HRESULT SetNote(tagTABLEINFO item) override;
    HRESULT SetGameState(int32_t TableID, int32_t nRoundID, int32_t nGameState) override;
    HRESULT SetDAR(int32_t TableID, int32_t nRoundID, int32_t DAR) override;
    HRESULT SetNumberPlayers(int32_t TableID, int32_t nRoundID, int32_t NumberPlayers) override;
    HRESULT SetNumberKibitzers(int32_t TableID, int32_t nRoundID, int32_t NumberKibitzers) override;
    HRESULT SetFilters(int32_t bTopPlayer, int32_t bFriend, int32_t bEmptySeats) override;
    HRESULT RemoveAllTables() override;
    HRESULT GetPlayerName(int32_t TableID, int32_t nRoundID, int32_t nDirection,
                          std::string* pbstrName) override;
    HRESULT get_IsListView(int32_t* pVal) override;
    HRESULT put_IsListView(int32_t newVal) override;
    HRESULT SetTDCall(tagTABLEINFO item) override;
    HRESULT GetTableBoard(int32_t nTableID, int32_t nRoundID, int32_t* pVal) override;
    HRESULT SetFiltersCountry(int32_t bTopPlayer, int32_t bFriend, int32_t bEmptySeats,
                              const std::string& country) override;
    HRESULT SetSpades(int32_t bSpades) override;

    // Offers events_ alone, for DIID__IRoomgridXEvents.
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override;

  protected:
    // Builds a window that shares model_.
    RoomgridWidget* MakeWidget() override;
    // Refuses IDispatch and answers the container interface before deferring to the base.
    void* FindInterface(const IID& iid) override;

  private:
    // Sends one selection to every sink while holding a reference to the control.
    void RaiseSelect(int32_t table, int32_t round, SUBITEM selection);

    // Created in the constructor and shared with every widget, so it can outlive this control.
    std::shared_ptr<RoomgridModel> model_;
    // The single connection point through which OnSelect reaches the sinks.
    com::ComPtr<com::ConnectionPoint> events_;
};

}  // namespace roomgrid
