/*
 * Drives the Betpad control through its dispatch interface and its Qt window. Clicks on the real
 * buttons are checked against the events the control raises, and a screenshot checks that every
 * button draws visible marks. The fixture creates the control, shows its window and records
 * OnBidSelected events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "controls/betpad/betpad_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"

namespace {

using com::Variant;
using controls_test::Call;
using testing::ElementsAre;

class BetBoxTest : public testing::Test {
  protected:
    BetBoxTest() { widget_->show(); }
    ~BetBoxTest() override {
        // The event log is attached to the control's events, so it is released before the control.
        // Pending events are then processed so that queued work finishes inside the test.
        events_.reset();
        box_.Reset();
        controls_test::ProcessEvents();
    }

    // Buttons are found by object name, which is the control id written as text.
    void Click(int id) const {
        QTest::mouseClick(widget_->findChild<QAbstractButton*>(QString::number(id)),
                          Qt::LeftButton);
    }

    // Declared first because widget_ and events_ are initialised from it in declaration order.
    com::ComPtr<IDispatch> box_ = controls_test::CreateControl(BETPAD_MODULE, "Betpad.SpadeBox2");
    QWidget* widget_ = controls_test::WidgetOf(box_.get());
    std::unique_ptr<controls_test::EventLog> events_ = std::make_unique<controls_test::EventLog>(
        box_.get(), DIID__ISpadeBox2Events,
        std::initializer_list<DISPID>{betpad_events::kOnBidSelected});
};

TEST(BetpadModuleTest, RegistersItsClassAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(BETPAD_MODULE, "Betpad.SpadeBoxVerCheck"), 3);
    // The control must also be creatable through its versioned program id.
    EXPECT_TRUE(controls_test::CreateControl(BETPAD_MODULE, "Betpad.SpadeBox2.1"));
}

TEST_F(BetBoxTest, OnlyAvailableBetsAreReported) {
    // An empty string from Call is treated here as success.
    ASSERT_EQ(Call(box_.get(), ISpadeBox2::kDispidSetLegalBet, {Variant(int16_t{4})}), "");
    // With legal bet 4, clicks on 5 and 13 raise nothing, while 4 and nil raise events; after
    // Refresh, 13 raises one too.
    Click(205);
    Click(213);
    Click(204);
    Click(200);
    ASSERT_EQ(Call(box_.get(), ISpadeBox2::kDispidRefresh, {}), "");
    Click(213);
    // Each entry is the dispid followed by the event's four arguments.
    EXPECT_THAT(events_->Take(), ElementsAre("1(0,4,0,0)", "1(0,0,1,0)", "1(0,13,0,0)"));
    // SetLegalBet called without its argument is refused with a parameter-count error.
    EXPECT_EQ(box_->Invoke(ISpadeBox2::kDispidSetLegalBet, {}, nullptr), DISP_E_BADPARAMCOUNT);
}

// The bet box with bets up to nine open, saved as screenshots/betpad_bet_box.png: every
// button, a greyed one too, shows its number.
using BetBoxPictures = BetBoxTest;

TEST_F(BetBoxPictures, BetsUpToNineOpen) {
    ASSERT_EQ(Call(box_.get(), ISpadeBox2::kDispidSetLegalBet, {Variant(int16_t{9})}), "");
    const QImage box = controls_test::SaveScreenshot(widget_, "betpad_bet_box");
    // The window's size follows the 136 by 127 dialog units the panel is created with.
    EXPECT_EQ(box.size(), qtkit::DialogUnits::Size(136, 127));
    for (int id = 200; id <= 213; ++id) {
        SCOPED_TRACE(id);
        const QRect tile = widget_->findChild<QAbstractButton*>(QString::number(id))->geometry();
        const QColor fill = box.pixelColor(tile.topLeft() + QPoint(3, 3));
        // The fill is sampled three pixels inside the tile's corner. More than five pixels inside
        // the tile must differ from it by over 60 to count as a drawn number.
        EXPECT_GT(controls_test::CountInk(box, tile.adjusted(3, 3, -3, -3),
                                          [&](QPoint p) {
                                              return controls_test::ColourDistance(
                                                         box.pixelColor(p), fill) > 60;
                                          }),
                  5);
    }
}

}  // namespace
