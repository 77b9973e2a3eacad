/*
 * Tests the card dialog's logic without widgets. ScriptedUser answers yes/no questions and file
 * pickers from scripts and records every message as "ask caption: text" or "tell caption: text".
 * RecordingTable keeps each card text handed out by SetCC. The fixture puts the blank card in a
 * scratch modules folder and points the data folder at "data" below it. The tests cover the
 * caption and buttons chosen by role, when stored texts reach the pages, the close reminder,
 * saving and loading files and "myCC.cct", and the tab-to-page mapping.
 */
#include "tabula1/conventioncard/card_dialog_model.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "tabula1/conventioncard/card_file.h"
#include "tabula1/conventioncard/tests/card_fixtures.h"
#include "testing/file_text.h"
#include "testing/scratch_folder.h"

namespace conventioncard {
namespace {

// Answers the dialog's questions from a script and records what it was told.
class ScriptedUser : public CardDialogUser {
  public:
    bool AskYesNo(const std::string& text, const std::string& caption) override {
        said.push_back("ask " + caption + ": " + text);
        // Answers are used front first; an empty script answers No, so an unscripted question
        // never reaches a Yes branch.
        const bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        return yes;
    }
    void Tell(const std::string& text, const std::string& caption) override {
        said.push_back("tell " + caption + ": " + text);
    }
    // The empty path that pick holds after clear() is how a test cancels the dialog.
    std::filesystem::path PickOpenFile(const std::filesystem::path& folder) override {
        start_folder = folder;
        return pick;
    }
    // Each entry of save_picks is used once and in order; once they run out, every further pick
    // returns pick.
    std::filesystem::path PickSaveFile(const std::filesystem::path& folder) override {
        start_folder = folder;
        if (!save_picks.empty()) {
            const std::filesystem::path next = save_picks.front();
            save_picks.pop_front();
            return next;
        }
        return pick;
    }

    std::deque<bool> answers;
    std::filesystem::path pick;
    // Picked in the save dialog before `pick`.
    std::deque<std::filesystem::path> save_picks;
    std::filesystem::path start_folder;
    std::vector<std::string> said;
};

class RecordingTable : public CardTable {
  public:
    // Each distributed text is appended, so the count of entries shows how often SetCC sent the
    // card.
    void DistributeCC(const std::string& card_text) override { sent.push_back(card_text); }
    void SetFocusChat() override {}
    std::vector<std::string> sent;
};

class CardDialogModelTest : public ::testing::Test {
  protected:
    // The blank card is copied in as kBlankCardFile before Created() runs;
    // MissingBlankCardLeavesThePages removes it only afterwards.
    CardDialogModelTest() {
        std::filesystem::copy_file(CONVENTIONCARD_BLANK_CARD, modules() / kBlankCardFile);
        dialog_.Created();
    }

    std::filesystem::path modules() const { return scratch_.path(); }
    // Not created here; the first SaveMyCC creates it, so tests that write into it beforehand
    // create it themselves.
    std::filesystem::path data() const { return scratch_.path() / "data"; }
    // A fresh card passed through FillCard, giving a text that differs from the blank card's.
    std::string FilledText() const {
        ConventionCard card;
        FillCard(card);
        return card.GetCardText();
    }

