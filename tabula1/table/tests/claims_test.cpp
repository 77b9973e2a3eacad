#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/dialogs/models/claim_dialogs.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 1S by North (South the dummy). East leads the first trick and North ruffs; North then
// leads its spades.
class ClaimTest : public DealFixture {
  protected:
    void PlayTricks(int count) {
        for (int trick = 0; trick < count; ++trick) {
            const Direction leader = trick == 0 ? East : North;
            for (int step = 0; step < 4; ++step) {
                const Direction seat = RotateDirection(leader, step);
                Receive(game_test::CardMessage(seat, game_test::CardOf(seat, 2 + trick)));
            }
        }
    }
};

// Three tricks are won by the declaring side, none by the other; a claim of 13 is clamped to
// 10. A player sends its side's total; a director or a teacher (watching all hands) chooses
// the side, confirms the contract's making count and sends the side's code.
TEST_F(ClaimTest, TheClampedTotalAndTheSideAreSent) {
    enum class Claimer { kPlayer, kDirector, kTeacher };
    struct Case {
        const char* label;
        bool dummy_west;  // 1H by East; otherwise 1S by North
        Claimer claimer;
        Direction seat;
        int typed;
        bool north_south;
        int total;
        int side;
        const char* making;
    };
    const Case cases[] = {
        {"declarer", false, Claimer::kPlayer, North, 13, true, 13, 2, nullptr},
        {"defender", false, Claimer::kPlayer, East, 13, true, 10, 2, nullptr},
        {"defender claims 2", false, Claimer::kPlayer, East, 2, true, 2, 2, nullptr},
        {"director, NS, dummy South", false, Claimer::kDirector, West, 13, true, 13, 0,
         "1S making 13"},
        {"director, EW, dummy South", false, Claimer::kDirector, West, 13, false, 10, 1,
         "1S making 3"},
        {"director, EW 4, dummy South", false, Claimer::kDirector, West, 4, false, 4, 1,
         "1S making 9"},
        {"teacher, NS, dummy South", false, Claimer::kTeacher, North, 13, true, 13, 0,
         "1S making 13"},
        {"director, NS, dummy West", true, Claimer::kDirector, South, 13, true, 10, 0,
         "1H making 3"},
        {"director, EW, dummy West", true, Claimer::kDirector, South, 13, false, 13, 1,
         "1H making 13"},
        {"teacher, EW 5, dummy West", true, Claimer::kTeacher, North, 5, false, 8, 1,
         "1H making 8"},
    };
    for (const Case& c : cases) {
        if (c.claimer == Claimer::kTeacher) {
            Watch(engine::KibitzAll, table::kTeachingRoom);
            table_->core().Session()->GetMyPlayer()->SetTeacher(true);
        } else {
            Sit(c.seat, c.claimer == Claimer::kDirector ? table::kDirectorRoom : 0);
        }
        Receive(game_test::BoardMessage());
        if (c.claimer == Claimer::kTeacher) {
            // The students play: the teacher has not taken control.
            table_->core().Session()->GetMyPlayer()->SetTakenControl(false);
        }
        if (c.dummy_west) {
            ReceiveAll({game_test::BidMessage(North, engine::kCallPass, 0),
                        game_test::BidMessage(East, engine::kStrainHearts, 1),
                        game_test::BidMessage(South, engine::kCallPass, 0),
                        game_test::BidMessage(West, engine::kCallPass, 0),
                        game_test::BidMessage(North, engine::kCallPass, 0)});
            for (int trick = 0; trick < 3; ++trick) {
                const Direction leader = trick == 0 ? South : East;
                for (int step = 0; step < 4; ++step) {
                    const Direction seat = RotateDirection(leader, step);
                    Receive(game_test::CardMessage(seat, game_test::CardOf(seat, 2 + trick)));
                }
            }
        } else {
            ReceiveAll({game_test::BidMessage(North, engine::kStrainSpades, 1),
                        game_test::BidMessage(East, engine::kCallPass, 0),
                        game_test::BidMessage(South, engine::kCallPass, 0),
                        game_test::BidMessage(West, engine::kCallPass, 0)});
            PlayTricks(3);
        }
        if (c.claimer == Claimer::kPlayer && c.seat == East) {
            Receive(game_test::CardMessage(North, engine_test::S(5)));
        }
        ASSERT_TRUE(table_->core().parts().claims.claim_enabled()) << c.label;
        claims_.entry = dialogs::ClaimEntry{c.typed, "all good", c.north_south};
        claims_.lines.clear();
        view_.lines.clear();
        view_.answers = {table::TableView::kYes};
        sent_.clear();
        table_->OnCommand(table::kClaim, 0);
        const bool sides = c.claimer != Claimer::kPlayer;
        EXPECT_THAT(claims_.lines, ElementsAre(sides ? "RunClaim(10,sides)" : "RunClaim(10)"))
            << c.label;
        const std::vector<Bytes> claims = SentOf(607);
        ASSERT_EQ(claims.size(), 1u) << c.label;
        EXPECT_EQ(Field(claims[0], 50), c.total) << c.label;
        EXPECT_EQ(Field(claims[0], 45), c.side) << c.label;
        EXPECT_EQ(claims[0][49], c.claimer == Claimer::kTeacher ? 1 : 0) << c.label;
        const std::string question = c.making != nullptr ? std::string(
                                                               "Are you sure you want "
                                                               "to claim for ") +
                                                               c.making + " tricks ?"
                                                         : "";
        const bool asked = std::any_of(view_.lines.begin(), view_.lines.end(), [&](auto& line) {
            return c.making != nullptr && line.find(question) != std::string::npos;
        });
        EXPECT_EQ(asked, c.making != nullptr) << c.label;
    }
}

