#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Writes every report of the window as a line: "Command(336,0)", "Notify(255,-551)".
class RecordingEvents : public window::TableWindowEvents {
  public:
    void OnInitTable(table::TableView&) override { lines.push_back("InitTable"); }
    void OnDestroy() override { lines.push_back("Destroy"); }
    void OnCommand(int id, int notification) override {
        lines.push_back("Command(" + std::to_string(id) + "," + std::to_string(notification) + ")");
    }
    void OnNotify(int id, int code) override {
        lines.push_back("Notify(" + std::to_string(id) + "," + std::to_string(code) + ")");
    }
    void OnTimer(int id) override { lines.push_back("Timer(" + std::to_string(id) + ")"); }
    void OnFocusRequest() override { lines.push_back("Focus"); }
    // The lines since the last take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

}  // namespace window_test
