// A whole bridge board on the table window: the real table control, its sessions over the
// engine's fake channel, the hosted controls from their modules, the window's own timers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/tallyview/tallyview_interfaces.h"
#include "controls/testing/picture_checks.h"
#include "tabula1/dialogs/widgets/bid_box_widget.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/window/tests/table_control_fixture.h"

namespace {

using game_test::BidMessage;
using game_test::BoardMessage;
using game_test::Bytes;
using game_test::C;
using game_test::CardMessage;
using game_test::H;
using game_test::S;
using table::kLeave;
using table::kResults;
using testing::Contains;

// The hands by screen position, and the buttons of the bidding box: 1D and OK.
constexpr int kBottomHand = 218;
constexpr int kTopHand = 217;
constexpr int kOneDiamondButton = 202;
constexpr int kOkButton = 239;
// Long enough for several periods of the window's timers.
constexpr int kWait = 5000;

template <class I>
com::ComPtr<I> Hosted(IUnknown* control, const IID& iid) {
    com::ComPtr<I> answer;
    if (control != nullptr) {
        com::ComPtr<IUnknown>(control).As(iid, &answer);
    }
    return answer;
}

// The user "ann" sits South and declares 1D; each seat holds one suit, so the user's diamonds
// win every trick after West's first lead.
class WholeBoardWindowTest : public window_test::TableControlTest {
  protected:
    static void SetUpTestSuite() {
        window_test::RegisterControlModules();
        ASSERT_EQ(com::RegisterModuleFile(TALLYVIEW_MODULE), S_OK);
    }

    void SitSouth() {
        Open();
        table_->core().Session()->SetMyDirection(South);
        table_test::ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Deliver(own);
        Deliver(table_test::TableInfo({"bob", "cat", "ann", "dan"}));
        // The records of the fixture carry every flag; the user is a plain player.
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = engine::KibitzSeated;
        table_->core().Session()->GetMyPlayer()->SetTeacher(teacher_);
        Deliver(table_test::Notice(411, 41));
    }

    void Receive(const Bytes& message) {
        Deliver(message);
        controls_test::ProcessEvents();
    }

    dialogs::BidBoxWidget* BidBox() { return window().findChild<dialogs::BidBoxWidget*>(); }
    void Press(int id) {
        auto* button = BidBox()->findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The cards a hand holds, slot by slot (-1 for an empty slot).
    std::vector<int16_t> Held(int hand_id) {
        com::ComPtr<IHand> hand = Hosted<IHand>(window().Control(hand_id), IID_IHand);
        std::vector<int16_t> cards(13, -1);
        for (int16_t slot = 0; slot < 13 && hand; ++slot) {
            hand->GetCard(slot, &cards[static_cast<size_t>(slot)]);
        }
        return cards;
    }

    // The user double-clicks the middle of a hand: the one card the hand lost goes to the server
    // (the hand's cards count from 0, the game's from 1).
    void PlayFrom(int hand_id) {
        const std::vector<int16_t> before = Held(hand_id);
        sent_.clear();
        QWidget* hand = Control(hand_id);
        ASSERT_TRUE(hand != nullptr && hand->isVisible()) << hand_id;
        QTest::mouseDClick(hand, Qt::LeftButton, {}, QPoint(hand->width() / 2, hand->height() / 2));
        controls_test::ProcessEvents();
        ASSERT_EQ(SentTypes(), std::vector<int32_t>{602}) << hand_id;
        const std::vector<int16_t> after = Held(hand_id);
        std::vector<int16_t> lost;
        for (const int16_t card : before) {
            if (card != -1 && std::find(after.begin(), after.end(), card) == after.end()) {
                lost.push_back(card);
            }
        }
        ASSERT_EQ(lost.size(), 1u) << hand_id;
        EXPECT_EQ(sent_.back()[45], lost[0] + 1) << hand_id;
    }

    // The window with the bidding box where it stands over it.
    QImage Screenshot(const std::string& name) {
        controls_test::ProcessEvents();
        QPixmap picture = window().grab();
        dialogs::BidBoxWidget* box = BidBox();
        if (box != nullptr && box->isVisible()) {
            QPainter painter(&picture);
            painter.drawPixmap(BoxPlace().topLeft(), box->grab());
        }
        QLabel shot;
        shot.setPixmap(picture);
        shot.resize(picture.size());
        return controls_test::SaveScreenshot(&shot, name);
    }
    QRect BoxPlace() {
        return QRect(window().mapFromGlobal(BidBox()->mapToGlobal(QPoint(0, 0))), BidBox()->size());
    }

    // The bidding box lies wholly inside the window: its white explanation field, at its
    // bottom, is in the picture whole.
    void ExpectBoxInside(const QImage& shown) {
        const QRect box = BoxPlace();
        EXPECT_TRUE(QRect(QPoint(0, 0), shown.size()).contains(box))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        const QRect field(box.left(), box.bottom() - 16, box.width(), 16);
        EXPECT_GT(
            controls_test::CountInk(
                shown, field, [&](QPoint p) { return shown.pixelColor(p).lightness() > 245; }),
            box.width() * 8);
    }

    // The user sits South, the board is dealt and North and East pass: the your-turn timer
    // brings the bidding box up.
    void SitAndWaitForTheBox() {
        SitSouth();
        Receive(BoardMessage());
        Receive(BidMessage(North, engine::kCallPass, 0));
        Receive(BidMessage(East, engine::kCallPass, 0));
        ASSERT_NE(BidBox(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return BidBox()->isVisible(); }, kWait));
    }

