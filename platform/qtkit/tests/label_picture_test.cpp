/*
 * Tests `ShowPicture` on a `QLabel`, which treats pixmaps with the same cache key as one picture:
 * such a pixmap neither replaces nor repaints it. Pixmaps with equal pixels but a new cache key do
 * replace and repaint it. Text set in between, and a null pixmap, are checked to clear the text.
 */
#include "platform/qtkit/label_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "platform/qtkit/tests/application_test.h"
#include "platform/qtkit/tests/picture_probes.h"

namespace qtkit {
namespace {

class LabelPictureTest : public qtkit_test::ApplicationTest {
  protected:
    // Shows the label and settles its first paint.
    void Show() {
        label_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label_));
        QApplication::processEvents();
        // Installed only after the first paint has been processed, so `count` sees only repaints
        // caused by later calls.
        label_.installEventFilter(&paints_);
    }

    QLabel label_;
    PaintCounter paints_;
};

TEST_F(LabelPictureTest, TheSamePixmapAgainNeitherReplacesNorRedraws) {
    const QPixmap green = Filled(Qt::green);
    ShowPicture(label_, green);
    Show();

    // A copy shares the cache key, so it counts as the picture already shown.
    const QPixmap copy = green;
    ShowPicture(label_, copy);
    QApplication::processEvents();
    EXPECT_EQ(paints_.count, 0);
    EXPECT_EQ(label_.pixmap().cacheKey(), green.cacheKey());

    // Equal pixels in another pixmap are a new picture.
    const QPixmap other = Filled(Qt::green);
    ShowPicture(label_, other);
    QApplication::processEvents();
    EXPECT_GT(paints_.count, 0);
    EXPECT_EQ(label_.pixmap().cacheKey(), other.cacheKey());
}

TEST_F(LabelPictureTest, ATextInBetweenOrANullPictureIsNeverTakenForThePictureShown) {
    const QPixmap green = Filled(Qt::green);
    ShowPicture(label_, green);
    label_.setText("gone");
    // The text set in between must not be mistaken for the green picture still shown: the pixmap
    // is set and the text cleared.
    ShowPicture(label_, green);
    EXPECT_EQ(label_.pixmap().cacheKey(), green.cacheKey());
    EXPECT_TRUE(label_.text().isEmpty());

    label_.setText("text");
    // A null pixmap also clears the text and leaves the label with no pixmap.
    ShowPicture(label_, QPixmap());
    EXPECT_TRUE(label_.text().isEmpty());
    EXPECT_TRUE(label_.pixmap().isNull());
}

}  // namespace
}  // namespace qtkit
