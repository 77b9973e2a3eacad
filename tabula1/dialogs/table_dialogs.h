#pragma once

#include <array>
#include <string>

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

// The dialogs the table control reaches; null until the dialog is built.
struct TableDialogs {
    RubberScoreSheet* rubber_score_sheet = nullptr;
    NoticeWindow* notice = nullptr;
};
