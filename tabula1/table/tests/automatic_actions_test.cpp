// Every move the table makes on its own (the automatic call, card and hearts pass, the answer
// to an explanation asked, the money panel's answer) against every way it comes due: a fresh
// deal, a deal rebuilt at each point by a reconnect, a change of seat or of kibitz mode, the
// teacher's control, and the next table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/table/hearts_passing.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using game_test::Bytes;
using game_test::CardOf;
using testing::Contains;
using testing::Not;

constexpr int16_t kAutomatic = static_cast<int16_t>(table::kAutomaticPlay);

using Sent = std::vector<std::string>;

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
    if (tricks < Playing::kTricks) {
        state.play.tricks[static_cast<size_t>(tricks)].leader = PlayerOfCard(tricks * 4);
        state.play.tricks[static_cast<size_t>(tricks)].next = PlayerOfCard(point.cards);
    }
    if (point.cards % 4 != 0) {
        state.lead_suit = state.play.lead_suit =
            engine::SuitOfCardValue(CardOf(PlayerOfCard(tricks * 4), 2));
    }
    // Each hand as a new deal shows it, from its highest card down.
    for (const Direction seat : {North, East, South, West}) {
        HandCardsSt& hand = state.hands[static_cast<size_t>(seat)];
        const int gone = played[static_cast<size_t>(seat)];
        hand = HandCardsSt{};
        for (int slot = 0; slot < 13 - gone; ++slot) {
            hand.cards[static_cast<size_t>(slot)] = CardOf(seat, 14 - slot);
        }
        hand.count = 13 - gone;
    }
    bytes::ByteWriter writer;
    state.Write(writer);
    return writer.Take();
}

