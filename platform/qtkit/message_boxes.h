#pragma once

#include <string>

class QWidget;

namespace qtkit {

// Modal message boxes of the windows. Windows take one by reference; tests give their own that
// answers from a script.
class MessageBoxes {
  public:
    enum class Buttons { Ok, OkCancel, YesNo };
    // Answers.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    virtual ~MessageBoxes() = default;
    // Shows `text` over `owner` and answers the button chosen; closing the box answers Cancel
    // (OK for a box with OK alone, No for a yes/no box).
    virtual int Show(QWidget* owner, const std::string& text, const std::string& caption,
                     Buttons buttons) = 0;
};

// The real boxes, with Qt's QMessageBox, their text plain text whatever it holds. Received work
// keeps running in its nested loop; a box whose owner ends meanwhile goes with it, answered as
// closed. Each box shown is logged with its answer.
// With the environment variable kAnswerBoxesVariable set (to anything), as the tests of the
// built programs and a smoke run do, no box is shown: its text is logged and its default
// button (OK, or Yes) answers it.
class QtMessageBoxes : public MessageBoxes {
  public:
    static constexpr const char* kAnswerBoxesVariable = "QUILLORY_ANSWER_BOXES";

    int Show(QWidget* owner, const std::string& text, const std::string& caption,
             Buttons buttons) override;
};

}  // namespace qtkit
