#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Tallyview module as the table control calls them: the
// results list and the board replay.

inline constexpr GUID LIBID_TALLYVIEWLib =
    com::GuidLiteral("{46D70A71-2407-11D4-B227-00508B5B9FC6}");

inline constexpr CLSID CLSID_Tallyview = com::GuidLiteral("{46D70A7F-2407-11D4-B227-00508B5B9FC6}");
inline constexpr IID IID_IResult = com::GuidLiteral("{46D70A7E-2407-11D4-B227-00508B5B9FC6}");
inline constexpr IID DIID__IResultEvents =
    com::GuidLiteral("{46D70A80-2407-11D4-B227-00508B5B9FC6}");

inline constexpr CLSID CLSID_ReplayX = com::GuidLiteral("{56918753-356C-11D4-B234-00508B5B9FC6}");
inline constexpr IID IID_IReplayX = com::GuidLiteral("{56918752-356C-11D4-B234-00508B5B9FC6}");
inline constexpr IID DIID__IReplayXEvents =
    com::GuidLiteral("{56918754-356C-11D4-B234-00508B5B9FC6}");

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

// The board replay: one finished board fed once, then laid out by Refresh. Directions are 0 North
// to 3 West; a direction or seat outside them is refused with E_INVALIDARG. Hand texts carry
// one character per card, its code the engine's card value 1 to 52.
class IReplayX : public IDispatch {
  public:
    static constexpr DISPID kDispidBottomHandDirection = 1;
    static constexpr DISPID kDispidDealerDirection = 2;
    static constexpr DISPID kDispidBoardID = 3;
    static constexpr DISPID kDispidVunerability = 4;
    static constexpr DISPID kDispidPlayer = 5;
    static constexpr DISPID kDispidRefresh = 6;
    static constexpr DISPID kDispidHand = 7;
    static constexpr DISPID kDispidAddBid = 8;
    static constexpr DISPID kDispidAddCard = 9;
    static constexpr DISPID kDispidAddResult = 10;
    static constexpr DISPID kDispidCommentryBoard = 11;
    static constexpr DISPID kDispidCommentatorBoard = 12;
    static constexpr DISPID kDispidFlagPlayer = 13;
    static constexpr DISPID kDispidSetSpades = 14;
    static constexpr DISPID kDispidMades = 15;
    static constexpr DISPID kDispidSpadesScores = 16;
    static constexpr DISPID kDispidSetMoneyPlay = 17;
    static constexpr DISPID kDispidSetHearts = 18;
    static constexpr DISPID kDispidAddHeartsScore = 19;
    static constexpr DISPID kDispidAddHeartsPassCards = 20;
    static constexpr DISPID kDispidAddHeartsPassDirection = 21;

    // A put outside 0 to 3 stores the value, answers E_INVALIDARG and keeps the previous
    // rotation (bottom) or auction start (dealer).
    virtual HRESULT get_BottomHandDirection(int16_t* direction) = 0;
    virtual HRESULT put_BottomHandDirection(int16_t direction) = 0;
    virtual HRESULT get_DealerDirection(int16_t* direction) = 0;
    virtual HRESULT put_DealerDirection(int16_t direction) = 0;
    virtual HRESULT get_BoardID(int32_t* board_id) = 0;
    virtual HRESULT put_BoardID(int32_t board_id) = 0;
    virtual HRESULT get_Vunerability(int16_t* vulnerability) = 0;
    virtual HRESULT put_Vunerability(int16_t vulnerability) = 0;
    virtual HRESULT get_Player(int16_t Direction, std::string* name) = 0;
    virtual HRESULT put_Player(int16_t Direction, std::string name) = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT get_Hand(int16_t Direction, std::string* hand) = 0;
    virtual HRESULT put_Hand(int16_t Direction, std::string hand) = 0;
    virtual HRESULT AddBid(int16_t bid, int16_t level, int16_t alert) = 0;
    virtual HRESULT AddCard(int16_t level, int16_t Suit, int16_t WinsTrick, int16_t Direction,
                            int16_t LeadsTrick, int16_t Time) = 0;
    // A scoring mode other than 'I' and 'M' answers E_INVALIDARG.
    virtual HRESULT AddResult(std::string ResultText, int32_t Score, int16_t result,
                              int16_t ScoringMode, int16_t ScoreAdjusted,
                              std::string AdjustedText) = 0;
    virtual HRESULT put_CommentryBoard(std::string CommentryText) = 0;
    virtual HRESULT put_CommentatorBoard(std::string CommentatorName) = 0;
    // Marks 0 to 3; any other value changes nothing.
    virtual HRESULT put_FlagPlayer(int16_t Direction, int32_t flag) = 0;
    virtual HRESULT SetSpades() = 0;
    virtual HRESULT put_Mades(int16_t dir, int32_t made, int32_t bid) = 0;
    virtual HRESULT put_SpadesScores(int16_t NSBonus, int16_t EWBonus, int16_t NSBags,
                                     int16_t EWBags, int32_t NSScore, int32_t EWScore,
                                     int32_t NSPenalty, int32_t EWPenalty) = 0;
    virtual HRESULT SetMoneyPlay(int32_t bMoneyPlay, int32_t bIsTournament, int16_t nDirection,
                                 int32_t bRubber) = 0;
    virtual HRESULT SetHearts() = 0;
    virtual HRESULT AddHeartsScore(int32_t Direction, int32_t nScore) = 0;
    virtual HRESULT AddHeartsPassCards(int32_t Direction, int32_t nCard1, int32_t nCard2,
                                       int32_t nCard3) = 0;
    // 0 to 2 a pass, 3 none.
    virtual HRESULT AddHeartsPassDirection(int32_t Direction) = 0;

  protected:
    ~IReplayX() = default;
};

// Events of the board replay: OnClose, no arguments, when its Close button is clicked.
namespace replay_events {
inline constexpr DISPID kOnClose = 1;
}  // namespace replay_events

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
