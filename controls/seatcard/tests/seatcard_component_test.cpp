/*
 * Drives the Seatcard control through its component interface with a real, shown widget. Pictures
 * of many kinds are set, the widget is grabbed, and the bounding box of the file's red fill is
 * compared with the size expected. Presses are checked against the logged ClickPicture events. The
 * control takes up new bytes and their click place only at a paint, so each test grabs before it
 * expects a click on a new picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/seatcard/tests/picture_file.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "testing/log_capture.h"

namespace {

using seatcard_test::PictureFile;
using testing::ElementsAre;
using testing::IsEmpty;

// Creates a fresh control through the module by its program id, the way a container would.
com::ComPtr<ISeatcardCtl> NewPicture() {
    return controls_test::CreateControl<ISeatcardCtl>(SEATCARD_MODULE, "Seatcard.SeatcardCtl",
                                                      IID_ISeatcardCtl);
}

// Both the version-independent id and the id ending in .1 must resolve, and the check object
// answers 3 to each.
TEST(SeatcardModuleTest, RegistersItsClassAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(SEATCARD_MODULE, "Seatcard.ScVerCheck"), 3);
    EXPECT_EQ(controls_test::VersionOf(SEATCARD_MODULE, "Seatcard.ScVerCheck.1"), 3);
    EXPECT_TRUE(controls_test::CreateControl(SEATCARD_MODULE, "Seatcard.SeatcardCtl.1"));
}

// One case: the bytes given to SetPicture, and the size expected at the top-left.
struct PictureCase {
    const char* name;
    std::string bytes;
    // The picture shown, or an empty size for none.
    QSize shown;
};

// Good pictures are shown at their own size and clicked; damaged and oversized ones show
// nothing, write the failure line, and leave the control working.
TEST(SeatcardPictureTest, GoodDamagedAndOversizedPictures) {
    // Half of a valid PNG, so decoding must fail.
    std::string truncated = PictureFile(QSize(40, 50));
    truncated.resize(truncated.size() / 2);
    // A BMP with odd sides and one stray byte after it, which must still show at 33 by 41.
    std::string odd = PictureFile(QSize(33, 41), "BMP");
    odd.push_back('\0');
    // A small picture whose file runs on beyond the bytes allowed.
    const std::string huge_file = PictureFile(QSize(40, 40)) + std::string(512 * 1024, '\0');
    // The pixel cases are judged by area, not by side: 3000 by 20 is 60,000 pixels and is shown,
    // while 2001 by 2000 is 4,002,000 pixels and is refused.
    const std::vector<PictureCase> cases = {
        {"png", PictureFile(QSize(60, 80)), QSize(60, 80)},
        {"bmp with an odd byte count", odd, QSize(33, 41)},
        {"jpeg", PictureFile(QSize(48, 48), "JPG"), QSize(48, 48)},
        {"no picture", "just some text", QSize()},
        {"truncated", truncated, QSize()},
        {"empty", "", QSize()},
        // Any side, as long as the picture's pixels stay within what a seat decodes.
        {"wide", PictureFile(QSize(3000, 20)), QSize(3000, 20)},
        {"tall", PictureFile(QSize(20, 401)), QSize(20, 401)},
        {"too many pixels", PictureFile(QSize(2001, 2000)), QSize()},
        {"too many bytes", huge_file, QSize()},
    };
    for (const PictureCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The capture lives only for this case, so the failure-line check sees just this case's
        // output.
        testing_support::LogCapture log;
        com::ComPtr<ISeatcardCtl> control = NewPicture();
        QWidget* widget = controls_test::WidgetOf(control.get());
        widget->resize(500, 500);
        widget->show();
        controls_test::EventLog events(control.get(), DIID__ISeatcardCtlEvents,
                                       {seatcard_events::kClickPicture});
        // A copy is made because SetPicture takes a non-const pointer.
        std::string bytes = test.bytes;
        ASSERT_EQ(control->SetPicture(&bytes), S_OK);
        // Grabbing paints the widget, which is when the control takes up the new bytes; the click
        // below relies on this.
        const QImage shown = widget->grab().toImage();
        // Pixels within a colour distance of 40 of PictureFile's fill count as ink, which leaves
        // room for lossy JPEG colours.
        const QRect ink = controls_test::InkBounds(shown, shown.rect(), [&](QPoint p) {
            return controls_test::ColourDistance(shown.pixelColor(p), QColor(0xc0, 0x30, 0x30)) <
                   40;
        });
        // The point (10,10) lies inside every shown picture, so each shown case expects exactly
        // one event, written as dispid then point.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
        if (test.shown.isValid()) {
            // The expected box is clipped to the widget, so the 3000 by 20 case expects ink over
            // only 500 by 20.
            EXPECT_EQ(ink, QRect(QPoint(0, 0), test.shown) & widget->rect());
            EXPECT_THAT(events.Take(), ElementsAre("1(10,10)"));
        } else {
            EXPECT_TRUE(ink.isEmpty());
            EXPECT_THAT(events.Take(), IsEmpty());
            // Bytes that make no picture write the failure line; no bytes draw nothing.
            EXPECT_EQ(log.Contains("Exception -- picture show failed"), !test.bytes.empty());
        }
        // The control is released first, then pending events are processed, so work queued by the
        // release runs before the next case.
        control.Reset();
        controls_test::ProcessEvents();
    }
}

// After the player left nothing is drawn, but a press on the place of the last picture painted
// is still a click; new bytes replace picture and place at the next paint.
TEST(SeatcardPictureTest, PlayerLeftKeepsTheClickPlace) {
    com::ComPtr<ISeatcardCtl> control = NewPicture();
    QWidget* widget = controls_test::WidgetOf(control.get());
    widget->resize(120, 120);
    widget->show();
    controls_test::EventLog events(control.get(), DIID__ISeatcardCtlEvents,
                                   {seatcard_events::kClickPicture});
    // Before any picture has been painted, no press counts as a hit.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_THAT(events.Take(), IsEmpty());

    std::string bytes = PictureFile(QSize(50, 60));
    control->SetPicture(&bytes);
    // This grab paints the 50 by 60 picture, which fixes the click place.
    widget->grab();
    ASSERT_EQ(control->PlayerLeft(), S_OK);
    const QImage shown = widget->grab().toImage();
    EXPECT_EQ(controls_test::CountInk(shown, shown.rect(),
                                      [&](QPoint p) {
                                          return controls_test::ColourDistance(
                                                     shown.pixelColor(p),
                                                     QColor(0xc0, 0x30, 0x30)) < 40;
                                      }),
              0);
    // (49,59) is the last pixel of the old 50 by 60 place and still fires, while (70,30) lies
    // outside it.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(49, 59));
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(70, 30));
    EXPECT_THAT(events.Take(), ElementsAre("1(49,59)"));

    bytes = PictureFile(QSize(90, 20));
    control->SetPicture(&bytes);
    // Before a paint the old place still applies, and x = 70 is outside 50 by 60, so no event is
    // sent.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(70, 10));
    widget->grab();
    // After the paint the place is 90 by 20: (70,10) hits, while (20,40) misses even though it lay
    // inside the old place.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(70, 10));
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_THAT(events.Take(), ElementsAre("1(70,10)"));
    // A null pointer is refused with E_POINTER.
    EXPECT_EQ(control->SetPicture(nullptr), E_POINTER);
    control.Reset();
    controls_test::ProcessEvents();
}

// PlayerLeft on a control that never got bytes still returns S_OK, and the release completes.
TEST(SeatcardPictureTest, AControlThatNeverHadAPictureEndsCleanly) {
    com::ComPtr<ISeatcardCtl> control = NewPicture();
    controls_test::WidgetOf(control.get())->show();
    EXPECT_EQ(control->PlayerLeft(), S_OK);
    control.Reset();
    controls_test::ProcessEvents();
}

}  // namespace
