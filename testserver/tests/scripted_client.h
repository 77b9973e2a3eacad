#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/testing/recording_table_gui.h"
#include "wirelink/communicating.h"
#include "wirelink/wirelink.h"

namespace testserver_test {

constexpr auto kWait = std::chrono::seconds(20);
constexpr int32_t kBidDiamonds = engine::kStrainDiamonds;

// The room channel's listener: the room says nothing here.
class QuietRoom : public Communicating {
  public:
    long GetVersion() override { return 3; }
    void OnReceive(std::string, const uint8_t*, size_t) override {}
    void SetValue(std::string, int) override {}
    int GetValue(std::string) override { return 0; }
};

// A client without a window: the table and game sessions over a real connection to 127.0.0.1,
// their notices delivered through a queue the test drains on its own thread. It plays as the
// client's automatic play does: three diamonds as dealer, otherwise pass, and the lowest legal
// card for its own seat and for a dummy it plays.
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
    void Sit(uint16_t port, const std::string& table_name, int32_t seat) {
        if (room_ == nullptr) {
            Connect(port);
        }
        table_ = std::make_unique<TableC>(log_);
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
    bool Showed(const std::string& prefix) const {
        return std::any_of(gui.calls.begin(), gui.calls.end(),
                           [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
    bool BoardPlayed() {
        GameC* current = game();
        return current != nullptr && current->IsInitialised() && current->GetPlaying().IsFinished();
    }

    gui_testing::RecordingTableGui gui;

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
        const int32_t seat = table_->GetMyDirection();
        const BidCollection& auction = current->GetBidCollection();
        const int32_t dealer = current->GetDealer();
        if (!auction.IsComplete()) {
            if (auction.GetNextBidder(static_cast<Direction>(dealer)) != seat) {
                return false;
            }
            const bool open = dealer == seat && auction.GetCallCount() == 0;
            const int32_t board_id = current->GetCurrentBoard()->GetBoardId();
            return current->AddBid(open ? BidSeq(kBidDiamonds, 3, false, {}, board_id)
                                        : BidSeq(engine::kCallPass, 0, false, {}, board_id)) >= 0;
        }
        const Playing& play = current->GetPlaying();
        const int32_t due = play.GetNextPlayer();
        const int32_t dummy = current->GetDummy();
        const bool mine =
            due == seat ? due != dummy : due == dummy && RotateDirection(dummy, 2) == seat;
        if (play.IsFinished() || !mine) {
            return false;
        }
        return current->PlayCard(Lowest(*current->GetHand(due), play)) >= 0;
    }

    static Card Lowest(const Hand& hand, const Playing& play) {
        const int32_t lead = play.IsTrickEmpty() ? kNoSuit : play.GetLeadSuit();
        const auto cards =
            std::span(hand.GetCards()).first(static_cast<size_t>(hand.GetCardCount()));
        const bool follows = std::any_of(cards.begin(), cards.end(),
                                         [&](const Card& card) { return card.GetSuit() == lead; });
        Card lowest;
        for (const Card& card : cards) {
            if ((!follows || card.GetSuit() == lead) &&
                (!lowest.IsCard() || card.GetRank() < lowest.GetRank())) {
                lowest = card;
            }
        }
        return lowest;
    }

    std::string user_;
    Logging log_;
    QuietRoom room_listener_;
    std::unique_ptr<CWirelink> room_;
    std::unique_ptr<TableC> table_;
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    size_t delivered_ = 0;
};

}  // namespace testserver_test
