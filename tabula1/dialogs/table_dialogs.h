#pragma once

#include <array>
#include <string>

#include "outside/logging/logging.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"

class CTable;

// What the table control calls in the dialogs of its window. Each real dialog implements its
// interface; until it exists the table has a null pointer and shows nothing in its place.

// The rubber score sheet (CMoneyBridgeScoringDlg), a page of the side tab at rubber tables.
class RubberScoreSheet {
  public:
    virtual ~RubberScoreSheet() = default;
    // Outside money rooms the headings read "North-South" and "East-West".
    virtual void Init(CTable* table, bool money_room) = 0;
    // Both sides non-vulnerable, no rows, totals 0.
    virtual void Reset() = 0;
    virtual void SetPlayerNames(const std::array<std::string, 4>& names) = 0;
    virtual void SetVulnerability(bool north_south, bool east_west) = 0;
    virtual void SetTotals(int first, int second) = 0;
};

// The modeless notice window (CNonModalMessage).
class NoticeWindow {
  public:
    virtual ~NoticeWindow() = default;
    // Sets the text, shows the window centred over its owner and repaints it.
    virtual void ShowCentred(const std::string& text) = 0;
    virtual void Hide() = 0;
};

// The replay dialog (CReplayDlg): built for one board, run modally over the table window and
// destroyed. Received messages keep being delivered while it runs.
class ReplayDialogs {
  public:
    virtual ~ReplayDialogs() = default;
    // `hearts_info` is null when none is kept.
    virtual void RunReplay(const Logging& log, const std::string& user_name, int own_direction,
                           const GameInfoMessageSt& game,
                           const HeartsGameAdditionalInfoSt* hearts_info, bool tournament,
                           bool spades, bool money, bool hearts, bool rubber) = 0;
};

// The dialogs the table control reaches; null until the dialog is built.
struct TableDialogs {
    RubberScoreSheet* rubber_score_sheet = nullptr;
    NoticeWindow* notice = nullptr;
    ReplayDialogs* replay = nullptr;
};
