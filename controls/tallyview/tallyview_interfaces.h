#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Tallyview module as the table control calls them: the
// results list.

inline constexpr GUID LIBID_TALLYVIEWLib =
    com::GuidLiteral("{46D70A71-2407-11D4-B227-00508B5B9FC6}");

inline constexpr CLSID CLSID_Tallyview = com::GuidLiteral("{46D70A7F-2407-11D4-B227-00508B5B9FC6}");
inline constexpr IID IID_IResult = com::GuidLiteral("{46D70A7E-2407-11D4-B227-00508B5B9FC6}");
inline constexpr IID DIID__IResultEvents =
    com::GuidLiteral("{46D70A80-2407-11D4-B227-00508B5B9FC6}");

inline constexpr CLSID CLSID_TallyviewVerCheck =
    com::GuidLiteral("{EE3BC8DD-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_ITallyviewVerCheck =
    com::GuidLiteral("{EE3BC8DC-238C-11D5-B2E7-00D0B70E739B}");

// How another table's row is marked.
enum PLAYTYPE : int32_t { pt_None = -1, pt_Friend = 0, pt_TopPlayer = 3 };

// The results list: our rows by board ID and the other tables' rows. Until one initialisation
// succeeded every method but CheckUsBoardExists answers OLE_E_BLANK.
class IResult : public IDispatch {
  public:
    static constexpr DISPID kDispidInit = 1;
    static constexpr DISPID kDispidAddUs = 2;
    static constexpr DISPID kDispidModifyUs = 3;
    static constexpr DISPID kDispidAddGameIDToUs = 4;
    static constexpr DISPID kDispidGetUsGameID = 5;
    static constexpr DISPID kDispidAddThem = 6;
    static constexpr DISPID kDispidModifyUsExt = 7;
    static constexpr DISPID kDispidCheckUsBoardExists = 8;
    static constexpr DISPID kDispidSetReplayOff = 9;
    static constexpr DISPID kDispidSetReplayOn = 10;
    static constexpr DISPID kDispidSpadesInit = 11;
    static constexpr DISPID kDispidSpadesAddUs = 12;
    static constexpr DISPID kDispidSpadesModifyUsExt = 13;
    static constexpr DISPID kDispidSpadesModifyUs = 14;
    static constexpr DISPID kDispidSpadesAddThem = 15;
    static constexpr DISPID kDispidSetMoneyPlay = 16;
    static constexpr DISPID kDispidClearRabber = 17;
    static constexpr DISPID kDispidSetVugraphOn = 18;
    static constexpr DISPID kDispidDeleteBoard = 19;
    static constexpr DISPID kDispidSetCompareAmount4Money = 20;
    static constexpr DISPID kDispidHeartsInit = 21;
    static constexpr DISPID kDispidHeartsModifyUsExt = 22;
    static constexpr DISPID kDispidHeartsAddUs = 23;

    virtual HRESULT Init(int32_t scoring_mode, int32_t director, int32_t tournament,
                         int32_t rubber) = 0;
    virtual HRESULT AddUs(int32_t board_id, int32_t board_number, std::string text, int32_t score,
                          int32_t kibitzing) = 0;
    virtual HRESULT ModifyUs(int32_t board_id, int32_t game_id, int32_t result,
                             std::string contract, int32_t score) = 0;
    virtual HRESULT AddGameIDToUs(int32_t board_id, int32_t game_id) = 0;
    virtual HRESULT GetUsGameID(int32_t board_id, int32_t* game_id) = 0;
    virtual HRESULT AddThem(int32_t board_id, int32_t game_id, PLAYTYPE type, std::string text,
                            int32_t score, int32_t result) = 0;
    virtual HRESULT ModifyUsExt(int32_t board_id, std::string text, int32_t score,
                                int32_t result) = 0;
    // S_OK when our row of the board exists, S_FALSE otherwise.
    virtual HRESULT CheckUsBoardExists(int32_t board_id) = 0;
    virtual HRESULT SetReplayOff() = 0;
    virtual HRESULT SetReplayOn() = 0;
    virtual HRESULT SpadesInit(int32_t scoring_mode, int32_t director, int32_t tournament,
                               int32_t team, int32_t money, int32_t rubber) = 0;
    virtual HRESULT SpadesAddUs(int32_t board_id, int32_t board_number, int32_t ns_score,
                                int32_t ew_score, int32_t ns_bags, int32_t ew_bags,
                                int32_t kibitzing, int32_t my_direction) = 0;
    virtual HRESULT SpadesModifyUsExt(int32_t board_id, int32_t ns_score, int32_t ew_score,
                                      int32_t ns_bags, int32_t ew_bags, int32_t my_direction) = 0;
    virtual HRESULT SpadesModifyUs(int32_t board_id, int32_t game_id, int32_t ns_result,
                                   int32_t ew_result, int32_t ns_score, int32_t ew_score,
                                   int32_t my_direction) = 0;
    virtual HRESULT SpadesAddThem(int32_t board_id, int32_t game_id, PLAYTYPE type,
                                  int32_t ns_score, int32_t ew_score, int32_t ns_result,
                                  int32_t ew_result, int32_t my_direction) = 0;
    virtual HRESULT SetMoneyPlay() = 0;
    virtual HRESULT ClearRabber() = 0;
    virtual HRESULT SetVugraphOn() = 0;
    virtual HRESULT DeleteBoard(int32_t board_id) = 0;
    virtual HRESULT SetCompareAmount4Money(int32_t compare_amount) = 0;
    virtual HRESULT HeartsInit(int32_t scoring_mode, int32_t director, int32_t tournament,
                               int32_t team, int32_t money) = 0;
    virtual HRESULT HeartsModifyUsExt(int32_t board_id, int32_t north, int32_t east, int32_t south,
                                      int32_t west, int32_t my_direction) = 0;
    virtual HRESULT HeartsAddUs(int32_t board_id, int32_t board_number, int32_t north, int32_t east,
                                int32_t south, int32_t west, int32_t kibitzing,
                                int32_t my_direction) = 0;

  protected:
    ~IResult() = default;
};

// Events of the results list, raised through IDispatch::Invoke.
namespace tallyview_events {
// (board ID, game ID)
inline constexpr DISPID kOnReplay = 1;
// (game ID): declared, never raised.
inline constexpr DISPID kOnPrint = 2;
// (board ID, board number, game ID): declared, never raised.
inline constexpr DISPID kOnAdjust = 3;
// (board number, board ID): the first argument carries the board number.
inline constexpr DISPID kOnSelectedBoard = 4;
}  // namespace tallyview_events
