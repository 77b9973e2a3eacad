/*
 * Tests the spades side of the table dialogs. Free helpers turn a bet into a call and cap the bet
 * box from the partner's bet. SpadeBoxDialog and ShowCardsDialog run over a live session:
 * SpadesDialogsTest is both the session test and the window they report to, so window requests
 * land in lines_ and sent messages in sent_. SpadesWindowsTest adds a table window with zero-size
 * anchors at ids 414 and 466. The hosted boxes and score sheets are placed at these anchors, then
 * clicked, keyed and run as modal sheets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/com/module_loader.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/models/spades_bet_dialogs.h"
#include "tabula1/dialogs/models/spades_score_sheets.h"
#include "tabula1/dialogs/models/spades_sheet_texts.h"
#include "tabula1/dialogs/tests/dialog_pictures.h"
#include "tabula1/dialogs/widgets/spades_bet_widgets.h"
#include "tabula1/dialogs/widgets/spades_sheet_widgets.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"

namespace dialogs {

namespace {

using game_test::BidMessage;
using game_test::BoardMessage;
using table_test::Bytes;
using testing::ElementsAre;

// Every bet becomes bid code 4, and the level is the bet itself.
TEST(SpadesBetTest, BetsBecomeCallsOfCodeFourAndThePartnersBetLimitsTheBox) {
    struct Case {
        int16_t bet;
        int level;
    };
    for (const Case c : {Case{4, 4}, Case{0, 0}, Case{14, 14}}) {
        const BidSeq call = dialogs::BetCall(c.bet, false, 700);
        EXPECT_EQ(call.GetBid(), 4);
        EXPECT_EQ(call.GetLevel(), c.level);
    }
    // Not yet bet, nil and double nil leave every bet; 5 leaves 8.
    for (const auto& [partner, highest] : {std::pair{-1, 13}, {0, 13}, {5, 8}, {13, 0}, {14, 13}}) {
        // An ordinary partner bet p leaves 13 - p, so 5 leaves 8 and 13 leaves 0. Not yet bet
        // (-1), nil (0) and double nil (14) leave 13.
        EXPECT_EQ(dialogs::HighestBet(partner), highest) << partner;
    }
}

// The two spades dialogs over a spades session at board 1 (dealer North; the user is South),
// recording what they ask of their windows.
class SpadesDialogsTest : public table_test::SessionTest<TableC>, public SpadesBoxWindow {
  protected:
    // Sets the user up as South, who is not a teacher, on board 1. North bets 3 and East bets 2,
    // so South is next to bet. The dialogs are initialized only after this, and sent_ is cleared
    // so each test sees only its own messages.
    SpadesDialogsTest() {
        table_->SetSpades(true);
        Open();
        table_test::ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Receive(own);
        table_->GetMyPlayer()->SetTeacher(false);
        table_->SetMyDirection(South);
        Receive(table_test::Notice(411, 41));
        Receive(BoardMessage());
        Receive(BidMessage(North, 4, 3));
        Receive(BidMessage(East, 4, 2));
        bets_.Init(table_.get());
        show_cards_.Init(table_.get());
        sent_.clear();
    }

    void ShowPlaced(bool teacher) override { lines_.push_back(teacher ? "Show(teacher)" : "Show"); }
    void HideWindow() override { lines_.push_back("Hide"); }
    void Message(const std::string& text) override { lines_.push_back("Message(" + text + ")"); }

    // The bid and level of the last 601 sent.
    std::pair<int, int> SentBet() const {
        // Bytes 45 and 49 of the last sent message hold its bid and level.
        const Bytes& call = sent_.back();
        return {call[45], call[49]};
    }

    std::vector<std::string> lines_;
    // Both dialogs hold *this as their window. They are declared after lines_, so it is built
    // before them.
    SpadeBoxDialog bets_{*this};
    ShowCardsDialog show_cards_{*this};
};

TEST_F(SpadesDialogsTest, TheBetBoxAndDoubleNilMakeBetsAfterTheLegalityCheck) {
    // South bets 4 through the box, which sends one 601 with bid 4 and level 4.
    bets_.OnBidSelected(0, 4, 0, 0);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{601});
    EXPECT_EQ(SentBet(), std::make_pair(4, 4));

    // The fourth bet completes the auction: a fifth is illegal and sends nothing.
    Receive(BidMessage(West, 4, 3));
    sent_.clear();
    show_cards_.BidDoubleNil();
    bets_.OnBidSelected(0, 0, 1, 0);
    // Each of the two attempts shows its own message and sends nothing.
    EXPECT_THAT(lines_, ElementsAre("Message(Illegal bid)", "Message(Illegal bid)"));
    EXPECT_TRUE(sent_.empty());

    // A new board starts a fresh auction. After North and East, double nil is legal again and goes
    // out as level 14.
    Receive(BoardMessage(1, 700));
    Receive(BidMessage(North, 4, 3));
    Receive(BidMessage(East, 4, 2));
    show_cards_.BidDoubleNil();
    EXPECT_EQ(SentBet(), std::make_pair(4, 14));
}

// A teacher watching every seat passes the echo of the bet over, armed only for a bet made.
TEST_F(SpadesDialogsTest, TheTeachersEchoIsSkippedOnlyForABetMade) {
    // The user becomes a teacher who watches every seat.
    table_->GetMyPlayer()->SetTeacher(true);
    table_->GetMyPlayer()->GetKibitzMode() = engine::KibitzAll;
    Receive(BidMessage(South, 4, 1));
    Receive(BidMessage(West, 4, 1));
    bets_.OnBidSelected(0, 2, 0, 0);
    // The auction is already complete, so the illegal bet arms nothing.
    EXPECT_FALSE(bets_.teacher_call());

    Receive(BoardMessage(1, 700));
    bets_.OnBidSelected(0, 2, 0, 0);
    // On the new board the bet is legal and arms the teacher call.
    EXPECT_TRUE(bets_.teacher_call());
    Receive(BidMessage(North, 4, 2));
    Receive(BidMessage(East, 4, 5));
    // Only the two received bets are in the collection.
    EXPECT_EQ(table_->GetGame()->GetBidCollection().GetCallCount(), 2);
}

// The choice reveals the hand and bets nothing; the table shows and hides either window.
TEST_F(SpadesDialogsTest, TheChoiceRevealsTheHandAndTheTableShowsTheWindows) {
    gui_.calls.clear();
    show_cards_.OnShowCardsChosen();
    show_cards_.OnDoubleNilChosen();
    // Both choices only reveal the hand, and nothing is sent.
    EXPECT_THAT(gui_.calls, ElementsAre("ShowMyCards()", "ShowMyCards()"));
    EXPECT_TRUE(sent_.empty());
    bets_.Show(true);
    show_cards_.Show(true);
    bets_.Show(false);
    // Show(true) on each dialog records "Show" (not the teacher form); Show(false) records "Hide".
    EXPECT_THAT(lines_, ElementsAre("Show", "Show", "Hide"));
}

TEST(SpadesSheetTest, TheBoardSheetsTextsAndTheWinner) {
    SpadesBoardSheet sheet;
    sheet.board_number = 7;
    sheet.bets = {3, 0, 14, 4};
    sheet.made = {5, 1, 2, 5};
    sheet.ns_score = -72;
    sheet.ns_penalty = -100;
    sheet.ns_bonus = 2;
    sheet.ew_score = -60;
    const dialogs::BoardTexts texts = dialogs::BoardTextsOf(sheet);
    EXPECT_EQ(texts.caption, "Results of Board number: 7");
    // 0 shows as Nil and 14 as DNil.
    EXPECT_THAT(texts.bets, ElementsAre("3", "Nil", "DNil", "4"));
    // North-South bid 3 and 14, but only the 3 counts; East-West bid 0 and 4, giving 4.
    EXPECT_EQ(texts.ns_bet, "3");
    EXPECT_EQ(texts.ew_bet, "4");
    EXPECT_EQ(texts.ns_made, "6");
    EXPECT_EQ(texts.ew_made, "7");
    EXPECT_EQ(texts.ns_penalty, "-100");
    EXPECT_EQ(texts.ns_score, "-72");
    EXPECT_EQ(dialogs::Winner(510, 480), "North-South");
    EXPECT_EQ(dialogs::Winner(480, 510), "East-West");
    // A draw gives the word Tie, padded with a space on each side.
    EXPECT_EQ(dialogs::Winner(250, 250), " Tie ");
}

// A table window with the anchors the spades dialogs go to.
class SpadesWindowsTest : public SpadesDialogsTest {
  protected:
    // Registers the bet pad and reveal pad modules once for the whole suite.
    static void SetUpTestSuite() {
        for (const char* module : {BETPAD_MODULE, REVEALPAD_MODULE}) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
    }
    // Each anchor is a zero-size child at a fixed point; the boxes and sheets are expected at its
    // global position.
    SpadesWindowsTest() {
        table_window_.resize(1040, 780);
        for (const auto& [id, place] :
             {std::pair{414, QPoint(252, 246)}, {466, QPoint(256, 250)}}) {
            auto* anchor = new QWidget(&table_window_);
            anchor->setObjectName(QString::number(id));
            anchor->setGeometry(QRect(place, QSize(0, 0)));
        }
        table_window_.show();
    }
    QPoint Anchor(int id) {
        return table_window_.findChild<QWidget*>(QString::number(id))->mapToGlobal(QPoint(0, 0));
    }

    QWidget table_window_;
};

// The caption is white ink in the caption band of the background.
void ExpectSheetCaption(const QImage& shown) {
    // Needs more than 10 light pixels (lightness over 200) in the top 120 by 18 band.
    EXPECT_GT(
        controls_test::CountInk(shown, QRect(0, 0, 120, 18),
                                [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; }),
        10);
}

// Returns the first button whose text matches, or null when there is none.
QAbstractButton* ButtonNamed(QWidget* window, const QString& text) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// screenshots/tabula1_spades_bet_box.png: the bet box with the partner's bet of 5 (9 and up
// greyed); tabula1_show_cards_box.png: the show-cards choice. Each window has its template's
// size, which the control fills.
TEST_F(SpadesWindowsTest, TheBetBoxAndTheShowCardsBoxOverTheirAnchor) {
    SpadeBoxWidget box(&table_window_);
    ASSERT_TRUE(box.hosted());
    // The hosted control fills a client the size of the 134 by 124 dialog unit template.
    EXPECT_EQ(box.client()->size(), qtkit::DialogUnits::Size(134, 124));
    // With the partner's bet of 5, the highest allowed bet is 8, so b9 sends nothing and b8 does.
    gui_.bets[North] = 5;
    box.dialog().Init(table_.get());
    box.dialog().OnShowCards();
    box.dialog().Show(true);
    EXPECT_EQ(box.pos(), Anchor(466));
    controls_test::ProcessEvents();
    controls_test::SaveScreenshot(&box, "tabula1_spades_bet_box");
    ButtonNamed(&box, "b9")->click();
    EXPECT_TRUE(sent_.empty());
    // Enter and Escape never take the bet away: the box stays until the table hides it.
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
    ButtonNamed(&box, "b8")->click();
    EXPECT_EQ(SentBet(), std::make_pair(4, 8));

    ShowCardsBoxWidget choice(&table_window_);
    ASSERT_TRUE(choice.hosted());
    EXPECT_EQ(choice.client()->size(), qtkit::DialogUnits::Size(134, 124));
    choice.dialog().Init(table_.get());
    choice.dialog().Show(true);
    EXPECT_EQ(choice.pos(), Anchor(466));
    controls_test::ProcessEvents();
    controls_test::SaveScreenshot(&choice, "tabula1_show_cards_box");
    // Both follow their anchor when the table window moves.
    const QPoint before = Anchor(466);
    table_window_.move(table_window_.pos() + QPoint(40, 30));
    controls_test::ProcessEvents();
    // Moving the table window by (40,30) moves the anchor by the same amount, and both boxes
    // follow it.
    ASSERT_EQ(Anchor(466), before + QPoint(40, 30));
    EXPECT_EQ(box.pos(), Anchor(466));
    EXPECT_EQ(choice.pos(), Anchor(466));
    // Nor the choice, without which the hand stays hidden.
    QTest::keyClick(&choice, Qt::Key_Escape);
    QTest::keyClick(&choice, Qt::Key_Return);
    EXPECT_TRUE(choice.isVisible());
    gui_.calls.clear();
    // Only the Show Cards button reveals the hand.
    ButtonNamed(&choice, "Show Cards")->click();
    EXPECT_THAT(gui_.calls, ElementsAre("ShowMyCards()"));
}

// screenshots/tabula1_spades_board_sheet.png: bets 3, nil, double nil and 4;
// tabula1_spades_final_sheet.png: a tie at 520.
TEST_F(SpadesWindowsTest, TheSheetsShowTheirValuesAndEndFromOutside) {
    SpadesBoardSheet sheet;
    sheet.board_number = 12;
    sheet.bets = {3, 0, 14, 4};
    sheet.made = {5, 1, 0, 7};
    sheet.ns_score = -72;
    sheet.ns_bonus = 2;
    sheet.ns_penalty = -100;
    sheet.ew_score = 243;
    sheet.ew_bonus = 3;
    // The board sheet opens at anchor 414, not 466.
    SpadesScoringWidget board(&table_window_, sheet);
    board.show();
    EXPECT_EQ(board.pos(), Anchor(414));
    // Pairs each control id with the text the sheet must show for it.
    const std::vector<std::pair<int, const char*>> values = {
        {458, "3"}, {462, "Nil"},  {464, "3"},   {460, "DNil"}, {468, "4"}, {470, "4"},
        {459, "5"}, {463, "1"},    {465, "6"},   {461, "0"},    {469, "7"}, {471, "7"},
        {466, "2"}, {474, "-100"}, {467, "-72"}, {472, "3"},    {475, "0"}, {473, "243"}};
    for (const auto& [id, text] : values) {
        ASSERT_NE(board.Value(id), nullptr) << id;
        EXPECT_EQ(board.Value(id)->text().toStdString(), text) << id;
    }
    EXPECT_EQ(board.caption(), "Results of Board number: 12");
    controls_test::ProcessEvents();
    ExpectSheetCaption(SaveDialogScreenshot(board, "tabula1_spades_board_sheet"));

    // Equal totals of 520 show the Tie text.
    SpadesFinalWidget final(&table_window_, 520, 520);
    final.show();
    EXPECT_EQ(final.winner()->text(), QStringLiteral(" Tie "));
    EXPECT_EQ(final.north_south()->text(), QStringLiteral("520"));
    EXPECT_EQ(final.east_west()->text(), QStringLiteral("520"));
    controls_test::ProcessEvents();
    ExpectSheetCaption(SaveDialogScreenshot(final, "tabula1_spades_final_sheet"));

    // One of each kind at a time; ending from outside answers OK, the button too.
    SpadesSheetsRunner sheets(&table_window_);
    int second = 0;
    // Runs once the first modal sheet is up. A second RunBoardSheet while one is open returns -1
    // at once, then EndBoardSheet ends the open one.
    QTimer::singleShot(0, [&] {
        second = sheets.RunBoardSheet(sheet);
        sheets.EndBoardSheet();
    });
    // A sheet ended from outside still answers kOk.
    EXPECT_EQ(sheets.RunBoardSheet(sheet), SpadesScoringWidget::kOk);
    EXPECT_EQ(second, -1);
    // Enter presses OK.
    QTimer::singleShot(0, [&] { QTest::keyClick(sheets.final_sheet(), Qt::Key_Return); });
    EXPECT_EQ(sheets.RunFinalSheet(600, 420), SpadesFinalWidget::kOk);
    // Ending the final sheet from outside answers kOk as well.
    QTimer::singleShot(0, [&] { sheets.EndFinalSheet(); });
    EXPECT_EQ(sheets.RunFinalSheet(600, 420), SpadesFinalWidget::kOk);
}

}  // namespace

}  // namespace dialogs
