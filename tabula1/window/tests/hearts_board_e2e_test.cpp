// A hearts board against the loopback game server in this process: the real table control with
// its window and the control modules, over the transport on a free loopback port. The user
// passes three cards through the hand control and the Pass button, plays the board, and the
// board's score sheet comes up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/com/com_ptr.h"
#include "platform/qtkit/message_boxes.h"
#include "platform/qtkit/window_thread_hand_over.h"
#include "sundrykit/registry_key.h"
#include "sundrykit/sound_player.h"
#include "tabula1/dialogs/widgets/hearts_sheet_widgets.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/window/make_table_window.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/tests/window_test_support.h"
#include "testing/log_capture.h"
#include "testing/scoped_environment.h"
#include "testserver/loopback_server.h"
#include "testserver/quiet_room.h"
#include "wirelink/wirelink.h"

namespace {

using table::kBoard;
using table::kCc;
using table::kHelp;
using table::kLeave;
using table::kLegend;
using table::kMinimize;
using table::kOptions;
using table::kPassArrows;
using table::kPassCards;
using table::kPassDirection;
using table::kViewLobby;

constexpr int kBottomHand = 218;
// Where the bottom seat's name is painted.
constexpr int kBottomName = 227;
constexpr int kWait = 30000;

class HeartsBoardEndToEnd : public testing::Test {
  protected:
    static void SetUpTestSuite() { window_test::RegisterControlModules(); }

    void SetUp() override {
        RegistryKey::EnsureProductKey();
        testserver::ServerOptions options;
        options.table.table_name = "E2E";
        options.table.edition = engine::Edition::Game::kHearts;
        // Board 1 passes to the left.
        options.table.first_board = 1;
        server_ = std::make_unique<testserver::LoopbackServer>(options, log_);
        ASSERT_TRUE(server_->Start());
        // Every callback of the connection runs on this thread, as in the client program.
        CWirelink::SetDeliveryHook(
            [this](std::function<void()> work) { hand_over_.Post(std::move(work)); });
        room_ = std::make_unique<CWirelink>(&room_listener_, log_);
        ASSERT_EQ(room_->Init("127.0.0.1", "Room1", "ann", server_->port(), 30, 3), 0u);

        CTable::Services services;
        services.hand_over = &hand_over_;
        services.sounds = &sounds_;
        services.make_window = &window::MakeTableWindow;
        table_ = com::MakeObject<CTable>(services);
        window_ = table_->GetWidget();
        window_->show();
    }
    void TearDown() override {
        table_.Reset();
        room_.reset();
        controls_test::ProcessEvents();
        if (server_) {
            server_->Stop();
        }
        CWirelink::SetDeliveryHook({});
    }

    window::TableWindow& window() { return *static_cast<window::TableWindow*>(window_); }
    com::ComPtr<IHand> BottomHand() {
        com::ComPtr<IHand> hand;
        if (IUnknown* control = window().Control(kBottomHand)) {
            com::ComPtr<IUnknown>(control).As(IID_IHand, &hand);
        }
        return hand;
    }
    std::vector<int16_t> Held() {
        std::vector<int16_t> cards;
        com::ComPtr<IHand> hand = BottomHand();
        for (int16_t slot = 0; slot < 13 && hand; ++slot) {
            int16_t card = -1;
            hand->GetCard(slot, &card);
            if (card != -1) {
                cards.push_back(card);
            }
        }
        return cards;
    }

    // The user's turn: the lowest card the rules take, as a click would play it.
    bool PlayOwnCard() {
        GameC* game =
            table_->core().Session() != nullptr ? table_->core().Session()->GetGame() : nullptr;
        if (game == nullptr || !game->IsInitialised()) {
            return false;
        }
        const Playing& play = game->GetPlaying();
        if (play.IsFinished() || play.GetNextPlayer() != South) {
            return false;
        }
        const Hand& hand = *game->GetHand(South);
        const auto held =
            std::span(hand.GetCards()).first(static_cast<size_t>(hand.GetCardCount()));
        std::vector<Card> cards(held.begin(), held.end());
        std::stable_sort(cards.begin(), cards.end(), [](const Card& one, const Card& other) {
            return one.GetRank() < other.GetRank();
        });
        for (const Card& card : cards) {
            if (game->PlayCard(card) >= 0) {
                return true;
            }
        }
        return false;
    }

    // The window with the sheet where it stands over it.
    QImage Screenshot(QWidget* sheet, const std::string& name) {
        controls_test::ProcessEvents();
        QPixmap picture = window().grab();
        if (sheet != nullptr) {
            QPainter painter(&picture);
            painter.drawPixmap(window().mapFromGlobal(sheet->mapToGlobal(QPoint(0, 0))),
                               sheet->grab());
        }
        QLabel shot;
        shot.setPixmap(picture);
        shot.resize(picture.size());
        return controls_test::SaveScreenshot(&shot, name);
    }

