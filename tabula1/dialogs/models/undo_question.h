#pragma once

#include <string>

namespace dialogs {

// The undo question (CAcceptUndoDlg), run modally over the table window.
class UndoQuestion {
  public:
    virtual ~UndoQuestion() = default;
    // `asker` (a direction's name, or a name in a money room) wants to undo the last call or
    // card: 1 when the user accepts, another value when the user rejects, -1 when it was ended
    // from outside.
    virtual int Run(const std::string& asker, bool call_undo) = 0;
    // Ends an open question with -1.
    virtual void End() = 0;
};

}  // namespace dialogs
