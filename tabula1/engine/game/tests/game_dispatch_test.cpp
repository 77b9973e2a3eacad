/*
 * Tests of how `GameC::OnReceive` handles each received message type at each point of a game.
 * `Enter` builds a fresh table and session, drives them to a `Stage` with received messages or the
 * user's own call, and clears the window's log. After that, the log holds only what the case's
 * message caused, sends included through the table's journal. The table of cases gives, for each
 * stage and message, the result and the window calls expected. The other tests cover the echo of
 * the user's own call, the skip flags, repeated boards, undoing cards, and the full deal state
 * (603). They also cover its replay through `BaseGame::LoadGameInfo` as type 415.
 */
#include "tabula1/engine/game/game_c.h"

#include <gtest/gtest.h>

#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/rules/result_code.h"
#include "testing/log_capture.h"

namespace game_test {
namespace {

// Where the game stands when a message arrives. The bridge deals are board 1 (dealer North,
// nobody vulnerable), seen from South.
enum class Stage {
    kNoBoard,
    kBidding,               // the board has arrived, no call yet
    kAfterBidAndTwoPasses,  // North 7S, East and South pass
    // North, East and South have passed with no bid made.
    kAfterThreePasses,
    kOwnCallPending,  // North and East passed, the user's pass is applied and sent
    kWatchingSouth,   // North and East passed; the user watches South
    kBeforeLead,      // 7S by North, all passed
    kLastCardDue,     // 51 cards played; West's ace of clubs is due
    // A spades session whose board has arrived.
    kSpadesBidding,
    // A hearts session with no board and no pass status yet.
    kHeartsNoPass,
    // The pass status says the user's cards are passed but not all seats'.
    kHeartsOwnPassed,
    // The pass status says every seat has passed.
    kHeartsAllPassed,
    // Watching South, with the user's cards reported as passed.
    kHeartsWatchingOwnPassed,
    kHeartsBoardThenOwnPassed,  // the board came, then the user passed
};

struct DispatchCase {
    const char* label;
    Stage stage;
    Bytes message;
    int32_t result;
    Lines gui;
};

class GameDispatchTest : public GameFixture {
  protected:
    void Enter(Stage stage) {
        // The session points at `table_`, so it is destroyed before the table is replaced.
        game_.reset();
        table_ = FakeGameTable();
        // The assignment above reset `journal`, so it is pointed at the window's calls again.
        table_.journal = &gui_.calls;
        const bool spades = stage == Stage::kSpadesBidding;
        // Relies on the enum's order: every hearts stage is declared from `kHeartsNoPass` on.
        const bool hearts = stage >= Stage::kHeartsNoPass;
        if (stage == Stage::kWatchingSouth || stage == Stage::kHeartsWatchingOwnPassed) {
            table_.kibitz_mode = engine::KibitzSouth;
        }
        Start(spades, hearts);
        // Stages without a case of their own, `kBidding` and `kSpadesBidding`, get just the board.
        switch (stage) {
            case Stage::kNoBoard:
            case Stage::kHeartsNoPass:
                break;
            case Stage::kHeartsOwnPassed:
            case Stage::kHeartsWatchingOwnPassed:
                ReceiveAll({PassStatusMessage(0, false, true)});
                break;
            case Stage::kHeartsAllPassed:
                ReceiveAll({PassStatusMessage(0, true, true)});
                break;
            case Stage::kHeartsBoardThenOwnPassed:
                ReceiveAll({BoardMessage(), PassStatusMessage(0, false, true)});
                break;
            case Stage::kAfterBidAndTwoPasses:
                ReceiveAll({BoardMessage(), BidMessage(North, engine::kStrainSpades, 7),
                            BidMessage(East, engine::kCallPass, 0),
                            BidMessage(South, engine::kCallPass, 0)});
                break;
            case Stage::kAfterThreePasses:
                ReceiveAll({BoardMessage(), BidMessage(North, engine::kCallPass, 0),
                            BidMessage(East, engine::kCallPass, 0),
                            BidMessage(South, engine::kCallPass, 0)});
                break;
            case Stage::kWatchingSouth:
                ReceiveAll({BoardMessage(), BidMessage(North, engine::kCallPass, 0),
                            BidMessage(East, engine::kCallPass, 0)});
                break;
            case Stage::kOwnCallPending:
                ReceiveAll({BoardMessage(), BidMessage(North, engine::kCallPass, 0),
                            BidMessage(East, engine::kCallPass, 0)});
                // The user's pass is applied and sent now; its echo from the server is what
                // `kOwnCallPending` tests.
                ASSERT_EQ(game_->AddBid(BidSeq(engine::kCallPass, 0, false, "", 700)), 0);
                break;
            case Stage::kBeforeLead:
                ReceiveAll({BoardMessage()});
                // North bids 7S (strain 4, level 7) and the other three pass, so East is on lead.
                ReceiveAll(Auction({{{4, 7}, {0, 0}, {0, 0}, {0, 0}}}));
                break;
            case Stage::kLastCardDue:
                ReceiveAll({BoardMessage()});
                ReceiveAll(Auction({{{4, 7}, {0, 0}, {0, 0}, {0, 0}}}));
                // After twelve tricks, North, East and South play their aces, and only West's ace
                // of clubs remains.
                PlayTricks(12);
                ReceiveAll({CardMessage(North, S(14)), CardMessage(East, H(14)),
                            CardMessage(South, D(14))});
                break;
            default:
                ReceiveAll({BoardMessage()});
                break;
        }
        // Cleared so that each case compares only what its own message caused.
        gui_.calls.clear();
    }

