/*
 * Tests how the table control starts a deal, using a fixture that seats the user or makes them a
 * kibitzer, feeds encoded server messages (boards, bids, cards, hearts pass status) and then reads
 * back fake hands, view controls, timers, chat lines, sounds and parts of the table core.
 * DealStartTest adds helpers that build a short auction, find a hand by compass seat through the
 * seat map, collect where a picture is painted and count chat lines. The usual order is seating
 * first, then the board, then bids and cards, and then StartGame when a test checks the rebuilt
 * view. Many tests loop over a case table and re-seat for each case before sending its messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/rubber_score_sheet_model.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_passing.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

// Fixture helpers that translate compass seats into the screen positions the fakes are indexed by,
// and that read state back out of the table core.
class DealStartTest : public DealFixture {
  protected:
    // From the dealer North: passes up to `opener`, its 1S and three passes.
    static std::vector<Bytes> OpeningByAndPasses(Direction opener) {
        // Call messages in the order the table receives them, starting with the dealer North.
        std::vector<Bytes> calls;
        // Seats are counted as integers from North. For opener East this adds one pass by North,
        // and for opener South it adds passes by North and East. For opener North it adds nothing,
        // so 1S is the first call.
        for (int seat = North; seat != opener; ++seat) {
            calls.push_back(
                game_test::BidMessage(static_cast<Direction>(seat), engine::kCallPass, 0));
        }
        // Strain spades at level 1 is the opening 1S. Passes are kCallPass with level 0.
        calls.push_back(game_test::BidMessage(opener, engine::kStrainSpades, 1));
        // Three passes after the opener's bid end the auction, which makes the opener declarer and
        // the opener's partner dummy.
        for (int step = 1; step <= 3; ++step) {
            calls.push_back(
                game_test::BidMessage(RotateDirection(opener, step), engine::kCallPass, 0));
        }
        return calls;
    }
    // HandAt is indexed by screen position, which depends on where the user sits. The seat map
    // turns a compass direction into that position.
    FakeHand& HandOfSeat(Direction direction) {
        return HandAt(
            static_cast<table::ScreenPosition>(table_->core().seat_map().PositionOf(direction)));
    }
    // Returns the anchor of every paint item that draws the given picture, duplicates included. It
    // is empty when the picture is not painted at all.
    std::vector<int> AnchorsOfPicture(int picture) const {
        std::vector<int> anchors;
        for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
            if (item.picture == picture) {
                anchors.push_back(item.anchor);
            }
        }
        return anchors;
    }
    // Returns the role icon's control id at East's screen position. It is used as an index into
    // view_.controls.
    int EastsRoleIcon() {
        return table_->core().seats()[table_->core().seat_map().PositionOf(East)].role_icon;
    }
    // Matches by substring, not by whole line: a line containing the text twice still counts once.
    int ChatLinesWith(const std::string& text) {
        int count = 0;
        for (const std::string& line : view_.Items(table::kChatList)) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// A seated player sees the own hand face up and the others' backs; the bidding box is hidden
// at the start and comes back through the your-turn timer.
TEST_F(DealStartTest, ASeatedPlayerSeesTheOwnHand) {
    // Sitting South puts the user's own hand at the bottom of the screen, as the checks below
    // assume.
    Sit(South);
    Receive(game_test::BoardMessage());
    // cards_shown 1 means face up. The other three hands are shown, but only as backs and not
    // enabled.
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 1);
    EXPECT_EQ(HandAt(table::kBottom).Held().size(), 13u);
    EXPECT_THAT(HandAt(table::kBottom).Held(), testing::Contains(engine_test::D(2)));
    for (const table::ScreenPosition other : {table::kLeft, table::kTop, table::kRight}) {
        EXPECT_EQ(HandAt(other).cards_shown, 0);
        EXPECT_EQ(HandAt(other).shown, 1);
        EXPECT_EQ(HandAt(other).enabled, 0);
    }
    // The bid box has only been initialised, never shown, because it is not yet the user's turn.
    EXPECT_THAT(bid_box_.lines, ElementsAre("Init"));
    EXPECT_FALSE(bid_box_.shown);
    EXPECT_EQ(table_->core().parts().auction.leave_text(), 118);

    // North, the dealer, and East pass, which brings the turn to South. The bid box then waits for
    // the your-turn timer instead of appearing at once.
    ReceiveAll({game_test::BidMessage(North, engine::kCallPass, 0),
                game_test::BidMessage(East, engine::kCallPass, 0)});
    ASSERT_TRUE(Armed(table::kYourTurnTimer));
    // Firing the timer shows the box, and the timer does not re-arm itself.
    Fire(table::kYourTurnTimer);
    EXPECT_TRUE(bid_box_.shown);
    EXPECT_FALSE(Armed(table::kYourTurnTimer));
}

// The board panel draws the dealer's "D" by its own places and takes the vulnerability with
// North-South and East-West exchanged when North sits at a side of the screen.
TEST_F(DealStartTest, TheBoardPanelShowsTheDealerAndVulnerabilityForEachOwnSeat) {
    struct Case {
        Direction me;
        int dealer_place;
        int vulnerability;
    };
    // Board 2: dealer East, North-South vulnerable.
    const Case cases[] = {{North, 3, 1}, {East, 2, 2}, {South, 1, 1}, {West, 0, 2}};
    // Each case re-seats the user, so the seat map changes the screen place of the dealer East.
    for (const Case& c : cases) {
        SCOPED_TRACE(DirectionName(c.me));
        Sit(c.me);
        Receive(game_test::BoardMessage(2, 702));
        // Sitting South puts East at place 1, sitting North puts it at place 3. Vulnerability
        // shows 1 when North is at top or bottom and 2 when North is at a side.
        EXPECT_EQ(board_->dealer, c.dealer_place);
        EXPECT_EQ(board_->vulnerability, c.vulnerability);
        EXPECT_EQ(board_->board_number, 2);
        EXPECT_TRUE(view_.Shown(table::kBoard));
    }
}

// The same positions and values give dealer place 2 in both games; only the vulnerability is
// forced to 0.
TEST(BoardPanelTest, SpadesAndHeartsShowNoVulnerability) {
    for (const auto game : {engine::Edition::Game::kSpades, engine::Edition::Game::kHearts}) {
        EXPECT_EQ(table::BoardPanelOf(table::kBottom, table::kTop, 3, game).vulnerability, 0);
        EXPECT_EQ(table::BoardPanelOf(table::kBottom, table::kTop, 3, game).dealer, 2);
    }
}

// "New deal has started." follows a bidding turn shown since it was last posted; never in
// hearts.
TEST_F(DealStartTest, TheNewDealNoticeFollowsABiddingTurn) {
    Sit(South);
    Receive(game_test::BoardMessage());
    EXPECT_EQ(ChatLinesWith("New deal has started."), 1);
    // StartGame with no bidding turn shown since the last notice adds no second line.
    table_->StartGame();
    EXPECT_EQ(ChatLinesWith("New deal has started."), 1);
    // A bid shows a bidding turn, so the next board posts the notice again.
    Receive(game_test::BidMessage(North, engine::kCallPass, 0));
    Receive(game_test::BoardMessage(2, 702));
    EXPECT_EQ(ChatLinesWith("New deal has started."), 2);

    // Re-seating starts the count from 0, so the 0 below shows that the hearts deal posts no
    // notice.
    Sit(South, 0, Game::kHearts);
    // In hearts the pass status comes before the board, as in the other hearts cases.
    Receive(game_test::PassStatusMessage(3, true, true));
    Receive(game_test::BoardMessage());
    EXPECT_EQ(ChatLinesWith("New deal has started."), 0);
}

// A kibitzer watching North: only North before the opening lead, North and the dummy after it,
// and North and South when North is the dummy.
TEST_F(DealStartTest, WhatAKibitzerSees) {
    struct Case {
        const char* what;
        Direction opener;  // bids 1S; its partner is the dummy
        bool lead;
        std::vector<int> faced;
    };
    // With opener East, West is dummy and South leads. With opener South, North is dummy and West
    // leads.
    const Case cases[] = {
        {"before the lead", East, false, {North}},
        {"after the lead, dummy West", East, true, {North, West}},
        {"North the dummy", South, true, {North, South}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watch(engine::KibitzNorth);
        Receive(game_test::BoardMessage());
        ReceiveAll(OpeningByAndPasses(c.opener));
        if (c.lead) {
            // The opening lead comes from the seat after the declarer, who is the opener here
            // because no one else bids.
            const Direction leader = NextDirection(c.opener);
            Receive(game_test::CardMessage(leader, game_test::CardOf(leader, 2)));
        }
        // StartGame rebuilds the display from the session state, so the checks apply to the
        // rebuilt view.
        table_->StartGame();
        for (const Direction seat : {North, East, South, West}) {
            // Seats missing from faced must be face down.
            const bool faced = std::find(c.faced.begin(), c.faced.end(), seat) != c.faced.end();
            EXPECT_EQ(HandOfSeat(seat).cards_shown, faced ? 1 : 0) << DirectionName(seat);
        }
    }
}

// Spades and hearts have no dummy: a kibitzer sees only the seat watched once the play is under
// way, whichever seat the game session keeps as its dummy (North in hearts, the partner of the
// first bettor North in spades).
TEST_F(DealStartTest, AKibitzerSeesNoDummyInSpadesAndHearts) {
    struct Case {
        const char* what;
        Game game;
        engine::KibitzMode mode;
        Direction leader;
    };
    // The leader of each case is the seat that plays first in that game's session after the
    // messages below.
    const Case cases[] = {
        {"hearts, watching East", Game::kHearts, engine::KibitzEast, West},
        {"hearts, watching North", Game::kHearts, engine::KibitzNorth, West},
        {"spades, watching North", Game::kSpades, engine::KibitzNorth, East},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watch(c.mode, 0, c.game);
        // Hearts needs its pass status before the board; spades needs a full round of bets before
        // any card is played.
        if (c.game == Game::kHearts) {
            Receive(game_test::PassStatusMessage(3, true, true));
            Receive(game_test::BoardMessage());
        } else {
            Receive(game_test::BoardMessage());
            // All four bet 3, which completes the spades bidding so the lead card is accepted.
            for (const Direction bettor : {North, East, South, West}) {
                Receive(game_test::BidMessage(bettor, engine::kStrainSpades, 3));
            }
        }
        Receive(game_test::CardMessage(c.leader, game_test::CardOf(c.leader, 2)));
        table_->StartGame();
        // WatchDirection turns the kibitz mode into the single seat that is watched.
        const Direction watched = table::WatchDirection(c.mode);
        for (const Direction seat : {North, East, South, West}) {
            EXPECT_EQ(HandOfSeat(seat).cards_shown, seat == watched ? 1 : 0) << DirectionName(seat);
        }
    }
}

// A teacher at a teaching table sees every hand; so does a kibitzer watching all seats.
TEST_F(DealStartTest, TeachersAndKibitzersOfAllSeatsSeeEveryHand) {
    // The teaching-room case also makes the user a teacher. The flags-0 case relies on KibitzAll
    // alone.
    for (const int16_t flags : {int16_t{table::kTeachingRoom}, int16_t{0}}) {
        SCOPED_TRACE(flags);
        Watch(engine::KibitzAll, flags);
        // Set before the board arrives, so teacher mode is decided at the deal start, as checked
        // next.
        table_->core().Session()->GetMyPlayer()->SetTeacher(flags != 0);
        Receive(game_test::BoardMessage());
        EXPECT_EQ(table_->core().teacher_state().teacher_mode, flags != 0);
        for (const Direction seat : {North, East, South, West}) {
            EXPECT_EQ(HandOfSeat(seat).cards_shown, 1) << DirectionName(seat);
        }
    }
}

// The dummy sees the declarer's hand as soon as the auction is complete.
TEST_F(DealStartTest, TheDummySeesTheDeclarerOnceTheAuctionIsComplete) {
    // North bids 1S and three passes follow, so North declares and South is dummy.
    Sit(South);
    BidOneSpadeByNorth();
    table_->StartGame();
    // North, the declarer, sits at the top for South. The opponents at left and right stay hidden.
    EXPECT_EQ(HandAt(table::kTop).cards_shown, 1);
    EXPECT_EQ(HandAt(table::kLeft).cards_shown, 0);
    EXPECT_EQ(HandAt(table::kRight).cards_shown, 0);
}

// A reconnect in the middle of the play rebuilds what the table showed: the tricks won, the
// cards of the current trick, the dummy, the contract at the declarer and the turn.
TEST_F(DealStartTest, ARebuiltDealInThePlayShowsTheTricksTheTrickAndTheDummy) {
    // Seated West, an opponent. North declares 1S, so East leads.
    Sit(West);
    BidOneSpadeByNorth();
    // Each seat holds one suit: North's spade wins the first trick and North leads again.
    ReceiveAll({game_test::CardMessage(East, engine_test::H(2)),
                game_test::CardMessage(South, engine_test::D(2)),
                game_test::CardMessage(West, engine_test::C(2)),
                game_test::CardMessage(North, engine_test::S(2)),
                game_test::CardMessage(North, engine_test::S(3))});
    // Clearing and then starting again rebuilds the deal from the session, as after a reconnect.
    table_->ClearTable(false, false);
    table_->StartGame();

    const auto& seats = table_->core().seats();
    const int north = table_->core().seat_map().PositionOf(North);
    const int south = table_->core().seat_map().PositionOf(South);
    EXPECT_TRUE(view_.Shown(seats[north].played_card));
    // North's S3 is the only card of the second trick so far.
    EXPECT_EQ(view_.controls[seats[north].played_card].card, engine_test::S(3));
    for (const Direction other : {East, South, West}) {
        EXPECT_FALSE(view_.Shown(seats[table_->core().seat_map().PositionOf(other)].played_card));
    }
    // North-South won the first trick: North's count shows 1, West's 0.
    EXPECT_EQ(view_.controls[seats[north].trick_count_position].text, "1");
    EXPECT_EQ(
        view_.controls[seats[table_->core().seat_map().PositionOf(West)].trick_count_position].text,
        "0");
    // South is the dummy, seen face up by West after the lead.
    EXPECT_EQ(HandAt(static_cast<table::ScreenPosition>(south)).cards_shown, 1);
    ASSERT_NE(table_->core().parts().hands.contract_picture(), nullptr);
    EXPECT_EQ(table_->core().parts().hands.contract_picture()->strain(), 4);
    // The contract picture is painted once, at North's marker, because North is the declarer.
    EXPECT_EQ(AnchorsOfPicture(table::ContractPicture::kCanvas),
              std::vector<int>{seats[north].marker_position});
}

// A spades auction under way: the bets made are shown at their seats, and the player who has
// bet sees the own cards; one who has not yet bet does not.
TEST_F(DealStartTest, ASpadesAuctionRebuiltShowsTheBets) {
    // East sits, so East is at the bottom. Bid(North, 4, 3) is North's bet of 3.
    Sit(East, 0, Game::kSpades);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 4, 3)});
    table_->StartGame();
    EXPECT_EQ(
        table_->core().parts().spades.BetAtPosition(table_->core().seat_map().PositionOf(North)),
        3);
    // -1 marks a position with no bet yet. East has not bet, so its cards stay hidden.
    EXPECT_EQ(table_->core().parts().spades.BetAtPosition(table::kBottom), -1);
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 0);

    // Once East bets 4, the rebuild shows the bet and turns East's cards face up.
    Receive(game_test::BidMessage(East, 4, 4));
    table_->StartGame();
    EXPECT_EQ(table_->core().parts().spades.BetAtPosition(table::kBottom), 4);
    EXPECT_EQ(HandAt(table::kBottom).cards_shown, 1);
}

// The robot-partner flag is cleared by a new deal.
TEST_F(DealStartTest, ANewDealClearsTheRobotPartnerFlag) {
    Sit(South);
    // The flag is set before the board so the board message is what clears it.
    table_->core().Session()->SetDummyInsteadDeclarerFlag(true);
    Receive(game_test::BoardMessage());
    EXPECT_FALSE(table_->core().Session()->GetDummyInsteadDeclarerFlag());
}

// Each step of the deal start shows: the table is brought to a state the step changes, and the
// next deal (or the first) starts.
TEST_F(DealStartTest, EachStepOfTheStartShows) {
    dialogs::RubberScoreSheetModel rubber_sheet;
    // Board 2 with 702 is a different deal from the default board, so it starts a next deal.
    const auto next_board = [this] { Receive(game_test::BoardMessage(2, 702)); };
    struct Case {
        const char* step;
        std::function<void()> before;
        std::function<void()> start;
        std::function<bool()> shown;
    };
    // Each case sets up state in before, starts a deal in start, and checks with shown that the
    // start changed that state.
    const Case cases[] = {
        {"the leave question asks without the rating again",
         [&] {
             // North and East pass through messages, then South's pass goes straight into the
             // session's game.
             Sit(South);
             ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 0, 0),
                         game_test::BidMessage(East, 0, 0)});
             // AddBid returns 0 for the accepted pass, and the leave text moves from 118 to 119.
             // The next board must bring it back to 118.
             ASSERT_EQ(table_->core().Session()->GetGame()->AddBid(BidSeq(0, 0, false, "", 700)),
                       0);
             ASSERT_EQ(table_->core().parts().auction.leave_text(), 119);
         },
         next_board, [&] { return table_->core().parts().auction.leave_text() == 118; }},
        {"the claim button of the deal before goes off",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
             // Turned on by hand so that only the new deal can turn it off.
             table_->core().parts().claims.EnableClaimButton(true);
         },
         next_board, [&] { return !table_->core().parts().claims.claim_enabled(); }},
        {"a money deal is left through its panel only",
         [&] {
             // A money room with the leave control enabled; the deal start must disable it.
             Sit(South, table::kMoneyRoom);
             view_.Enable(table::kLeave, true);
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] { return !view_.Enabled(table::kLeave); }},
        {"the four hands seen last deal no longer keep a declarer's seat from the dummy",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
             // Marks the previous deal as fully seen, which must not carry over into board 2.
             table_->core().deal_state().all_hands_seen = true;
         },
         [&] {
             // Board 2's dealer is East: East, South and West pass, North opens 1S and three
             // passes follow, so North declares.
             next_board();
             std::vector<Bytes> calls;
             for (const Direction seat : {East, South, West}) {
                 calls.push_back(game_test::BidMessage(seat, 0, 0, false, "", 702));
             }
             calls.push_back(
                 game_test::BidMessage(North, engine::kStrainSpades, 1, false, "", 702));
             for (const Direction seat : {East, South, West}) {
                 calls.push_back(game_test::BidMessage(seat, 0, 0, false, "", 702));
             }
             ReceiveAll(calls);
             // The declarer North leaving disconnected must arm the declarer-gone timer. This
             // works only if the old all_hands_seen was reset.
             table_->PlayerLeftTable("3-12", North, engine::LeftDisconnected);
         },
         [&] { return Armed(table::kDeclarerGoneTimer); }},
        {"a teacher gets the Block/Unblock button",
         [&] {
             Sit(South, table::kTeachingRoom);
             // The teacher button starts disabled so the deal start has to enable it.
             table_->core().Session()->GetMyPlayer()->SetTeacher(true);
             view_.Enable(table::kTeacher, false);
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] { return view_.Enabled(table::kTeacher); }},
        {"the own record is marked playing",
         [&] {
             Sit(South);
             // Playing is set to 0 here, so the 1 checked later comes from the deal start.
             table_->core().Session()->GetMyPlayer()->SetPlaying(0);
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] { return table_->core().Session()->GetMyPlayer()->GetPlaying() == 1; }},
        {"the deal's sound",
         [&] {
             Sit(South);
             // Played sounds are emptied so only the sound of this deal is found.
             sounds_.played.clear();
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] {
             return std::any_of(sounds_.played.begin(), sounds_.played.end(), [](const auto& file) {
                 return file.find("qlGameStarts") != std::string::npos;
             });
         }},
        {"the side tab on its first page, shown",
         [&] {
             Sit(South);
             // The side tab is moved off its first page and hidden; the deal start must return it
             // to "Bids" and show it.
             table_->core().parts().results.SelectSidePage("Results");
             view_.Show(table::kSideTab, false);
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] {
             return view_.controls[table::kSideTab].selected == "Bids" &&
                    view_.Shown(table::kSideTab);
         }},
        {"the turn arrow at the dealer", [&] { Sit(South); },
         [&] { Receive(game_test::BoardMessage()); },
         [&] {
             // The dealer of the default board is North, so the arrow must be at North's position.
             return table_->core().turn_indicators().Shown(
                 table_->core().seat_map().PositionOf(North), table_->core().paint_items());
         }},
        {"the wait box hidden",
         [&] {
             Sit(South);
             // Emptied so the check sees exactly one "Hide" from the deal start.
             wait_.lines.clear();
         },
         [&] { Receive(game_test::BoardMessage()); }, [&] { return wait_.lines == Lines{"Hide"}; }},
        {"a seat's role icon follows its player: the teacher's goes with the teacher",
         [&] {
             Sit(South);
             // 699 is the picture East's icon shows before East stops being a teacher; the icon
             // must then be hidden.
             ASSERT_EQ(view_.controls[EastsRoleIcon()].picture, 699);
             table_->core().Session()->GetPlayer(East)->SetTeacher(false);
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] { return !view_.Shown(EastsRoleIcon()); }},
        {"the hearts pass direction",
         [&] {
             Sit(South, 0, Game::kHearts);
             // The pass status comes before the board; the pass-direction picture 732 must be
             // painted after it.
             Receive(game_test::PassStatusMessage(table::kPassAcross, true, true));
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] { return !AnchorsOfPicture(732).empty(); }},
        {"the bets of the deal before go",
         [&] {
             Sit(South, 0, Game::kSpades);
             Receive(game_test::BoardMessage());
             for (const Direction bettor : {North, East, South, West}) {
                 Receive(game_test::BidMessage(bettor, engine::kStrainSpades, 3));
             }
             // Every seat has bet 3, so the bottom shows 3 before the next board.
             ASSERT_EQ(table_->core().parts().spades.BetAtPosition(table::kBottom), 3);
         },
         next_board,
         [&] {
             // The next board must leave no bet at any of the four positions.
             for (int position = 0; position < 4; ++position) {
                 if (table_->core().parts().spades.BetAtPosition(position) != -1) {
                     return false;
                 }
             }
             return true;
         }},
        {"the hearts Pass button goes once the cards are passed",
         [&] {
             Sit(South, 0, Game::kHearts);
             // A pass status with false flags keeps the Pass button showing after the board.
             ReceiveAll({game_test::PassStatusMessage(table::kPassRight, false, false),
                         game_test::BoardMessage()});
             ASSERT_TRUE(view_.Shown(table::kPassCards));
         },
         [&] {
             // The same direction with true flags, followed by a board, must hide the button.
             ReceiveAll({game_test::PassStatusMessage(table::kPassRight, true, true),
                         game_test::BoardMessage()});
         },
         [&] { return !view_.Shown(table::kPassCards); }},
        {"the money rubber's names: the user and three robots",
         [&] {
             // The table is built by hand instead of through Sit so the rubber score sheet is
             // hooked in at init.
             dialogs::TableDialogs dialogs = Dialogs();
             dialogs.rubber_score_sheet = &rubber_sheet;
             table_->OnInitTable(view_, dialogs);
             table_->Init("Main Room", table::kMoneyRoom, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 1);
             table_->NewTable("3-12", 0, 0);
             // The user's record is made South in table 3-12 before the table info names the
             // seats.
             table_->core().Session()->SetMyDirection(South);
             SendOwnRecord(engine::KibitzSeated);
             Deliver(table_test::TableInfo(Names(South)));
             Deliver(table_test::Notice(411, 41));
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] {
             // The user's pair is the user and Robot2, and the other pair is Robot1 and Robot3.
             return rubber_sheet.first_names() == "ann-Robot2" &&
                    rubber_sheet.second_names() == "Robot1-Robot3";
         }},
        {"the chat edit takes the keyboard, though the convention card is up",
         [&] {
             Sit(South);
             // The convention card is shown and the leave control holds focus; the deal start must
             // still move focus to the chat edit.
             card_dialogs_.Create()->Show();
             view_.Focus(table::kLeave);
         },
         [&] { Receive(game_test::BoardMessage()); },
         [&] { return view_.focused == table::kChatEdit; }},
    };
    // Cases run in order on one fixture, and each before seats the user again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.before();
        c.start();
        EXPECT_TRUE(c.shown());
    }
}

// Without a table the deal start does nothing; a control that fails ends it with a line, and
// what was done before stays.
TEST_F(DealStartTest, AFailingControlEndsTheStartWithALine) {
    // No table has been opened yet, so StartGame posts nothing.
    table_->StartGame();
    EXPECT_EQ(ChatLinesWith("New deal has started."), 0);

    // Refuses the dealer once told to.
    class RefusingHistory : public FakeHistory {
      public:
        // Fails with E_FAIL only after refuse is set; otherwise it does what FakeHistory does.
        HRESULT put_Dealer(int16_t dealer) override {
            return refuse ? E_FAIL : FakeHistory::put_Dealer(dealer);
        }
        bool refuse = false;
    };
    const com::ComPtr<RefusingHistory> refusing = com::MakeObject<RefusingHistory>();
    // Hosted under control id 216 before OnInitTable so the table picks it up at init.
    view_.hosted[216] = refusing->Identity();
    table_->OnInitTable(view_, Dialogs());
    testing_support::LogCapture log;
    Sit(South);
    // Set after Sit so seating still succeeds and only the deal start meets the failure.
    refusing->refuse = true;
    Receive(game_test::BoardMessage());
    EXPECT_TRUE(log.Contains("StartGame - Exception !!!!"));
    // The notice posted before the failing step stays in the chat.
    EXPECT_EQ(ChatLinesWith("New deal has started."), 1);
    // The failure is logged, and the table is not torn down.
    EXPECT_FALSE(log.Contains("Tabula - end"));
}

}  // namespace
}  // namespace table_control_test