    // The window with a message box that stands over it: the box's text and place are kept,
    // and the box is answered with `answer`.
    struct BoxSeen {
        QString text;
        QRect place;
    };
    void AnswerTheNextBox(QTimer& watch, BoxSeen& seen, const std::string& screenshot,
                          QMessageBox::StandardButton answer = QMessageBox::Ok) {
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [this, &watch, &seen, screenshot, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            watch.stop();
            seen.text = box->text();
            seen.place = QRect(window().mapFromGlobal(box->mapToGlobal(QPoint(0, 0))), box->size());
            QPixmap picture = window().grab();
            QPainter painter(&picture);
            painter.drawPixmap(seen.place.topLeft(), box->grab());
            painter.end();
            QLabel shot;
            shot.setPixmap(picture);
            shot.resize(picture.size());
            controls_test::SaveScreenshot(&shot, screenshot);
            if (QAbstractButton* button = box->button(answer)) {
                button->click();
            } else {
                box->reject();
            }
        });
        watch.start();
    }

    bool teacher_ = false;
};

TEST_F(WholeBoardWindowTest, ABridgeBoardFromTheDealToTheResultsList) {
    // The user calls 1D with the bidding box's buttons.
    ASSERT_NO_FATAL_FAILURE(SitAndWaitForTheBox());
    sent_.clear();
    Press(kOneDiamondButton);
    // The box stands on its place in the middle of the table.
    const QImage auction = Screenshot("table_window_board_auction");
    ExpectBoxInside(auction);
    EXPECT_EQ(BoxPlace().topLeft(), Control(414)->geometry().topLeft());
    Press(kOkButton);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{601});
    EXPECT_EQ(sent_[0][45], engine::kStrainDiamonds);
    EXPECT_FALSE(BidBox()->isVisible());
    for (const Direction seat : {South, West, North, East}) {
        Receive(seat == South ? BidMessage(South, engine::kStrainDiamonds, 1)
                              : BidMessage(seat, engine::kCallPass, 0));
    }

    // West leads; the user plays the dummy's card (top) and the own (bottom) in turn.
    Receive(CardMessage(West, C(2)));
    PlayFrom(kTopHand);
    Receive(CardMessage(East, H(2)));
    PlayFrom(kBottomHand);
    for (int rank = 3; rank <= 13; ++rank) {
        PlayFrom(kBottomHand);
        Receive(CardMessage(West, C(rank)));
        PlayFrom(kTopHand);
        Receive(CardMessage(East, H(rank)));
        if (rank == 7) {
            Screenshot("table_window_board_play");
        }
    }
    PlayFrom(kBottomHand);
    Receive(CardMessage(West, C(14)));
    // The dummy's last card goes by the main work timer.
    sent_.clear();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sent_.empty(); }, kWait));
    EXPECT_EQ(sent_.back()[45], S(14));
    Receive(CardMessage(East, H(14)));
    EXPECT_EQ(table_->core().Session()->GetGame()->GetPlaying().GetTricksNS(), 13);

    // The score is in the results list; the deal-over step of the main work timer asks for the
    // next deal and shows the results page.
    com::ComPtr<IResult> results = Hosted<IResult>(window().Control(kResults), IID_IResult);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->CheckUsBoardExists(700), S_OK);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            const std::vector<int32_t> types = SentTypes();
            return std::find(types.begin(), types.end(), 313) != types.end();
        },
        kWait));
    EXPECT_FALSE(table_->core().parts().deal.deal_over());
    EXPECT_TRUE(Control(kResults)->isVisible());
    Screenshot("table_window_board_score");
}

// screenshots/table_window_board_auction_teacher.png: a teacher's bidding box goes to the
// screen's bottom right, 20 and 1 pixels in from its edges.
TEST_F(WholeBoardWindowTest, ATeachersBiddingBoxGoesToTheScreensCorner) {
    teacher_ = true;
    ASSERT_NO_FATAL_FAILURE(SitAndWaitForTheBox());
    Screenshot("table_window_board_auction_teacher");
    EXPECT_EQ(BidBox()->frameGeometry().bottomRight(),
              BidBox()->screen()->geometry().bottomRight() - QPoint(20, 1));
}