    // East leads the first trick and North ruffs; then North leads its spades.
    void PlayTricks(int32_t count) {
        // In trick t every seat plays rank 2 + t of its suit. In trick 0 East leads H(2) and North
        // ruffs with S(2), winning, so North leads every later trick. Twelve tricks play ranks 2
        // to 13, which leaves the four aces.
        for (int32_t trick = 0; trick < count; ++trick) {
            const int32_t rank = 2 + trick;
            const std::array<Direction, 4> order = trick == 0
                                                       ? std::array{East, South, West, North}
                                                       : std::array{North, East, South, West};
            for (Direction seat : order) {
                ASSERT_EQ(Receive(CardMessage(seat, CardOf(seat, rank))), 0);
            }
        }
    }
};

// Changes only the type field at 0; the body stays as it was built.
Bytes Retyped(Bytes message, int32_t type) {
    return ByteBuilder(std::move(message)).I32(0, type).bytes();
}

// One byte short of the size the message was built with.
Bytes Truncated(Bytes message) {
    message.pop_back();
    return message;
}

TEST_F(GameDispatchTest, MessageToWindow) {
    // The notice a hearts deal shows while it waits for the other seats' passes, with flags 128
    // and no sender or destination.
    const std::string waiting = "OnChat(,,128,Please wait for all players to pass cards.)";
    // 7S by North, nobody vulnerable, with all 13 tricks taken.
    const std::string grand_slam = "ShowScore(7S,North,0,NS 1510 EW -1510)";
    // Among the cases, a call naming another board, level 8, seat 4 or one byte short is refused.
    // An insufficient bid is still shown, because the server made it. An out-of-range seat in a
    // question, explanation, claim or undo reaches the window as "Illegal". An accepted undo of no
    // seat is refused. A spades bet of 15 is refused, as is any call after the auction ends, where
    // the code is `kIllegalCall`.
    const DispatchCase cases[] = {
        {"a call before any board",
         Stage::kNoBoard,
         BidMessage(North, 1, 1),
         engine::kGameMessageRefused,
         {}},
        {"the board", Stage::kNoBoard, BoardMessage(), 0, {"StartGame()"}},
        {"a type the game does not take",
         Stage::kBidding,
         Retyped(BidMessage(North, 1, 1), 605),
         engine::kGameMessageRefused,
         {}},
        {"an alerted opening",
         Stage::kBidding,
         BidMessage(North, 4, 1, true, "5+ spades"),
         0,
         {"AddBid(North,1S!)", "SetBidDirection(East)"}},
        {"a call of another board",
         Stage::kBidding,
         BidMessage(North, engine::kCallPass, 0, false, "", 701),
         engine::kGameMessageRefused,
         {}},
        {"a bid of level 8",
         Stage::kBidding,
         BidMessage(North, 5, 8),
         engine::kGameMessageRefused,
         {}},
        {"a bidder out of range",
         Stage::kBidding,
         BidMessage(Direction(4), 1, 1),
         engine::kGameMessageRefused,
         {}},
        {"a short call",
         Stage::kBidding,
         Truncated(BidMessage(North, 1, 1)),
         engine::kGameMessageRefused,
         {}},
        {"the third pass after a bid",
         Stage::kAfterBidAndTwoPasses,
         BidMessage(West, engine::kCallPass, 0),
         0,
         {"AddBid(West,P)", "SetLeader(East,South)"}},
        {"an insufficient bid, shown and passing the turn as the server made it",
         Stage::kAfterBidAndTwoPasses,
         BidMessage(West, 1, 1),
         0,
         {"AddBid(West,1C)", "SetBidDirection(North)"}},
        {"a call after the auction is over changes nothing",
         Stage::kBeforeLead,
         BidMessage(East, engine::kCallPass, 0),
         engine::kIllegalCall,
         {}},
        {"the fourth pass",
         Stage::kAfterThreePasses,
         BidMessage(West, engine::kCallPass, 0),
         0,
         {"AddBid(West,P)", "ShowScore(All pass,Illegal,-6,NS 0 EW 0)"}},
        {"the echo of the own call",
         Stage::kOwnCallPending,
         BidMessage(South, engine::kCallPass, 0),
         0,
         {}},
        {"a watched seat's call",
         Stage::kWatchingSouth,
         BidMessage(South, engine::kCallPass, 0),
         0,
         {"AddBid(South,P)", "SetBidDirection(West)"}},
        {"the opening lead",
         Stage::kBeforeLead,
         CardMessage(East, H(2)),
         0,
         {"ShowDummy(South)", "AddCard(East,27)", "SetCurrentDirection(South)"}},
        {"a card out of turn",
         Stage::kBeforeLead,
         CardMessage(South, D(2)),
         engine::kIllegalPlay,
         {}},
        {"a card not held",
         Stage::kBeforeLead,
         CardMessage(East, S(2)),
         engine::kCardNotInHand,
         {}},
        {"a seat out of range",
         Stage::kBeforeLead,
         CardMessage(Direction(9), H(2)),
         engine::kGameMessageRefused,
         {}},
        {"the thirteenth card",
         Stage::kLastCardDue,
         CardMessage(West, C(14)),
         0,
         {"UpdateTrickScore(North,13)", grand_slam, "AddCard(West,13)",
          "SetCurrentDirection(North)"}},
        {"a question about a call",
         Stage::kBeforeLead,
         ExplainAskMessage(North, 1, East),
         0,
         {"ExplainBid(East,1)"}},
        {"a question to a bidder out of range",
         Stage::kBeforeLead,
         ExplainAskMessage(Direction(7), 1, East),
         0,
         {"ExplainBid(East,1)"}},
        {"a question about a call not made",
         Stage::kBeforeLead,
         ExplainAskMessage(North, 5, East),
         engine::kGameMessageRefused,
         {}},
        {"an explanation",
         Stage::kBeforeLead,
         ExplanationMessage(East, "grand", 1),
         0,
         {"AcceptBidExplanation(grand,1,East)"}},
        {"an explanation of call 0",
         Stage::kBeforeLead,
         ExplanationMessage(East, "x", 0),
         0,
         {"AcceptBidExplanation(x,0,East)"}},
        {"an explanation of call 5",
         Stage::kBeforeLead,
         ExplanationMessage(East, "x", 5),
         0,
         {"AcceptBidExplanation(x,5,East)"}},
        {"an explanation of the lowest call number",
         Stage::kBeforeLead,
         ExplanationMessage(East, "x", INT32_MIN),
         0,
         {"AcceptBidExplanation(x,-2147483648,East)"}},
        {"an explanation for no seat",
         Stage::kBeforeLead,
         ExplanationMessage(Direction(9), "x", 1),
         0,
         {"AcceptBidExplanation(x,1,Illegal)"}},
        {"a claim",
         Stage::kBeforeLead,
         ClaimMessage(North, 13, "all top"),
         0,
         {"AcceptRejectClaim(North,13,all top)"}},
        {"a claim by no seat of -1 tricks",
         Stage::kBeforeLead,
         ClaimMessage(Direction(9), -1, "x"),
         0,
         {"AcceptRejectClaim(Illegal,-1,x)"}},
        {"a claim rejected",
         Stage::kBeforeLead,
         ClaimAnswerMessage(610, North, East, 13),
         0,
         {"ClaimRejected(East,North)"}},
        {"a claim rejected between no seats",
         Stage::kBeforeLead,
         ClaimAnswerMessage(610, Direction(9), Direction(-3), 13),
         0,
         {"ClaimRejected(Illegal,Illegal)"}},
        {"a claim accepted",
         Stage::kBeforeLead,
         ClaimAnswerMessage(611, North, East, 13),
         0,
         {"ClaimAccepted(North,13)", grand_slam}},
        {"a claim of 14 tricks",
         Stage::kBeforeLead,
         ClaimAnswerMessage(611, North, East, 14),
         0,
         {"ClaimAccepted(North,14)", grand_slam}},
        {"a claim by no seat, counted for North-South",
         Stage::kBeforeLead,
         ClaimAnswerMessage(611, Direction(9), East, 13),
         0,
         {"ClaimAccepted(Illegal,13)", grand_slam}},
        {"an undo asked",
         Stage::kBeforeLead,
         UndoAskMessage(East, true, 0),
         0,
         {"AcceptRejectUndo(East,true,0)"}},
        {"an undo asked by no seat in trick 20",
         Stage::kBeforeLead,
         UndoAskMessage(Direction(9), false, 20),
         0,
         {"AcceptRejectUndo(Illegal,false,20)"}},
        {"an undo rejected",
         Stage::kBeforeLead,
         UndoAnswerMessage(615, East, West, true),
         0,
         {"UndoRejected(West,East,true)"}},
        {"an undo accepted",
         Stage::kBeforeLead,
         UndoAnswerMessage(616, East, West, false),
         0,
         {"UndoAccepted(East,false,West)"}},
        {"an undo rejected while another is in progress",
         Stage::kBeforeLead,
         UndoAnswerMessage(615, East, Direction(-1), true),
         0,
         {"UndoRejected(Illegal,East,true)"}},
        {"an undo taken back without an answer",
         Stage::kBeforeLead,
         UndoAnswerMessage(616, East, Direction(-1), false),
         0,
         {"UndoAccepted(East,false,Illegal)"}},
        {"an undo rejected by seat 4",
         Stage::kBeforeLead,
         UndoAnswerMessage(615, East, Direction(4), true),
         0,
         {"UndoRejected(Illegal,East,true)"}},
        {"an undo of no seat rejected",
         Stage::kBeforeLead,
         UndoAnswerMessage(615, Direction(-1), West, true),
         0,
         {"UndoRejected(West,Illegal,true)"}},
        {"an undo accepted by seat 4",
         Stage::kBeforeLead,
         UndoAnswerMessage(616, East, Direction(4), false),
         0,
         {"UndoAccepted(East,false,Illegal)"}},
        {"an undo of no seat",
         Stage::kBeforeLead,
         UndoAnswerMessage(616, Direction(-1), West, false),
         engine::kGameMessageRefused,
         {}},
        {"an adjustment before the score",
         Stage::kBeforeLead,
         AdjustMessage(6, 12, engine::kStrainSpades, engine::kUndoubled, North, "claim"),
         0,
         {"ShowScore(7S,North,0,NS -650 EW 650)"}},
        {"an adjustment of level 9",
         Stage::kBeforeLead,
         AdjustMessage(9, 12, engine::kStrainSpades, engine::kUndoubled, North, ""),
         0,
         {"ShowScore(7S,North,-3,NS -650 EW 650)"}},
        {"an adjustment by no seat",
         Stage::kBeforeLead,
         AdjustMessage(6, 12, engine::kStrainSpades, engine::kUndoubled, Direction(9), ""),
         0,
         {"ShowScore(7S,Illegal,0,NS -650 EW 650)"}},
        {"a bet",
         Stage::kSpadesBidding,
         BidMessage(North, 4, 3),
         0,
         {"ShowSpadesBets(North,3)", "AddBid(North,3S)", "SetBidDirection(East)"}},
        {"a bet of 15",
         Stage::kSpadesBidding,
         BidMessage(North, 4, 15),
         engine::kGameMessageRefused,
         {}},
        {"a hearts deal before passing",
         Stage::kHeartsNoPass,
         BoardMessage(),
         0,
         {"StartHeartsPassing()"}},
        {"a hearts deal after the own pass",
         Stage::kHeartsOwnPassed,
         BoardMessage(),
         0,
         {"ClearTable()", waiting}},
        {"the hearts deal again after the own pass",
         Stage::kHeartsBoardThenOwnPassed,
         BoardMessage(),
         0,
         {"ClearTable()", waiting}},
        {"a hearts deal after every pass",
         Stage::kHeartsAllPassed,
         BoardMessage(),
         0,
         {"StartGame()"}},
        {"a hearts deal for a watcher",
         Stage::kHeartsWatchingOwnPassed,
         BoardMessage(),
         0,
         {"StartHeartsPassing()"}},
        {"a pass direction of 4", Stage::kHeartsNoPass, PassStatusMessage(4, false, false), 0, {}},
    };
    // Each case starts from a fresh `Enter`, so no case sees what an earlier one did.
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.label);
        Enter(c.stage);
        EXPECT_EQ(Receive(c.message), c.result);
        EXPECT_EQ(gui_.calls, c.gui);
    }
}