    // Declared before dialog_, whose initialiser calls modules() and data() and therefore needs
    // scratch_ already built.
    testing_support::ScratchFolder scratch_;
    CardDialogModel dialog_{modules(), data()};
    ScriptedUser user_;
    RecordingTable table_;
};

// Only our own card, without seat captions, money room or robot, enables the card buttons and Set
// CC. Seat captions replace "Our"/"Opponent" with "NS"/"EW". Selecting tab 3 before each ShowCard
// shows that showing a card returns to tab 0.
TEST_F(CardDialogModelTest, ShowCardSetsCaptionAndButtonsByRole) {
    const struct {
        bool ours, seat_captions, money_room, robot;
        const char* caption;
        bool buttons;
    } cases[] = {
        {true, false, false, false, "Our convention card", true},
        {true, true, false, false, "NS convention card", false},
        {true, false, true, false, "Our convention card", false},
        {true, false, false, true, "Our convention card", false},
        {false, false, false, false, "Opponent convention card", false},
        {false, true, false, false, "EW convention card", false},
    };
    EXPECT_FALSE(dialog_.SetCCEnabled());
    for (const auto& c : cases) {
        dialog_.SelectTab(3);
        dialog_.ShowCard(c.ours, c.seat_captions, c.money_room, c.robot);
        EXPECT_EQ(dialog_.caption(), c.caption);
        EXPECT_EQ(dialog_.CardButtonsEnabled(), c.buttons) << c.caption;
        EXPECT_EQ(dialog_.SetCCEnabled(), c.buttons) << c.caption;
        EXPECT_EQ(dialog_.tab(), 0);
    }
}

// SetCardText only stores a text; the pages change at the next ShowCard of that side. A
// wrong-length text gives the blank card for our side and cleared pages for theirs.
TEST_F(CardDialogModelTest, StoredCardsReachThePagesOnlyWhenShown) {
    const std::string filled = FilledText();
    dialog_.SetCardText(filled, false);
    EXPECT_EQ(dialog_.card().GetCardText(), ConventionCard().GetCardText());
    dialog_.ShowCard(false, false, false, false);
    EXPECT_EQ(dialog_.card().GetCardText(), filled);
    // Our card of the wrong length ("sayc") falls back to the blank card.
    dialog_.SetCardText("sayc", true);
    dialog_.ShowCard(true, false, false, false);
    EXPECT_EQ(dialog_.card().GetCardText(), ConventionCard().GetCardText());
    // The opponents' card of the wrong length clears the pages.
    dialog_.card().page(0).Type(442, "mine");
    dialog_.SetCardText("2_1", false);
    dialog_.ShowCard(false, true, false, false);
    EXPECT_EQ(dialog_.card().page(0).Text(442), "");
    dialog_.SetBothCardTexts(filled);
    EXPECT_EQ(dialog_.OurCardText(), filled);
    EXPECT_EQ(dialog_.TheirCardText(), filled);
}

// Without the blank card file, neither New nor ShowCard touches what was typed.
TEST_F(CardDialogModelTest, MissingBlankCardLeavesThePages) {
    std::filesystem::remove(modules() / kBlankCardFile);
    dialog_.card().page(0).Type(442, "kept");
    dialog_.New();
    dialog_.ShowCard(true, false, false, false);
    EXPECT_EQ(dialog_.card().page(0).Text(442), "kept");
}

// With our card shown, the first Close asks; a Yes keeps the dialog open and tells how to set or
// save, and the second Close ends it without another message. Their card, or our card after SetCC,
// closes without asking, and SetCC sends the blank card's text once.
TEST_F(CardDialogModelTest, CloseRemindsOnceWhileOurCardIsShown) {
    dialog_.ShowCard(true, false, false, false);
    user_.answers = {true};
    EXPECT_FALSE(dialog_.Close(user_));
    EXPECT_TRUE(dialog_.Close(user_));
    EXPECT_EQ(user_.said,
              (std::vector<std::string>{
                  "ask Convention Card: Do you want to set or save CC",
                  "tell Convention Card: To set CC click \"Set CC\"\nTo save CC click \"Save\""}));

    CardDialogModel theirs(modules(), data());
    theirs.ShowCard(false, false, false, false);
    ScriptedUser quiet;
    EXPECT_TRUE(theirs.Close(quiet));
    EXPECT_TRUE(quiet.said.empty());

    CardDialogModel set(modules(), data());
    set.ShowCard(true, false, false, false);
    set.SetCC(table_);
    EXPECT_TRUE(set.Close(quiet));
    EXPECT_TRUE(quiet.said.empty());
    EXPECT_EQ(table_.sent, std::vector<std::string>{ConventionCard().GetCardText()});
}

// The file picker starts in the data folder, and loading the picked file restores the typed text.
TEST_F(CardDialogModelTest, SaveAndLoadGoThroughTheDataFolder) {
    dialog_.card().page(0).Type(442, "saved");
    user_.pick = data() / "picked.cct";
    dialog_.Save(user_);
    EXPECT_EQ(user_.start_folder, data());
    dialog_.New();
    EXPECT_EQ(dialog_.card().page(0).Text(442), "");
    dialog_.Load(user_);
    EXPECT_EQ(dialog_.card().page(0).Text(442), "saved");
    // Cancelled dialogs change nothing; a save cancelled still ends the reminder.
    user_.pick.clear();
    dialog_.New();
    dialog_.Load(user_);
    EXPECT_EQ(dialog_.card().page(0).Text(442), "");
    dialog_.ShowCard(true, false, false, false);
    EXPECT_TRUE(dialog_.Close(user_));
    EXPECT_TRUE(user_.said.empty());
}

// A path into a folder that does not exist makes the save fail; the only effect the test sees is
// the told error.
TEST_F(CardDialogModelTest, SaveErrorsAreTold) {
    user_.pick = data() / "no-such-folder" / "x.cct";
    dialog_.Save(user_);
    EXPECT_EQ(user_.said, std::vector<std::string>{
                              "tell Quillory: Error saving Convention Card to file. Try other "
                              "name of file"});
}

// The save dialog returns no read-only file: it says so and asks again in that file's folder.
TEST_F(CardDialogModelTest, SaveAsksAgainForAReadOnlyFile) {
    // Two read-only picks followed by a writable one: each refusal is told once, so there are two
    // identical tells. The locked file keeps "old", the free file receives CardFileBytes of the
    // card's text, and the last picker starts in the locked file's folder.
    const std::filesystem::path folder = scratch_.path() / "cards";
    std::filesystem::create_directories(folder);
    const std::filesystem::path locked = folder / "locked.cct";
    std::ofstream(locked) << "old";
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    user_.save_picks = {locked, locked};
    user_.pick = folder / "free.cct";
    dialog_.Save(user_);
    EXPECT_EQ(testing_support::FileText(locked), "old");
    EXPECT_EQ(testing_support::FileText(folder / "free.cct"),
              CardFileBytes(dialog_.card().GetCardText()));
    EXPECT_EQ(user_.start_folder, folder);
    const std::string told =
        "tell Save Convention Card: \"locked.cct\" is read-only. Choose another name.";
    EXPECT_EQ(user_.said, (std::vector<std::string>{told, told}));
}

// The first SaveMyCC asks nothing, since said is cleared before it and later holds only the
// replace question. A No keeps the first file, and a read-only "myCC.cct" still loads.
TEST_F(CardDialogModelTest, MyCardIsKeptInTheDataFolder) {
    user_.pick.clear();
    dialog_.LoadMyCC(user_);
    EXPECT_EQ(user_.said, std::vector<std::string>{
                              "tell Convention Card: You have no saved file \"myCC.cct\""});
    user_.said.clear();

    dialog_.card().page(0).Type(442, "first");
    dialog_.SaveMyCC(user_);  // creates the data folder
    EXPECT_EQ(dialog_.MyCardPath(), data() / "myCC.cct");
    const std::string first = testing_support::FileText(data() / "myCC.cct");
    EXPECT_EQ(first, CardFileBytes(dialog_.card().GetCardText()));

    // Answering No to the replacement leaves the file as it was.
    dialog_.card().page(0).Type(442, "second");
    user_.answers = {false};
    dialog_.SaveMyCC(user_);
    EXPECT_EQ(user_.said,
              std::vector<std::string>{"ask Convention Card: Do you really want to replace your "
                                       "previous CC ?"});
    EXPECT_EQ(testing_support::FileText(data() / "myCC.cct"), first);

    // A read-only card is there to be read.
    std::filesystem::permissions(data() / "myCC.cct", std::filesystem::perms::owner_read);
    dialog_.LoadMyCC(user_);
    EXPECT_EQ(dialog_.card().page(0).Text(442), "first");
}

// Folders deeper than 260 bytes are used whole.
TEST_F(CardDialogModelTest, LongFoldersAreNotCut) {
    // Each step adds a 60-character folder plus its separator until the path passes 300 bytes;
    // from a 40-byte scratch path that is 40 + 5 × 61 = 345.
    std::filesystem::path deep = scratch_.path();
    while (deep.string().size() <= 300) {
        deep /= std::string(60, 'd');
    }
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(CONVENTIONCARD_BLANK_CARD, deep / kBlankCardFile);
    CardDialogModel dialog(deep, deep / "data");
    dialog.Created();
    dialog.card().page(0).Type(442, "deep");
    dialog.SaveMyCC(user_);
    EXPECT_TRUE(std::filesystem::exists(deep / "data" / kMyCardFile));
    dialog.New();
    EXPECT_EQ(dialog.card().page(0).Text(442), "");
    dialog.LoadMyCC(user_);
    EXPECT_EQ(dialog.card().page(0).Text(442), "deep");
    EXPECT_TRUE(user_.said.empty());
}

// With an empty data folder, SaveMyCC tells that the home folder is unknown and LoadMyCC tells
// that there is no saved file, in that order.
TEST_F(CardDialogModelTest, WithoutADataFolderMyCardIsRefused) {
    CardDialogModel dialog(modules(), "");
    dialog.SaveMyCC(user_);
    dialog.LoadMyCC(user_);
    EXPECT_EQ(user_.said,
              (std::vector<std::string>{
                  "tell Quillory: Your home folder is not known, so \"myCC.cct\" cannot be saved",
                  "tell Convention Card: You have no saved file \"myCC.cct\""}));
}

// A five-byte "myCC.cct" is refused by both LoadMyCC and Load with no message, and the typed text
// stays.
TEST_F(CardDialogModelTest, WrongSizedFilesAreIgnoredSilently) {
    std::filesystem::create_directories(data());
    std::ofstream(data() / "myCC.cct") << "short";
    dialog_.card().page(0).Type(442, "kept");
    dialog_.LoadMyCC(user_);
    user_.pick = data() / "myCC.cct";
    dialog_.Load(user_);
    EXPECT_EQ(dialog_.card().page(0).Text(442), "kept");
    EXPECT_TRUE(user_.said.empty());
}

// Tab 3 shows pages 3 and 4 together, so tab 4 shows page 5 and the tab number differs from the
// page number from there on.
TEST(CardDialogTabs, TabThreeShowsTwoPages) {
    EXPECT_EQ(PagesOfTab(0), std::vector<int>{0});
    EXPECT_EQ(PagesOfTab(2), std::vector<int>{2});
    EXPECT_EQ(PagesOfTab(3), (std::vector<int>{3, 4}));
    EXPECT_EQ(PagesOfTab(4), std::vector<int>{5});
    EXPECT_STREQ(TabCaption(3), "Slam Bidding and Carding");
}

}  // namespace
}  // namespace conventioncard