// screenshots/table_window_illegal_card.png: the "Illegal card" box over the table window's
// centre.
// South holds the two of clubs for West's two of diamonds, so a diamond cannot follow West's
// club lead: the double-clicked diamond is refused, and once the box is answered it lies in the
// hand as before, not raised.
TEST_F(WholeBoardWindowTest, ARefusedCardGoesDownAgainAfterTheBoxOverTheTable) {
    SitSouth();
    table_test::Bytes board = BoardMessage();
    constexpr size_t kHands = 41 + 332;
    const auto first_card = [](Direction seat) { return kHands + 68 * static_cast<size_t>(seat); };
    std::swap_ranges(board.begin() + static_cast<std::ptrdiff_t>(first_card(South)),
                     board.begin() + static_cast<std::ptrdiff_t>(first_card(South) + 4),
                     board.begin() + static_cast<std::ptrdiff_t>(first_card(West)));
    Receive(board);
    Receive(BidMessage(North, engine::kCallPass, 0));
    Receive(BidMessage(East, engine::kCallPass, 0));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return BidBox() != nullptr && BidBox()->isVisible(); }, kWait));
    Press(kOneDiamondButton);
    Press(kOkButton);
    for (const Direction seat : {South, West, North, East}) {
        Receive(seat == South ? BidMessage(South, engine::kStrainDiamonds, 1)
                              : BidMessage(seat, engine::kCallPass, 0));
    }
    Receive(CardMessage(West, C(3)));
    PlayFrom(kTopHand);
    Receive(CardMessage(East, H(2)));

    QWidget* hand = Control(kBottomHand);
    controls_test::ProcessEvents();
    const QImage before = hand->grab().toImage();
    QTimer watch;
    BoxSeen seen;
    AnswerTheNextBox(watch, seen, "table_window_illegal_card");
    sent_.clear();
    QTest::mouseDClick(hand, Qt::LeftButton, {}, QPoint(hand->width() / 2, hand->height() / 2));
    controls_test::ProcessEvents();
    EXPECT_EQ(seen.text, QStringLiteral("Illegal card"));
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(hand->grab().toImage(), before);
    // Centred over the table window, its owner, to a few pixels.
    EXPECT_LE((seen.place.center() - window().rect().center()).manhattanLength(), 6)
        << seen.place.x() << "," << seen.place.y();
}

// screenshots/table_window_leave_question.png: Leave at the start of the second board, with the
// bidding box up, asks its question first; answered No, the table stays as it was.
TEST_F(WholeBoardWindowTest, LeaveAtTheStartOfTheSecondBoardAsksItsQuestion) {
    ASSERT_NO_FATAL_FAILURE(SitAndWaitForTheBox());
    Receive(BoardMessage(2, 701));
    Receive(BidMessage(North, engine::kCallPass, 0, false, "", 701));
    Receive(BidMessage(East, engine::kCallPass, 0, false, "", 701));
    ASSERT_TRUE(QTest::qWaitFor([this] { return BidBox()->isVisible(); }, kWait));
    QTimer watch;
    BoxSeen seen;
    AnswerTheNextBox(watch, seen, "table_window_leave_question", QMessageBox::No);
    sent_.clear();
    QTest::mouseClick(static_cast<QAbstractButton*>(Control(kLeave)), Qt::LeftButton);
    controls_test::ProcessEvents();
    EXPECT_EQ(seen.text, QStringLiteral("Are you sure you want to leave this table?"));
    EXPECT_TRUE(sent_.empty());
    ASSERT_NE(table_->core().Session(), nullptr);
    EXPECT_TRUE(BidBox()->isVisible());
}

// Which of the watched windows were raised, in order.
class RaisedWindows : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange) {
            raised.push_back(watched);
        }
        return false;
    }
    std::vector<QObject*> raised;
};

// Leave pressed as board 2 starts, before the bidding box comes up: the box comes up while the
// question is open, and the question stays above it; answered No, the table goes on.
TEST_F(WholeBoardWindowTest, TheBiddingBoxComingUpUnderTheLeaveQuestionLeavesItOnTop) {
    ASSERT_NO_FATAL_FAILURE(SitAndWaitForTheBox());
    Receive(BoardMessage(2, 701));
    Receive(BidMessage(North, engine::kCallPass, 0, false, "", 701));
    Deliver(BidMessage(East, engine::kCallPass, 0, false, "", 701));
    ASSERT_FALSE(BidBox()->isVisible());
    RaisedWindows order;
    BidBox()->installEventFilter(&order);
    QMessageBox* question = nullptr;
    bool box_came_up = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question == nullptr || !question->isVisible()) {
            return;
        }
        watch.stop();
        question->installEventFilter(&order);
        box_came_up = QTest::qWaitFor([this] { return BidBox()->isVisible(); }, kWait);
        question->removeEventFilter(&order);
        question->button(QMessageBox::No)->click();
    });
    watch.start();
    sent_.clear();
    QTest::mouseClick(static_cast<QAbstractButton*>(Control(kLeave)), Qt::LeftButton);
    controls_test::ProcessEvents();
    ASSERT_TRUE(box_came_up);
    ASSERT_FALSE(order.raised.empty());
    EXPECT_EQ(order.raised.back(), question);
    EXPECT_TRUE(sent_.empty());
    EXPECT_NE(table_->core().Session(), nullptr);
    EXPECT_TRUE(BidBox()->isVisible());
}

}  // namespace