// Before the first board every type but the four taken at any time is refused with its line,
// the types the game never takes among them.
TEST_F(GameDispatchTest, GameMessageBeforeBoardIsLoggedWithItsType) {
    // 601 is a type the game takes once a board is there, while 605 and 999 are not taken at all;
    // before a board, all three are refused with the same log line.
    for (const int32_t type : {601, 605, 999}) {
        testing_support::LogCapture capture;
        Enter(Stage::kNoBoard);
        EXPECT_EQ(Receive(Retyped(BidMessage(North, 1, 1), type)), engine::kGameMessageRefused);
        EXPECT_TRUE(
            capture.Contains("OnReceive - Game not initialized yet - do not perform message type " +
                             std::to_string(type)))
            << type;
    }
}

TEST_F(GameDispatchTest, OwnCallEchoIsSkippedOnce) {
    Enter(Stage::kOwnCallPending);
    // The echo of the user's pass is passed over without a window call.
    EXPECT_EQ(Receive(BidMessage(South, engine::kCallPass, 0)), 0);
    EXPECT_EQ(gui_.calls, Lines{});
    // A call the server makes for the user's seat afterwards is applied.
    EXPECT_EQ(Receive(BidMessage(South, engine::kCallPass, 0)), 0);
    EXPECT_EQ(gui_.calls, (Lines{"AddBid(South,P)", "ShowScore(All pass,Illegal,-6,NS 0 EW 0)"}));
}

