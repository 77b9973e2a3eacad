#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/testing/control_test_support.h"
#include "platform/com/module_loader.h"
#include "tabula1/window/table_window_events.h"

namespace window_test {

// Registers the modules of the hosted controls the window can make in this program's store.
// The results module is left out: its place stays empty.
inline void RegisterControlModules() {
    for (const char* module : {CARDFAN_MODULE, AUCTRAIL_MODULE, CALLPAD_MODULE, SEATCARD_MODULE}) {
        ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
    }
}

// Writes every report of the window as a line: "Command(336,0)", "CardSelect(0:40,30,5)".
class RecordingEvents : public TableWindowEvents {
  public:
    void OnInitTable(TableView&) override { lines.push_back("InitTable"); }
    void OnDestroy() override { lines.push_back("Destroy"); }
    void OnCommand(int id, int notification) override {
        lines.push_back("Command(" + std::to_string(id) + "," + std::to_string(notification) + ")");
    }
    void OnNotify(int id, int code) override {
        lines.push_back("Notify(" + std::to_string(id) + "," + std::to_string(code) + ")");
    }
    void OnTimer(int id) override { lines.push_back("Timer(" + std::to_string(id) + ")"); }
    void OnFocusRequest() override { lines.push_back("Focus"); }
    void OnCardSelect(int position, const Args& args) override {
        Add("CardSelect", position, args);
    }
    void OnPassingCardSelectBottom(const Args& args) override { Add("PassingCard", -1, args); }
    void OnClickPicture(int position, const Args& args) override {
        Add("ClickPicture", position, args);
    }
    void OnExplanationRequested(const Args& args) override { Add("Explanation", -1, args); }
    void OnReplay(const Args& args) override { Add("Replay", -1, args); }
    void OnAdjust(const Args& args) override { Add("Adjust", -1, args); }
    void OnSelectedBoard(const Args& args) override { Add("SelectedBoard", -1, args); }

    // The lines since the last take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

  private:
    void Add(const std::string& name, int position, const Args& args) {
        std::string line = name + "(";
        if (position >= 0) {
            line += std::to_string(position) + ":";
        }
        for (size_t i = 0; i < args.size(); ++i) {
            line += (i > 0 ? "," : "") + controls_test::Describe(args[i]);
        }
        lines.push_back(line + ")");
    }
};

}  // namespace window_test
