/*
 * Checks the Revealpad module through its COM surface: creation by both ProgIDs and the version
 * answer, the events fired by clicks on the real buttons, and a screenshot with a caption inside
 * each button.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "controls/revealpad/revealpad_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"

namespace {

using testing::ElementsAre;

TEST(RevealpadModuleTest, RegistersItsClassAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(REVEALPAD_MODULE, "Revealpad.ShowCardsVerCheck"), 3);
    EXPECT_TRUE(controls_test::CreateControl(REVEALPAD_MODULE, "Revealpad.ShowCards2.1"));
}

TEST(ShowCardsTest, EachClickIsReported) {
    com::ComPtr<IDispatch> control =
        controls_test::CreateControl(REVEALPAD_MODULE, "Revealpad.ShowCards2");
    QWidget* widget = controls_test::WidgetOf(control.get());
    widget->show();
    {
        // The log lives in its own scope so that it stops listening before the control is released
        // below.
        controls_test::EventLog events(
            control.get(), DIID__IShowCards2Events,
            {revealpad_events::kOnBidSelected, revealpad_events::kOnShowCards});
        // Buttons are found by object name, which is the id ShowCardsWidget gives each one: 201
        // and 202.
        auto* double_nil = widget->findChild<QAbstractButton*>(QStringLiteral("201"));
        auto* show_cards = widget->findChild<QAbstractButton*>(QStringLiteral("202"));
        EXPECT_EQ(double_nil->text(), "Double NIL");
        EXPECT_EQ(show_cards->text(), "Show Cards");
        QTest::mouseClick(double_nil, Qt::LeftButton);
        QTest::mouseClick(double_nil, Qt::LeftButton);
        QTest::mouseClick(show_cards, Qt::LeftButton);
        // Each entry is a dispid with its arguments: both double-nil clicks log 1 with (0,14,2,0),
        // and show cards logs 2 with none.
        EXPECT_THAT(events.Take(), ElementsAre("1(0,14,2,0)", "1(0,14,2,0)", "2()"));
        // Dispid 1 exists only as an event, and the control itself has no member to invoke.
        EXPECT_EQ(control->Invoke(1, {}, nullptr), DISP_E_MEMBERNOTFOUND);
    }
    control.Reset();
    controls_test::ProcessEvents();
}

// The show-cards choice, saved as screenshots/revealpad_show_cards.png: both buttons show
// their captions on the spades cloth.
TEST(ShowCardsPictures, TheTwoChoicesOnTheCloth) {
    com::ComPtr<IDispatch> control =
        controls_test::CreateControl(REVEALPAD_MODULE, "Revealpad.ShowCards2");
    QWidget* widget = controls_test::WidgetOf(control.get());
    widget->show();
    const QImage choice = controls_test::SaveScreenshot(widget, "revealpad_show_cards");
    // These are the dialog units ShowCardsWidget passes to ButtonPanel.
    EXPECT_EQ(choice.size(), qtkit::DialogUnits::Size(133, 130));
    for (const char* id : {"201", "202"}) {
        SCOPED_TRACE(id);
        const QRect button =
            widget->findChild<QAbstractButton*>(QString::fromLatin1(id))->geometry();
        // The colour three pixels in from the corner stands for the button's fill.
        const QColor fill = choice.pixelColor(button.topLeft() + QPoint(3, 3));
        // More than 20 pixels of the inset area must differ from the fill by over 60; those pixels
        // are the caption's ink.
        EXPECT_GT(controls_test::CountInk(choice, button.adjusted(3, 3, -3, -3),
                                          [&](QPoint p) {
                                              return controls_test::ColourDistance(
                                                         choice.pixelColor(p), fill) > 60;
                                          }),
                  20);
    }
    control.Reset();
    controls_test::ProcessEvents();
}

}  // namespace