TEST_F(GameDispatchTest, SkippedMessagesAreTakenOnce) {
    Enter(Stage::kBeforeLead);
    // The skipped card changes nothing, so the same lead played again below gives the opening
    // lead's three window calls: dummy shown, card added, turn moved.
    game_->SetSkipNextCard(true);
    EXPECT_EQ(Receive(CardMessage(East, H(2))), 0);
    game_->SetSkipNextBid(true);
    EXPECT_EQ(Receive(BidMessage(North, engine::kCallPass, 0)), 0);
    EXPECT_EQ(gui_.calls, Lines{});
    EXPECT_EQ(Receive(CardMessage(East, H(2))), 0);
    EXPECT_EQ(gui_.calls.size(), 3u);
}

// An armed skip passes over the next call, whatever board it names.
TEST_F(GameDispatchTest, SkipPassesOverACallOfAnotherBoard) {
    Enter(Stage::kBidding);
    game_->SetSkipNextBid(true);
    // Without the skip, a call of board 701 is refused; with it, the call is passed over and taken
    // as 0.
    EXPECT_EQ(Receive(BidMessage(North, engine::kCallPass, 0, false, "", 701)), 0);
    // The skip was used up, so North's opening is applied.
    EXPECT_EQ(Receive(BidMessage(North, engine::kStrainSpades, 1)), 0);
    EXPECT_EQ(gui_.calls, (Lines{"AddBid(North,1S)", "SetBidDirection(East)"}));
}

