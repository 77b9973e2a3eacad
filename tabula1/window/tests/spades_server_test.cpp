// A spades hand end to end: the loopback game server in this process seats three robots with
// the user, the real table control with its window and the hosted controls from their modules
// talks to it over a real connection, the user shows the cards and bets through the bet box,
// plays the hand in the hand control, and the board sheet ends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "platform/com/module_loader.h"
#include "platform/qtkit/message_boxes.h"
#include "platform/qtkit/window_thread_hand_over.h"
#include "sundrykit/registry_key.h"
#include "sundrykit/sound_player.h"
#include "tabula1/dialogs/widgets/spades_sheet_widgets.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/window/make_table_window.h"
#include "tabula1/window/table_window.h"
#include "testing/scoped_environment.h"
#include "testserver/loopback_server.h"
#include "testserver/quiet_room.h"
#include "wirelink/wirelink.h"

namespace {

constexpr int kBottomHand = 218;
constexpr qint64 kWaitMs = 60000;

// Runs the window thread's work until `done` or the wait runs out.
bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kWaitMs) {
        controls_test::ProcessEvents();
        usleep(2000);
    }
    return done();
}

QAbstractButton* ButtonNamed(QWidget* window, const QString& text) {
    if (window == nullptr) {
        return nullptr;
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Saves the table window with a dialog drawn where it stands over it.
QImage SaveWindowWith(QWidget* window, QWidget* dialog, const std::string& name) {
    QPixmap picture = window->grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(window->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))),
                           dialog->grab());
    }
    QLabel shot;
    shot.setPixmap(picture);
    shot.resize(picture.size());
    return controls_test::SaveScreenshot(&shot, name);
}

class SpadesServerTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const char* module : {CARDFAN_MODULE, AUCTRAIL_MODULE, CALLPAD_MODULE, SEATCARD_MODULE,
                                   TALLYVIEW_MODULE, BETPAD_MODULE, REVEALPAD_MODULE}) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
        RegistryKey::EnsureProductKey();
        // Every notice of the connection runs on the window thread, as in the client program.
        delivery_ = std::make_unique<qtkit::WindowThreadHandOver>();
        CWirelink::SetDeliveryHook(
            [this](std::function<void()> work) { delivery_->Post(std::move(work)); });
        testserver::ServerOptions options;
        options.table.edition = engine::Edition::Game::kSpades;
        options.table.robots = 3;
        server_ = std::make_unique<testserver::LoopbackServer>(options, Logging());
        ASSERT_TRUE(server_->Start());
        room_ = std::make_unique<CWirelink>(&room_listener_, log_);
        ASSERT_EQ(room_->Init("127.0.0.1", "Room1", "ann", server_->port(), 30, 3), 0u);
    }
    void TearDown() override {
        if (table_) {
            table_.Reset();
        }
        controls_test::ProcessEvents();
        room_.reset();
        server_.reset();
        CWirelink::SetDeliveryHook({});
        delivery_.reset();
    }

    // The user's turn to play: a double-click along the own hand plays the first card the
    // rules take (a refused one stays in the hand).
    void PlayOwnCard(QWidget* hand, GameC& game) {
        const int before = game.GetPlaying().GetTrickNumber() * 4;
        for (int x = 6; x < hand->width(); x += 6) {
            QTest::mouseDClick(hand, Qt::LeftButton, {}, QPoint(x, hand->height() / 2));
            controls_test::ProcessEvents();
            if (game.GetPlaying().GetNextPlayer() != South ||
                game.GetPlaying().GetTrickNumber() * 4 != before) {
                return;
            }
        }
    }

    // A double-click on a card the rules refuse shows "Illegal card", which is answered without
    // a window.
    testing_support::ScopedEnvironment answer_boxes_{qtkit::QtMessageBoxes::kAnswerBoxesVariable,
                                                     "1"};
    Logging log_;
    testserver::QuietRoom room_listener_;
    std::unique_ptr<qtkit::WindowThreadHandOver> delivery_;
    std::unique_ptr<testserver::LoopbackServer> server_;
    std::unique_ptr<CWirelink> room_;
    sundrykit::SilentSoundPlayer sounds_;
    com::ComPtr<CTable> table_;
};

