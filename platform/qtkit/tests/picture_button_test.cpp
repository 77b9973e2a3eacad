/*
 * Tests PictureButton, which stretches one of three pictures (up, down, off) over its whole face
 * by its pressed and enabled state, and shows the up picture when the one for its state is empty.
 * Pictures come as a set given at once, from a source that is asked only when the button is first
 * drawn, or as a look with an id that is not asked for again while it is shown. Each check reads
 * the colour at the centre of a fresh grab; Filled and PaintCounter come from picture_probes.h.
 */
#include "platform/qtkit/picture_button.h"

#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "platform/qtkit/tests/application_test.h"
#include "platform/qtkit/tests/picture_probes.h"

namespace qtkit {
namespace {

class PictureButtonTest : public qtkit_test::ApplicationTest {
  protected:
    // A grab paints the button afresh, so the colour follows its state at that moment; an 8 x 8
    // picture stretched over the button covers its middle whatever its size.
    QColor Shown(PictureButton& button) {
        return button.grab().toImage().pixelColor(button.width() / 2, button.height() / 2);
    }
};

TEST_F(PictureButtonTest, ShowsUpDownAndOffWithItsStateStretchedOverTheButton) {
    PictureButton button(201, "Leave", {Filled(Qt::green), Filled(Qt::red), Filled(Qt::gray)},
                         nullptr);
    button.resize(40, 20);
    EXPECT_EQ(button.objectName(), "201");
    EXPECT_EQ(Shown(button), QColor(Qt::green));
    // Pixel (38, 18) lies near the far corner of the 40 x 20 button, far outside an 8 x 8 picture
    // drawn at its own size, so green there shows the picture is stretched.
    EXPECT_EQ(button.grab().toImage().pixelColor(38, 18), QColor(Qt::green));
    button.setDown(true);
    EXPECT_EQ(Shown(button), QColor(Qt::red));
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(Shown(button), QColor(Qt::gray));
}

TEST_F(PictureButtonTest, WithoutADownOrOffPictureTheUpPictureStays) {
    // Empty pixmaps in the down and off places stand for no picture in those states.
    PictureButton button(296, "", {Filled(Qt::blue), {}, {}}, nullptr);
    button.resize(10, 10);
    button.setDown(true);
    EXPECT_EQ(Shown(button), QColor(Qt::blue));
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_EQ(Shown(button), QColor(Qt::blue));
    // The button is still disabled, so the new set shows its off picture, black, at once.
    button.SetPictures({Filled(Qt::yellow), {}, Filled(Qt::black)});
    EXPECT_EQ(Shown(button), QColor(Qt::black));
}

TEST_F(PictureButtonTest, APressShowsTheDownPictureUntilRelease) {
    PictureButton button(1, "", {Filled(Qt::green), Filled(Qt::red), {}}, nullptr);
    button.resize(10, 10);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    // The press holds the button down until the release, which emits clicked once.
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(Shown(button), QColor(Qt::red));
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(Shown(button), QColor(Qt::green));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureButtonTest, PicturesFromASourceAreAskedForOnceWhenTheButtonIsFirstDrawn) {
    int asked = 0;
    PictureButton button(
        1, "",
        [&asked] {
            ++asked;
            return ButtonPictures{Filled(Qt::green), Filled(Qt::red), {}};
        },
        nullptr);
    button.resize(10, 10);
    // Neither the constructor nor resize calls the source; the first grab does, and the later
    // state change reuses that set.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Shown(button), QColor(Qt::green));
    button.setDown(true);
    EXPECT_EQ(Shown(button), QColor(Qt::red));
    EXPECT_EQ(asked, 1);

    const auto never = [&asked] {
        ++asked;
        return ButtonPictures{};
    };
    PictureButton replaced(2, "", never, nullptr);
    replaced.resize(10, 10);
    // Pictures set before the first draw replace the source, which is then never asked for, so
    // asked stays 1.
    replaced.SetPictures({Filled(Qt::blue), {}, {}});
    EXPECT_EQ(Shown(replaced), QColor(Qt::blue));
    EXPECT_EQ(asked, 1);
}

TEST_F(PictureButtonTest, PicturesItAlreadyHoldsCauseNoRedraw) {
    const ButtonPictures looks{Filled(Qt::green), Filled(Qt::red), {}};
    PictureButton button(1, "", looks, nullptr);
    button.resize(10, 10);
    button.show();
    // Waiting for exposure and its paints means the counter sees only paints that SetPictures
    // causes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QApplication::processEvents();
    PaintCounter paints;
    button.installEventFilter(&paints);

    // The very set the button holds must not schedule a paint.
    button.SetPictures(looks);
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);

    // Another off picture, or equal pixels in another pixmap, are new pictures.
    for (const ButtonPictures& changed : {ButtonPictures{looks.up, looks.down, Filled(Qt::gray)},
                                          ButtonPictures{Filled(Qt::green), looks.down, {}}}) {
        // Reset per case, so each changed set is judged by its own paints.
        paints.count = 0;
        button.SetPictures(changed);
        QApplication::processEvents();
        EXPECT_GT(paints.count, 0);
    }
    // The last set has no off picture, so the disabled button falls back to its up picture, green.
    button.setEnabled(false);
    EXPECT_EQ(Shown(button), QColor(Qt::green));
}

// A look's pictures are asked for when the button is next drawn, and a look the button shows is
// not asked for again; another look, or one set after pictures set by themselves, is. A look
// replaced before the button is drawn is never asked for.
TEST_F(PictureButtonTest, ALookItShowsIsNotAskedForAgain) {
    PictureButton button(1, "", ButtonPictures{Filled(Qt::gray), {}, {}}, nullptr);
    button.resize(10, 10);
    std::vector<int> asked;
    // Each SetLook hands a fresh source that records its id when the button asks it.
    const auto look = [&](int id, Qt::GlobalColor color) {
        button.SetLook(id, [&asked, id, color] {
            asked.push_back(id);
            return ButtonPictures{Filled(color), {}, {}};
        });
    };
    look(464, Qt::green);
    look(464, Qt::green);
    EXPECT_EQ(Shown(button), QColor(Qt::green));
    look(463, Qt::yellow);
    EXPECT_EQ(Shown(button), QColor(Qt::yellow));
    button.SetPictures({Filled(Qt::red), {}, {}});
    look(463, Qt::yellow);
    EXPECT_EQ(Shown(button), QColor(Qt::yellow));
    look(462, Qt::blue);
    look(461, Qt::cyan);
    EXPECT_EQ(Shown(button), QColor(Qt::cyan));
    // 464 set twice before a draw is asked once; 463 is asked at its draw, and again after the red
    // set; 462, replaced by 461 before any draw, is never asked.
    EXPECT_EQ(asked, (std::vector<int>{464, 463, 463, 461}));
}

}  // namespace
}  // namespace qtkit