// The user's call is made with its echo to be skipped (a teacher's call): the echo is passed
// over once, and a later call of the user's seat from the server is applied.
TEST_F(GameDispatchTest, SkippedEchoEndsTheOwnCallAwaited) {
    Enter(Stage::kBidding);
    ReceiveAll({BidMessage(North, engine::kCallPass, 0), BidMessage(East, engine::kCallPass, 0)});
    game_->SetSkipNextBid(true);
    // The user's 1C is made with the skip armed, so its echo is passed over by the skip rather
    // than as the awaited call.
    ASSERT_EQ(game_->AddBid(BidSeq(engine::kStrainClubs, 1, false, "", 700)), 0);
    ReceiveAll({BidMessage(South, engine::kStrainClubs, 1),
                BidMessage(West, engine::kStrainDiamonds, 1),
                BidMessage(North, engine::kCallPass, 0), BidMessage(East, engine::kCallPass, 0)});
    gui_.calls.clear();
    // Neither the skip nor the awaited call is still pending, so South's next call from the server
    // is applied.
    EXPECT_EQ(Receive(BidMessage(South, engine::kStrainHearts, 1)), 0);
    EXPECT_EQ(gui_.calls, (Lines{"AddBid(South,1H)", "SetBidDirection(West)"}));
}

// A board ends whatever the user's call of the board before still awaited: the first calls of
// the new board, the user's own included, are all applied.
TEST_F(GameDispatchTest, NewBoardForgetsTheOwnCallAwaited) {
    Enter(Stage::kOwnCallPending);
    game_->SetSkipNextBid(true);
    // Board 2 comes while the user's pass is awaited and a skip is armed. North's first call below
    // is applied, so neither outlives the board.
    ReceiveAll({BoardMessage(2, 701)});
    gui_.calls.clear();
    ReceiveAll({BidMessage(North, engine::kCallPass, 0, false, "", 701),
                BidMessage(East, engine::kCallPass, 0, false, "", 701),
                BidMessage(South, engine::kCallPass, 0, false, "", 701)});
    EXPECT_EQ(gui_.calls,
              (Lines{"AddBid(North,P)", "SetBidDirection(East)", "AddBid(East,P)",
                     "SetBidDirection(South)", "AddBid(South,P)", "SetBidDirection(West)"}));
}

