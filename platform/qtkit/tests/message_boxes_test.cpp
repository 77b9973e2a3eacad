#include "platform/qtkit/message_boxes.h"

#include <gtest/gtest.h>

#include "testing/log_capture.h"
#include "testing/scoped_environment.h"

namespace qtkit {
namespace {

// The setting of the tests of the built programs: no box comes up (it would wait for a click
// nobody makes), its text is logged and its default button answers it.
TEST(QtMessageBoxesTest, TheAnswerSettingLogsEachBoxAndAnswersItsDefaultButton) {
    const testing_support::ScopedEnvironment answer(QtMessageBoxes::kAnswerBoxesVariable, "1");
    struct Case {
        MessageBoxes::Buttons buttons;
        int answer;
    };
    for (const Case& each : {Case{MessageBoxes::Buttons::Ok, MessageBoxes::kOk},
                             Case{MessageBoxes::Buttons::OkCancel, MessageBoxes::kOk},
                             Case{MessageBoxes::Buttons::YesNo, MessageBoxes::kYes}}) {
        testing_support::LogCapture log;
        QtMessageBoxes boxes;
        EXPECT_EQ(boxes.Show(nullptr, "Lost.\n Again?", "Quillory", each.buttons), each.answer);
        EXPECT_TRUE(
            log.Contains("Show - answered with its default button: Quillory: Lost.\n Again?"));
    }
}

}  // namespace
}  // namespace qtkit