// Cancel, a claim above 13 and No to the director's question send nothing.
TEST_F(ClaimTest, NothingIsSentWithoutAClaim) {
    for (const int typed : {-1, 14}) {
        Sit(North);
        BidOneSpadeByNorth();
        PlayTricks(1);
        claims_.entry = dialogs::ClaimEntry{typed, "", true};
        sent_.clear();
        table_->OnCommand(table::kClaim, 0);
        EXPECT_THAT(SentOf(607), IsEmpty()) << typed;
    }
    Sit(West, 0x0002);
    BidOneSpadeByNorth();
    PlayTricks(1);
    claims_.entry = dialogs::ClaimEntry{3, "", true};
    view_.answers = {table::TableView::kNo};
    sent_.clear();
    table_->OnCommand(table::kClaim, 0);
    EXPECT_THAT(SentOf(607), IsEmpty());
}

// The button shows its active picture on the own turn and its idle one after each card; a
// claim turns it idle and disables the own hand and the partner's dummy. Hearts tables show no
// button and make no claim.
TEST_F(ClaimTest, TheButtonPicturesAndTheHandsAfterAClaim) {
    Sit(North);
    BidOneSpadeByNorth();
    // The declarer plays the dummy's card too.
    Receive(game_test::CardMessage(East, engine_test::H(2)));
    EXPECT_EQ(view_.controls[table::kClaim].picture, 329);
    Receive(game_test::CardMessage(South, engine_test::D(2)));
    EXPECT_EQ(view_.controls[table::kClaim].picture, 341);
    ReceiveAll({game_test::CardMessage(West, engine_test::C(2)),
                game_test::CardMessage(North, engine_test::S(2))});
    EXPECT_EQ(view_.controls[table::kClaim].picture, 329);
    const int south = table_->core().seat_map().PositionOf(South);
    HandAt(table::kBottom).enabled = 1;
    HandAt(static_cast<table::ScreenPosition>(south)).enabled = 1;
    claims_.entry = dialogs::ClaimEntry{12, "", true};
    table_->OnCommand(table::kClaim, 0);
    EXPECT_EQ(view_.controls[table::kClaim].picture, 341);
    EXPECT_FALSE(table_->core().parts().claims.claim_enabled());
    EXPECT_EQ(HandAt(table::kBottom).enabled, 0);
    EXPECT_EQ(HandAt(static_cast<table::ScreenPosition>(south)).enabled, 0);
    // A second click does nothing while the button is idle.
    claims_.lines.clear();
    table_->OnCommand(table::kClaim, 0);
    EXPECT_THAT(claims_.lines, IsEmpty());
    // The partner's rejection brings the turn and the button back.
    Receive(game_test::ClaimAnswerMessage(610, North, East, 12));
    EXPECT_TRUE(table_->core().parts().claims.claim_enabled());
    EXPECT_EQ(HandAt(table::kBottom).enabled, 1);

    Sit(North, 0, Game::kHearts);
    ReceiveAll({game_test::PassStatusMessage(3, true, true), game_test::BoardMessage()});
    EXPECT_FALSE(view_.Shown(table::kClaim));
    claims_.lines.clear();
    table_->OnCommand(table::kClaim, 0);
    EXPECT_THAT(claims_.lines, IsEmpty());
}

