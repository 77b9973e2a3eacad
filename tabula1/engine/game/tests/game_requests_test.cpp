/*
 * Tests that the game session turns the user's own actions into outgoing table messages and shows
 * each one in the window first. The fixture starts a session with the user South on board 1, with
 * North and East having passed. Each test then calls a request method and compares the last sent
 * buffer with one built field by field. In every expected buffer the message type sits at offset
 * 0, fields start at 41, and long texts are cut to a fixed width. Send failures come back
 * unchanged as the request's result.
 */
#include "tabula1/engine/game/game_c.h"

#include <gtest/gtest.h>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/rules/result_code.h"

namespace game_test {
namespace {

// The user sits South at board 1 (dealer North); North and East have passed.
class GameRequestTest : public GameFixture {
  protected:
    void SetUp() override {
        Start();
        // The board and both passes arrive as server messages, so it is South's turn to call.
        ReceiveAll({BoardMessage(), BidMessage(North, engine::kCallPass, 0),
                    BidMessage(East, engine::kCallPass, 0)});
        // Cleared so that each test's expectations hold only the window calls its own requests
        // cause.
        gui_.calls.clear();
    }

    // Completes the auction with 1NT by South and East's lead of the two of hearts.
    void ToFirstTrick() {
        // South's 1NT goes out through AddBid, and the three received passes close the auction
        // with South as declarer and North as dummy.
        ASSERT_EQ(game_->AddBid(BidSeq(engine::kStrainNoTrump, 1, false, "", 700)), 0);
        ReceiveAll({BidMessage(West, engine::kCallPass, 0), BidMessage(North, engine::kCallPass, 0),
                    BidMessage(East, engine::kCallPass, 0)});
        ASSERT_EQ(Receive(CardMessage(West, C(2))), 0);
        // Both logs are emptied so that card tests count only the messages of the plays they make.
        table_.sent.clear();
        gui_.calls.clear();
    }

    // The last message the table was asked to send; callers must have sent at least one, since
    // back() on an empty vector is undefined.
    const Bytes& LastSent() { return table_.sent.back(); }