// A join asks for the deal more than once: a later answer with the same board starts nothing; a
// new board starts a new deal, and a hearts deal starts its play when the board comes after the
// passes.
TEST_F(GameDispatchTest, TheSameBoardAgainStartsNothing) {
    Enter(Stage::kNoBoard);
    ReceiveAll({BoardMessage()});
    gui_.calls.clear();
    // Board number 1 with id 700 again: no window call.
    ReceiveAll({BoardMessage()});
    EXPECT_TRUE(gui_.calls.empty());
    // A new number and id start a new deal.
    ReceiveAll({BoardMessage(2, 701)});
    EXPECT_EQ(gui_.calls, Lines{"StartGame()"});

    Enter(Stage::kHeartsNoPass);
    gui_.calls.clear();
    // A second identical hearts board starts passing only once.
    ReceiveAll({BoardMessage(), BoardMessage()});
    EXPECT_EQ(gui_.calls, Lines{"StartHeartsPassing()"});
    gui_.calls.clear();
    // Once every seat has passed, the same board starts the play.
    ReceiveAll({PassStatusMessage(0, true, true), BoardMessage()});
    EXPECT_EQ(gui_.calls, Lines{"StartGame()"});
}

TEST_F(GameDispatchTest, ExplanationIsKeptWithTheCall) {
    Enter(Stage::kBeforeLead);
    // The Windows-1252 text is kept as UTF-8 with call number 1, which is index 0 of the
    // collection; the call's level stays 7.
    ASSERT_EQ(Receive(ExplanationMessage(East, "Caf\xe9", 1)), 0);
    BidSeq call;
    ASSERT_TRUE(game_->GetBidCollection().GetBid(0, call));
    EXPECT_EQ(call.GetExplanation(), "Caf\u00e9");
    EXPECT_EQ(call.GetLevel(), 7);
}

TEST_F(GameDispatchTest, AdjustmentKeepsAScoredDeal) {
    Enter(Stage::kBeforeLead);
    // Accepting North's claim of 13 tricks scores the deal.
    ASSERT_EQ(Receive(ClaimAnswerMessage(611, North, East, 13)), 0);
    gui_.calls.clear();
    ASSERT_EQ(
        Receive(AdjustMessage(6, 12, engine::kStrainSpades, engine::kDoubled, North, "director")),
        0);
    // The shown score is still the claimed grand slam's 1510; the adjustment is kept beside it.
    EXPECT_EQ(gui_.calls, Lines{"ShowScore(7S,North,0,NS 1510 EW -1510)"});
    CAdjustedScore adjusted(log_, 0);
    ASSERT_TRUE(game_->GetScore().GetAdjustedScore(adjusted));
    // The adjustment's fields are kept as sent, in the order strain, level, tricks, doubling.
    EXPECT_EQ(adjusted.GetContract(), Contract(4, 6, 12, 6));
    EXPECT_EQ(adjusted.GetDeclarer(), North);
    EXPECT_EQ(adjusted.GetComment(), "director");
}

TEST_F(GameDispatchTest, UndoneCardCanBePlayedAgain) {
    Enter(Stage::kBeforeLead);
    ASSERT_EQ(Receive(CardMessage(East, H(2))), 0);
    // Only the seat that played the latest card can take it back.
    game_->UndoCard(South);
    EXPECT_EQ(game_->GetPlaying().GetNextPlayer(), South);
    EXPECT_EQ(game_->GetHand(East)->GetCardCount(), 12);
    EXPECT_EQ(game_->GetLeadSuit(), engine::kHearts);
    game_->UndoCard(East);
    EXPECT_EQ(game_->GetHand(East)->GetCardCount(), 13);
    EXPECT_EQ(game_->GetPlaying().GetNextPlayer(), East);
    EXPECT_EQ(game_->GetLeadSuit(), engine::kNoSuit);
    // The lead taken back, East may lead another card.
    EXPECT_EQ(Receive(CardMessage(East, H(3))), 0);
}

