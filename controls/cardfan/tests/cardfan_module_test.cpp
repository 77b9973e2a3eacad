// The Cardfan module as its hosts see it: registered, created by ProgID, embedded, clicked.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "platform/com/com_error.h"
#include "platform/com/sink_table.h"
#include "platform/com/version_check.h"
#include "platform/registry/registry_store.h"

namespace {

using com::ComPtr;
using controls_test::EventLog;
using controls_test::SaveScreenshot;
using controls_test::WidgetOf;

constexpr std::array<int16_t, 13> kHand = {0, 1, 2, 13, 14, 15, 16, 26, 27, 28, 39, 40, 41};

template <class T>
ComPtr<T> Create(const char* prog_id, const IID& iid) {
    return controls_test::CreateControl<T>(CARDFAN_MODULE, prog_id, iid);
}

class CardfanModule : public ::testing::Test {
  protected:
    // A hand with suit gaps, faces up and selectable, on the side of the table given.
    ComPtr<IHand> Hand(int16_t direction, bool large = false,
                       const std::array<int16_t, 13>& cards = kHand,
                       const std::array<int16_t, 3>& suit_starts = {3, 7, 10}) {
        ComPtr<IHand> hand = Create<IHand>("Cardfan1.Hand", IID_IHand);
        for (int16_t i = 0; i < 13; ++i) {
            EXPECT_EQ(hand->AddCard(cards[i], i), S_OK);
        }
        for (int16_t gap : suit_starts) {
            EXPECT_EQ(hand->AddSpace(gap, 0.3f), S_OK);
        }
        hand->SetDirection(direction);
        hand->SetCardsSize(large);
        hand->ShowCtrl(1);
        hand->ShowCards(1);
        hand->Enable(1);
        QWidget* widget = WidgetOf(hand.get());
        widget->resize(widget->sizeHint());
        widget->show();
        return hand;
    }

    static std::unique_ptr<EventLog> Record(IUnknown* hand) {
        return std::make_unique<EventLog>(
            hand, DIID__IHandEvents,
            std::initializer_list<DISPID>{cardfan_events::kCardSelect, cardfan_events::kCardClick});
    }
};

TEST_F(CardfanModule, RegistersItsClassesUnderTheirProgIds) {
    ComPtr<IHand> hand = Create<IHand>("Cardfan1.Hand.1", IID_IHand);
    ComPtr<ICardX> trick = Create<ICardX>("Cardfan.CardX", IID_ICardX);
    EXPECT_TRUE(hand && trick);
    for (const auto& [prog_id, description] :
         {std::pair{"Cardfan1.Hand", "Hand Class"}, {"Cardfan.CardX", "CardX Class"}}) {
        const auto value = registry::ReadValue(registry::Hive::ClassesRoot, prog_id, "");
        ASSERT_TRUE(value) << prog_id;
        EXPECT_EQ(std::get<std::string>(*value), description);
    }
}

TEST_F(CardfanModule, VersionCheckAnswersThree) {
    ComPtr<IVersionCheck> check =
        Create<IVersionCheck>("Cardfan.CardfanVerCheck", IID_ICardfanVerCheck);
    ASSERT_TRUE(check);
    int32_t version = 0;
    EXPECT_EQ(check->get_Version(&version), S_OK);
    EXPECT_EQ(version, 3);
    com::Variant answer;
    EXPECT_EQ(check->Invoke(com::kDispidVersion, {}, &answer), S_OK);
    EXPECT_EQ(answer, com::Variant(int32_t{3}));
}

TEST_F(CardfanModule, AHostsWrapperCarriesTheHandsErrorText) {
    ComPtr<IHand> hand = Create<IHand>("Cardfan1.Hand", IID_IHand);
    ASSERT_TRUE(hand);
    const auto thrown = [&hand](HRESULT hr) -> std::optional<com::ComError> {
        try {
            com::ThrowIfFailed(hr, hand.get(), IID_IHand);
        } catch (const com::ComError& error) {
            return error;
        }
        return std::nullopt;
    };
    std::optional<com::ComError> error = thrown(hand->AddCard(60, 0));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->hr(), DISP_E_EXCEPTION);
    EXPECT_EQ(error->iid(), IID_IHand);
    EXPECT_EQ(error->text(), "Illegal Card");
    error = thrown(hand->UndoCard());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text(), "Nothing to Undo");
    int16_t card = 0;
    error = thrown(hand->GetCard(20, &card));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->hr(), E_INVALIDARG);
    EXPECT_EQ(error->text(), "");
}