    // A buffer of `size` bytes with only the type written at offset 0; the board request (600) is
    // expected to be exactly this 41-byte header.
    static Bytes Header(size_t size, int32_t type) {
        ByteBuilder bytes(size);
        bytes.I32(0, type);
        return bytes.bytes();
    }
};

TEST_F(GameRequestTest, BoardRequestIsTheBareHeader) {
    EXPECT_EQ(game_->GetBoard(), 0);
    EXPECT_EQ(LastSent(), Header(41, 600));
    // A send result of -1 is passed through as GetBoard's own result.
    table_.send_result = -1;
    EXPECT_EQ(game_->GetBoard(), -1);
}

TEST_F(GameRequestTest, OwnCallIsShownThenSent) {
    const std::string long_text(100, 'x');
    ASSERT_EQ(game_->AddBid(BidSeq(engine::kStrainClubs, 2, true, "Caf\u00e9 " + long_text, 700)),
              0);
    // The window shows the call and moves the turn to West before 601 is sent.
    EXPECT_EQ(gui_.calls, (Lines{"AddBid(South,2C!)", "SetBidDirection(West)", "Send(601)"}));
    ByteBuilder expected(138);
    expected.I32(0, 601)
        .I32(41, South)
        .I32(45, engine::kStrainClubs)
        .I32(49, 2)
        .U8(53, 1)
        .I32(54, 700);
    // The é is written as the single byte 0xE9, and 5 + 74 = 79 text bytes fill offsets 58 to 136,
    // leaving 137 as the zero that ends the 80-byte field.
    expected.Text(58, "Caf\xe9 " + long_text.substr(0, 74));
    EXPECT_EQ(LastSent(), expected.bytes());
    EXPECT_EQ(LastSent()[136], 'x');
    EXPECT_EQ(LastSent()[137], 0);
}

TEST_F(GameRequestTest, CallsThatAreNotMadeSendNothing) {
    // A call tagged 699 rather than the board's 700 returns 0, yet it is neither shown nor sent.
    EXPECT_EQ(game_->AddBid(BidSeq(engine::kStrainClubs, 1, false, "", 699)), 0);
    // A redouble with no double before it is rejected as kIllegalCall.
    EXPECT_EQ(game_->AddBid(BidSeq(engine::kCallRedouble, 0, false, "", 700)),
              engine::kIllegalCall);
    EXPECT_EQ(gui_.calls, Lines{});
    EXPECT_TRUE(table_.sent.empty());
    // Still only the two passes from SetUp.
    EXPECT_EQ(game_->GetBidCollection().GetCallCount(), 2);
    // Nothing is pending: the server's call for South is applied.
    EXPECT_EQ(Receive(BidMessage(South, engine::kCallPass, 0)), 0);
    // With no own call pending, the echo for South is applied as a new call rather than skipped.
    EXPECT_EQ(gui_.calls.front(), "AddBid(South,P)");
}

// 603: board 1 as dealt, North and East having passed.
Bytes StateAfterTwoPasses() {
    GameInfoMessageSt state;
    state.message_type = 603;
    std::string problem;
    const Bytes board = BoardMessage();
    // The board section is read from BoardMessage past its 41-byte header, and the hands are
    // copied from it so the state carries the deal.
    EXPECT_TRUE(BoardInfoSt::Read(std::span(board).subspan(41), state.board, problem)) << problem;
    state.hands = state.board.hands;
    state.calls = {BidSeq(engine::kCallPass, 0, false, "", 700),
                   BidSeq(engine::kCallPass, 0, false, "", 700)};
    bytes::ByteWriter writer;
    state.Write(writer);
    return writer.Take();
}

// The table session asks for the deal twice when a table fills: a board or state answering the
// earlier request can arrive after the user's call went out, and lacks it. The call stays, and
// its echo is still skipped.
TEST_F(GameRequestTest, DealArrivingAfterTheOwnCallKeepsIt) {
    struct Case {
        const char* label;
        // Up to South's turn: board 3 is dealt by South, board 1 by North.
        std::vector<Bytes> before;
        Bytes deal;
    };
    // Board 3 lets South call at once, while board 1 needs both passes first, so the two cases
    // reach South's turn by different paths.
    const Case cases[] = {
        {"the board again", {BoardMessage(3)}, BoardMessage(3)},
        {"the deal state",
         {BoardMessage(), BidMessage(North, engine::kCallPass, 0),
          BidMessage(East, engine::kCallPass, 0)},
         StateAfterTwoPasses()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Start();
        ReceiveAll(c.before);
        // The count before the own call, so both cases can check relative counts whatever came
        // before.
        const int32_t calls = game_->GetBidCollection().GetCallCount();
        ASSERT_EQ(game_->AddBid(BidSeq(engine::kStrainNoTrump, 1, false, "", 700)), 0);
        table_.sent.clear();
        gui_.calls.clear();
        // The deal arrives after AddBid; the window restarts and replays the pending own call.
        ASSERT_EQ(Receive(c.deal), 0);
        EXPECT_EQ(gui_.calls, (Lines{"StartGame()", "AddBid(South,1NT)", "SetBidDirection(West)"}));
        // One more call than before means the own 1NT was kept.
        EXPECT_EQ(game_->GetBidCollection().GetCallCount(), calls + 1);

        ReceiveAll({BidMessage(South, engine::kStrainNoTrump, 1),
                    BidMessage(West, engine::kCallPass, 0), BidMessage(North, engine::kCallPass, 0),
                    BidMessage(East, engine::kCallPass, 0)});
        // South's echo is skipped, so only the three passes are added: calls + 1 + 3.
        EXPECT_EQ(game_->GetBidCollection().GetCallCount(), calls + 4);
        EXPECT_TRUE(game_->GetBidCollection().IsComplete());
        EXPECT_EQ(game_->GetDummy(), North);
        // Neither the repeated deal nor the echo causes the call to be sent again.
        EXPECT_TRUE(table_.sent.empty());
    }
}

// A deal that cannot take the call sent: the call is dropped, and its echo is the server's word.
TEST_F(GameRequestTest, DealThatCannotTakeTheOwnCallDropsIt) {
    ASSERT_EQ(game_->AddBid(BidSeq(engine::kStrainNoTrump, 1, false, "", 700)), 0);
    // Board 2 with tag 701 replaces board 1, and the pending 1NT does not carry over to it.
    ASSERT_EQ(Receive(BoardMessage(2, 701)), 0);
    EXPECT_EQ(game_->GetBidCollection().GetCallCount(), 0);
    // East deals board 2, so East's pass and then South's are both applied, giving 2.
    ReceiveAll({BidMessage(East, engine::kCallPass, 0, false, "", 701),
                BidMessage(South, engine::kCallPass, 0, false, "", 701)});
    EXPECT_EQ(game_->GetBidCollection().GetCallCount(), 2);
}

// South declares 1NT and plays the dummy's cards as well as its own.
TEST_F(GameRequestTest, OwnCardIsShownThenSent) {
    ToFirstTrick();
    // D(5) is not in the hand being played; the error is shown and nothing is sent.
    EXPECT_EQ(game_->PlayCard(Card(D(5))), engine::kCardNotInHand);
    EXPECT_EQ(gui_.calls, Lines{"ShowError(Illegal card)"});
    EXPECT_TRUE(table_.sent.empty());
    gui_.calls.clear();

    // After West's lead it is the dummy's turn, so South plays S(2) from North's hand.
    ASSERT_EQ(game_->PlayCard(Card(S(2))), 0);
    EXPECT_EQ(gui_.calls, (Lines{"AddCard(North,40)", "SetCurrentDirection(East)", "Send(602)"}));
    ByteBuilder card(49);
    // The seat at offset 41 is the hand the card comes from (North), not the user.
    card.I32(0, 602).I32(41, North).I32(45, S(2));
    EXPECT_EQ(LastSent(), card.bytes());

    ASSERT_EQ(Receive(CardMessage(East, H(2))), 0);
    gui_.calls.clear();
    ASSERT_EQ(game_->PlayCard(Card(D(2))), 0);
    // The finished trick is credited first, then the card is shown, the turn passes to West, and
    // the card is sent.
    EXPECT_EQ(gui_.calls, (Lines{"UpdateTrickScore(West,1)", "AddCard(South,14)",
                                 "SetCurrentDirection(West)", "Send(602)"}));
    EXPECT_EQ(table_.sent.size(), 2u);
}

TEST_F(GameRequestTest, ExplanationRequests) {
    EXPECT_EQ(game_->ExplainBidReq(North, 1), 0);
    ByteBuilder ask(53);
    // The asker, South, is written at offset 49 after the seat and the call number.
    ask.I32(0, 604).I32(41, North).I32(45, 1).I32(49, South);
    EXPECT_EQ(LastSent(), ask.bytes());

    ASSERT_EQ(Receive(ExplanationMessage(South, "weak", 1)), 0);
    gui_.calls.clear();
    table_.sent.clear();
    // Once an explanation has arrived, the same question is answered from it without sending.
    EXPECT_EQ(game_->ExplainBidReq(North, 1), 0);
    EXPECT_EQ(gui_.calls, Lines{"AcceptBidExplanation(weak,1,South)"});
    EXPECT_TRUE(table_.sent.empty());
    // A call number the auction cannot hold is asked about as given.
    EXPECT_EQ(game_->ExplainBidReq(North, INT32_MIN), 0);
    EXPECT_EQ(table_.sent.size(), 1u);

    const std::string text(300, 'e');
    // The 300-character text is cut to 255 at offset 45, so the call number lands at 300 and the
    // message is 304 bytes.
    EXPECT_EQ(game_->SetBidExplanation(text, West, 2), 0);
    ByteBuilder answer(304);
    answer.I32(0, 605).I32(41, West).Text(45, text.substr(0, 255)).I32(300, 2);
    EXPECT_EQ(LastSent(), answer.bytes());
}

TEST_F(GameRequestTest, ClaimRequests) {
    struct Case {
        int32_t kind;
        int32_t claimant;
    };
    // By the expected bytes, kinds 0, 1, 2 and 7 give claimants North, East, South and East; the
    // flag at 49 is set only for kind 0.
    for (Case c : {Case{0, North}, Case{1, East}, Case{2, South}, Case{7, East}}) {
        EXPECT_EQ(game_->RegisterClaimReq(9, std::string(260, 'c'), c.kind, c.kind == 0), 0);
        ByteBuilder claim(309);
        claim.I32(0, 607).I32(41, c.claimant).I32(45, c.kind).U8(49, c.kind == 0 ? 1 : 0);
        // The 260-character claim text is cut to 255.
        claim.I32(50, 9).Text(54, std::string(255, 'c'));
        EXPECT_EQ(LastSent(), claim.bytes()) << "kind " << c.kind;
    }
    EXPECT_EQ(game_->AcceptClaim(true, 10, West), 0);
    ByteBuilder answer(60);
    // The answer carries the responder West and South at 45, then the accept flag at 54 and the
    // ten tricks at 56.
    answer.I32(0, 609).I32(41, West).I32(45, South).I32(49, 2).U8(54, 1).I32(56, 10);
    EXPECT_EQ(LastSent(), answer.bytes());
}

TEST_F(GameRequestTest, UndoTakesBackACallUntilTheFirstCard) {
    auto undo = [](bool call, bool acting, int32_t trick) {
        ByteBuilder bytes(51);
        // Byte 45 marks an undo of a call rather than a card, byte 46 the acting flag, and the
        // trick number follows at 47.
        bytes.I32(0, 612).I32(41, South).U8(45, call ? 1 : 0).U8(46, acting ? 1 : 0);
        bytes.I32(47, trick);
        return bytes.bytes();
    };
    // Before any card is played, an undo is for a call.
    EXPECT_EQ(game_->UndoReq(South, false), 0);
    EXPECT_EQ(LastSent(), undo(true, false, 0));
    ASSERT_EQ(game_->AddBid(BidSeq(engine::kStrainNoTrump, 1, false, "", 700)), 0);
    ReceiveAll({BidMessage(West, engine::kCallPass, 0), BidMessage(North, engine::kCallPass, 0),
                BidMessage(East, engine::kCallPass, 0)});
    EXPECT_EQ(game_->UndoReq(South, true), 0);
    EXPECT_EQ(LastSent(), undo(true, true, 0));
    ASSERT_EQ(Receive(CardMessage(West, C(2))), 0);
    // After West's lead the undo is for a card, still in trick 0.
    EXPECT_EQ(game_->UndoReq(South, false), 0);
    EXPECT_EQ(LastSent(), undo(false, false, 0));

    EXPECT_EQ(game_->AcceptUndo(false, East, true), 0);
    ByteBuilder answer(51);
    // South is written as the one who asked, followed by the accept byte and the flag.
    answer.I32(0, 614).I32(41, East).I32(45, South).U8(49, 0).U8(50, 1);
    EXPECT_EQ(LastSent(), answer.bytes());
}

TEST_F(GameRequestTest, DirectorAndTeacherRequests) {
    EXPECT_EQ(game_->AdjustScore(4, 10, engine::kStrainSpades, engine::kDoubled, East,
                                 std::string(300, 'a')),
              0);
    // Offsets 41 to 48 stay unwritten; the 300-character comment is cut to 255 at offset 69, which
    // makes the message 324 bytes.
    ByteBuilder adjust(324);
    adjust.I32(0, 617)
        .I32(49, 4)
        .I32(53, 10)
        .I32(57, engine::kStrainSpades)
        .I32(61, engine::kDoubled)
        .I32(65, East);
    adjust.Text(69, std::string(255, 'a'));
    EXPECT_EQ(LastSent(), adjust.bytes());

    EXPECT_EQ(game_->GetEduBoard(4242, "AVeryLongUserNameIndeed"), 0);
    ByteBuilder edu(60);
    // The user name is cut to 13 characters so its field ends at 54, and the board follows at 55.
    edu.I32(0, 619).Text(41, "AVeryLongUser").I32(55, 4242);
    EXPECT_EQ(LastSent(), edu.bytes());

    EXPECT_EQ(game_->PassCardsReq({S(12), H(14), C(2)}, West), 0);
    ByteBuilder pass(57);
    // The three cards are written in the order given, then the target seat.
    pass.I32(0, 621).I32(41, S(12)).I32(45, H(14)).I32(49, C(2)).I32(53, West);
    EXPECT_EQ(LastSent(), pass.bytes());

    EXPECT_EQ(game_->SendSuitBroken(), 0);
    ByteBuilder broken(42);
    // 338 carries a single set byte after the header.
    broken.I32(0, 338).U8(41, 1);
    EXPECT_EQ(LastSent(), broken.bytes());
}

TEST_F(GameRequestTest, SendFailureIsReturned) {
    // The same failure surfaces through AddBid and AcceptClaim alike.
    table_.send_result = -1;
    EXPECT_EQ(game_->AddBid(BidSeq(engine::kCallPass, 0, false, "", 700)), -1);
    EXPECT_EQ(game_->AcceptClaim(true, 1, North), -1);
}

}  // namespace
}  // namespace game_test