// screenshots/tabula1_spades_server_bet.png: the bet box over the table after the robots' bets;
// tabula1_spades_server_sheet.png: the board sheet over the table at the end of the hand.
TEST_F(SpadesServerTest, RobotsBetTheUserBetsThroughTheBetBoxAndTheHandEndsInItsSheet) {
    CTable::Services services;
    services.sounds = &sounds_;
    services.make_window = &window::MakeTableWindow;
    table_ = com::MakeObject<CTable>(services);
    auto* window = static_cast<window::TableWindow*>(table_->GetWidget());
    window->show();
    ASSERT_EQ(table_->Init("Room1", 0, "ann", "127.0.0.1", 0, "", "", 1, 0, 0, 0), S_OK);
    int32_t joined = -1;
    ASSERT_EQ(table_->JoinTable("1", South, 1, &joined), S_OK);
    ASSERT_EQ(joined, 0);

    // The choice comes with the deal; showing the cards brings the bet box at the user's turn.
    QWidget* choice = window->findChild<QWidget*>(QStringLiteral("687"));
    QWidget* bets = window->findChild<QWidget*>(QStringLiteral("674"));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(bets, nullptr);
    ASSERT_TRUE(RunUntil([&] { return choice->isVisible(); }));
    ButtonNamed(choice, QStringLiteral("Show Cards"))->click();
    ASSERT_TRUE(RunUntil([&] { return bets->isVisible(); }))
        << "choice " << choice->isVisible() << " shown "
        << table_->core().parts().spades.own_cards_shown() << " waiting "
        << table_->core().parts().spades.bet_box_waiting() << " calls "
        << table_->core().Session()->GetGame()->GetBidCollection().GetCallCount() << " dealer "
        << table_->core().Session()->GetGame()->GetDealer() << " me "
        << table_->core().Session()->GetMyDirection();
    EXPECT_FALSE(choice->isVisible());
    GameC* game = table_->core().Session()->GetGame();
    ASSERT_NE(game, nullptr);
    const int robot_bets = game->GetBidCollection().GetCallCount();
    EXPECT_GE(robot_bets, 1);
    controls_test::ProcessEvents();
    SaveWindowWith(window, bets, "tabula1_spades_server_bet");
    ButtonNamed(bets, QStringLiteral("b4"))->click();
    EXPECT_TRUE(RunUntil([&] { return !bets->isVisible(); }));

    // The sheet opens from the main work timer once the hand is over; the test reads it and
    // presses OK.
    std::map<int, std::string> sheet_values;
    std::string caption;
    QPoint sheet_corner;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* sheet =
            dynamic_cast<dialogs::SpadesScoringWidget*>(QApplication::activeModalWidget());
        if (sheet == nullptr || !caption.empty()) {
            return;
        }
        caption = sheet->caption();
        for (const int id : {458, 462, 460, 468, 464, 470, 465, 471, 467, 473}) {
            sheet_values[id] = sheet->Value(id)->text().toStdString();
        }
        // The sheet's top-left corner is on its anchor.
        SaveWindowWith(window, sheet, "tabula1_spades_server_sheet");
        sheet_corner = window->mapFromGlobal(sheet->pos());
        sheet->ok_button()->click();
    });
    watcher.start(50);
    QWidget* hand = window->Find(kBottomHand);
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(RunUntil([&] {
        GameC* current =
            table_->core().Session() != nullptr ? table_->core().Session()->GetGame() : nullptr;
        if (current != nullptr && current->GetBidCollection().IsComplete() &&
            !current->GetPlaying().IsFinished() && current->GetPlaying().GetNextPlayer() == South) {
            PlayOwnCard(hand, *current);
        }
        return !caption.empty();
    }));
    EXPECT_EQ(caption, "Results of Board number: 1");
    EXPECT_EQ(sheet_corner, window->Find(414)->mapTo(window, QPoint(0, 0)));
    // South bet 4 and North-South's total holds it; the bets are the server's.
    EXPECT_EQ(sheet_values[462], "4");
    const std::vector<SpadesHandRecord>& hands = table_->core().Session()->GetSpadesHands();
    ASSERT_FALSE(hands.empty());
    EXPECT_EQ(sheet_values[458], std::to_string(hands.back().bets[North]));
    EXPECT_EQ(sheet_values[467], std::to_string(hands.back().ns_score));
    EXPECT_EQ(sheet_values[473], std::to_string(hands.back().ew_score));
    EXPECT_EQ(std::stoi(sheet_values[465]) + std::stoi(sheet_values[471]), 13);
    EXPECT_GE(server_->boards_scored(), 1);
}

}  // namespace
