#pragma once

#include <string>

// The undo question's line without its window: the asker, "wants to undo his last ", and the
// word for what is to be taken back.
namespace dialogs {

inline constexpr const char* kWantsToUndo = "wants to undo his last ";

inline std::string UndoneWord(bool call_undo) {
    return call_undo ? "bid" : "card";
}

}  // namespace dialogs
