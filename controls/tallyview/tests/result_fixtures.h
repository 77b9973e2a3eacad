#pragma once

#include <string>
#include <vector>

#include "controls/tallyview/result_model.h"

namespace tallyview {

// The rows of a list as "cell|cell|...", with "*" before a selected row and "[image]" after the
// first cell of a row that has an image.
inline std::vector<std::string> Rows(const ResultList& list) {
    std::vector<std::string> rows;
    for (const ResultItem& item : list.items) {
        std::string row = item.selected ? "*" : "";
        for (size_t cell = 0; cell < list.titles.size(); ++cell) {
            row += (cell == 0 ? "" : "|") + item.cells[cell];
            if (cell == 0 && item.image >= 0) {
                row += "[" + std::to_string(item.image) + "]";
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// The events as "dispid(arg,...)".
inline std::vector<std::string> Events(ResultModel& model) {
    std::vector<std::string> lines;
    for (const ResultEvent& event : model.TakeEvents()) {
        std::string line = std::to_string(event.dispid) + "(";
        for (size_t arg = 0; arg < event.args.size(); ++arg) {
            line += (arg == 0 ? "" : ",") + std::to_string(event.args[arg]);
        }
        lines.push_back(line + ")");
    }
    return lines;
}

}  // namespace tallyview
