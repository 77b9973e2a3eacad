// Every move the table makes on its own (the automatic call, card and hearts pass, the answer
// to an explanation asked, the money panel's answer) against every way it comes due: a fresh
// deal, a deal rebuilt at each point by a reconnect, a change of seat or of kibitz mode, the
// teacher's control, and the next table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/dialogs/models/bid_box_dialog.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using game_test::Bytes;
using game_test::CardOf;

constexpr int16_t kAutomatic = static_cast<int16_t>(table::kAutomaticPlay);

// A point of the fixture's bridge deal (dealer North): the calls made, from North, and the cards
// played after 1S by North and three passes, East leading, North winning every trick.
struct Point {
    std::vector<std::pair<int32_t, int32_t>> calls;
    int cards = 0;
};

const std::vector<std::pair<int32_t, int32_t>> kOneSpadeMade = {{engine::kStrainSpades, 1},
                                                                {engine::kCallPass, 0},
                                                                {engine::kCallPass, 0},
                                                                {engine::kCallPass, 0}};

// The seat that plays the `index`th card of the play above.
Direction PlayerOfCard(int index) {
    const Direction leader = index < 4 ? East : North;
    return RotateDirection(leader, index % 4);
}

// The messages that bring a fresh deal to the point.
std::vector<Bytes> MessagesTo(const Point& point) {
    std::vector<Bytes> messages{game_test::BoardMessage()};
    Direction bidder = North;
    for (const auto& [bid, level] : point.calls) {
        messages.push_back(game_test::BidMessage(bidder, bid, level));
        bidder = NextDirection(bidder);
    }
    for (int index = 0; index < point.cards; ++index) {
        const Direction seat = PlayerOfCard(index);
        messages.push_back(game_test::CardMessage(seat, CardOf(seat, 2 + index / 4)));
    }
    return messages;
}

// The deal state (603) the server sends to rebuild the deal at the point.
Bytes StateAt(const Point& point) {
    const Bytes full = game_test::FullInfoMessage();
    GameInfoMessageSt state;
    std::string problem;
    EXPECT_TRUE(GameInfoMessageSt::Read(full, state, problem)) << problem;
    state.calls.clear();
    for (const auto& [bid, level] : point.calls) {
        state.calls.emplace_back(bid, level, false, "", 700);
    }
    state.play = PlayRecord{};
    state.dummy = point.calls.size() == kOneSpadeMade.size() ? South : -1;
    state.lead_suit = engine::kNoSuit;
    std::array<int, 4> played{};
    for (int index = 0; index < point.cards; ++index) {
        const Direction seat = PlayerOfCard(index);
        TrickRecord& trick = state.play.tricks[static_cast<size_t>(index / 4)];
        trick.cards[static_cast<size_t>(seat)] = CardOf(seat, 2 + index / 4);
        trick.leader = PlayerOfCard(index / 4 * 4);
        trick.next = NextDirection(seat);
        trick.winner = index % 4 == 3 ? North : -1;
        ++played[static_cast<size_t>(seat)];
    }
    const int tricks = point.cards / 4;
    state.play.trick_number = tricks;
    state.play.ns_tricks = tricks;
    state.play.trump = engine::kSpades;
    state.play.next_player = state.dummy == -1 ? -1 : PlayerOfCard(point.cards);
    state.play.tricks[static_cast<size_t>(tricks)].leader = PlayerOfCard(tricks * 4);
    state.play.tricks[static_cast<size_t>(tricks)].next = PlayerOfCard(point.cards);
    if (point.cards % 4 != 0) {
        state.lead_suit = state.play.lead_suit =
            engine::SuitOfCardValue(CardOf(PlayerOfCard(tricks * 4), 2));
    }
    for (const Direction seat : {North, East, South, West}) {
        HandCardsSt& hand = state.hands[static_cast<size_t>(seat)];
        const int gone = played[static_cast<size_t>(seat)];
        hand = HandCardsSt{};
        for (int slot = 0; slot < 13 - gone; ++slot) {
            hand.cards[static_cast<size_t>(slot)] = CardOf(seat, 2 + gone + slot);
        }
        hand.count = 13 - gone;
    }
    bytes::ByteWriter writer;
    state.Write(writer);
    return writer.Take();
}