TEST_F(CardfanModule, DoubleClickOnACardRaisesCardSelectWithTheSlot) {
    ComPtr<IHand> hand = Hand(2);
    const std::unique_ptr<EventLog> log = Record(hand.get());
    QWidget* widget = WidgetOf(hand.get());
    // The hand is centred at 65 and dropped by 10; slot 5 starts 67 pixels in.
    const QPoint on_slot5(65 + 67 + 3, 40);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, on_slot5);

    const std::vector<EventLog::Event> events = log->TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].dispid, cardfan_events::kCardSelect);
    EXPECT_EQ(events[0].args,
              (std::vector<com::Variant>{com::Variant(int32_t{135}), com::Variant(int32_t{40}),
                                         com::Variant(int16_t{5})}));
    int16_t card = -1;
    EXPECT_EQ(hand->GetCard(5, &card), S_OK);
    EXPECT_EQ(card, 15);
}

TEST_F(CardfanModule, ClicksWhilePassingRaiseCardClick) {
    ComPtr<IHand> hand = Hand(2);
    const std::unique_ptr<EventLog> log = Record(hand.get());
    ASSERT_EQ(hand->SetHeartsStatusPassing(0, 0, 0, 0), S_OK);
    QTest::mouseClick(WidgetOf(hand.get()), Qt::LeftButton, Qt::NoModifier, QPoint(65 + 3, 40));
    const std::vector<EventLog::Event> events = log->TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].dispid, cardfan_events::kCardClick);
    EXPECT_EQ(events[0].args[2], com::Variant(int16_t{0}));
}

TEST_F(CardfanModule, HostMayReleaseTheHandInsideItsEvents) {
    for (const bool passing : {false, true}) {
        ComPtr<IHand> hand = Hand(2);
        if (passing) {
            ASSERT_EQ(hand->SetHeartsStatusPassing(0, 0, 0, 0), S_OK);
        }
        const QPointer<QWidget> widget = WidgetOf(hand.get());
        const auto release = [&hand](const std::vector<com::Variant>&) { hand.Reset(); };
        com::SinkTable host(
            {{1, cardfan_events::kCardSelect, release}, {1, cardfan_events::kCardClick, release}});
        ASSERT_EQ(host.Advise(1, hand.get(), DIID__IHandEvents), S_OK);
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(65 + 3, 40));
        EXPECT_FALSE(hand) << passing;
        // Its window goes once the call that raised the event has returned.
        EXPECT_FALSE(widget.isNull()) << passing;
        EXPECT_FALSE(widget->isVisible()) << passing;
        controls_test::ProcessEvents();
        EXPECT_TRUE(widget.isNull()) << passing;
    }
}

// Counts the paints of the window it watches.
class PaintCount : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
    int paints = 0;
};

// The changes made before the window is painted share one paint; every change after it, or
// around the window being hidden, is painted again.
TEST_F(CardfanModule, EachChangeAfterAPaintIsPaintedAgain) {
    ComPtr<IHand> hand = Hand(2);
    QWidget* widget = WidgetOf(hand.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    controls_test::ProcessEvents();
    PaintCount count;
    widget->installEventFilter(&count);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"several changes",
         [&] {
             hand->RemoveCard(0);
             hand->AddSpace(2, 1.0f);
             hand->Enable(0);
             hand->SetCardSpacing(0.3);
         }},
        {"hidden before its paint",
         [&] {
             hand->RemoveCard(0);
             widget->hide();
             widget->show();
         }},
        {"one card", [&] { hand->RemoveCard(0); }},
        {"while hidden",
         [&] {
             widget->hide();
             hand->RemoveCard(0);
             widget->show();
         }},
        {"one more card", [&] { hand->RemoveCard(0); }},
    };
    for (const auto& [label, change] : changes) {
        SCOPED_TRACE(label);
        count.paints = 0;
        change();
        EXPECT_TRUE(QTest::qWaitFor([&count] { return count.paints > 0; }));
    }
    widget->removeEventFilter(&count);
}

// A bridge hand with every kind of face: spades A K 10 4, hearts Q J 7, clubs J 5, diamonds
// K 9 3 2, with a space before each new suit.
constexpr std::array<int16_t, 13> kCourtHand = {51, 50, 47, 41, 36, 35, 31, 9, 3, 24, 20, 14, 13};
constexpr std::array<int16_t, 3> kCourtHandSuitStarts = {4, 7, 9};

// What a person sees of the hand control: the whole hand in every size and mode, saved as
// screenshots/cardfan_hand_<name>.png. Each picture is checked against the felt alone: the
// cards lie within the felt from the top of their rectangles (the bottom hand 10 pixels lower),
// a back is drawn whole at its card's place, and the rounded corners of the cards show the felt.
class HandPictures : public CardfanModule {
  protected:
    struct Look {
        const char* name;
        int16_t direction;
        bool large;
        bool vertical;
        bool faces;
        // The hand's own action before the picture: none, a chosen card, received hearts.
        enum class Action { None, Choose, Receive } action;
        // The top of the cards' ink, and its left edge (-1: the faces centred across).
        int top;
        int left;
    };