class AutomaticActionsTest : public DealFixture {
  protected:
    AutomaticActionsTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.bid_box = &bid_box_;
        table_->OnInitTable(view_, dialogs);
    }

    // The user sits at `seat` and the deal comes to the point message by message.
    void Fresh(Direction seat, const Point& point, int16_t flags = kAutomatic,
               Game game = Game::kBridge) {
        Sit(seat, flags, game);
        ReceiveAll(MessagesTo(point));
    }

    // The user, back after a lost connection, is given his seat and the deal at the point.
    void Reconnect(Direction seat, const Point& point, int16_t flags = kAutomatic,
                   Game game = Game::kBridge) {
        table_->Init("Main Room", flags, "ann", "10.0.0.5", 0, "", "",
                     game == Game::kSpades ? 1 : 0, 0, game == Game::kHearts ? 1 : 0, 0);
        table_->NewTable("3-12", 1, seat);
        table_->core().Session()->SetMyDirection(seat);
        SendOwnRecord(engine::KibitzSeated);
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
        SendOwnRecord(engine::KibitzSeated);
        std::array<std::string, 4> names = Names(from);
        names[static_cast<size_t>(seat)].clear();
        Deliver(table_test::TableInfo(names));
        Deliver(table_test::Notice(411, 41));
        ReceiveAll(MessagesTo(point));
        GiveUpSeat(from, static_cast<engine::KibitzMode>(seat + 1), point);
        SitDown(seat, point);
    }

    // The seated user watches `mode` instead; the server grants it and, unless `point` is
    // none, rebuilds the deal.
    void GiveUpSeat(Direction seat, engine::KibitzMode mode, const std::optional<Point>& point) {
        table_->ChangeKibitzMode(mode, false, engine::kNoSeat, false);
        Deliver(
            table_test::Notice(FuncTableC_PlayerLeft, 49).I32(41, seat).I32(45, engine::LeftTable));
        Deliver(table_test::Notice(FuncTableC_PlayerKibitzing, 61).Text(41, "ann").I32(55, mode));
        ASSERT_EQ(table_->core().GrantedKibitzMode(), mode);
        if (point) {
            Receive(StateAt(*point));
        }
    }

    // The user watches `seat`, which is free, until the point; then he sits down there.
    void SitDownFromWatching(Direction seat, const Point& point) {
        const auto watching = static_cast<engine::KibitzMode>(seat + 1);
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
        table_->ChangeKibitzMode(engine::KibitzSeated, false, seat, false);
        Deliver(table_test::SeatedNotice("ann", seat));
        Deliver(table_test::TableInfo(Names(seat)));
        Receive(StateAt(point));
        ASSERT_EQ(table_->core().Session()->GetMyDirection(), seat);
        ASSERT_EQ(table_->core().GrantedKibitzMode(), engine::KibitzSeated);
    }

    // A student of an automatic-play teaching table sits at `seat`; the deal comes to the point
    // while the teacher holds him.
    void HeldStudent(Direction seat, const Point& point) {
        Sit(seat, static_cast<int16_t>(kAutomatic | table::kTeachingRoom));
        table_->core().Session()->GetMyPlayer()->SetTeacher(false);
        table_->core().teacher_state().teacher_mode = false;
        std::vector<Bytes> messages = MessagesTo(point);
        Receive(messages.front());
        table_->TeacherBlockFlagReceive(true);
        ReceiveAll({messages.begin() + 1, messages.end()});
    }

    // The user sits at `seat` of a hearts table with the passing to `pass` under way.
    void HeartsPassing(Direction seat, int pass, int16_t flags = kAutomatic) {
        Sit(seat, flags, Game::kHearts);
        ReceiveAll({game_test::PassStatusMessage(pass, pass == table::kNoPass, false),
                    game_test::BoardMessage()});
    }

    // What goes out on the next tick of the main work timer and of the money panel's answer.
    Sent Tick() {
        sent_.clear();
        for (const int timer : {table::kMainWorkTimer, table::kMoneyAnswerTimer}) {
            if (Armed(timer)) {
                table_->OnTimer(timer);
            }
        }
        return Lines();
    }

    // What was sent, a call as "call bid/level", a card as "card value", anything else as its
    // type.
    Sent Lines() const {
        Sent lines;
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

const Point kFirstCall{};
const Point kSouthsFirstCall{{{engine::kStrainSpades, 1}, {engine::kCallPass, 0}}};
const Point kDealersSecondCall{{{engine::kStrainSpades, 1},
                                {engine::kCallPass, 0},
                                {engine::kStrainSpades, 2},
                                {engine::kCallPass, 0}}};
// The user, South, made the third call; West asks what it meant.
const Point kSouthsCallMade{
    {{engine::kStrainSpades, 1}, {engine::kCallPass, 0}, {engine::kCallPass, 0}}};
const Point kOpeningLead{kOneSpadeMade, 0};
const Point kDummysFirstCard{kOneSpadeMade, 1};
const Point kWestsFirstCard{kOneSpadeMade, 2};
const Point kLastTrickWestDue{kOneSpadeMade, 51};
const Point kSpadesFirstBet{};
const Point kSpadesSouthsBet{{{engine::kStrainSpades, 3}, {engine::kStrainSpades, 2}}};

const std::string kThreeDiamonds = "call 2/3";
const std::string kPass = "call 0/0";
const std::string kBetThree = "call 4/3";
const std::string kPassCards = std::to_string(FuncGame_PassHeartsCards);
const std::string kExplanation = std::to_string(FuncGame_SetBidExplanation);
const std::string kMoneyAnswer = std::to_string(FuncTableS_SendReplyNextBoard4Money);

// The card automatic play takes from a hand of one suit: the first the hand shows, its highest.
std::string CardSent(Direction seat) {
    return "card " + std::to_string(CardOf(seat, 14));
}

TEST_F(AutomaticActionsTest, EachMoveGoesOutOnceForTheTurnDueWhateverArmedIt) {
    struct Case {
        const char* action;
        const char* path;
        std::function<void()> arrive;
        Sent sent;
        // The move goes out as it is armed, not on a tick: what the arrival's end sent counts.
        bool at_once = false;
    };
    const auto ask_south = [&] { Receive(game_test::ExplainAskMessage(South, 3, West)); };
    const Case cases[] = {
        // The call: three diamonds as the auction's first, a pass otherwise.
        {"call", "fresh deal, the user deals", [&] { Fresh(North, kFirstCall); }, {kThreeDiamonds}},
        {"call", "fresh deal, a later call", [&] { Fresh(South, kSouthsFirstCall); }, {kPass}},
        {"call", "fresh deal, another's turn", [&] { Fresh(East, kSouthsFirstCall); }, {}},
        {"call",
         "fresh deal, the dealer's second call",
         [&] { Fresh(North, kDealersSecondCall); },
         {kPass}},
        {"call", "fresh deal, no automatic play", [&] { Fresh(North, kFirstCall, 0); }, {}},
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
        {"call", "reconnect in the play", [&] { Reconnect(North, kOpeningLead); }, {}},
        {"call",
         "change of seat to the dealer's second call",
         [&] { ChangeSeat(West, North, kDealersSecondCall); },
         {kPass}},
        {"call",
         "change of seat away from the own turn",
         [&] { ChangeSeat(South, North, kSouthsFirstCall); },
         {}},
        {"call",
         "sitting down at the dealer's second call",
         [&] { SitDownFromWatching(North, kDealersSecondCall); },
         {kPass}},
        {"call",
         "giving up the seat at the own turn",
         [&] {
             Fresh(South, kSouthsFirstCall);
             GiveUpSeat(South, engine::KibitzSouth, kSouthsFirstCall);
         },
         {}},
        {"call",
         "giving up the seat at the own turn, the tick before the rebuild",
         [&] {
             Fresh(South, kSouthsFirstCall);
             GiveUpSeat(South, engine::KibitzSouth, std::nullopt);
         },
         {}},
        {"call",
         "the teacher holds the student at his turn",
         [&] { HeldStudent(South, kSouthsFirstCall); },
         {}},
        {"call",
         "the teacher lets the student go at his turn",
         [&] {
             HeldStudent(South, kSouthsFirstCall);
             Tick();
             table_->TeacherBlockFlagReceive(false);
         },
         {kPass}},
        {"call",
         "the next deal, another's turn",
         [&] {
             Fresh(South, kSouthsFirstCall);
             Receive(game_test::BoardMessage(2, 702));
         },
         {}},
        {"call",
         "the next table, without automatic play",
         [&] {
             Fresh(South, kSouthsFirstCall);
             Fresh(North, kFirstCall, 0);
         },
         {}},
        {"call",
         "spades, fresh deal",
         [&] { Fresh(North, kSpadesFirstBet, kAutomatic, Game::kSpades); },
         {kBetThree}},
        {"call",
         "spades, reconnect at a later bet",
         [&] { Reconnect(South, kSpadesSouthsBet, kAutomatic, Game::kSpades); },
         {kBetThree}},

        // The card: the first held of the suit led, else the first held; the dummy's for the
        // declarer.
        {"card",
         "fresh deal, the opening lead",
         [&] { Fresh(East, kOpeningLead); },
         {CardSent(East)}},
        {"card",
         "fresh deal, the declarer plays the dummy's",
         [&] { Fresh(North, kDummysFirstCard); },
         {CardSent(South)}},
        {"card", "fresh deal, the dummy's own turn", [&] { Fresh(South, kDummysFirstCard); }, {}},
        {"card", "fresh deal, another's turn", [&] { Fresh(West, kDummysFirstCard); }, {}},
        {"card",
         "reconnect at the opening lead",
         [&] { Reconnect(East, kOpeningLead); },
         {CardSent(East)}},
        {"card",
         "reconnect at the dummy's turn, as declarer",
         [&] { Reconnect(North, kDummysFirstCard); },
         {CardSent(South)}},
        {"card",
         "reconnect in the middle of a trick",
         [&] { Reconnect(West, kWestsFirstCard); },
         {CardSent(West)}},
        {"card",
         "reconnect in the last trick",
         [&] { Reconnect(West, kLastTrickWestDue); },
         {CardSent(West)}},
        {"card",
         "change of seat to the own turn",
         [&] { ChangeSeat(North, West, kWestsFirstCard); },
         {CardSent(West)}},
        {"card",
         "change of seat away from the own turn",
         [&] { ChangeSeat(West, North, kWestsFirstCard); },
         {}},
        {"card",
         "sitting down at the own turn",
         [&] { SitDownFromWatching(West, kWestsFirstCard); },
         {CardSent(West)}},
        {"card",
         "giving up the seat at the own turn",
         [&] {
             Fresh(West, kWestsFirstCard);
             GiveUpSeat(West, engine::KibitzWest, kWestsFirstCard);
         },
         {}},
        {"card",
         "giving up the seat at the own turn, the tick before the rebuild",
         [&] {
             Fresh(West, kWestsFirstCard);
             GiveUpSeat(West, engine::KibitzWest, std::nullopt);
         },
         {}},
        {"card",
         "the teacher holds the student at his turn",
         [&] { HeldStudent(West, kWestsFirstCard); },
         {}},
        {"card",
         "the teacher lets the student go at his turn",
         [&] {
             HeldStudent(West, kWestsFirstCard);
             Tick();
             table_->TeacherBlockFlagReceive(false);
         },
         {CardSent(West)}},
        {"card",
         "the next deal before the tick",
         [&] {
             Fresh(East, kOpeningLead);
             Receive(game_test::BoardMessage(3, 703));
         },
         {}},
        {"card",
         "the next table, the same turn without automatic play",
         [&] {
             Fresh(East, kOpeningLead);
             Fresh(East, kOpeningLead, 0);
         },
         {}},
        {"last card", "fresh deal", [&] { Fresh(West, kLastTrickWestDue, 0); }, {CardSent(West)}},
        // The last-trick mark is the deal's own, cleared by every deal start: after a rebuild
        // the last card waits for the click, the hand enabled.
        {"last card",
         "reconnect in the last trick",
         [&] { Reconnect(West, kLastTrickWestDue, 0); },
         {}},
        {"last card",
         "the deal rebuilt in the last trick before the tick",
         [&] {
             Fresh(West, kLastTrickWestDue, 0);
             Receive(StateAt(kLastTrickWestDue));
         },
         {}},

        // The hearts pass: three cards once the passing starts.
        {"pass", "fresh deal", [&] { HeartsPassing(South, table::kPassLeft); }, {kPassCards}},
        {"pass", "fresh deal without a pass", [&] { HeartsPassing(South, table::kNoPass); }, {}},
        {"pass",
         "reconnect in the passing",
         [&] {
             table_->Init("Main Room", kAutomatic, "ann", "10.0.0.5", 0, "", "", 0, 0, 1, 0);
             table_->NewTable("3-12", 1, South);
             table_->core().Session()->SetMyDirection(South);
             SendOwnRecord(engine::KibitzSeated);
             Deliver(table_test::TableInfo(Names(South)));
             Deliver(table_test::Notice(411, 41));
             ReceiveAll({game_test::PassStatusMessage(table::kPassLeft, false, false),
                         game_test::BoardMessage()});
         },
         {kPassCards}},
        {"pass",
         "reconnect after the own pass",
         [&] {
             HeartsPassing(South, table::kPassLeft);
             Tick();
             Reconnect(South, kFirstCall, kAutomatic, Game::kHearts);
             ReceiveAll({game_test::PassStatusMessage(table::kPassLeft, false, true),
                         game_test::BoardMessage()});
         },
         {}},
        {"pass",
         "the next deal without a pass before the tick",
         [&] {
             HeartsPassing(South, table::kPassLeft);
             ReceiveAll({game_test::PassStatusMessage(table::kNoPass, true, false),
                         game_test::BoardMessage(2, 702)});
         },
         {}},
        {"pass",
         "the next table without automatic play",
         [&] {
             HeartsPassing(South, table::kPassLeft);
             HeartsPassing(South, table::kPassLeft, 0);
         },
         {}},

        // The answer to an explanation asked of the user.
        {"explanation",
         "fresh deal",
         [&] {
             Fresh(South, kSouthsCallMade);
             ask_south();
         },
         {kExplanation}},
        {"explanation",
         "the deal rebuilt before the tick",
         [&] {
             Fresh(South, kSouthsCallMade);
             ask_south();
             Receive(StateAt(kSouthsCallMade));
         },
         {kExplanation}},
        {"explanation",
         "the next deal before the tick",
         [&] {
             Fresh(South, kSouthsCallMade);
             ask_south();
             ReceiveAll({game_test::BoardMessage(2, 702),
                         game_test::BidMessage(East, engine::kCallPass, 0, false, "", 702),
                         game_test::BidMessage(South, engine::kCallPass, 0, false, "", 702),
                         game_test::BidMessage(West, engine::kCallPass, 0, false, "", 702)});
         },
         {}},
        {"explanation",
         "the next table",
         [&] {
             Fresh(South, kSouthsCallMade);
             ask_south();
             Fresh(South, kSouthsCallMade, 0);
         },
         {}},

        // The money panel's answer: at once in automatic play, half a second later without
        // the question.
        {"money answer",
         "asked in automatic play",
         [&] {
             Sit(South, static_cast<int16_t>(table::kMoneyRoom | kAutomatic));
             sent_.clear();
             table_->ShowNextBoard4Money(120, 10, true);
         },
         {kMoneyAnswer},
         true},
        {"money answer",
         "not asked",
         [&] {
             Sit(South, table::kMoneyRoom);
             table_->ShowNextBoard4Money(120, 10, false);
         },
         {kMoneyAnswer}},
        {"money answer",
         "not asked, the next table before the answer",
         [&] {
             Sit(South, table::kMoneyRoom);
             table_->ShowNextBoard4Money(120, 10, false);
             Sit(South, table::kMoneyRoom);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + ", " + c.path);
        c.arrive();
        EXPECT_EQ(c.at_once ? Lines() : Tick(), c.sent);
        const Sent later = Tick();
        for (const std::string& move : c.sent) {
            EXPECT_THAT(later, Not(Contains(move))) << "a second time";
        }
    }
}

}  // namespace
}  // namespace table_control_test
