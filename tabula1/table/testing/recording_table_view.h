#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tabula1/table/list_matching.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

namespace gui_testing {

// A table window without a display: keeps what each control shows, the running timers and the
// entries of each list, and writes every message box and focus change as a line. Message boxes
// answer from `answers` in turn, then kOk.
class RecordingTableView : public table::TableView {
  public:
    struct Control {
        bool shown = true;
        bool enabled = true;
        std::string text;
        int picture = 0;
        // The card whose face the place shows, 0 for none.
        int card = 0;
        std::vector<std::string> items;
        std::string selected;
        std::string tool_tip;
        std::vector<int> icons;
        int rows_below = 0;
        int scrolled_to = -1;
        // A progress bar's range, step and position.
        int low = 0;
        int high = 100;
        int step = 10;
        int position = 0;
    };

    std::map<int, Control> controls;
    std::map<int, int> timers;
    std::vector<std::string> lines;
    std::deque<int> answers;
    // Runs once inside the next box, as the box's loop delivers messages.
    std::function<void()> during_box;
    bool waiting = false;
    // The control that has the focus, 0 when none does.
    int focused = 0;
    int invalidated = 0;

    void Show(int id, bool shown) override { controls[id].shown = shown; }
    void Enable(int id, bool enabled) override { controls[id].enabled = enabled; }
    void SetText(int id, const std::string& text) override { controls[id].text = text; }
    void SetPicture(int id, int picture) override { controls[id].picture = picture; }
    void SetCardPicture(int id, int card) override { controls[id].card = card; }
    void Focus(int id) override {
        lines.push_back("Focus(" + std::to_string(id) + ")");
        focused = id;
    }

    void SetToolTip(int id, const std::string& text) override { controls[id].tool_tip = text; }