    void Check(const Look& look) {
        SCOPED_TRACE(look.name);
        ComPtr<IHand> hand = Hand(look.direction, look.large, kCourtHand, kCourtHandSuitStarts);
        QWidget* widget = WidgetOf(hand.get());
        ASSERT_EQ(hand->SetVerticalMode(look.vertical), S_OK);
        ASSERT_EQ(hand->ShowCards(look.faces), S_OK);
        if (look.action == Look::Action::Choose) {
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(120, 50));
        } else if (look.action == Look::Action::Receive) {
            ASSERT_EQ(hand->SetHeartsStatusPassing(1, 4, 5, 6), S_OK);
        }
        const QImage cards = SaveScreenshot(widget, std::string("cardfan_hand_") + look.name);
        ASSERT_EQ(hand->ShowCtrl(0), S_OK);
        const QImage felt = widget->grab().toImage();

        const bool upright = look.direction == 1 || look.direction == 3;
        EXPECT_EQ(cards.size(), upright ? QSize(156, 265) : QSize(352, 110));
        const QRect drawn = controls_test::InkBounds(
            cards, cards.rect(), [&](QPoint p) { return cards.pixel(p) != felt.pixel(p); });
        ASSERT_FALSE(drawn.isEmpty());
        for (const QPoint corner :
             {drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(), drawn.bottomRight()}) {
            EXPECT_EQ(cards.pixel(corner), felt.pixel(corner)) << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(drawn.top(), look.top);
        EXPECT_LT(drawn.bottom(), cards.height() - 1);
        if (look.left >= 0) {
            EXPECT_EQ(drawn.left(), look.left);
        } else {
            const int left = drawn.left();
            const int right = cards.width() - 1 - drawn.right();
            EXPECT_LE(std::abs(left - right), 2) << left << " left, " << right << " right";
        }
    }
};

TEST_F(HandPictures, AWholeHandInEverySizeAndMode) {
    using Action = Look::Action;
    // Thirteen backs across, 10.4 apart, are centred as cards 52 wide: (352 - 176) / 2 = 88.
    // Upright, the pile of backs stands one card width in.
    const Look looks[] = {
        {"bottom", 2, false, false, true, Action::Choose, 0, -1},
        {"bottom_large", 2, true, false, true, Action::None, 10, -1},
        {"top_dummy", 0, false, false, true, Action::None, 0, -1},
        {"top_backs", 0, false, false, false, Action::None, 0, 88},
        {"side_rows", 1, false, true, true, Action::None, 0, 0},
        {"side_rows_large", 3, true, true, true, Action::None, 0, 0},
        {"side_backs", 3, false, true, false, Action::None, 0, 52},
        {"received_hearts", 2, false, false, true, Action::Receive, 0, -1},
    };
    for (const Look& look : looks) {
        Check(look);
    }
}

TEST_F(CardfanModule, TrickCardWindowIsShownAndHiddenByItsHost) {
    ComPtr<ICardX> trick = Create<ICardX>("Cardfan.CardX", IID_ICardX);
    QWidget* widget = WidgetOf(trick.get());
    EXPECT_EQ(trick->ShowCtrlWindow(5), 0);
    EXPECT_EQ(trick->ShowCtrlWindow(5), 1);
    EXPECT_EQ(trick->ShowCtrlWindow(0), 1);
    EXPECT_TRUE(widget->isHidden());
}

// The trick card on the table's felt, saved as screenshots/cardfan_trick_<name>.png: faces,
// the court cards among them, and the empty place of a card still to come, a faint card that lets
// the felt show through.
TEST(TrickCardPictures, AFaceAndTheEmptyPlaceOnFelt) {
    ComPtr<ICardX> trick = Create<ICardX>("Cardfan.CardX", IID_ICardX);
    QWidget* widget = WidgetOf(trick.get());
    const QColor felt(0x2e, 0x86, 0x4b);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, felt);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->resize(widget->sizeHint());
    EXPECT_EQ(widget->size(), QSize(52, 67));
    trick->ShowCtrlWindow(5);
    const QPoint middle(26, 33);

    for (const auto& [card, name] : {std::pair<int16_t, const char*>{51, "ace_of_spades"},
                                     {37, "king_of_hearts"},
                                     {49, "queen_of_spades"},
                                     {22, "jack_of_diamonds"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(trick->SetTrickCard(card), S_OK);
        const QImage face = SaveScreenshot(widget, std::string("cardfan_trick_") + name);
        EXPECT_EQ(face.pixelColor(0, 0), felt);
        EXPECT_EQ(face.pixelColor(51, 66), felt);
        EXPECT_GT(controls_test::ColourDistance(face.pixelColor(middle), felt), 100);
    }

    EXPECT_EQ(trick->Clear(), S_OK);
    const QImage empty = SaveScreenshot(widget, "cardfan_trick_empty");
    EXPECT_EQ(empty.pixelColor(0, 0), felt);
    const QColor place = empty.pixelColor(middle);
    EXPECT_GT(place.lightness(), felt.lightness());
    EXPECT_LT(controls_test::ColourDistance(place, felt), 120);
    EXPECT_GT(place.green(), place.red());
}

}  // namespace
