// The Cardfan module as its hosts see it: registered, created by ProgID, embedded, clicked.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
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
    ComPtr<IHand> Hand(int16_t direction, bool large = false) {
        ComPtr<IHand> hand = Create<IHand>("Cardfan1.Hand", IID_IHand);
        for (int16_t i = 0; i < 13; ++i) {
            EXPECT_EQ(hand->AddCard(kHand[i], i), S_OK);
        }
        for (int16_t gap : {3, 7, 10}) {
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

TEST_F(CardfanModule, ScreenshotsOfTypicalHands) {
    {
        // The player's own hand: one card chosen, received hearts not shown.
        ComPtr<IHand> hand = Hand(2);
        QTest::mouseClick(WidgetOf(hand.get()), Qt::LeftButton, Qt::NoModifier,
                          QPoint(65 + 114 + 3, 40));
        SaveScreenshot(WidgetOf(hand.get()), "cardfan_hand_bottom");
    }
    {
        ComPtr<IHand> hand = Hand(2, true);
        SaveScreenshot(WidgetOf(hand.get()), "cardfan_hand_bottom_large");
    }
    {
        ComPtr<IHand> hand = Hand(0);
        hand->ShowCards(0);
        SaveScreenshot(WidgetOf(hand.get()), "cardfan_hand_top_backs");
    }
    {
        ComPtr<IHand> hand = Hand(1);
        hand->SetVerticalMode(1);
        SaveScreenshot(WidgetOf(hand.get()), "cardfan_hand_side_rows");
    }
    {
        ComPtr<IHand> hand = Hand(3);
        hand->SetVerticalMode(1);
        hand->ShowCards(0);
        SaveScreenshot(WidgetOf(hand.get()), "cardfan_hand_side_backs");
    }
    {
        ComPtr<IHand> hand = Hand(2);
        hand->SetHeartsStatusPassing(1, 7, 8, 9);
        SaveScreenshot(WidgetOf(hand.get()), "cardfan_hand_received_hearts");
    }
}

TEST_F(CardfanModule, TrickCardShowsAFaceOrTheEmptyCard) {
    ComPtr<ICardX> trick = Create<ICardX>("Cardfan.CardX", IID_ICardX);
    QWidget* widget = WidgetOf(trick.get());
    widget->resize(widget->sizeHint());
    EXPECT_EQ(trick->ShowCtrlWindow(5), 0);
    EXPECT_EQ(trick->ShowCtrlWindow(5), 1);
    EXPECT_EQ(trick->SetTrickCard(51), S_OK);
    SaveScreenshot(widget, "cardfan_trick_ace_of_spades");
    EXPECT_EQ(trick->Clear(), S_OK);
    SaveScreenshot(widget, "cardfan_trick_empty");
    EXPECT_EQ(trick->ShowCtrlWindow(0), 1);
    EXPECT_TRUE(widget->isHidden());
}

}  // namespace