// Spades has no dummy: a rejected or accepted claim gives back the claimant's own hand at its
// turn, never the partner's. The bets make North the first bettor; East leads, South is next.
TEST_F(ClaimTest, ASpadesClaimNeverOpensThePartnersHand) {
    for (const int answer : {610, 611}) {
        Sit(North, 0, Game::kSpades);
        Receive(game_test::BoardMessage());
        for (const Direction bettor : {North, East, South, West}) {
            Receive(game_test::BidMessage(bettor, engine::kStrainSpades, 3));
        }
        Receive(game_test::CardMessage(East, game_test::CardOf(East, 2)));
        FakeHand& partner =
            HandAt(static_cast<table::ScreenPosition>(table_->core().seat_map().PositionOf(South)));
        partner.enabled = 0;
        Receive(game_test::ClaimAnswerMessage(answer, North, East, 5));
        EXPECT_EQ(partner.enabled, 0) << answer;
        EXPECT_FALSE(table_->core().parts().claims.claim_enabled()) << answer;
    }
}

// The button goes back to its idle picture when the deal is scored and when the user joins
// another table.
TEST_F(ClaimTest, TheScoreAndAJoinedTableShowTheIdleButton) {
    for (const bool join : {false, true}) {
        Sit(North);
        BidOneSpadeByNorth();
        Receive(game_test::CardMessage(East, engine_test::H(2)));
        ASSERT_EQ(view_.controls[table::kClaim].picture, 329);
        if (join) {
            table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
            int32_t result = -1;
            table_->JoinTable("3-12", East, 1, &result);
        } else {
            Receive(game_test::ClaimAnswerMessage(611, North, East, 12));
        }
        EXPECT_EQ(view_.controls[table::kClaim].picture, 341) << join;
        EXPECT_FALSE(table_->core().parts().claims.claim_enabled()) << join;
    }
}

// A trick completed while the user enters a claim ends the claim dialog without a claim, and
// a box asks for the claim again once the received card is handled.
TEST_F(ClaimTest, ATrickEndedDuringTheClaimAsksToReclaim) {
    Sit(North);
    BidOneSpadeByNorth();
    Receive(game_test::CardMessage(East, engine_test::H(2)));
    claims_.entry = dialogs::ClaimEntry{12, "", true};
    const std::string box = "MessageBox(Quillory,A current trick has ended, please reclaim.)";
    claims_.during = [&] {
        ReceiveAll({game_test::CardMessage(South, engine_test::D(2)),
                    game_test::CardMessage(West, engine_test::C(2)),
                    game_test::CardMessage(North, engine_test::S(2))});
        EXPECT_THAT(view_.lines, testing::Not(testing::Contains(box)));
    };
    sent_.clear();
    table_->OnCommand(table::kClaim, 0);
    EXPECT_THAT(claims_.lines, ElementsAre("RunClaim(13)", "EndClaim"));
    EXPECT_THAT(SentOf(607), IsEmpty());
    hand_over_.RunAll();
    EXPECT_THAT(view_.lines, testing::Contains(box));
}

