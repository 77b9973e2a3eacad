#include "platform/qtkit/plain_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/qtkit/message_boxes.h"
#include "platform/qtkit/tests/application_test.h"
#include "testing/plain_text_checks.h"

namespace qtkit {
namespace {

using testing_support::kMarkupTexts;
using testing_support::MarkupProblem;

using PlainTextTest = qtkit_test::ApplicationTest;

// A player's name in a refusal reaches the box: shown as it stands, never as markup or a link.
TEST_F(PlainTextTest, TheMessageBoxServiceShowsMarkupAsItStands) {
    for (const std::string& markup : kMarkupTexts) {
        std::string problem;
        testing_support::CheckNextBox(markup, problem);
        QtMessageBoxes boxes;
        EXPECT_EQ(boxes.Show(nullptr, markup + " is sorry but can not play with you", "Quillory",
                             MessageBoxes::Buttons::Ok),
                  MessageBoxes::kOk);
        EXPECT_EQ(problem, "") << markup;
    }
}

// A box whose caption is empty ("Cannot load hand control", a director's claim question) shows
// no title: a blank one, where an empty one would show the program's name.
TEST_F(PlainTextTest, ABoxWithoutACaptionShowsNone) {
    const auto title = [](const QString& caption) {
        return PlainMessageBox(QMessageBox::NoIcon, caption, "Cannot load hand control",
                               QMessageBox::Ok, nullptr)
            .windowTitle();
    };
    EXPECT_EQ(title(QString()), " ");
    EXPECT_EQ(title("Quillory"), "Quillory");
}

TEST_F(PlainTextTest, ThePlainLabelShowsMarkupAsItStands) {
    for (const std::string& markup : kMarkupTexts) {
        const std::unique_ptr<QLabel> label(PlainLabel(nullptr));
        label->setText(QString::fromStdString("Room " + markup));
        label->resize(label->sizeHint());
        EXPECT_EQ(MarkupProblem(*label, markup), "") << markup;
    }
}

}  // namespace
}  // namespace qtkit