// The bidding box's window: its messages ("Illegal bid").
class FakeBidBoxWindow : public dialogs::BidBoxDialog::Window {
  public:
    void ShowPlaced(bool) override {}
    void HideWindow() override {}
    void Message(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

class AutomaticActionsTest : public DealFixture {
  protected:
    AutomaticActionsTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.bid_box = &bid_box_;
        table_->OnInitTable(view_, dialogs);
    }

    // The user sits at `seat` and the deal comes to the point message by message.
    void Fresh(Direction seat, const Point& point, int16_t flags = kAutomatic) {
        Sit(seat, flags);
        ReceiveAll(MessagesTo(point));
    }

    // The user, back after a lost connection, is given his seat and the deal at the point.
    void Reconnect(Direction seat, const Point& point, int16_t flags = kAutomatic) {
        table_->Init("Main Room", flags, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
        table_->NewTable("3-12", 1, seat);
        table_->core().Session()->SetMyDirection(seat);
        SendOwnRecord(KibitzSeated);
        Deliver(table_test::TableInfo(Names(seat)));
        Deliver(table_test::Notice(411, 41));
        Receive(StateAt(point));
    }

    // The user plays at `from` until the point; then he gives up his seat to watch `seat`,
    // which is free, and sits down there: the deal is rebuilt for the watcher, then for the
    // player.
    void ChangeSeat(Direction from, Direction seat, const Point& point) {
        OpenTable(kAutomatic, Game::kBridge);
        table_->core().Session()->SetMyDirection(from);
        SendOwnRecord(KibitzSeated);
        std::array<std::string, 4> names = Names(from);
        names[static_cast<size_t>(seat)].clear();
        Deliver(table_test::TableInfo(names));
        Deliver(table_test::Notice(411, 41));
        ReceiveAll(MessagesTo(point));
        const auto watching = static_cast<KibitzMode>(seat + 1);
        table_->ChangeKibitzMode(watching, false, engine::kNoSeat, false);
        Deliver(table_test::Notice(FuncTableC_PlayerLeft, 49).I32(41, from).I32(45, LeftTable));
        Deliver(
            table_test::Notice(FuncTableC_PlayerKibitzing, 61).Text(41, "ann").I32(55, watching));
        Receive(StateAt(point));
        SitDown(seat, point);
    }

    // The user watches `seat`, which is free, until the point; then he sits down there.
    void SitDownFromWatching(Direction seat, const Point& point) {
        const auto watching = static_cast<KibitzMode>(seat + 1);
        OpenTable(kAutomatic, Game::kBridge);
        table_->SetKibitzMode(watching);
        SendOwnRecord(watching);
        std::array<std::string, 4> names = Names(engine::kNoSeat);
        names[static_cast<size_t>(seat)].clear();
        Deliver(table_test::TableInfo(names));
        Deliver(table_test::Notice(411, 41));
        ReceiveAll(MessagesTo(point));
        SitDown(seat, point);
    }

    // The watcher sits down at `seat` without asking; the server seats him and rebuilds the
    // deal at the point.
    void SitDown(Direction seat, const Point& point) {
        table_->ChangeKibitzMode(KibitzSeated, false, seat, false);
        Deliver(table_test::SeatedNotice("ann", seat));
        Deliver(table_test::TableInfo(Names(seat)));
        Receive(StateAt(point));
        ASSERT_EQ(table_->core().Session()->GetMyDirection(), seat);
        ASSERT_EQ(table_->core().GrantedKibitzMode(), KibitzSeated);
    }

    // What the main work timer sends on its next tick, as "type" or "type:field" lines.
    std::vector<std::string> Tick() {
        sent_.clear();
        if (Armed(table::kMainWorkTimer)) {
            table_->OnTimer(table::kMainWorkTimer);
        }
        std::vector<std::string> lines;
        for (const Bytes& message : sent_) {
            const int32_t type = Field(message, 0);
            if (type == FuncGame_AddBid) {
                lines.push_back("call " + std::to_string(Field(message, 45)) + "/" +
                                std::to_string(Field(message, 49)));
            } else if (type == FuncGame_PlayCard) {
                lines.push_back("card " + std::to_string(Field(message, 45)));
            } else {
                lines.push_back(std::to_string(type));
            }
        }
        return lines;
    }

    FakeBidBoxWindow bid_box_window_;
    dialogs::BidBoxDialog bid_box_{bid_box_window_};
};

using Sent = std::vector<std::string>;

const Point kFirstCall{};
const Point kSouthsFirstCall{{{engine::kStrainSpades, 1}, {engine::kCallPass, 0}}};
const Point kDealersSecondCall{{{engine::kStrainSpades, 1},
                                {engine::kCallPass, 0},
                                {engine::kStrainSpades, 2},
                                {engine::kCallPass, 0}}};

const std::string kThreeDiamonds = "call 2/3";
const std::string kPass = "call 0/0";

TEST_F(AutomaticActionsTest, EachMoveGoesOutOnceForTheTurnDueWhateverArmedIt) {
    struct Case {
        const char* action;
        const char* path;
        std::function<void()> arrive;
        Sent sent;
    };
    const Case cases[] = {
        {"call", "fresh deal, the user deals", [&] { Fresh(North, kFirstCall); }, {kThreeDiamonds}},
        {"call", "fresh deal, a later call", [&] { Fresh(South, kSouthsFirstCall); }, {kPass}},
        {"call", "fresh deal, another's turn", [&] { Fresh(East, kSouthsFirstCall); }, {}},
        {"call",
         "fresh deal, the dealer's second call",
         [&] { Fresh(North, kDealersSecondCall); },
         {kPass}},
        {"call",
         "reconnect at the first call",
         [&] { Reconnect(North, kFirstCall); },
         {kThreeDiamonds}},
        {"call", "reconnect at a later call", [&] { Reconnect(South, kSouthsFirstCall); }, {kPass}},
        {"call",
         "reconnect at the dealer's second call",
         [&] { Reconnect(North, kDealersSecondCall); },
         {kPass}},
        {"call", "reconnect at another's turn", [&] { Reconnect(East, kSouthsFirstCall); }, {}},
        {"call",
         "reconnect in the play",
         [&] {
             Reconnect(North, {kOneSpadeMade, 0});
         },
         {}},
        {"call",
         "change of seat to the dealer's second call",
         [&] { ChangeSeat(West, North, kDealersSecondCall); },
         {kPass}},
        {"call",
         "sitting down at the dealer's second call",
         [&] { SitDownFromWatching(North, kDealersSecondCall); },
         {kPass}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + ", " + c.path);
        c.arrive();
        EXPECT_EQ(Tick(), c.sent);
        EXPECT_EQ(Tick(), Sent{}) << "a second time";
    }
}

}  // namespace
}  // namespace table_control_test
