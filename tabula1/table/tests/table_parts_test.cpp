/*
 * Tests how the table's parts (claims, play, deal, undo, hearts, teaching) pass events to each
 * other when built on a FakeTableContext. SeatedTable deals South the diamonds of the first board,
 * puts a RecordingHand at the bottom and plain FakeHands at the other seats. Game messages go to
 * the session through OnReceive, but a part learns of an event only when a test calls it. Each
 * case fires one part's event and checks that a listener in another part reacted. The ordering
 * test uses the RecordingHand's call log to check that the received hearts are raised only after
 * the exposed hands are laid out.
 */
#include "tabula1/table/table_parts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/com/com_object.h"
#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/table/deal_start.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/tests/fake_controls.h"
#include "tabula1/table/tests/south_holding_diamonds.h"

namespace {

using table_control_test::FakeHand;

// A hand that writes the calls that lay it out and raise the received hearts, in order.
class RecordingHand : public FakeHand {
  public:
    // The names of the overridden calls, in the order they were made.
    std::vector<std::string> calls;

    // Records the call, then forwards it so the fake's own state is still updated.
    HRESULT RemoveCard(int16_t slot) override {
        calls.push_back("RemoveCard");
        return FakeHand::RemoveCard(slot);
    }
    HRESULT SetHeartsStatusPassing(int32_t on, int16_t first, int16_t second,
                                   int16_t third) override {
        calls.push_back("SetHeartsStatusPassing");
        return FakeHand::SetHeartsStatusPassing(on, first, second, third);
    }
};

// The user sits South, at the bottom, holding the diamonds of the first board of `edition`;
// the other seats' hands are on the table too.
struct SeatedTable {
    // The edition is set before dealing so the board dealt is that edition's first one; the claims
    // dialogs are set so claim questions reach the fake.
    void DealFirstBoard(engine::Edition edition = {}) {
        table_.edition = edition;
        table_.dialogs.claims = &claims_;
        table_control_test::DealSouthTheDiamonds(table_, own_);
        // The bottom hand is placed by DealSouthTheDiamonds; the other three take the FakeHand at
        // the same screen-position index, which leaves others_[kBottom] unused.
        for (const int position : {table::kLeft, table::kTop, table::kRight}) {
            table_.seat_records[position].hand = others_[static_cast<size_t>(position)];
        }
    }

    // The session takes the game messages; the parts hear of them only as a test tells them.
    void Receive(const std::vector<game_test::Bytes>& messages) {
        // Each message is delivered as a separate receive, in order.
        for (const game_test::Bytes& message : messages) {
            table_.Session()->OnReceive("server", message.data(), message.size());
        }
    }