// Spades board 3 (dealer South, West leads): West holds the clubs but the two and the ace of
// spades, North the other spades and the ace of diamonds, South the two of clubs. West leads
// the ace of clubs and North ruffs, which breaks spades. Taking that trick back mends the
// broken suit: after North discards instead, West wins and may not lead its spade.
TEST_F(GameDispatchTest, UndoOfTheCardThatBrokeSpadesMendsTheSuit) {
    // A spades session built without `Enter`, with a board laid out by hand.
    Start(true, false);
    ByteBuilder board(661);
    // Board number 3 with id 700, the id the calls below carry by default.
    board.I32(0, 600).I32(41, 3).I32(45, 700);
    const std::array<std::vector<int32_t>, 4> hands = {{
        {S(2), S(3), S(4), S(5), S(6), S(7), S(8), S(9), S(10), S(11), S(12), S(13), D(14)},
        {H(2), H(3), H(4), H(5), H(6), H(7), H(8), H(9), H(10), H(11), H(12), H(13), H(14)},
        {D(2), D(3), D(4), D(5), D(6), D(7), D(8), D(9), D(10), D(11), D(12), D(13), C(2)},
        {C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10), C(11), C(12), C(13), C(14), S(14)},
    }};
    for (size_t seat = 0; seat < 4; ++seat) {
        // The hand records start at 41 + 332 + 68 * seat, as in `WriteBoard`.
        const size_t at = 41 + 332 + 68 * seat;
        for (size_t slot = 0; slot < 13; ++slot) {
            board.I32(at + 4 * slot, hands[seat][slot]);
        }
        board.I32(at + 52, 13);
    }
    // Dealer South calls first; every seat bets 3.
    ReceiveAll({board.bytes(), BidMessage(South, 4, 3), BidMessage(West, 4, 3),
                BidMessage(North, 4, 3), BidMessage(East, 4, 3)});
    // West's ace of clubs, North's spade ruff, East's heart and South's club: North's ruff breaks
    // spades.
    ReceiveAll({CardMessage(West, C(14)), CardMessage(North, S(2)), CardMessage(East, H(2)),
                CardMessage(South, C(2))});
    ASSERT_TRUE(game_->IsSuitBroken());
    // The cards come back newest first, which leaves only West's lead on the table.
    for (const Direction seat : {South, East, North}) {
        game_->UndoCard(seat);
    }
    EXPECT_FALSE(game_->IsSuitBroken());
    EXPECT_EQ(game_->GetPlaying().GetNextPlayer(), North);
    // North discards the ace of diamonds this time, so West's ace of clubs wins the trick.
    ReceiveAll({CardMessage(North, D(14)), CardMessage(East, H(2)), CardMessage(South, C(2))});
    ASSERT_EQ(game_->GetPlaying().GetNextPlayer(), West);
    // West still holds clubs and spades are not broken, so its ace of spades is refused.
    EXPECT_EQ(Receive(CardMessage(West, S(14))), engine::kIllegalPlay);
    EXPECT_EQ(Receive(CardMessage(West, C(3))), 0);
    // A card taken back that broke nothing leaves a broken suit broken.
    ReceiveAll({CardMessage(North, S(3))});
    ASSERT_TRUE(game_->IsSuitBroken());
    ReceiveAll({CardMessage(East, H(3))});
    // East's heart broke nothing, so taking it back leaves spades broken.
    game_->UndoCard(East);
    EXPECT_TRUE(game_->IsSuitBroken());
}

// Every received type, one byte shorter than its documented size, is refused untouched.
TEST_F(GameDispatchTest, ShortMessagesAreRefused) {
    // The size each type needs, in bytes; 603 needs only its fixed 1970, without any call records.
    const std::pair<int32_t, size_t> sizes[] = {{600, 661}, {601, 138}, {602, 49},  {603, 1970},
                                                {604, 53},  {606, 304}, {608, 309}, {610, 60},
                                                {611, 60},  {613, 51},  {615, 51},  {616, 51},
                                                {617, 324}, {620, 60},  {622, 47}};
    for (auto [type, size] : sizes) {
        Enter(Stage::kBeforeLead);
        // One byte short of the size needed.
        ByteBuilder message(size - 1);
        message.I32(0, type);
        EXPECT_EQ(Receive(message.bytes()), engine::kGameMessageRefused) << type;
        EXPECT_EQ(gui_.calls, Lines{}) << type;
    }
}

TEST_F(GameDispatchTest, FullStateResumesTheDeal) {
    Enter(Stage::kNoBoard);
    // The full state starts the game, with its four calls and South as dummy.
    ASSERT_EQ(Receive(FullInfoMessage()), 0);
    EXPECT_EQ(gui_.calls, Lines{"StartGame()"});
    EXPECT_EQ(game_->GetBidCollection().GetCallCount(), 4);
    EXPECT_EQ(game_->GetDummy(), South);
    gui_.calls.clear();
    // West completes the trick East led. Then North's two of spades, the trump, wins it: North
    // scores 1 trick and is due again.
    ASSERT_EQ(Receive(CardMessage(West, C(2))), 0);
    ASSERT_EQ(Receive(CardMessage(North, S(2))), 0);
    EXPECT_EQ(gui_.calls,
              (Lines{"AddCard(West,1)", "SetCurrentDirection(North)", "UpdateTrickScore(North,1)",
                     "AddCard(North,40)", "SetCurrentDirection(North)"}));
}