// An automatic card chosen for the timer is not played once a claim ends the play.
TEST_F(ClaimTest, AnAcceptedClaimDropsTheAutomaticCard) {
    Sit(West, static_cast<int16_t>(0x8000));
    BidOneSpadeByNorth();
    Receive(game_test::CardMessage(East, engine_test::H(2)));
    Receive(game_test::CardMessage(South, engine_test::D(2)));
    ASSERT_NE(table_->core().parts().play.automatic_card(), -1);
    Receive(game_test::ClaimAnswerMessage(611, North, East, 12));
    EXPECT_EQ(table_->core().parts().play.automatic_card(), -1);
    sent_.clear();
    for (int tick = 0; tick < 3; ++tick) {
        Fire(table::kMainWorkTimer);
    }
    EXPECT_TRUE(SentOf(602).empty());
}

// The question runs from the hand-over, names the claimer (a money-room name in a money room)
// and shows the other hands; Accept answers 609 accepted, Reject rejected, and a second
// question while one is open is rejected at once without a second dialog.
TEST_F(ClaimTest, TheQuestionIsAnsweredOnceAtATime) {
    Sit(East);
    BidOneSpadeByNorth();
    Receive(game_test::CardMessage(East, engine_test::H(2)));
    sent_.clear();
    Receive(game_test::ClaimMessage(North, 12, "<b>trumps</b>"));
    EXPECT_THAT(claims_.lines, IsEmpty());
    claims_.during = [this] {
        Receive(game_test::ClaimMessage(North, 11, "again"));
        hand_over_.RunAll();
    };
    hand_over_.RunAll();
    EXPECT_THAT(claims_.lines, ElementsAre("RunAcceptClaim(North,12,<b>trumps</b>)"));
    for (const table::ScreenPosition position : {table::kLeft, table::kTop, table::kRight}) {
        EXPECT_EQ(HandAt(position).cards_shown, 1);
    }
    const std::vector<Bytes> answers = SentOf(609);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0][54], 0);
    EXPECT_EQ(Field(answers[0], 56), 11);
    EXPECT_EQ(answers[1][54], 1);
    EXPECT_EQ(Field(answers[1], 56), 12);

    claims_.answer = 2;
    sent_.clear();
    Receive(game_test::ClaimMessage(North, 12, ""));
    hand_over_.RunAll();
    ASSERT_EQ(SentOf(609).size(), 1u);
    EXPECT_EQ(SentOf(609)[0][54], 0);

    Sit(East, 0x0020);
    BidOneSpadeByNorth();
    claims_.lines.clear();
    Receive(game_test::ClaimMessage(North, 12, ""));
    hand_over_.RunAll();
    EXPECT_THAT(claims_.lines, ElementsAre("RunAcceptClaim(RHO,12,)"));
}

// The partner's rejection, a new deal and the end of the table each end the open question;
// nothing is answered and, the table gone, nothing is touched after the dialog.
TEST_F(ClaimTest, AQuestionEndedMeanwhileIsNotAnswered) {
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"partner rejected",
         [this] { Receive(game_test::ClaimAnswerMessage(610, North, West, 12)); }},
        {"new deal", [this] { Receive(game_test::BoardMessage(2, 701)); }},
        {"table ended",
         [this] {
             // The session and its game are freed inside the dialog's loop.
             Deliver(table_test::Notice(410, 41));
             hand_over_.RunAll();
         }},
    };
    for (const auto& [label, ending] : endings) {
        Sit(East);
        BidOneSpadeByNorth();
        Receive(game_test::ClaimMessage(North, 12, ""));
        sent_.clear();
        claims_.lines.clear();
        claims_.during = ending;
        hand_over_.RunAll();
        if (std::string(label) != "table ended") {
            EXPECT_THAT(claims_.lines, testing::Contains("EndAcceptClaim")) << label;
        }
        EXPECT_THAT(SentOf(609), IsEmpty()) << label;
    }
    EXPECT_EQ(table_->core().Session(), nullptr);
}

}  // namespace
}  // namespace table_control_test
