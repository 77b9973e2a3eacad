/*
 * Tests BiddingBoxModel without a window. They cover greying of bids below the lowest legal one,
 * selection and highlight, the alert switch, the call codes and high-bid question from Ok,
 * explanation extraction and the picture registry. Questions takes the place of the confirmation
 * message box, so a test can fix the answer and read every question asked.
 */
#include "controls/callpad/bidding_box_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace callpad {
namespace {

using Kind = OkResult::Kind;

// Answers every question with `answer` and remembers the questions.
struct Questions {
    // Returned to each question; false makes Ok report Declined.
    bool answer = true;
    std::vector<std::string> asked;
    BiddingBoxModel::Confirm Confirm() {
        // The lambda captures this, so the Questions object must outlive every use of the returned
        // function.
        return [this](const std::string& question) {
            asked.push_back(question);
            return answer;
        };
    }
};

int BidButton(int level, int denomination) {
    // Bid buttons run five per level from kFirstBidButton, denomination 1 to 5. BidButton(2, 4) is
    // kFirstBidButton + 9.
    return kFirstBidButton + (level - 1) * 5 + denomination - 1;
}

TEST(BiddingBoxModelTest, StartsWithEveryCallAvailableAndNothingChosen) {
    // A fresh model has lowest index 0, so no bid is greyed, and ALERT rather than UNDO holds the
    // shared place.
    BiddingBoxModel box;
    EXPECT_EQ(box.selected(), 0);
    EXPECT_FALSE(box.alert());
    EXPECT_EQ(box.lowest_legal_index(), 0);
    EXPECT_FALSE(box.IsGreyed(kFirstBidButton));
    EXPECT_TRUE(box.IsShown(kAlertButton));
    EXPECT_FALSE(box.IsShown(kUndoButton));
}

// One SetLegalBids row: the arguments, the lowest legal index expected and the only doubling
// button expected to be shown.
struct LegalBidsCase {
    const char* name;
    short bid, level, doubling;
    int lowest_index;
    int doubling_button;
};

class SetLegalBidsTest : public testing::TestWithParam<LegalBidsCase> {};

TEST_P(SetLegalBidsTest, GreysBidsBelowTheLowestAndShowsOneDoublingButton) {
    const LegalBidsCase& c = GetParam();
    BiddingBoxModel box;
    // The lowest index is (level - 1) × 5 + bid - 1, held to 0 to 35. Two hearts gives 5 + 2 = 7,
    // level 9 gives 40 held at 35, bid 0 at level 0 gives -6 held at 0, and bid 8 gives 35 at any
    // level.
    box.SetLegalBids(c.bid, c.level, c.doubling);
    EXPECT_EQ(box.lowest_legal_index(), c.lowest_index);
    for (int index = 0; index < kBidButtonCount; ++index) {
        EXPECT_EQ(box.IsGreyed(kFirstBidButton + index), index < c.lowest_index) << index;
    }
    // PASS is never greyed, even when every bid is.
    EXPECT_FALSE(box.IsGreyed(kPassButton));
    // Doubling 6 shows only DOUBLE, 7 only REDOUBLE, and any other value only the no-double
    // button.
    for (const int id : {kDoubleButton, kRedoubleButton, kNoDoubleButton}) {
        EXPECT_EQ(box.IsShown(id), id == c.doubling_button) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetLegalBidsTest,
    testing::Values(LegalBidsCase{"NoBidDoubleShown", 8, 0, 6, 35, kDoubleButton},
                    LegalBidsCase{"TwoHeartsNoDouble", 3, 2, 0, 7, kNoDoubleButton},
                    LegalBidsCase{"OneClubRedouble", 1, 1, 7, 0, kRedoubleButton},
                    LegalBidsCase{"SevenNoTrump", 5, 7, 0, 34, kNoDoubleButton},
                    LegalBidsCase{"LevelBeyondSevenKeepsPass", 1, 9, 0, 35, kNoDoubleButton},
                    LegalBidsCase{"NegativeIndexOffersAll", 0, 0, 0, 0, kNoDoubleButton}),
    [](const auto& info) { return info.param.name; });

TEST(BiddingBoxModelTest, SetLegalBidsClearsSelectionAndAlert) {
    BiddingBoxModel box;
    box.Press(BidButton(3, 2));
    box.Press(kAlertButton);
    // New legal bids drop both the chosen call and an active alert.
    box.SetLegalBids(1, 1, 0);
    EXPECT_EQ(box.selected(), 0);
    EXPECT_FALSE(box.alert());
}

TEST(BiddingBoxModelTest, NoContractBidLeavesPassAndDoubleToChoose) {
    BiddingBoxModel box;
    box.SetLegalBids(8, 0, 6);
    // After bid 8 every bid is greyed, so this press changes nothing.
    box.Press(BidButton(7, 5));
    EXPECT_EQ(box.selected(), 0);
    box.Press(kDoubleButton);
    EXPECT_EQ(box.selected(), kDoubleButton);
    box.Press(kPassButton);
    EXPECT_EQ(box.selected(), kPassButton);
    // REDOUBLE is hidden under doubling 6, so pressing it keeps PASS.
    box.Press(kRedoubleButton);
    EXPECT_EQ(box.selected(), kPassButton);
}

TEST(BiddingBoxModelTest, PressingGreyedButtonKeepsTheSelection) {
    BiddingBoxModel box;
    box.SetLegalBids(3, 2, 0);
    // Three clubs is index 10, above the lowest index of 7. One spade is index 3 and greyed.
    box.Press(BidButton(3, 1));
    box.Press(BidButton(1, 4));
    EXPECT_EQ(box.selected(), BidButton(3, 1));
    // The no-double button does not become the selection either.
    box.Press(kNoDoubleButton);
    EXPECT_EQ(box.selected(), BidButton(3, 1));
}

TEST(BiddingBoxModelTest, ChoosingAnotherCallMovesTheHighlight) {
    BiddingBoxModel box;
    box.Press(BidButton(1, 3));
    box.Press(BidButton(2, 4));
    // Only the selected button draws its alternate picture. The earlier choice goes back to
    // normal.
    EXPECT_EQ(box.Picture(BidButton(1, 3), false), (ButtonPicture{BidButton(1, 3), false}));
    EXPECT_EQ(box.Picture(BidButton(2, 4), false), (ButtonPicture{BidButton(2, 4), true}));

    Questions questions;
    const OkResult result = box.Ok("Bid explanation:", questions.Confirm());
    EXPECT_EQ(result.kind, Kind::Chosen);
    EXPECT_EQ(result.call, (CallCodes{4, 2, 8}));
    // Ok clears the selection once a call is chosen.
    EXPECT_EQ(box.selected(), 0);
}

TEST(BiddingBoxModelTest, PicturesFollowStateNotDrawing) {
    BiddingBoxModel box;
    box.SetLegalBids(2, 2, 6);
    // Drawing never changes state: asking for a picture twice gives the same answer.
    EXPECT_EQ(box.Picture(kAlertButton, true), (ButtonPicture{kAlertButton, false}));
    EXPECT_EQ(box.Picture(kAlertButton, true), (ButtonPicture{kAlertButton, false}));
    EXPECT_FALSE(box.alert());

    // Here the lowest index is 6. Greyed bid buttons draw under picture keys of their own rather
    // than their button ids.
    EXPECT_EQ(box.Picture(kFirstBidButton, false), (ButtonPicture{30266, false}));
    EXPECT_EQ(box.Picture(BidButton(2, 1), false), (ButtonPicture{30270, false}));
    EXPECT_EQ(box.Picture(BidButton(1, 3), false), (ButtonPicture{30264, false}));
    EXPECT_EQ(box.Picture(BidButton(1, 5), false), (ButtonPicture{30265, false}));
    // Index 6 is legal but not selected, so it draws its normal picture even while down.
    EXPECT_EQ(box.Picture(BidButton(2, 2), true), (ButtonPicture{BidButton(2, 2), false}));
    // OK's alternate follows the down state. The no-double button takes no alternate when down.
    EXPECT_EQ(box.Picture(kOkButton, true), (ButtonPicture{kOkButton, true}));
    EXPECT_EQ(box.Picture(kNoDoubleButton, true), (ButtonPicture{kNoDoubleButton, false}));
}

TEST(BiddingBoxModelTest, AlertSwitchesOnEachPressAndSurvivesOk) {
    BiddingBoxModel box;
    box.Press(kAlertButton);
    // A second press switches the alert back off. A third turns it on, and ALERT then draws its
    // alternate.
    box.Press(kAlertButton);
    EXPECT_FALSE(box.alert());
    box.Press(kAlertButton);
    EXPECT_EQ(box.Picture(kAlertButton, false), (ButtonPicture{kAlertButton, true}));

    box.Press(BidButton(1, 1));
    Questions questions;
    // Ok reports the alert as 1 and leaves it on. Only SetLegalBids clears it.
    EXPECT_EQ(box.Ok("", questions.Confirm()).alert, 1);
    EXPECT_TRUE(box.alert());
    box.SetLegalBids(1, 2, 0);
    EXPECT_FALSE(box.alert());
}

struct OkCase {
    const char* name;
    int button;
    CallCodes call;
    const char* question;  // nullptr when no question is asked
};

class OkCodesTest : public testing::TestWithParam<OkCase> {};

TEST_P(OkCodesTest, ReportsCallCodesAndConfirmsHighBids) {
    const OkCase& c = GetParam();
    BiddingBoxModel box;
    // Every bid is legal and DOUBLE is shown, so each case's button can be chosen.
    box.SetLegalBids(1, 1, 6);
    box.Press(c.button);
    Questions questions;
    const OkResult result = box.Ok("Bid explanation:", questions.Confirm());
    EXPECT_EQ(result.kind, Kind::Chosen);
    EXPECT_EQ(result.call, c.call);
    if (c.question != nullptr) {
        EXPECT_THAT(questions.asked, testing::ElementsAre(c.question));
    } else {
        EXPECT_THAT(questions.asked, testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OkCodesTest,
    testing::Values(
        OkCase{"Pass", kPassButton, {0, 0, 8}, nullptr},
        OkCase{"Double", kDoubleButton, {8, 0, 6}, nullptr},
        OkCase{"OneClub", BidButton(1, 1), {1, 1, 8}, nullptr},
        OkCase{"FourSpades", BidButton(4, 4), {4, 4, 8}, nullptr},
        OkCase{"FourNoTrump", BidButton(4, 5), {5, 4, 8}, "Are you sure you want to bid 4NT"},
        OkCase{"FiveClubs", BidButton(5, 1), {1, 5, 8}, "Are you sure you want to bid 5C"},
        OkCase{"SixNoTrump", BidButton(6, 5), {5, 6, 8}, "Are you sure you want to bid 6NT"},
        OkCase{"SevenDiamonds", BidButton(7, 2), {2, 7, 8}, "Are you sure you want to bid 7D"},
        OkCase{"SevenHearts", BidButton(7, 3), {3, 7, 8}, "Are you sure you want to bid 7H"}),
    [](const auto& info) { return info.param.name; });

TEST(BiddingBoxModelTest, RedoubleCodes) {
    BiddingBoxModel box;
    box.SetLegalBids(1, 2, 7);
    box.Press(kRedoubleButton);
    Questions questions;
    // Redouble gives {8, 0, 7}.
    EXPECT_EQ(box.Ok("", questions.Confirm()).call, (CallCodes{8, 0, 7}));
}

TEST(BiddingBoxModelTest, DecliningTheQuestionKeepsTheSelectionAndReportsNothing) {
    BiddingBoxModel box;
    box.Press(BidButton(5, 1));
    Questions questions;
    questions.answer = false;
    EXPECT_EQ(box.Ok("Bid explanation:", questions.Confirm()).kind, Kind::Declined);
    // The declined call stays selected and nothing is reported.
    EXPECT_EQ(box.selected(), BidButton(5, 1));
}

TEST(BiddingBoxModelTest, TeacherIsNeverAsked) {
    BiddingBoxModel box;
    // After SetTeacher no question is asked, so 7NT is Chosen even though the answer would be no.
    box.SetTeacher();
    box.Press(BidButton(7, 5));
    Questions questions;
    questions.answer = false;
    EXPECT_EQ(box.Ok("", questions.Confirm()).kind, Kind::Chosen);
    EXPECT_THAT(questions.asked, testing::IsEmpty());
}

TEST(BiddingBoxModelTest, OkWithoutChoiceReportsNoBid) {
    BiddingBoxModel box;
    Questions questions;
    // With nothing chosen, Ok reports NoBid and does not keep the text after the prompt.
    EXPECT_EQ(box.Ok("Bid explanation:weak", questions.Confirm()).kind, Kind::NoBid);
    EXPECT_EQ(box.explanation(), "");
}

struct ExplanationCase {
    const char* name;
    std::string edit_text;
    std::string explanation;
};

class ExplanationTest : public testing::TestWithParam<ExplanationCase> {};

TEST_P(ExplanationTest, TakesWhatFollowsThePrompt) {
    // The whole text is cut at 40 characters, then what follows the first prompt is taken, or the
    // whole text when the prompt is gone.
    EXPECT_EQ(BiddingBoxModel::ExplanationFrom(GetParam().edit_text), GetParam().explanation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplanationTest,
    testing::Values(ExplanationCase{"PromptAndWord", "Bid explanation:weak", "weak"},
                    ExplanationCase{"PromptDeleted", "weak two", "weak two"},
                    ExplanationCase{"PromptInside", "x Bid explanation:y Bid explanation:z",
                                    "y Bid explanation:z"},
                    ExplanationCase{"OnlyPrompt", "Bid explanation:", ""},
                    ExplanationCase{"CutAtFortyCharacters", std::string(45, 'a'),
                                    std::string(40, 'a')},
                    ExplanationCase{"CountsCharactersNotBytes",
                                    "Bid explanation:" + std::string(23, 'e') + "\xc3\xa9\xc3\xa9",
                                    std::string(23, 'e') + "\xc3\xa9"}),
    [](const auto& info) { return info.param.name; });

TEST(BiddingBoxModelTest, OkKeepsTheExplanationUntilCleared) {
    BiddingBoxModel box;
    box.Press(kPassButton);
    Questions questions;
    // The explanation stays in the model after Ok until ClearTextExplanation empties it.
    const OkResult result = box.Ok("Bid explanation:weak", questions.Confirm());
    EXPECT_EQ(result.explanation, "weak");
    EXPECT_EQ(box.explanation(), "weak");
    box.ClearTextExplanation();
    EXPECT_EQ(box.explanation(), "");
}

TEST(BiddingBoxModelTest, UndoTakesTheAlertsPlaceOnce) {
    BiddingBoxModel box;
    // EnableUndo is true only the first time, which is how Callpad2 registers the UNDO pictures
    // just once.
    EXPECT_TRUE(box.EnableUndo());
    EXPECT_FALSE(box.EnableUndo());
    EXPECT_TRUE(box.IsShown(kUndoButton));
    EXPECT_FALSE(box.IsShown(kAlertButton));
    // With UNDO in its place, pressing ALERT does nothing.
    box.Press(kAlertButton);
    EXPECT_FALSE(box.alert());

    box.Press(kPassButton);
    // UndoClicked drops the chosen call.
    box.UndoClicked();
    EXPECT_EQ(box.selected(), 0);
}

TEST(BiddingBoxModelTest, RegistersEveryButtonPicture) {
    const std::vector<PictureEntry> pictures = BiddingBoxModel::Pictures();
    // Gives a key's (normal, alternate) pair, or (-1, -1) when the key is absent.
    auto find = [&](int key) {
        for (const PictureEntry& entry : pictures) {
            if (entry.key == key) {
                return std::make_pair(entry.normal, entry.alternate);
            }
        }
        return std::make_pair(-1, -1);
    };
    EXPECT_EQ(find(201), std::make_pair(267, 269));
    EXPECT_EQ(find(206), std::make_pair(222, 249));
    // Keys 206 and 231 share one pair of pictures.
    EXPECT_EQ(find(231), std::make_pair(222, 249));
    EXPECT_EQ(find(207), std::make_pair(223, 250));
    EXPECT_EQ(find(208), std::make_pair(224, 251));
    EXPECT_EQ(find(209), std::make_pair(225, 252));
    EXPECT_EQ(find(235), std::make_pair(226, 253));
    EXPECT_EQ(find(kPassButton), std::make_pair(237, 243));
    EXPECT_EQ(find(kDoubleButton), std::make_pair(228, 246));
    EXPECT_EQ(find(kRedoubleButton), std::make_pair(235, 245));
    EXPECT_EQ(find(kOkButton), std::make_pair(238, 247));
    EXPECT_EQ(find(kAlertButton), std::make_pair(239, 248));
    // The no-double button and the greyed-bid keys register 0 as their alternate.
    EXPECT_EQ(find(kNoDoubleButton), std::make_pair(262, 0));
    EXPECT_EQ(find(30266), std::make_pair(266, 0));
    EXPECT_EQ(find(30270), std::make_pair(270, 0));
    EXPECT_EQ(find(30264), std::make_pair(264, 0));
    EXPECT_EQ(find(30265), std::make_pair(265, 0));
    // UNDO is not in Pictures. Its pair comes only from UndoPictures.
    EXPECT_EQ(find(kUndoButton), std::make_pair(-1, -1));
    EXPECT_EQ(BiddingBoxModel::UndoPictures().normal, 254);
    EXPECT_EQ(BiddingBoxModel::UndoPictures().alternate, 255);
}

}  // namespace
}  // namespace callpad
