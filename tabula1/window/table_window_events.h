#pragma once

#include <vector>

#include "platform/com/variant.h"

class TableView;

// What the table window reports to its table: its creation and end, commands of its buttons,
// notices of its tab and chat list, timers, key presses and focus, and the events of the
// hosted controls as the sink map routes them. Screen positions: 0 bottom, 1 left, 2 top,
// 3 right.
class TableWindowEvents {
  public:
    virtual ~TableWindowEvents() = default;

    virtual void OnInitTable(TableView& view) = 0;
    virtual void OnDestroy() = 0;
    virtual void OnCommand(int id, int notification) = 0;
    virtual void OnNotify(int id, int code) = 0;
    virtual void OnTimer(int id) = 0;
    virtual void OnFocusRequest() = 0;

    using Args = std::vector<com::Variant>;
    virtual void OnCardSelect(int position, const Args& args) = 0;
    virtual void OnPassingCardSelectBottom(const Args& args) = 0;
    virtual void OnClickPicture(int position, const Args& args) = 0;
    virtual void OnExplanationRequested(const Args& args) = 0;
    virtual void OnReplay(const Args& args) = 0;
    virtual void OnAdjust(const Args& args) = 0;
    virtual void OnSelectedBoard(const Args& args) = 0;
};

// Notification and notice codes the window reports.
namespace window_codes {
inline constexpr int kClicked = 0;
inline constexpr int kSelectionChange = 1;
inline constexpr int kEditUpdate = 6;
inline constexpr int kEditChange = 0x300;
inline constexpr int kTabSelectionChanged = -551;
inline constexpr int kListClick = -2;
}  // namespace window_codes