    // As the window: the kibitzers' list box sorts itself without regard to case; an entry is
    // found as the window finds it (table::ItemMatches), and only the first found goes.
    void AddItem(int id, const std::string& text) override {
        auto& items = controls[id].items;
        auto at = items.end();
        if (id == table::kKibitzerList) {
            at = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
                return table::CompareNoCase(item, text) > 0;
            });
        }
        items.insert(at, text);
    }
    void RemoveItem(int id, const std::string& text) override {
        auto& items = controls[id].items;
        const auto found = FindItem(id, text);
        if (found != items.end()) {
            items.erase(found);
        }
    }
    bool HasItem(int id, const std::string& text) override {
        return FindItem(id, text) != controls[id].items.end();
    }
    int ItemCount(int id) override { return static_cast<int>(controls[id].items.size()); }
    std::string ItemText(int id, int index) override {
        const auto& items = controls[id].items;
        return index >= 0 && index < static_cast<int>(items.size())
                   ? items[static_cast<size_t>(index)]
                   : "";
    }
    // As the window: none found leaves a list with nothing selected, and the chat target box and
    // the side tab as they were.
    void SelectItem(int id, const std::string& text) override {
        auto& control = controls[id];
        const auto found = FindItem(id, text);
        if (found != control.items.end()) {
            control.selected = *found;
        } else if (id != table::kSideTab && id != table::kChatTargets) {
            control.selected.clear();
        }
    }
    std::string SelectedItem(int id) override { return controls[id].selected; }
    void ClearItems(int id) override {
        controls[id].items.clear();
        controls[id].icons.clear();
    }
    // A chat row is the item "prefix\ttext" with its picture in `icons`; `rows_below` answers
    // RowsBelowView, and the list's `scrolled_to` is the last row scrolled into view (-1: none).
    void AddChatRow(int id, const std::string& prefix, const std::string& text, int icon,
                    bool into_view) override {
        auto& list = controls[id];
        list.items.push_back(prefix + "\t" + text);
        list.icons.push_back(icon);
        if (into_view) {
            list.scrolled_to = static_cast<int>(list.items.size()) - 1;
        }
    }
    int RowsBelowView(int id) override { return controls[id].rows_below; }
    void ScrollToLastRow(int id) override {
        auto& list = controls[id];
        list.scrolled_to = static_cast<int>(list.items.size()) - 1;
        list.rows_below = 0;
    }
    std::string GetText(int id) override { return controls[id].text; }
    bool private_target = false;
    void MarkPrivateTarget(bool marked) override { private_target = marked; }
    // A selected tab keeps its selection under its new caption.
    void SetTabText(int id, int index, const std::string& text) override {
        auto& control = controls[id];
        if (index < 0 || index >= static_cast<int>(control.items.size())) {
            return;
        }
        std::string& caption = control.items[static_cast<size_t>(index)];
        if (control.selected == caption) {
            control.selected = text;
        }
        caption = text;
    }
    // A tab control's padding across and down.
    std::map<int, std::pair<int, int>> tab_padding;
    void SetTabPadding(int id, int across, int down) override { tab_padding[id] = {across, down}; }

    void SetProgressRange(int id, int low, int high) override {
        controls[id].low = low;
        controls[id].high = high;
    }
    void SetProgressStep(int id, int step) override { controls[id].step = step; }
    void SetProgressPosition(int id, int position) override { controls[id].position = position; }
    void StepProgress(int id) override {
        auto& bar = controls[id];
        bar.position = std::min(bar.position + bar.step, bar.high);
    }

    void SetTimer(int id, int milliseconds) override { timers[id] = milliseconds; }
    void KillTimer(int id) override { timers.erase(id); }

    int MessageBox(const std::string& text, const std::string& caption, Buttons) override {
        lines.push_back("MessageBox(" + caption + "," + text + ")");
        if (during_box) {
            auto during = std::move(during_box);
            during();
        }
        if (answers.empty()) {
            return kOk;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Each menu shown, by control id, with the commands it showed greyed; the choices answer in
    // turn, then none (0).
    std::vector<std::pair<int, MenuItems>> menus;
    std::vector<std::vector<int>> greyed_commands;
    std::deque<int> menu_choices;
    using table::TableView::PopupMenu;
    int PopupMenu(int id, const MenuItems& items, const std::vector<int>& greyed) override {
        menus.emplace_back(id, items);
        greyed_commands.push_back(greyed);
        if (menu_choices.empty()) {
            return 0;
        }
        const int choice = menu_choices.front();
        menu_choices.pop_front();
        return choice;
    }

    void SetWaitCursor(bool on) override { waiting = on; }
    bool HasFocus(int id) override { return focused == id; }

    struct Area {
        int x, y, width, height;
    };
    std::vector<Area> invalidated_areas;
    void Invalidate(int x, int y, int width, int height) override {
        ++invalidated;
        invalidated_areas.push_back({x, y, width, height});
    }
    // Each control sits at (id, 2 * id), so a test sees which anchor an item took.
    void ControlOrigin(int id, int& x, int& y) override {
        x = id;
        y = 2 * id;
    }

    void PictureSize(int picture, int& width, int& height) override {
        width = picture > 0 ? 20 : 0;
        height = picture > 0 ? 10 : 0;
    }
    void TextExtent(const std::string& text, int height, int, int& width,
                    int& text_height) override {
        width = 7 * static_cast<int>(text.size());
        text_height = height;
    }

    // Hosted controls a test placed; other ids answer null.
    std::map<int, IUnknown*> hosted;
    IUnknown* Control(int id) override {
        const auto found = hosted.find(id);
        return found == hosted.end() ? nullptr : found->second;
    }

    bool Shown(int id) { return controls[id].shown; }
    bool Enabled(int id) { return controls[id].enabled; }
    const std::vector<std::string>& Items(int id) { return controls[id].items; }

  private:
    std::vector<std::string>::iterator FindItem(int id, const std::string& text) {
        auto& items = controls[id].items;
        return std::find_if(items.begin(), items.end(), [&](const std::string& item) {
            return table::ItemMatches(id, item, text);
        });
    }
};

}  // namespace gui_testing
