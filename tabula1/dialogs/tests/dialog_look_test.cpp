#include "tabula1/dialogs/look/dialog_look.h"

#include <gtest/gtest.h>

#include <QImage>

#include "controls/testing/picture_checks.h"

namespace dialogs {

namespace {

QImage ClientPicture(DialogLook& dialog) {
    return dialog.client()->grab().toImage();
}

// The caption's ink in the caption band of the background, its faint edges too.
QRect CaptionInk(DialogLook& dialog) {
    const QImage shown = ClientPicture(dialog);
    return controls_test::InkBounds(shown, QRect(0, 0, shown.width(), 18), [&](QPoint p) {
        return shown.pixelColor(p).lightness() > 120;
    });
}

// By default the caption stands at (2, 0): its ink starts two pixels in, in the top rows.
TEST(DialogLookTest, TheCaptionStandsAtTwoZero) {
    DialogLook dialog(244, nullptr);
    dialog.SetCaption("Claim Response");
    dialog.show();
    const QRect ink = CaptionInk(dialog);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 2);
    EXPECT_LE(ink.left(), 4);
    EXPECT_LE(ink.top(), 3);
}

// The caption's font has a cell of 14 pixels, ascent and descent together: its ink, from the
// top of "C" to the foot of "p", lies within the cell's rows.
TEST(DialogLookTest, TheCaptionIsWrittenInACellOf14Pixels) {
    DialogLook dialog(244, nullptr);
    dialog.SetCaption("Claim Response", 2, 0);
    dialog.show();
    const QRect ink = CaptionInk(dialog);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.bottom(), 14);
}

}  // namespace

}  // namespace dialogs