    table_control_test::FakeClaimDialogs claims_;
    com::ComPtr<RecordingHand> own_ = com::MakeObject<RecordingHand>();
    // Four hands are made so they can be indexed by screen position, though only three are placed.
    std::array<com::ComPtr<FakeHand>, 4> others_ = {
        com::MakeObject<FakeHand>(), com::MakeObject<FakeHand>(), com::MakeObject<FakeHand>(),
        com::MakeObject<FakeHand>()};
    table::FakeTableContext table_;
    // This reference binds to table_ while the struct is built, so table_ must stay declared above
    // it.
    table::TableParts& parts_ = table_.parts();
};

// Each listener added hears the event of its part: the table is built with every one of them.
TEST(TablePartsTest, EachListenerHearsItsPart) {
    // event fires one part's action on a freshly dealt table; heard reads the state that the
    // listening part should have changed.
    struct Case {
        const char* listener;
        std::function<void(SeatedTable&)> event;
        std::function<bool(SeatedTable&)> heard;
    };
    const std::vector<Case> cases = {
        {"claims to hands: the other hands face up for the question",
         [](SeatedTable& test) {
             // North claims all 13 tricks; RunAll runs the deferred hand-over work so the top hand
             // is face up before the check.
             test.parts_.claims.AcceptRejectClaim(North, 13, "");
             test.table_.hand_over.RunAll();
         },
         [](SeatedTable& test) { return test.others_[table::kTop]->cards_shown == 1; }},
        {"claims to play: the accepted claim drops the automatic card",
         [](SeatedTable& test) {
             // An automatic card is chosen first so that its drop to -1 can be seen.
             test.parts_.play.ChooseAutomaticCard(table::kBottom);
             test.parts_.claims.ClaimAccepted(North, 13);
         },
         [](SeatedTable& test) { return test.parts_.play.automatic_card() == -1; }},
        {"deal to play: the scored deal drops the automatic card",
         [](SeatedTable& test) {
             test.parts_.play.ChooseAutomaticCard(table::kBottom);
             // An empty Contract with a fresh CScore is enough to drive the scored-deal event.
             test.parts_.deal.ShowScore(Contract(), North, 0, CScore(test.table_.log, false));
         },
         [](SeatedTable& test) { return test.parts_.play.automatic_card() == -1; }},
        {"deal to opening: the cleared table is no longer shown, so no seat is offered",
         [](SeatedTable& test) {
             // table_shown is set first so that the clear visibly resets it.
             test.table_.deal.table_shown = true;
             test.parts_.deal.ClearTable(false, false);
         },
         [](SeatedTable& test) { return !test.table_.deal.table_shown; }},
        {"play to undo: the user's own card in the last trick disables Undo, which his card "
         "enabled",
         [](SeatedTable& test) {
             using game_test::BidMessage;
             using game_test::CardMessage;
             using game_test::CardOf;
             // South declares in diamonds and wins every trick; West leads the first.
             std::vector<game_test::Bytes> messages = {
                 BidMessage(North, engine::kCallPass, 0),
                 BidMessage(East, engine::kCallPass, 0),
                 BidMessage(South, engine::kStrainDiamonds, 1),
                 BidMessage(West, engine::kCallPass, 0),
                 BidMessage(North, engine::kCallPass, 0),
                 BidMessage(East, engine::kCallPass, 0)};
             // Tricks 0 to 11 send four cards each, with rank 2 + trick; West leads the first
             // trick and South, who wins every trick, leads the rest.
             for (int trick = 0; trick < 13; ++trick) {
                 const Direction leader = trick == 0 ? West : South;
                 // In trick 12 only the leader's card is sent: South's rank 14. That makes 49 card
                 // messages after the six bids.
                 for (int step = 0; step < (trick < 12 ? 4 : 1); ++step) {
                     const Direction seat = RotateDirection(leader, step);
                     messages.push_back(CardMessage(seat, CardOf(seat, 2 + trick)));
                 }
             }
             test.Receive(messages);
             // The session has already taken this last card; the play part hears of it only
             // through this direct call.
             test.parts_.play.AddCard(South, Card(CardOf(South, 14)));
         },
         [](SeatedTable& test) { return !test.parts_.undo.enabled(); }},
        {"play to undo: the user's own hand down as the dummy disables Undo",
         [](SeatedTable& test) {
             using game_test::BidMessage;
             // North opens one spade and the others pass, so North declares and South, the user,
             // is the dummy.
             test.Receive({BidMessage(North, engine::kStrainSpades, 1),
                           BidMessage(East, engine::kCallPass, 0),
                           BidMessage(South, engine::kCallPass, 0),
                           BidMessage(West, engine::kCallPass, 0)});
             // Undo is turned on first so that ShowDummy turning it off can be observed.
             test.parts_.undo.set_enabled(true);
             test.parts_.play.ShowDummy(South);
         },
         [](SeatedTable& test) { return !test.parts_.undo.enabled(); }},
        {"hearts to undo: the passing disables Undo, which the cleared table left on for the "
         "director's room",
         [](SeatedTable& test) {
             // The director's room flag makes Undo stay on after the table is cleared, so the
             // passing is what must turn it off.
             test.table_.room_flags = table::kDirectorRoom;
             test.parts_.hearts.StartHeartsPassing();
         },
         [](SeatedTable& test) { return !test.parts_.undo.enabled(); }},
    };
    // Each case gets its own freshly dealt table, so no case sees another's state.
    for (const Case& c : cases) {
        SeatedTable test;
        test.DealFirstBoard();
        c.event(test);
        EXPECT_TRUE(c.heard(test)) << c.listener;
    }
}

// The deal start lays the teacher's exposed hands out before the received hearts go up: a
// layout after them would lower them.
TEST(TablePartsTest, TheReceivedHeartsGoUpAfterTheExposedHandsAreLaidOut) {
    SeatedTable test;
    // A hearts edition, so StartGame reaches the received-hearts step.
    test.DealFirstBoard(engine::Edition(engine::Edition::Game::kHearts, 0));
    test.parts_.teaching.PutExposeAll(true);
    table::StartGame(test.table_, test.parts_);
    // ASSERT first, so the last-call check runs only when a layout call happened at all.
    ASSERT_THAT(test.own_->calls, testing::Contains("RemoveCard"));
    EXPECT_EQ(test.own_->calls.back(), "SetHeartsStatusPassing");
}

}  // namespace