    // The user's cards are tried lowest first; each refused one shows "Illegal card", which is
    // answered without a window.
    testing_support::ScopedEnvironment answer_boxes_{qtkit::QtMessageBoxes::kAnswerBoxesVariable,
                                                     "1"};
    Logging log_;
    qtkit::WindowThreadHandOver hand_over_;
    sundrykit::SilentSoundPlayer sounds_;
    testserver::QuietRoom room_listener_;
    std::unique_ptr<testserver::LoopbackServer> server_;
    std::unique_ptr<CWirelink> room_;
    com::ComPtr<CTable> table_;
    QWidget* window_ = nullptr;
};

TEST_F(HeartsBoardEndToEnd, ThreeCardsPassedThroughTheHandThenTheBoardToItsScoreSheet) {
    testing_support::LogCapture log;
    table_->Init("Room1", 0, "ann", "127.0.0.1", 0, "", "E2E", 0, 0, 1, 0);
    int32_t joined = -1;
    ASSERT_EQ(table_->JoinTable("E2E", South, 1, &joined), S_OK);
    ASSERT_EQ(joined, 0);

    // The robots sit, the board is dealt and the passing starts.
    QWidget* pass = window().Find(kPassCards);
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pass->isVisible() && Held().size() == 13; }, kWait));
    QWidget* hand = window().Find(kBottomHand);
    ASSERT_NE(hand, nullptr);
    controls_test::ProcessEvents();
    // Three cards a little apart along the fan.
    const int middle = hand->width() / 2;
    for (const int x : {middle - 50, middle, middle + 50}) {
        QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(x, hand->height() - 20));
        // Clicks apart, so that none is taken for a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
    std::vector<int> chosen;
    for (int slot = 0; slot < 13; ++slot) {
        if (table_->core().parts().hearts.pass_selection().At(slot) != -1) {
            chosen.push_back(table_->core().parts().hearts.pass_selection().At(slot));
        }
    }
    ASSERT_EQ(chosen.size(), 3u);
    // The join asked for the deal more than once: the passing started once all the same.
    const std::vector<std::string> texts = log.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Tabula - StartGame: "), 1);
    const QImage passing = Screenshot(nullptr, "tabula1_hearts_passing");
    // The pass arrow and the Pass button stand clear of the user's name, which reads in light
    // ink with no yellow of the arrow in it.
    const QRect name = window().Find(kBottomName)->geometry();
    for (const int id : {kPassCards, kPassArrows[0], kPassArrows[1], kPassArrows[2]}) {
        const QRect place = window().Find(id)->geometry();
        EXPECT_FALSE(place.adjusted(0, 0, 0, 43 - place.height()).intersects(name)) << id;
    }
    EXPECT_GT(controls_test::CountInk(
                  passing, name, [&](QPoint p) { return passing.pixelColor(p).lightness() > 200; }),
              20);
    EXPECT_EQ(controls_test::CountInk(passing, name,
                                      [&](QPoint p) {
                                          const QColor c = passing.pixelColor(p);
                                          return c.red() > 200 && c.green() > 150 && c.blue() < 90;
                                      }),
              0);
    // The deal's pass direction (a small arrow) has its own place under the board panel: drawn
    // there, not over the panel at the window's corner.
    const QRect direction = window().Find(kPassDirection)->geometry();
    EXPECT_FALSE(direction.intersects(window().Find(kBoard)->geometry()));
    table_->core().paint_items().AddBitmap(733, kPassDirection);
    for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
        if (item.anchor == kPassDirection) {
            EXPECT_EQ(QPoint(item.x, item.y), direction.topLeft());
        }
    }
    const QImage pass_direction = Screenshot(nullptr, "tabula1_hearts_pass_direction");
    EXPECT_GT(controls_test::CountInk(pass_direction, direction,
                                      [&](QPoint p) {
                                          const QColor c = pass_direction.pixelColor(p);
                                          return c.red() > 200 && c.green() > 150 && c.blue() < 90;
                                      }),
              4);
    table_->core().paint_items().RemoveBitmap(0, kPassDirection);
    // Without CC the buttons of the bar close up: no gap where it stood.
    EXPECT_TRUE(window().Find(kCc)->isHidden());
    int previous = -1;
    for (const int id : {kLeave, kMinimize, kViewLobby, kOptions, kLegend, kHelp}) {
        const QRect button = window().Find(id)->geometry();
        EXPECT_FALSE(window().Find(id)->isHidden()) << id;
        if (previous >= 0) {
            EXPECT_LE(button.left() - previous, 12) << id;
        }
        previous = button.right();
    }
    QTest::mouseClick(pass, Qt::LeftButton);
    EXPECT_FALSE(pass->isVisible());

    // Every seat passed: the play starts with the three cards received back in the hand.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            GameC* game = table_->core().Session()->GetGame();
            return game != nullptr && game->IsInitialised() && Held().size() == 13 &&
                   table_->core().parts().hearts.received_cards() == std::array<int32_t, 3>{};
        },
        kWait));
    const std::vector<int16_t> held = Held();
    for (const int card : chosen) {
        EXPECT_EQ(std::count(held.begin(), held.end(), card - 1), 0) << card;
    }

    // The board is played; the main work timer shows its sheet, which the user closes.
    std::string caption;
    std::vector<std::string> shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* sheet = dynamic_cast<dialogs::HeartsScoringWidget*>(
            window().findChild<QWidget*>(QStringLiteral("723")));
        if (sheet == nullptr || !sheet->isVisible() || !caption.empty()) {
            return;
        }
        caption = sheet->caption();
        for (int seat = 0; seat < 4; ++seat) {
            shown.push_back(sheet->score(seat)->text().toStdString());
        }
        Screenshot(sheet, "tabula1_hearts_board_sheet");
        sheet->ok_button()->click();
    });
    watcher.start(50);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            PlayOwnCard();
            return !caption.empty();
        },
        kWait));
    EXPECT_EQ(caption, "Results of Board number: 1");
    const std::vector<HeartsHandRecord>& hands = table_->core().Session()->GetHeartsHands();
    ASSERT_EQ(hands.size(), 1u);
    int points = 0;
    for (size_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(shown[seat], std::to_string(hands[0].points[seat])) << seat;
        points += hands[0].points[seat];
    }
    EXPECT_TRUE(points == 26 || points == 78) << points;
    // The user asked for the next board, which the server deals.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server_->boards_started() == 2; }, kWait));
    for (const LogRecord& record : log.Records()) {
        EXPECT_NE(record.text.rfind("Refused", 0), 0u) << record.text;
    }
}

}  // namespace
