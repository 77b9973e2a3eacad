/*
 * Tests that a `CaretRest` stops the caret blinking after a pause, by setting the application's
 * flash time to zero, and restarts it at a key or click. It also checks that ending the rest
 * restores the flash time and that a caret already at zero is left alone. The fixture sets the
 * flash time to `kFlash` and gives a `CountedEdit` focus. Blinking is measured by counting its
 * viewport paints.
 */
#include "platform/qtkit/caret_rest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>

#include "platform/qtkit/tests/application_test.h"
#include "testing/run_events.h"

namespace qtkit {
namespace {

constexpr int kFlash = 200;
constexpr int kRest = 100;

// A chat line that counts the paints of its text.
class CountedEdit : public QPlainTextEdit {
  public:
    int paints = 0;

  protected:
    // Counts viewport paint events, where a plain-text edit draws its text and caret.
    bool viewportEvent(QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QPlainTextEdit::viewportEvent(event);
    }
};

class CaretRestTest : public qtkit_test::ApplicationTest {
  protected:
    CaretRestTest() {
        QGuiApplication::styleHints()->setCursorFlashTime(kFlash);
        edit_.show();
        edit_.activateWindow();
        edit_.setFocus();
    }
    // Resets the application-wide flash time so a failed test leaves the next one starting from
    // `kFlash`.
    ~CaretRestTest() override { QGuiApplication::styleHints()->setCursorFlashTime(kFlash); }

    // Runs the event loop until `done` holds or `milliseconds` pass.
    template <class Done>
    void RunUntil(Done done, int milliseconds = 10'000) {
        testing_support::RunEventsUntil(done, milliseconds);
    }
    // The paints of the chat line over `milliseconds`.
    int PaintsOver(int milliseconds) {
        edit_.paints = 0;
        // The predicate never holds, so the loop runs the whole span.
        RunUntil([] { return false; }, milliseconds);
        return edit_.paints;
    }
    static int Flash() { return QGuiApplication::styleHints()->cursorFlashTime(); }

    CountedEdit edit_;
};

TEST_F(CaretRestTest, TheCaretRestsAfterTheUserPausesAndBlinksAgainAtAKeyOrAClick) {
    ASSERT_GT(PaintsOver(3 * kFlash), 0) << "the focused line blinks";
    CaretRest rest(kRest);
    RunUntil([&] { return rest.Resting(); });
    ASSERT_TRUE(rest.Resting());
    EXPECT_EQ(Flash(), 0);
    // Absorbs a paint already scheduled when the rest began, so the next count sees only blinking.
    PaintsOver(kFlash);
    EXPECT_EQ(PaintsOver(3 * kFlash), 0);

    QTest::keyClick(&edit_, Qt::Key_A);
    // The key ends the rest at once, before any event loop runs.
    EXPECT_FALSE(rest.Resting());
    EXPECT_EQ(Flash(), kFlash);
    EXPECT_EQ(edit_.toPlainText(), "a");
    RunUntil([&] { return rest.Resting(); });
    EXPECT_TRUE(rest.Resting());

    QTest::mouseClick(edit_.viewport(), Qt::LeftButton);
    EXPECT_FALSE(rest.Resting());
    EXPECT_EQ(Flash(), kFlash);
}

TEST_F(CaretRestTest, EndingWhileRestingGivesBackThePlatformsBlinking) {
    {
        CaretRest rest(kRest);
        RunUntil([&] { return rest.Resting(); });
        ASSERT_EQ(Flash(), 0);
    }
    // Ending the rest while resting restores the flash time set before it.
    EXPECT_EQ(Flash(), kFlash);
}

TEST_F(CaretRestTest, ACaretThatNeverBlinksIsLeftAlone) {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    CaretRest rest(kRest);
    QTest::keyClick(&edit_, Qt::Key_A);
    // Three rest periods pass without input, yet no rest begins while the flash time is zero.
    RunUntil([] { return false; }, 3 * kRest);
    EXPECT_FALSE(rest.Resting());
    EXPECT_EQ(Flash(), 0);
}

}  // namespace
}  // namespace qtkit
