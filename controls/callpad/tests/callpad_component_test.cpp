/*
 * Drives the built Callpad module through its dispatch interface and its real Qt widgets. Each
 * bidding-box test creates and shows its own "Callpad.Callpad2" and finds buttons by object names
 * that are their numeric ids. An EventLog records the box's events as "dispid(args)" strings,
 * which the tests take and compare. Tests cover reported calls, the doubling buttons, the alert,
 * the confirmation of high bids, the explanation field, undo, refused arguments, and the host
 * releasing the box inside an event or while a question is open. Screenshot tests check pixels of
 * the box and of "Callpad.BoardX".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "controls/callpad/callpad_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"

namespace {

using com::Variant;
using controls_test::Call;
using testing::ElementsAre;
using testing::IsEmpty;

// These are the only event dispids the fixture's log records.
constexpr DISPID kOkButNoBid = callpad_events::kOnOkButNoBid;
constexpr DISPID kSelected = callpad_events::kOnBidExplanationSelected;
constexpr DISPID kUndo = callpad_events::kUndo;

// Wraps a number as a 16-bit integer variant, the type the box's short parameters take; a string
// in that place is refused with DISP_E_TYPEMISMATCH.
Variant Short(int value) {
    return Variant(static_cast<int16_t>(value));
}

class BiddingBoxTest : public testing::Test {
  protected:
    // Shown so that isVisible checks and simulated clicks act on a visible window.
    BiddingBoxTest() { widget_->show(); }
    // The log is released before the control it listens to, then the control; ProcessEvents runs
    // the deferred deletions before the next test.
    ~BiddingBoxTest() override {
        events_.reset();
        box_.Reset();
        controls_test::ProcessEvents();
    }

    // Buttons carry their id as object name, so Button(239) finds the child named "239".
    QAbstractButton* Button(int id) const {
        return widget_->findChild<QAbstractButton*>(QString::number(id));
    }
    QLineEdit* Edit() const { return widget_->findChild<QLineEdit*>(QStringLiteral("255")); }
    void Press(int id) const { QTest::mouseClick(Button(id), Qt::LeftButton); }
    // A failed ASSERT inside this void helper ends only the helper, not the calling test.
    void SetLegalBids(int bid, int level, int doubling) const {
        ASSERT_EQ(Call(box_.get(), ICallpad2::kDispidSetLegalBids,
                       {Short(bid), Short(level), Short(doubling)}),
                  "");
    }
    // Answers the next confirmation question with `button` and keeps its text.
    void AnswerQuestion(QMessageBox::StandardButton button) {
        // A zero-delay timer fires once the event loop turns, which happens inside the modal
        // question's own loop opened by the next Press, so the box is up when the callback looks
        // for it. Title and text are joined with "|" for one comparison.
        QTimer::singleShot(0, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question_ = (box->windowTitle() + "|" + box->text()).toStdString();
            box->button(button)->click();
        });
    }

    // Members initialise in declaration order, so widget_ and events_ below may use box_.
    com::ComPtr<IDispatch> box_ = controls_test::CreateControl(CALLPAD_MODULE, "Callpad.Callpad2");
    QWidget* widget_ = controls_test::WidgetOf(box_.get());
    std::unique_ptr<controls_test::EventLog> events_ = std::make_unique<controls_test::EventLog>(
        box_.get(), DIID__ICallpad2Events,
        std::initializer_list<DISPID>{kOkButNoBid, kSelected, kUndo});
    // Set by AnswerQuestion's callback; it stays empty when no question appeared.
    std::string question_;
};

// Both version-check ProgIDs answer 3, and each of the three creatable classes gives a control
// with a window.
TEST(CallpadModuleTest, RegistersItsClassesAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(CALLPAD_MODULE, "Callpad.CallpadVerCheck"), 3);
    EXPECT_EQ(controls_test::VersionOf(CALLPAD_MODULE, "Callpad.CallpadVerCheck.1"), 3);
    for (const char* prog_id : {"Callpad.Callpad2", "Callpad.Callpad2.1", "Callpad.BoardX"}) {
        const com::ComPtr<IDispatch> control =
            controls_test::CreateControl(CALLPAD_MODULE, prog_id);
        ASSERT_TRUE(control) << prog_id;
        EXPECT_NE(controls_test::WidgetOf(control.get()), nullptr) << prog_id;
    }
}

// Each press replaces the choice, so only the last one, 209, is reported, as the single event 4
// with the text typed after the prompt as last argument.
TEST_F(BiddingBoxTest, OkReportsTheLastChosenCallWithExplanation) {
    SetLegalBids(3, 2, 0);
    Press(203);
    Press(208);
    Press(209);
    QTest::keyClicks(Edit(), "weak");
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("4(4,2,8,0,weak)"));
}

// With nothing chosen, OK raises only event 3 with no arguments; after SetLegalBids(8, 0, 6),
// pressing 235 selects nothing, so OK again raises only 3.
TEST_F(BiddingBoxTest, OkWithoutChoiceReportsNoBidOnly) {
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("3()"));
    // A greyed bid is pressed in vain.
    SetLegalBids(8, 0, 6);
    Press(235);
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("3()"));
}

// The third SetLegalBids argument picks the visible button among 237, 238 and 253: 6 shows 237, 7
// shows 238, 0 shows 253. The three reports show the values each pressed call carries.
TEST_F(BiddingBoxTest, DoublingButtonsFollowTheLegalCalls) {
    SetLegalBids(8, 0, 6);
    EXPECT_TRUE(Button(237)->isVisible());
    EXPECT_FALSE(Button(238)->isVisible());
    EXPECT_FALSE(Button(253)->isVisible());
    Press(237);
    Press(239);
    SetLegalBids(1, 2, 7);
    EXPECT_TRUE(Button(238)->isVisible());
    EXPECT_FALSE(Button(237)->isVisible());
    Press(238);
    Press(239);
    SetLegalBids(1, 2, 0);
    EXPECT_TRUE(Button(253)->isVisible());
    Press(236);
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("4(8,0,6,0,)", "4(8,0,7,0,)", "4(0,0,8,0,)"));
}

// Two presses of 240 cancel out, so the first call reports 0 as fourth argument; one press before
// the second call reports 1.
TEST_F(BiddingBoxTest, AlertSwitchesOnEachPressAndIsReported) {
    Press(240);
    Press(240);
    Press(201);
    Press(239);
    Press(240);
    Press(202);
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("4(1,1,8,0,)", "4(2,1,8,1,)"));
}

// Pressing 221 makes OK ask first. Answering No reports nothing but keeps the selection, so Yes
// then reports it. After SetTeacher, 235 is reported with no question; none is answered there, so
// a question would leave the test waiting.
TEST_F(BiddingBoxTest, HighBidsAskFirst) {
    Press(221);
    AnswerQuestion(QMessageBox::No);
    Press(239);
    // Its caption is empty, and shows as none.
    EXPECT_EQ(question_, " |Are you sure you want to bid 5C");
    EXPECT_THAT(events_->Take(), IsEmpty());

    // The selection stays: confirming now reports it.
    AnswerQuestion(QMessageBox::Yes);
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("4(1,5,8,0,)"));

    ASSERT_EQ(Call(box_.get(), ICallpad2::kDispidSetTeacher, {}), "");
    Press(235);
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("4(5,7,8,0,)"));
}

// The prompt stands inside the field with the caret after it and counts towards its 40
// characters; what the player types after it is the explanation.
TEST_F(BiddingBoxTest, ExplanationFieldHoldsThePromptAndIsClearedBackToIt) {
    // No separate label exists: the prompt is the edit's own text, and its place is given in
    // dialog units.
    EXPECT_EQ(widget_->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(Edit()->geometry(), qtkit::DialogUnits::Rect(0, 150, 111, 21));
    EXPECT_EQ(Edit()->text(), "Bid explanation:");
    // 16 is the length of "Bid explanation:", so the caret stands just after the prompt.
    EXPECT_EQ(Edit()->cursorPosition(), 16);
    // Characters count one each, as on the wire, even those of three UTF-8 bytes.
    const QString wide = QString::fromUtf8("\xe2\x82\xac");
    // Worked: 40 minus the 16 prompt characters leaves room for 24, so of 30 inserted three-byte
    // characters 24 stay.
    Edit()->insert(wide.repeated(30));
    EXPECT_EQ(Edit()->text(), "Bid explanation:" + wide.repeated(24));
    ASSERT_EQ(Call(box_.get(), ICallpad2::kDispidClearTextExplanation, {}), "");
    // A one-line field: a paste of lines brings in the first.
    Edit()->insert("weak\r\nor strong");
    EXPECT_EQ(Edit()->text(), "Bid explanation:weak");
    ASSERT_EQ(Call(box_.get(), ICallpad2::kDispidClearTextExplanation, {}), "");
    QTest::keyClicks(Edit(), "transfer to hearts, invites game");
    // 32 characters are typed but only 24 fit after the prompt, so "tes game" is dropped.
    EXPECT_EQ(Edit()->text(), "Bid explanation:transfer to hearts, invi");
    Press(236);
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("4(0,0,8,0,transfer to hearts, invi)"));
    // Reporting a call leaves the field as it was; only ClearTextExplanation returns it to the
    // bare prompt with the caret at 16.
    EXPECT_EQ(Edit()->text(), "Bid explanation:transfer to hearts, invi");
    ASSERT_EQ(Call(box_.get(), ICallpad2::kDispidClearTextExplanation, {}), "");
    EXPECT_EQ(Edit()->text(), "Bid explanation:");
    EXPECT_EQ(Edit()->cursorPosition(), 16);
}

// EnableUndo shows 241 in place of 240. Pressing 241 raises event 2 at once and drops the pending
// 236 choice, so OK then reports no bid with event 3.
TEST_F(BiddingBoxTest, UndoTakesTheAlertsPlaceAndIsReported) {
    EXPECT_FALSE(Button(241)->isVisible());
    ASSERT_EQ(Call(box_.get(), ICallpad2::kDispidEnableUndo, {}), "");
    EXPECT_TRUE(Button(241)->isVisible());
    EXPECT_FALSE(Button(240)->isVisible());
    Press(236);
    Press(241);
    Press(239);
    EXPECT_THAT(events_->Take(), ElementsAre("2()", "3()"));
}

// Each wrong call is refused: one argument where three are wanted, a string where a short is
// wanted, an argument to a method that takes none, and dispid 5, which the box does not route.
TEST_F(BiddingBoxTest, WrongArgumentsAreRefused) {
    EXPECT_EQ(box_->Invoke(ICallpad2::kDispidSetLegalBids, {Short(1)}, nullptr),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(
        box_->Invoke(ICallpad2::kDispidSetLegalBids, {Variant("1"), Short(1), Short(0)}, nullptr),
        DISP_E_TYPEMISMATCH);
    EXPECT_EQ(box_->Invoke(ICallpad2::kDispidEnableUndo, {Short(1)}, nullptr),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(box_->Invoke(5, {}, nullptr), DISP_E_MEMBERNOTFOUND);
}

// The host's sink for the explanation-selected event releases the log and the box from inside that
// event. widget_ is still read afterwards, so the window has to outlive the release until events
// are processed; it is then hidden.
TEST_F(BiddingBoxTest, HostMayReleaseTheBoxInsideItsEvent) {
    com::SinkTable host({{2, kSelected, [this](const std::vector<Variant>&) {
                              events_.reset();
                              box_.Reset();
                          }}});
    ASSERT_EQ(host.Advise(2, box_.get(), DIID__ICallpad2Events), S_OK);
    Press(201);
    Press(239);
    EXPECT_FALSE(box_);
    EXPECT_FALSE(widget_->isVisible());
}

TEST_F(BiddingBoxTest, HostMayReleaseTheBoxWhileItAsksForConfirmation) {
    // A QPointer becomes null once the widget is deleted, which lets the end of the test see the
    // deletion that the raw widget_ cannot.
    const QPointer<QWidget> widget = widget_;
    Press(221);
    // A message that arrives while the question is open ends the box; the player answers after.
    QTimer::singleShot(0, [this] {
        events_.reset();
        box_.Reset();
    });
    QTimer::singleShot(20, [] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        question->button(QMessageBox::Yes)->click();
    });
    Press(239);
    EXPECT_FALSE(box_);
    controls_test::ProcessEvents();
    EXPECT_TRUE(widget.isNull());
}

// The bidding box mid-auction, saved as screenshots/callpad_bidding_box.png: two hearts is the
// lowest legal bid, two spades is chosen and alerted with an explanation. The whole window is
// the box's cloth; a greyed call shows its greyed picture alone, every other call its suit.
using BiddingBoxPictures = BiddingBoxTest;

TEST_F(BiddingBoxPictures, MidAuctionWithAnAlertedBid) {
    // With these legal bids, tiles 201 to 207 are greyed. The cloth colour is sampled at the
    // bottom-right pixel and must be clearly green. The right third of the window must hold
    // nothing but that colour.
    SetLegalBids(3, 2, 6);
    Press(209);
    Press(240);
    QTest::keyClicks(Edit(), "weak");
    const QImage box = controls_test::SaveScreenshot(widget_, "callpad_bidding_box");
    EXPECT_EQ(box.size(), qtkit::DialogUnits::Size(175, 176));

    // The right third runs from x = 2w/3 to the edge; integer division puts any remainder into its
    // width.
    const QRect right_third(box.width() * 2 / 3, 0, box.width() - box.width() * 2 / 3,
                            box.height());
    const QColor cloth = box.pixelColor(box.width() - 1, box.height() - 1);
    EXPECT_GT(cloth.green(), cloth.red() + 20);
    EXPECT_GT(cloth.green(), cloth.blue() + 20);
    EXPECT_EQ(controls_test::CountInk(box, right_third,
                                      [&](QPoint p) { return box.pixelColor(p) != cloth; }),
              0);

    // One club to two diamonds are greyed tiles without a symbol; the calls from two hearts up
    // show their suits.
    for (int id = 201; id <= 212; ++id) {
        SCOPED_TRACE(id);
        const QRect tile = Button(id)->geometry();
        // The fill is sampled 4 pixels inside the tile's corner. Symbol ink is any pixel of the
        // inset tile farther than 60 from that fill.
        const QColor fill = box.pixelColor(tile.topLeft() + QPoint(4, 4));
        const int symbol = controls_test::CountInk(box, tile.adjusted(4, 4, -4, -4), [&](QPoint p) {
            return controls_test::ColourDistance(box.pixelColor(p), fill) > 60;
        });
        if (id <= 207) {
            EXPECT_EQ(symbol, 0);
        } else {
            EXPECT_GT(symbol, 10);
        }
    }
}

// The board on the felt, saved as screenshots/callpad_board_<name>.png: the vulnerable sides in
// red, the number with the middle of its top at (31, 31) and the dealer's "D" with the middle of
// its top at the dealer's point; a vulnerability that is none draws nothing.
TEST(BoardXPictures, VulnerabilityNumberAndDealer) {
    // Set takes four arguments, so the two-argument call below is refused with
    // DISP_E_BADPARAMCOUNT.
    const com::ComPtr<IDispatch> board =
        controls_test::CreateControl(CALLPAD_MODULE, "Callpad.BoardX");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Invoke(IBoardX::kDispidSet, {Short(3), Short(1)}, nullptr),
              DISP_E_BADPARAMCOUNT);
    QWidget* widget = controls_test::WidgetOf(board.get());
    // A known felt colour filled behind the board lets the blank check below count any pixel that
    // differs from it.
    const QColor felt(0x2e, 0x86, 0x4b);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, felt);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    EXPECT_EQ(widget->size(), QSize(66, 81));

    // Inside the frame lines of the picture: its middle (short of where a "D" could reach), and
    // the bands East and South.
    const QRect middle(18, 17, 27, 47);
    const QRect east(49, 17, 16, 47);
    const QRect south(18, 65, 30, 15);
    const struct {
        const char* name;
        int vulnerability, dealer, number, money;
        bool north_south_red, east_west_red;
        // Where the "D" stands, its area, and whether the number shows.
        QPoint dealer_mark;
        QRect dealer_area;
        bool number_shown;
    } cases[] = {
        {"both_east", 3, 1, 17, 0, true, true, {56, 33}, east, true},
        {"none_south_money", 0, 2, 5, 1, false, false, {32, 65}, south, false},
    };
    // The predicate holds the image by reference, so it is used only while that image exists,
    // within one loop turn.
    const auto dark = [](const QImage& picture) {
        return [&picture](QPoint p) { return picture.pixelColor(p).lightness() < 90; };
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(board->Invoke(IBoardX::kDispidSet,
                                {Short(c.vulnerability), Short(c.dealer),
                                 Variant(int32_t{c.number}), Variant(int32_t{c.money})},
                                nullptr),
                  S_OK);
        const QImage picture =
            controls_test::SaveScreenshot(widget, std::string("callpad_board_") + c.name);
        const auto red = [&](QPoint p) {
            const QColor colour = picture.pixelColor(p);
            return colour.red() > 180 && colour.green() < 80;
        };
        // One point near the top edge stands for North-South and one near the left edge for
        // East-West; red there means that side is vulnerable.
        EXPECT_EQ(red({32, 5}), c.north_south_red);
        EXPECT_EQ(red({5, 40}), c.east_west_red);

        const QRect mark = controls_test::InkBounds(picture, c.dealer_area, dark(picture));
        ASSERT_FALSE(mark.isEmpty());
        // The mark's horizontal middle lies within 1.5 pixels of the dealer point, and its top
        // lies 0 to 5 pixels below it.
        EXPECT_NEAR((mark.left() + mark.right()) / 2.0, c.dealer_mark.x(), 1.5);
        EXPECT_GE(mark.top(), c.dealer_mark.y());
        EXPECT_LE(mark.top(), c.dealer_mark.y() + 5);

        const QRect number = controls_test::InkBounds(picture, middle, dark(picture));
        // Money mode 1 in the second case hides the number, so no dark ink may appear in the
        // middle.
        EXPECT_EQ(!number.isEmpty(), c.number_shown);
        if (c.number_shown) {
            EXPECT_NEAR((number.left() + number.right()) / 2.0, 31, 1.5);
            EXPECT_GE(number.top(), 31);
            EXPECT_LE(number.top(), 36);
        }
    }

    // Vulnerability 4 draws nothing, so every pixel of the grab equals the felt.
    ASSERT_EQ(
        board->Invoke(IBoardX::kDispidSet,
                      {Short(4), Short(0), Variant(int32_t{1}), Variant(int32_t{0})}, nullptr),
        S_OK);
    const QImage blank = widget->grab().toImage();
    EXPECT_EQ(controls_test::CountInk(blank, blank.rect(),
                                      [&](QPoint p) { return blank.pixelColor(p) != felt; }),
              0);
}

}  // namespace
