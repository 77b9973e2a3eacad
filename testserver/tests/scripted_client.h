#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/testing/recording_table_gui.h"
#include "testserver/board_play.h"
#include "testserver/quiet_room.h"
#include "wirelink/wirelink.h"

namespace testserver_test {

constexpr auto kWait = std::chrono::seconds(60);
constexpr int32_t kBidDiamonds = engine::kStrainDiamonds;

// The window of a scripted client: also records the passing of hearts cards and the spades
// results.
class ScriptedGui : public gui_testing::RecordingTableGui {
  public:
    void StartHeartsPassing() override { Record("StartHeartsPassing"); }
    void AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) override {
        Record("AddHeartsPassingCards", static_cast<const void*>(info));
    }
    void ShowBoardSpadesResults(SpadesBoardResultsSt& results) override {
        Record("ShowBoardSpadesResults", static_cast<const void*>(&results));
    }
};

// A client without a window: the table and game sessions over a real connection to 127.0.0.1,
// their notices delivered through a queue the test drains on its own thread. It plays as the
// client's automatic play does: three diamonds as dealer, otherwise pass, a bet of 3 in spades,
// and the lowest legal card for its own seat and for a dummy it plays; in hearts it passes the
// first three cards of its hand.
class ScriptedClient {
  public:
    explicit ScriptedClient(std::string user) : user_(std::move(user)) {
        CWirelink::SetDeliveryHook([this](std::function<void()> work) {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        });
    }
    ~ScriptedClient() {
        table_.reset();
        room_.reset();
        CWirelink::SetDeliveryHook({});
    }

    // Opens the room connection, which grows to `sockets` sockets one keep-alive at a time.
    void Connect(uint16_t port, int sockets = 3) {
        room_ = std::make_unique<CWirelink>(&room_listener_, log_);
        ASSERT_EQ(room_->Init("127.0.0.1", "Room1", user_, port, 30, sockets), 0u);
    }
    // Opens the table's channel and sits down, connecting first when it is not connected.
    void Sit(uint16_t port, const std::string& table_name, int32_t seat,
             engine::Edition::Game edition = engine::Edition::Game::kBridge) {
        if (room_ == nullptr) {
            Connect(port);
        }
        table_ = std::make_unique<TableC>(log_);
        table_->SetSpades(edition == engine::Edition::Game::kSpades);
        table_->SetHearts(edition == engine::Edition::Game::kHearts);
        ASSERT_EQ(table_->Init(&gui, user_, table_name, "127.0.0.1", "Room1"), 0u);
        table_->Sit(user_, seat);
    }

    // Runs what was delivered and plays while it is this client's turn, until `done` holds or
    // the wait runs out.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kWait) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            if (!Drain() && !Act()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return true;
    }
    // How many notices were delivered so far.
    size_t delivered() const { return delivered_; }

    TableC& table() { return *table_; }
    GameC* game() { return table_ ? table_->GetGame() : nullptr; }
    bool Showed(const std::string& prefix) const { return Shown(prefix) > 0; }
    // How many times the window was called with a line that starts with `prefix`.
    long Shown(const std::string& prefix) const {
        return std::count_if(gui.calls.begin(), gui.calls.end(),
                             [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
    bool BoardPlayed() {
        GameC* current = game();
        return current != nullptr && current->IsInitialised() && current->GetPlaying().IsFinished();
    }

    ScriptedGui gui;

  private:
    bool Drain() {
        std::deque<std::function<void()>> taken;
        {
            std::lock_guard lock(mutex_);
            taken.swap(queue_);
        }
        for (auto& work : taken) {
            work();
            ++delivered_;
        }
        return !taken.empty();
    }

    bool Act() {
        GameC* current = game();
        if (current == nullptr || !current->IsInitialised()) {
            return false;
        }
        const auto seat = static_cast<Direction>(table_->GetMyDirection());
        if (table_->IsHearts() && Passing()) {
            const int32_t board = current->GetCurrentBoard()->GetBoardNumber();
            if (passed_board_ == board) {
                return false;
            }
            passed_board_ = board;
            const std::array<Card, Hand::kMaxCards>& held = current->GetHand(seat)->GetCards();
            return current->PassCardsReq(
                       {held[0].GetValue(), held[1].GetValue(), held[2].GetValue()}, seat) >= 0;
        }
        const BidCollection& auction = current->GetBidCollection();
        const int32_t dealer = current->GetDealer();
        if (!auction.IsComplete()) {
            if (auction.GetNextBidder(static_cast<Direction>(dealer)) != seat) {
                return false;
            }
            const bool open = dealer == seat && auction.GetCallCount() == 0;
            const int32_t board_id = current->GetCurrentBoard()->GetBoardId();
            return current->AddBid(table_->IsSpades()
                                       ? BidSeq(engine::kStrainSpades, 3, false, {}, board_id)
                                   : open ? BidSeq(kBidDiamonds, 3, false, {}, board_id)
                                          : BidSeq(engine::kCallPass, 0, false, {}, board_id)) >= 0;
        }
        const Playing& play = current->GetPlaying();
        const int32_t due = play.GetNextPlayer();
        const bool bridge = !table_->IsSpades() && !table_->IsHearts();
        const int32_t dummy = bridge ? current->GetDummy() : -1;
        const bool mine =
            due == seat ? due != dummy : due == dummy && RotateDirection(dummy, 2) == seat;
        if (play.IsFinished() || !mine) {
            return false;
        }
        // The lowest card the game's rules take.
        for (const Card& card : ByRank(*current->GetHand(due), play)) {
            if (current->PlayCard(card) >= 0) {
                return true;
            }
        }
        return false;
    }

    // The window was last told to pass cards, not to start the play.
    bool Passing() const {
        const auto last =
            std::find_if(gui.calls.rbegin(), gui.calls.rend(), [](const std::string& call) {
                return call == "StartHeartsPassing()" || call == "StartGame()";
            });
        return last != gui.calls.rend() && *last == "StartHeartsPassing()";
    }

    // The cards that follow suit (all when none does), lowest first.
    static std::vector<Card> ByRank(const Hand& hand, const Playing& play) {
        const int32_t lead = play.IsTrickEmpty() ? engine::kNoSuit : play.GetLeadSuit();
        const auto held =
            std::span(hand.GetCards()).first(static_cast<size_t>(hand.GetCardCount()));
        const bool follows = std::any_of(held.begin(), held.end(),
                                         [&](const Card& card) { return card.GetSuit() == lead; });
        std::vector<Card> cards;
        std::copy_if(held.begin(), held.end(), std::back_inserter(cards),
                     [&](const Card& card) { return !follows || card.GetSuit() == lead; });
        std::stable_sort(cards.begin(), cards.end(), [](const Card& one, const Card& other) {
            return one.GetRank() < other.GetRank();
        });
        return cards;
    }

    std::string user_;
    Logging log_;
    testserver::QuietRoom room_listener_;
    std::unique_ptr<CWirelink> room_;
    std::unique_ptr<TableC> table_;
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    size_t delivered_ = 0;
    int32_t passed_board_ = 0;
};

}  // namespace testserver_test
