#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Roomgrid module: the table list, and the two records its
// hosts hand it by value.

inline constexpr GUID LIBID_ROOMGRIDLib =
    com::GuidLiteral("{160665B1-1920-11D4-B223-00508B5B9FC6}");

inline constexpr CLSID CLSID_RoomgridX = com::GuidLiteral("{160665BF-1920-11D4-B223-00508B5B9FC6}");
inline constexpr IID IID_IRoomgridX = com::GuidLiteral("{160665BE-1920-11D4-B223-00508B5B9FC6}");
inline constexpr IID DIID__IRoomgridXEvents =
    com::GuidLiteral("{160665C0-1920-11D4-B223-00508B5B9FC6}");

inline constexpr CLSID CLSID_RoomgridVerCheck =
    com::GuidLiteral("{EE3BC8E5-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_IRoomgridVerCheck =
    com::GuidLiteral("{EE3BC8E4-238C-11D5-B2E7-00D0B70E739B}");

// One seat, 48 bytes. Texts are zero-terminated Windows-1252; flags are bytes, 0 or 1.
struct tagPlayer {
    char zsName[15];
    uint8_t bIsTeacher;
    uint8_t bIsHelper;
    uint8_t bIsQLWorker;
    uint8_t bIsNewComer;
    uint8_t bIsTopPlayer;
    uint8_t bIsFriend;
    uint8_t bIsUndesirable;
    uint8_t bIsEmptySeat;
    uint8_t bIsCallTD;
    // 0 a man, 3 a robot, any other value a woman.
    int32_t nGender;
    char szCountry[20];
};

// One table, 284 bytes; `Players` is indexed by direction (North 0, East 1, South 2, West 3).
struct tagTABLEINFO {
    int32_t nTableID;
    int32_t nRoundID;
    int32_t nBoardID;
    tagPlayer Players[4];
    int32_t nAvgDAR;
    int32_t nNoPlayers;
    int32_t nNoKibitzers;
    char zsTableNote[20];
    char zsTeamName[20];
    uint8_t bIsTDCalled;
    uint8_t bIsRated;
    uint8_t bTeams;
    uint8_t bRubber;
    // 0 bidding, 1 playing, 2 waiting.
    int32_t nGameState;
    char zsSectionName[20];
};

static_assert(sizeof(tagPlayer) == 48 && offsetof(tagPlayer, nGender) == 24 &&
              offsetof(tagPlayer, szCountry) == 28);
static_assert(sizeof(tagTABLEINFO) == 284 && offsetof(tagTABLEINFO, Players) == 12 &&
              offsetof(tagTABLEINFO, nAvgDAR) == 204 &&
              offsetof(tagTABLEINFO, zsTableNote) == 216 &&
              offsetof(tagTABLEINFO, zsTeamName) == 236 &&
              offsetof(tagTABLEINFO, bIsTDCalled) == 256 &&
              offsetof(tagTABLEINFO, nGameState) == 260 &&
              offsetof(tagTABLEINFO, zsSectionName) == 264);

// What `OnSelect` reports, and the columns of the list form.
enum SUBITEM : int32_t {
    SI_TABLE = 0,
    SI_TDCALL = 1,
    SI_WEST = 2,
    SI_NORTH = 3,
    SI_EAST = 4,
    SI_SOUTH = 5,
    SI_TEAM = 6,
    SI_GAME_STATE = 7,
    SI_NUMBER_PLAYERS = 8,
    SI_NUMBER_KIBITZERS = 9,
    SI_BOARD = 10,
    SI_ROUND = 11,
    SI_NOTE = 12,
};

// The table list: a custom interface called through its table of functions (no IDispatch).
// Tables are keyed by table + 1000 x round. Before Init every method but Init, SetDAR,
// SetFilters, SetFiltersCountry, RemoveAllTables, SetSpades and the IsListView getter answers
// OLE_E_BLANK; a table that is not stored answers E_INVALIDARG.
class IRoomgridX : public IUnknown {
  public:
    virtual HRESULT AddTable(tagTABLEINFO item) = 0;
    virtual HRESULT RemoveTable(int32_t nTableID, int32_t nRoundID) = 0;
    virtual HRESULT ModifyTable(tagTABLEINFO item) = 0;
    // E_FAIL the second time.
    virtual HRESULT Init(int8_t ShowTeams, int8_t ShowRounds, int8_t IsListView,
                         int8_t IsTournamentDirectorView) = 0;
    virtual HRESULT DebugPrint() = 0;
    // E_INVALIDARG for a direction outside 0 to 3.
    virtual HRESULT SetPlayer(int32_t nTableID, int32_t nRoundID, int32_t nDirection,
                              tagPlayer Player) = 0;
    virtual HRESULT SetTeam(tagTABLEINFO item) = 0;
    virtual HRESULT SetNote(tagTABLEINFO item) = 0;
    virtual HRESULT SetGameState(int32_t TableID, int32_t nRoundID, int32_t nGameState) = 0;
    // Always E_INVALIDARG.
    virtual HRESULT SetDAR(int32_t TableID, int32_t nRoundID, int32_t DAR) = 0;
    virtual HRESULT SetNumberPlayers(int32_t TableID, int32_t nRoundID, int32_t NumberPlayers) = 0;
    virtual HRESULT SetNumberKibitzers(int32_t TableID, int32_t nRoundID,
                                       int32_t NumberKibitzers) = 0;
    virtual HRESULT SetFilters(int32_t bTopPlayer, int32_t bFriend, int32_t bEmptySeats) = 0;
    virtual HRESULT RemoveAllTables() = 0;
    // The seat's name in UTF-8; E_INVALIDARG for a direction outside 0 to 3.
    virtual HRESULT GetPlayerName(int32_t TableID, int32_t nRoundID, int32_t nDirection,
                                  std::string* pbstrName) = 0;
    virtual HRESULT get_IsListView(int32_t* pVal) = 0;
    // E_INVALIDARG for the current value.
    virtual HRESULT put_IsListView(int32_t newVal) = 0;
    virtual HRESULT SetTDCall(tagTABLEINFO item) = 0;
    virtual HRESULT GetTableBoard(int32_t nTableID, int32_t nRoundID, int32_t* pVal) = 0;
    // `country` is UTF-8; an empty one switches the country filter off.
    virtual HRESULT SetFiltersCountry(int32_t bTopPlayer, int32_t bFriend, int32_t bEmptySeats,
                                      const std::string& country) = 0;
    virtual HRESULT SetSpades(int32_t bSpades) = 0;

  protected:
    ~IRoomgridX() = default;
};

// The table list's event interface. The control calls OnSelect through the sink's table of
// functions, never through Invoke, so a sink implements it as a method.
class _IRoomgridXEvents : public IDispatch {
  public:
    static constexpr DISPID kDispidOnSelect = 1;

    // The user picked a table (SI_TABLE) or one of its seats (SI_WEST to SI_SOUTH, or
    // SI_TDCALL for a director call).
    virtual void OnSelect(int32_t nTableID, int32_t nRoundID, SUBITEM nSelection) = 0;

  protected:
    ~_IRoomgridXEvents() = default;
};