// Tricks by seat beyond a deal and an adjustment out of range, which a deal in play does not
// read, neither stop the deal nor a replay of it; both are kept as sent.
TEST_F(GameDispatchTest, FieldsTheDealDoesNotReadLeaveTheStateWhole) {
    // Tricks by seat set to 20 at 1657, and an adjustment with declarer 7 and level 9 written from
    // 1690.
    const Bytes state = ByteBuilder(FullInfoMessage())
                            .I16(1657, 20)
                            .U8(1690, 1)
                            .I32(1691, 7)
                            .I32(1695, 12)
                            .I32(1699, 9)
                            .I32(1703, engine::kStrainSpades)
                            .I32(1707, engine::kUndoubled)
                            .bytes();
    for (const bool spades : {false, true}) {
        SCOPED_TRACE(spades ? "spades" : "bridge");
        game_.reset();
        Start(spades, false);
        ASSERT_EQ(Receive(state), 0);
        EXPECT_EQ(gui_.calls, Lines{"StartGame()"});
        // A spades session reads the 20 tricks at 1657, and a bridge session reads none.
        EXPECT_EQ(game_->GetPlaying().GetTricksOf(North), spades ? 20 : 0);
        gui_.calls.clear();
    }
    Logging log;
    BaseGame replay(log, false, false, false, false);
    // As type 415 the same bytes are a replay, which keeps the adjustment with declarer 7 as sent.
    ASSERT_TRUE(replay.LoadGameInfo(Retyped(state, 415)));
    CAdjustedScore adjusted(log, 0);
    ASSERT_TRUE(replay.GetScore().GetAdjustedScore(adjusted));
    EXPECT_EQ(adjusted.GetContract(), Contract(engine::kStrainSpades, 9, 12, engine::kUndoubled));
    EXPECT_EQ(adjusted.GetDeclarer(), 7);
}

// A state whose trick already holds a card of the seat due: the play refuses that seat's card
// after the hand took it, and the hand is left exactly as it was.
TEST_F(GameDispatchTest, CardThePlayRefusesLeavesTheHandAsItWas) {
    Enter(Stage::kNoBoard);
    ByteBuilder state(FullInfoMessage());
    // The edits record H(2) as East's played card, put East's card in the trick, and make East the
    // seat due.
    state.I32(661 + 68 * East + 60, H(2)).I32(941 + 36, East).I32(1517, East);
    ASSERT_EQ(Receive(state.bytes()), 0);
    const Hand before = *game_->GetHand(East);
    // Refused by the play after the hand had taken the card. The hand keeps the same cards and
    // still reports H(2) as its last played card.
    EXPECT_EQ(Receive(CardMessage(East, H(3))), engine::kIllegalPlay);
    const Hand* east = game_->GetHand(East);
    EXPECT_EQ(east->GetCards(), before.GetCards());
    EXPECT_EQ(east->GetLastPlayedCard(), Card(H(2)));
}

TEST_F(GameDispatchTest, FullHeartsStateSortsTheHands) {
    Enter(Stage::kHeartsNoPass);
    // Trick number 1 in a hearts session; West's clubs come out sorted from the ace down to the
    // two.
    ASSERT_EQ(Receive(FullInfoMessage(1)), 0);
    const Hand* west = game_->GetHand(West);
    ASSERT_EQ(west->GetCardCount(), 13);
    EXPECT_EQ(west->GetCards()[0].GetValue(), C(14));
    EXPECT_EQ(west->GetCards()[12].GetValue(), C(2));
}

TEST_F(GameDispatchTest, ReplayRebuildsAPlayedDeal) {
    Logging log;
    BaseGame replay(log, false, false, false, false);
    // As type 415 the deal state is read as a replay.
    const Bytes message = Retyped(FullInfoMessage(), 415);
    ASSERT_TRUE(replay.LoadGameInfo(message));
    EXPECT_EQ(replay.GetCurrentBoard()->GetBoardNumber(), 1);
    EXPECT_EQ(replay.GetBidCollection().GetCallCount(), 4);
    EXPECT_EQ(replay.GetHand(East)->GetCardCount(), 12);
    // A message cut inside its calls rebuilds the calls it holds; one cut before them, nothing.
    ASSERT_TRUE(replay.LoadGameInfo(Bytes(message.begin(), message.end() - 1)));
    EXPECT_EQ(replay.GetBidCollection().GetCallCount(), 3);
    // 1969 bytes end before the first call record at 1970, so the load fails and the calls of the
    // previous load remain.
    EXPECT_FALSE(replay.LoadGameInfo(Bytes(message.begin(), message.begin() + 1969)));
    EXPECT_EQ(replay.GetBidCollection().GetCallCount(), 3);
}

}  // namespace
}  // namespace game_test
