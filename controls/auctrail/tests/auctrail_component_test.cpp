/*
 * Drives the Auctrail control through its dispatch interface the way a client program does. A
 * control is created by its class name, dispids are invoked with Variant arguments, and each
 * result comes back as text: empty for a setter, the value for a getter, "error" for a refusal.
 * The fixture shows the control's widget at 260 by 160 and records its two events. It finds the
 * grid by the object name "105" and the popup label by "popup". Mouse events go straight to the
 * grid's viewport. Picture tests grab the widget and count as ink every pixel far from the grid's
 * green, to place text and suit pictures within their cells.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>

#include <cstdlib>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "sundrykit/ql_font.h"

namespace {

using com::Variant;
using controls_test::Call;
using testing::ElementsAre;
using testing::IsEmpty;

// The dispids take 16-bit arguments, so an int is narrowed here; a value outside the int16_t range
// wraps.
Variant Short(int value) {
    return Variant(static_cast<int16_t>(value));
}

class BiddingHistoryTest : public testing::Test {
  protected:
    // Showing the widget lays out the grid, so its items have the visual rectangles that
    // CellCentre and CellRect read.
    BiddingHistoryTest() {
        widget_->resize(260, 160);
        widget_->show();
    }
    // The event log goes first, while the control it listens to still exists. Processing events
    // afterwards runs any work the release queued, so it cannot leak into the next test.
    ~BiddingHistoryTest() override {
        events_.reset();
        history_.Reset();
        controls_test::ProcessEvents();
    }

    // As the tests compare: "" for a call with no result, the result's text for a getter, "error"
    // when the control refuses.
    std::string Invoke(DISPID dispid, const std::vector<Variant>& args) const {
        return Call(history_.get(), dispid, args);
    }
    // A failed ASSERT inside a void helper ends only the helper, so callers go on after a refused
    // bid; the failure is still recorded.
    void AddBid(int bid, int level, int alert) const {
        ASSERT_EQ(Invoke(IAuctrail::kDispidAddBid, {Short(bid), Short(level), Short(alert)}), "");
    }
    QTableWidget* Grid() const { return widget_->findChild<QTableWidget*>(QStringLiteral("105")); }
    QPoint CellCentre(int row, int column) const {
        return Grid()->visualItemRect(Grid()->item(row, column)).center();
    }
    // A move carries no button and a press carries the left one. The global position is mapped
    // from the viewport so that a hover tip can be placed on screen. sendEvent delivers at once,
    // so its effects can be checked as soon as it returns.
    void Mouse(QEvent::Type type, QPoint position) const {
        QMouseEvent event(type, position, Grid()->viewport()->mapToGlobal(position),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(Grid()->viewport(), &event);
    }

    // Members are initialised in declaration order: the control, then its widget, then the event
    // log, which needs the control. The log records only the explanation request and the hover.
    com::ComPtr<IDispatch> history_ =
        controls_test::CreateControl(AUCTRAIL_MODULE, "Auctrail.Auctrail");
    QWidget* widget_ = controls_test::WidgetOf(history_.get());
    std::unique_ptr<controls_test::EventLog> events_ = std::make_unique<controls_test::EventLog>(
        history_.get(), DIID__IAuctrailEvents,
        std::initializer_list<DISPID>{auctrail_events::kOnExplanationRequested,
                                      auctrail_events::kOnHover});
};

// The version-check class answers 3, and the versioned name "Auctrail.Auctrail.1" also yields a
// control with a widget.
TEST(AuctrailModuleTest, RegistersItsClassAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(AUCTRAIL_MODULE, "Auctrail.AuctrailVerCheck"), 3);
    const com::ComPtr<IDispatch> control =
        controls_test::CreateControl(AUCTRAIL_MODULE, "Auctrail.Auctrail.1");
    ASSERT_TRUE(control);
    EXPECT_NE(controls_test::WidgetOf(control.get()), nullptr);
}

// Dealer 4 is refused because seats run 0 to 3. Hover text for call 2 is refused because only one
// call was made. The second Undo fails because nothing is left. Too few arguments give
// DISP_E_BADPARAMCOUNT, and the undeclared dispid 14 gives DISP_E_MEMBERNOTFOUND.
TEST_F(BiddingHistoryTest, PropertiesThroughDispatch) {
    EXPECT_EQ(Invoke(IAuctrail::kDispidDealer, {Short(2)}), "");
    EXPECT_EQ(Invoke(IAuctrail::kDispidDealer, {}), "2");
    EXPECT_EQ(Invoke(IAuctrail::kDispidDealer, {Short(4)}), "error");
    AddBid(1, 1, 1);
    EXPECT_EQ(Invoke(IAuctrail::kDispidHoverText, {Short(1), Variant("short club")}), "");
    EXPECT_EQ(Invoke(IAuctrail::kDispidHoverText, {Short(1)}), "short club");
    EXPECT_EQ(Invoke(IAuctrail::kDispidHoverText, {Short(2), Variant("x")}), "error");
    EXPECT_EQ(Invoke(IAuctrail::kDispidHighlightNextBid, {Variant(int32_t{1})}), "");
    EXPECT_EQ(Invoke(IAuctrail::kDispidHighlightNextBid, {}), "1");
    EXPECT_EQ(Invoke(IAuctrail::kDispidUserName, {Short(0), Variant("ann")}), "");
    EXPECT_EQ(Invoke(IAuctrail::kDispidUserName, {Short(0)}), "ann");
    EXPECT_EQ(Invoke(IAuctrail::kDispidUndo, {}), "");
    EXPECT_EQ(Invoke(IAuctrail::kDispidUndo, {}), "error");
    EXPECT_EQ(Invoke(IAuctrail::kDispidAddHeartsScore, {Short(1), Variant(int32_t{5})}), "");
    EXPECT_EQ(history_->Invoke(IAuctrail::kDispidAddBid, {Short(1)}, nullptr),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(history_->Invoke(14, {}, nullptr), DISP_E_MEMBERNOTFOUND);
}

// With South (2) sitting, South's column is last, so the headings run West, North, East, South.
// South deals, so 1 C lands in column 3 of row 0, and the double (bid 6) opens row 1 in column 0.
// Undo takes that row away again.
TEST_F(BiddingHistoryTest, GridFollowsTheAuction) {
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetMoneyPlay, {Variant(int32_t{0}), Short(-1)}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidMyDirection, {Short(2)}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidDealer, {Short(2)}), "");
    AddBid(1, 1, 0);
    AddBid(6, 0, 0);
    ASSERT_EQ(Grid()->columnCount(), 4);
    EXPECT_EQ(Grid()->horizontalHeaderItem(0)->text(), "West");
    EXPECT_EQ(Grid()->horizontalHeaderItem(3)->text(), "South");
    ASSERT_EQ(Grid()->rowCount(), 2);
    EXPECT_EQ(Grid()->item(0, 3)->text(), "1 C");
    EXPECT_EQ(Grid()->item(1, 0)->text(), "X");
    ASSERT_EQ(Invoke(IAuctrail::kDispidUndo, {}), "");
    EXPECT_EQ(Grid()->rowCount(), 1);

    // A seat taken later turns the headings; a wider window widens the columns.
    ASSERT_EQ(Invoke(IAuctrail::kDispidMyDirection, {Short(0)}), "");
    EXPECT_EQ(Grid()->horizontalHeaderItem(0)->text(), "East");
    EXPECT_EQ(Grid()->horizontalHeaderItem(3)->text(), "North");
    // 100 more pixels shared by four columns give 25 each; expecting 24 leaves one pixel for
    // rounding.
    const int narrow = Grid()->columnWidth(3);
    widget_->resize(360, 160);
    EXPECT_GE(Grid()->columnWidth(0), narrow + 24);
    EXPECT_GE(Grid()->columnWidth(3), narrow + 24);
}

// Each entry is an event's dispid with its argument: 2 is the hover and 1 the explanation request.
// A small move inside the same cell reports nothing. Going from call 2 back to call 1 reports call
// 1 again.
TEST_F(BiddingHistoryTest, HoverIsReportedOncePerCellAndClickAsksForTheExplanation) {
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetMoneyPlay, {Variant(int32_t{0}), Short(-1)}), "");
    AddBid(1, 1, 1);
    AddBid(0, 0, 0);
    Mouse(QEvent::MouseMove, CellCentre(0, 0));
    Mouse(QEvent::MouseMove, CellCentre(0, 0) + QPoint(2, 1));
    Mouse(QEvent::MouseMove, CellCentre(0, 1));
    Mouse(QEvent::MouseMove, CellCentre(0, 0));
    EXPECT_THAT(events_->Take(), ElementsAre("2(1)", "2(2)", "2(1)"));

    Mouse(QEvent::MouseButtonPress, CellCentre(0, 1));
    EXPECT_THAT(events_->Take(), ElementsAre("1(2)"));

    // In spades a click asks for no explanation, so the log stays empty.
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetSpades, {}), "");
    Mouse(QEvent::MouseButtonPress, CellCentre(0, 1));
    EXPECT_THAT(events_->Take(), IsEmpty());
}

TEST_F(BiddingHistoryTest, PopupShowsTheExplanationUntilItsTimeIsUp) {
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetMoneyPlay, {Variant(int32_t{0}), Short(-1)}), "");
    AddBid(1, 1, 1);
    AddBid(2, 1, 1);
    ASSERT_EQ(Invoke(IAuctrail::kDispidHoverText, {Short(1), Variant("short club")}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidHoverText, {Short(2), Variant("natural")}), "");
    // Only two calls were made, so a popup for call 3 is refused.
    EXPECT_EQ(Invoke(IAuctrail::kDispidPopupHoverText, {Short(3), Short(3)}), "error");

    auto* popup = widget_->findChild<QLabel*>(QStringLiteral("popup"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Invoke(IAuctrail::kDispidPopupHoverText, {Short(1), Short(60)}), "");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->text(), "short club");
    // Another player's text is never taken as markup.
    EXPECT_EQ(popup->textFormat(), Qt::PlainText);

    // A second popup restarts the time.
    ASSERT_EQ(Invoke(IAuctrail::kDispidPopupHoverText, {Short(2), Short(0)}), "");
    EXPECT_EQ(popup->text(), "natural");
    controls_test::ProcessEvents();
    EXPECT_FALSE(popup->isVisible());
}

// Each control owns its popup label. If one label were shared, the second control's text would
// show in both windows.
TEST_F(BiddingHistoryTest, TwoControlsKeepTheirOwnPopups) {
    const com::ComPtr<IDispatch> other =
        controls_test::CreateControl(AUCTRAIL_MODULE, "Auctrail.Auctrail");
    QWidget* other_widget = controls_test::WidgetOf(other.get());
    for (IDispatch* control : {history_.get(), other.get()}) {
        ASSERT_EQ(Call(control, IAuctrail::kDispidAddBid, {Short(5), Short(1), Short(1)}), "");
    }
    ASSERT_EQ(Invoke(IAuctrail::kDispidHoverText, {Short(1), Variant("strong")}), "");
    ASSERT_EQ(Call(other.get(), IAuctrail::kDispidHoverText, {Short(1), Variant("weak")}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidPopupHoverText, {Short(1), Short(60)}), "");
    ASSERT_EQ(Call(other.get(), IAuctrail::kDispidPopupHoverText, {Short(1), Short(60)}), "");
    EXPECT_EQ(widget_->findChild<QLabel*>(QStringLiteral("popup"))->text(), "strong");
    EXPECT_EQ(other_widget->findChild<QLabel*>(QStringLiteral("popup"))->text(), "weak");
}

// The frame is found by its object name, which equals BiddingHistoryWidget::kFrameName.
// ProcessEvents lets anything the widget queued on focus reach the frame before the count is read.
TEST_F(BiddingHistoryTest, FocusOnTheGridSendsF12ToTheFrame) {
    // Stands in for the client program's main frame.
    class Frame : public QWidget {
      public:
        int f12 = 0;

      protected:
        // Adding the bool counts 1 for each F12 and 0 for any other key.
        void keyPressEvent(QKeyEvent* event) override { f12 += event->key() == Qt::Key_F12; }
    };
    Frame frame;
    frame.setObjectName(QStringLiteral("Quillory_unique_name"));
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(Grid(), &focus);
    controls_test::ProcessEvents();
    EXPECT_EQ(frame.f12, 1);
}

// A call taken back with its row and made again, a new deal and a hearts score replaced in
// its cell: each grid item reads what the model holds, never what it held before.
TEST_F(BiddingHistoryTest, GridItemsFollowRowsTakenBackAndCellsWrittenAgain) {
    // West (3) deals with no seat taken: 1 C sits at (0, 3) and the double at (1, 0). Undo drops
    // row 1; bidding the double again must rebuild row 1's items from the model.
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetMoneyPlay, {Variant(int32_t{0}), Short(-1)}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidDealer, {Short(3)}), "");
    AddBid(1, 1, 0);
    AddBid(6, 0, 0);
    ASSERT_EQ(Invoke(IAuctrail::kDispidUndo, {}), "");
    ASSERT_EQ(Grid()->rowCount(), 1);
    AddBid(6, 0, 0);
    ASSERT_EQ(Grid()->rowCount(), 2);
    ASSERT_NE(Grid()->item(1, 0), nullptr);
    EXPECT_EQ(Grid()->item(1, 0)->text(), "X");
    EXPECT_EQ(Grid()->item(1, 1)->text(), "");

    // A new dealer empties the grid. North now deals, so 1 C goes to (0, 0), and (0, 3), which
    // once showed 1 C, must read empty.
    ASSERT_EQ(Invoke(IAuctrail::kDispidDealer, {Short(0)}), "");
    EXPECT_EQ(Grid()->rowCount(), 0);
    AddBid(1, 1, 0);
    ASSERT_EQ(Grid()->rowCount(), 1);
    EXPECT_EQ(Grid()->item(0, 0)->text(), "1 C");
    EXPECT_EQ(Grid()->item(0, 3)->text(), "");

    ASSERT_EQ(Invoke(IAuctrail::kDispidSetHearts, {}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidAddHeartsScore, {Short(1), Variant(int32_t{5})}), "");
    // The second score for seat 1 replaces the first in the same cell, right-aligned to four
    // characters as "  12".
    ASSERT_EQ(Invoke(IAuctrail::kDispidAddHeartsScore, {Short(1), Variant(int32_t{12})}), "");
    EXPECT_EQ(Grid()->item(0, 1)->text(), "  12");
}

// The bidding history of an auction with the next call marked, saved as
// screenshots/auctrail_bidding_history.png. Each call's text starts 5 pixels into its cell with
// its blanks, a suit picture stands 32 pixels before the cell's right edge and an alert's " !"
// 16 pixels before it.
class BiddingHistoryPictures : public BiddingHistoryTest {
  protected:
    // The visual rectangle is in viewport coordinates. It is shifted by the viewport's offset
    // because the screenshot is of the whole widget.
    QRect CellRect(int row, int column) const {
        const QPoint origin = Grid()->viewport()->mapTo(widget_, QPoint(0, 0));
        return Grid()->visualRect(Grid()->model()->index(row, column)).translated(origin);
    }
    // A pixel is ink when its colour lies more than 60 from the default ground (200, 216, 200).
    // The lambda keeps a reference to `picture`, so the image must outlive the returned test.
    static controls_test::InkTest Ink(const QImage& picture) {
        return [&picture](QPoint p) {
            return controls_test::ColourDistance(picture.pixelColor(p), QColor(200, 216, 200)) > 60;
        };
    }
    // Columns of `cell` from `from` to `to` pixels in from its left edge (negative: from its
    // right edge).
    static QRect Band(const QRect& cell, int from, int to) {
        // For a cell from x 100 to 164, Band(cell, -32, -16) gives left 165 - 32 = 133, right 165
        // - 16 = 149, and a width of 16.
        const int left = from >= 0 ? cell.left() + from : cell.right() + 1 + from;
        const int right = to >= 0 ? cell.left() + to : cell.right() + 1 + to;
        return QRect(left, cell.top(), right - left, cell.height());
    }
};

// South sits and East (1) deals, so the headings run West, North, East, South and the first call
// falls in column 2. The five calls fill (0, 2) through (1, 2), and the marker puts "?" at (1, 3).
// Names are given by seat, before rotation.
TEST_F(BiddingHistoryPictures, AuctionWithTheNextCallMarked) {
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetMoneyPlay, {Variant(int32_t{0}), Short(-1)}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidMyDirection, {Short(2)}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidDealer, {Short(1)}), "");
    const char* names[] = {"north_nick", "eastern", "me", "westwind"};
    for (int seat = 0; seat < 4; ++seat) {
        ASSERT_EQ(Invoke(IAuctrail::kDispidUserName, {Short(seat), Variant(names[seat])}), "");
    }
    AddBid(1, 1, 1);
    AddBid(0, 0, 0);
    AddBid(4, 1, 0);
    AddBid(6, 0, 1);
    AddBid(5, 2, 0);
    ASSERT_EQ(Invoke(IAuctrail::kDispidHighlightNextBid, {Variant(int32_t{1})}), "");
    controls_test::ProcessEvents();
    const QImage history = controls_test::SaveScreenshot(widget_, "auctrail_bidding_history");
    EXPECT_EQ(history.size(), QSize(260, 160));
    const controls_test::InkTest ink = Ink(history);

    // The dealer is East: 1C! and Pass in the first row, 1S, X!, 2NT and "?" in the second.
    struct Painted {
        const char* label;
        int row;
        int column;
        bool suit;
        bool alert;
    };
    for (const Painted& call :
         {Painted{"1C!", 0, 2, true, true}, Painted{"Pass", 0, 3, false, false},
          Painted{"1S", 1, 0, true, false}, Painted{"X!", 1, 1, false, true},
          Painted{"2NT", 1, 2, false, false}, Painted{"?", 1, 3, false, false}}) {
        SCOPED_TRACE(call.label);
        const QRect cell = CellRect(call.row, call.column);
        const QRect text = controls_test::InkBounds(history, cell, ink);
        ASSERT_FALSE(text.isEmpty());
        // Text begins 5 to 7 pixels into the cell: the 5-pixel inset plus whatever blank space the
        // glyph carries.
        EXPECT_GE(text.left() - cell.left(), 5);
        EXPECT_LE(text.left() - cell.left(), 7);
        // The level digit ends within 16 pixels of the left edge. The band 32 to 16 pixels from
        // the right edge holds the suit picture's ink. Ink 11 to 1 pixels from the right edge
        // appears only for an alerted call.
        if (call.suit) {
            // The level's digit, then the picture, then the alert.
            EXPECT_LT(controls_test::InkBounds(history, Band(cell, 0, -32), ink).right(),
                      cell.left() + 16);
            EXPECT_GT(controls_test::CountInk(history, Band(cell, -32, -16), ink), 20);
            const int after_picture = controls_test::CountInk(history, Band(cell, -11, -1), ink);
            EXPECT_EQ(after_picture > 0, call.alert) << after_picture;
        }
        // Smoothed edges blend into the cell: nothing is lighter than the ground.
        EXPECT_EQ(controls_test::CountInk(history, cell,
                                          [&](QPoint p) {
                                              // The ground plus 8 in each channel: a pixel above
                                              // all three limits would be lighter than the ground
                                              // itself.
                                              const QColor c = history.pixelColor(p);
                                              return c.red() > 208 && c.green() > 224 &&
                                                     c.blue() > 208;
                                          }),
                  0);
    }
    // "2 NT" keeps the blank between its level and its call.
    EXPECT_GE(controls_test::WidestGap(history, CellRect(1, 2), ink), 3);
    // Calls are thin Arial of cell 22 whose letters average 7 pixels.
    const QRect pass = controls_test::InkBounds(history, CellRect(0, 3), ink);
    // The ink of "Pass" must match the font's tight bounding box within a pixel each way.
    const QRect expected = QFontMetrics(QLfont(22, 200, QStringLiteral("Arial"), 7).GetFont())
                               .tightBoundingRect("Pass");
    EXPECT_NEAR(pass.width(), expected.width(), 1);
    EXPECT_NEAR(pass.height(), expected.height(), 1);
}

// The seat row over the columns is the grid's header, in the desktop's colours as any header,
// over the grid's green: its ground is the desktop's and its seats read on it, under the
// platform's palette, a dark one and the dark style of adwaita-qt6.
TEST(BiddingHistorySeatRow, IsTheDesktopsHeaderOverTheGrid) {
    using controls_test::DesktopLook;
    const QColor green(200, 216, 200);
    // 0 is the platform's own palette; the other two are the dark looks, each set up for one pass
    // of the loop by the DesktopLook below.
    for (const int kinds : {0, int{DesktopLook::kDark}, int{DesktopLook::kAdwaitaDark}}) {
        SCOPED_TRACE(kinds);
        const DesktopLook look(kinds);
        com::ComPtr<IDispatch> history =
            controls_test::CreateControl(AUCTRAIL_MODULE, "Auctrail.Auctrail");
        QWidget* widget = controls_test::WidgetOf(history.get());
        ASSERT_NE(widget, nullptr);
        widget->resize(260, 160);
        widget->show();
        ASSERT_EQ(
            Call(history.get(), IAuctrail::kDispidSetColor, {Short(200), Short(216), Short(200)}),
            "");
        ASSERT_EQ(
            Call(history.get(), IAuctrail::kDispidSetMoneyPlay, {Variant(int32_t{0}), Short(-1)}),
            "");
        controls_test::ProcessEvents();
        const auto* grid = widget->findChild<QTableWidget*>(QStringLiteral("105"));
        const QHeaderView* header = grid->horizontalHeader();
        const QRect row(header->mapTo(widget, QPoint(0, 0)), header->size());
        ASSERT_GT(row.height(), 8);
        const QImage picture = widget->grab().toImage();
        // The ground at the end of the first seat's section, clear of its name.
        const QColor ground =
            picture.pixelColor(row.left() + header->sectionSize(0) - 4, row.center().y());
        // SetColor reaches the grid's Base but not the header: the header keeps the application's
        // Button colour for a header.
        EXPECT_EQ(header->palette().color(QPalette::Button),
                  QApplication::palette(header).color(QPalette::Button));
        // The sampled header ground must differ from the grid's green by more than 30, while the
        // grid's Base stays exactly that green.
        EXPECT_GT(controls_test::ColourDistance(ground, green), 30) << ground.name().toStdString();
        EXPECT_EQ(grid->palette().color(QPalette::Base), green);
        // "North", "East", "South" and "West" in ink that stands out from the ground.
        const int ink = controls_test::CountInk(picture, row, [&](QPoint p) {
            return controls_test::ColourDistance(picture.pixelColor(p), ground) > 250;
        });
        EXPECT_GT(ink, 40);
        EXPECT_LT(ink, row.width() * row.height() / 4);
        // The control is released and its events processed inside the loop, before this pass's
        // DesktopLook is destroyed.
        history.Reset();
        controls_test::ProcessEvents();
    }
}

// Bets and hearts scores keep the blanks they start with.
TEST_F(BiddingHistoryPictures, SpadesBetsStartAfterTheirBlanks) {
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetSpades, {}), "");
    ASSERT_EQ(Invoke(IAuctrail::kDispidSetMoneyPlay, {Variant(int32_t{0}), Short(-1)}), "");
    // Level 7 reads "   7 " with three leading blanks, and level 14 reads " DNil " with one, as
    // the model's cases show.
    AddBid(4, 7, 0);
    AddBid(4, 14, 0);
    controls_test::ProcessEvents();
    const QImage history = widget_->grab().toImage();
    const controls_test::InkTest ink = Ink(history);
    const QRect seven = CellRect(0, 0);
    const QRect double_nil = CellRect(0, 1);
    const int seven_at = controls_test::InkBounds(history, seven, ink).left() - seven.left();
    const int nil_at =
        controls_test::InkBounds(history, double_nil, ink).left() - double_nil.left();
    // "   7 " begins two blanks further in than " DNil", which begins one blank in.
    EXPECT_GE(nil_at, 5 + 2);
    EXPECT_LE(nil_at, 5 + 8);
    EXPECT_GT(seven_at, nil_at + 3);
    EXPECT_LE(seven_at, 5 + 20);
}

}  // namespace
