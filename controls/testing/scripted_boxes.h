#pragma once

#include <string>
#include <vector>

#include "platform/qtkit/message_boxes.h"

namespace controls_test {

// Answers every message box with the next answer of its script and, once none is left, as the
// box answers when it is closed; records each box as "caption: text".
class ScriptedBoxes : public qtkit::MessageBoxes {
  public:
    int Show(QWidget*, const std::string& text, const std::string& caption,
             Buttons buttons) override {
        shown.push_back(caption + ": " + text);
        if (answers.empty()) {
            return buttons == Buttons::YesNo ? kNo : buttons == Buttons::Ok ? kOk : kCancel;
        }
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<int> answers;
    std::vector<std::string> shown;
};

}  // namespace controls_test
