#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/com/unknown.h"

namespace table {

// The table window as the table control drives it: controls of dialog 103 by id, timers by id,
// message boxes and the cursor. The window implements it with Qt; tests give a recording one.
class TableView {
  public:
    // Answers of MessageBox.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    enum class Buttons { Ok, OkCancel, YesNo };

    virtual ~TableView() = default;

    virtual void Show(int id, bool shown) = 0;
    virtual void Enable(int id, bool enabled) = 0;
    virtual void SetText(int id, const std::string& text) = 0;
    virtual void SetPicture(int id, int picture) = 0;
    // The face of a card (1 to 52, as the engine numbers cards) at a picture place; any other
    // value leaves the place empty.
    virtual void SetCardPicture(int id, int card) = 0;
    virtual void Focus(int id) = 0;
    virtual void SetToolTip(int id, const std::string& text) = 0;

    // The entries of a list, combo box or tab control.
    virtual void AddItem(int id, const std::string& text) = 0;
    virtual void RemoveItem(int id, const std::string& text) = 0;
    virtual bool HasItem(int id, const std::string& text) = 0;
    virtual int ItemCount(int id) = 0;
    // The entry at `index`; empty when there is none.
    virtual std::string ItemText(int id, int index) = 0;
    virtual void SelectItem(int id, const std::string& text) = 0;
    // The chosen entry; empty when none is chosen.
    virtual std::string SelectedItem(int id) = 0;
    virtual void ClearItems(int id) = 0;

    // The chat: a row of the list of the prefix with its picture (an index of the list's images,
    // -2 for none) and the text, scrolled into view when `into_view`; the rows below the list's
    // visible part; the list scrolled to its last row; the text of an edit or of a combo box's
    // edit field; the edit and the target box marked for a private target.
    virtual void AddChatRow(int id, const std::string& prefix, const std::string& text, int icon,
                            bool into_view) = 0;
    virtual int RowsBelowView(int id) = 0;
    virtual void ScrollToLastRow(int id) = 0;
    virtual std::string GetText(int id) = 0;
    virtual void MarkPrivateTarget(bool private_target) = 0;

    // The caption of tab `index` of a tab control; nothing when it has no such tab.
    virtual void SetTabText(int id, int index, const std::string& text) = 0;
    // The room in pixels, across and down, on each side of every caption of a tab control; a
    // tab is as wide as its caption and that room.
    virtual void SetTabPadding(int id, int across, int down) = 0;

    // A progress bar: its range, the amount one step adds, its position, and one step forward
    // (a step past the top of the range stays at the top).
    virtual void SetProgressRange(int id, int low, int high) = 0;
    virtual void SetProgressStep(int id, int step) = 0;
    virtual void SetProgressPosition(int id, int position) = 0;
    virtual void StepProgress(int id) = 0;

    // A timer of the window; arming a running timer restarts it with the new period.
    virtual void SetTimer(int id, int milliseconds) = 0;
    virtual void KillTimer(int id) = 0;

    // A modal message box over the window: one of the answers above. Received messages keep
    // being delivered while it is open.
    virtual int MessageBox(const std::string& text, const std::string& caption,
                           Buttons buttons) = 0;

    // A popup menu of (command, text) items, centred under the right end of the control's
    // bottom edge: the command chosen, 0 when none. The items whose commands are in `greyed`
    // are shown but cannot be chosen. Received messages keep being delivered while it is open.
    using MenuItems = std::vector<std::pair<int, std::string>>;
    virtual int PopupMenu(int id, const MenuItems& items, const std::vector<int>& greyed) = 0;
    int PopupMenu(int id, const MenuItems& items) { return PopupMenu(id, items, {}); }

    // The wait cursor on, or the cursor kept before it back.
    virtual void SetWaitCursor(bool waiting) = 0;

    // Whether the control at `id`, or a window inside it, has the keyboard focus.
    virtual bool HasFocus(int id) = 0;

    // Marks the rectangle (x, y, width, height) of the window for repainting.
    virtual void Invalidate(int x, int y, int width, int height) = 0;
    // The top-left corner of a control in the window's coordinates.
    virtual void ControlOrigin(int id, int& x, int& y) = 0;
    // The size of a picture of the module, 0 by 0 when it has none.
    virtual void PictureSize(int picture, int& width, int& height) = 0;
    // The extent of a text in the table's font of that height and weight.
    virtual void TextExtent(const std::string& text, int height, int weight, int& width,
                            int& text_height) = 0;

    // The hosted control at `id` (hands, pictures, history, board panel, results); null when
    // its place is empty because its module is missing or failed to create it.
    virtual IUnknown* Control(int id) = 0;
};

}  // namespace table
