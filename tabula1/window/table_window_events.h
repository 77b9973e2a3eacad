#pragma once

namespace table {
class TableView;
}

namespace window {

// What the table window reports to its table: its creation and end, commands of its buttons,
// notices of its tab and chat list, timers, key presses and focus. The events of the hosted
// controls go to the table's own sinks on the controls `TableView::Control` answers.
class TableWindowEvents {
  public:
    virtual ~TableWindowEvents() = default;

    virtual void OnInitTable(table::TableView& view) = 0;
    virtual void OnDestroy() = 0;
    virtual void OnCommand(int id, int notification) = 0;
    virtual void OnNotify(int id, int code) = 0;
    virtual void OnTimer(int id) = 0;
    virtual void OnFocusRequest() = 0;
};

// Notification and notice codes the window reports.
inline constexpr int kClicked = 0;
inline constexpr int kSelectionChange = 1;
inline constexpr int kEditUpdate = 6;
inline constexpr int kEditChange = 0x300;
inline constexpr int kTabSelectionChanged = -551;
inline constexpr int kListClick = -2;

}  // namespace window
