/*
 * Checks how card text becomes the bytes of a card file and back. CardFileBytes adds a header,
 * turns each line break into CR CR LF and stores text in Windows-1252; CardTextFromFileBytes,
 * LoadCardFile and SaveCardFile carry text between files and the card. The CardFileTest fixture
 * owns a scratch folder, one per test, and writes raw bytes into it so load tests can feed
 * hand-made files. Round trips go through ConventionCard's GetCardText and ParseCard, with
 * FillCard giving every item a value. Load results tell a file that cannot be opened apart from
 * one whose size in characters is out of range.
 */
#include "tabula1/conventioncard/card_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/bytes/codepage.h"
#include "tabula1/conventioncard/tests/card_fixtures.h"
#include "testing/file_text.h"
#include "testing/scratch_folder.h"

namespace conventioncard {
namespace {

// CardFileBytes of empty text is the header alone, as the first test shows, so its length is the
// count of leading bytes to drop; the input must start with that header.
std::string WithoutHeader(const std::string& file_bytes) {
    const std::string header = CardFileBytes("");
    return file_bytes.substr(header.size());
}

class CardFileTest : public ::testing::Test {
  protected:
    // Binary mode keeps each CR and LF exactly as given, so a test decides the bytes a load sees;
    // the path is returned for LoadCardFile.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = scratch_.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    testing_support::ScratchFolder scratch_;
};

TEST_F(CardFileTest, HeaderAndLineBreaksReachTheDiskAsCrCrLf) {
    // The header's own lines end in CR CR LF, just as the items do.
    EXPECT_EQ(CardFileBytes("A :<x>\r\n"),
              "Convention Card Text File\r\r\n_________________________\r\r\n\r\r\n\r\r\n"
              "A :<x>\r\r\n");
    // A CR CR LF, which a note holds after it was read from a file, is stored as CR LF.
    EXPECT_EQ(WithoutHeader(CardFileBytes(" :<a\r\r\nb>\r\n")), " :<a\r\nb>\r\r\n");
    // Text is stored in Windows-1252.
    EXPECT_EQ(WithoutHeader(CardFileBytes("caf\xC3\xA9")), "caf\xE9");
}

// The blank card file the build places at CONVENTIONCARD_BLANK_CARD must match, byte for byte,
// what an empty card writes.
TEST_F(CardFileTest, BuildDeliversTheBlankCard) {
    EXPECT_EQ(testing_support::FileText(CONVENTIONCARD_BLANK_CARD),
              CardFileBytes(ConventionCard().GetCardText()));
}

TEST_F(CardFileTest, FilledCardSurvivesAFile) {
    ConventionCard card;
    FillCard(card);
    card.page(5).Type(632, "one\r\ntwo");
    const std::filesystem::path file = scratch_.path() / "filled.cct";
    ASSERT_EQ(SaveCardFile(file, card.GetCardText()), SaveResult::Saved);
    const LoadedCard loaded = LoadCardFile(file);
    ASSERT_EQ(loaded.result, LoadResult::Read);
    ConventionCard read;
    read.ParseCard(loaded.card_text);
    EXPECT_EQ(read.page(0).Text(442), card.page(0).Text(442));
    EXPECT_EQ(read.page(3).Checked(406), card.page(3).Checked(406));
    // Read from a file, the note's line breaks hold CR CR LF; saved again, plain ones.
    EXPECT_EQ(read.page(5).Text(632), "one\r\r\ntwo");
    EXPECT_NE(WithoutHeader(CardFileBytes(read.GetCardText())).find(" :<one\r\ntwo>"),
              std::string::npos);
    ASSERT_EQ(SaveCardFile(file, read.GetCardText()), SaveResult::Saved);
    ConventionCard again;
    again.ParseCard(LoadCardFile(file).card_text);
    // Stored with plain line breaks, the note reads back with plain ones.
    EXPECT_EQ(again.page(5).Text(632), "one\r\ntwo");
    EXPECT_EQ(again.page(0).Text(442), card.page(0).Text(442));
}

TEST_F(CardFileTest, HeaderlessAndPlainCrLfFilesReadTheSame) {
    ConventionCard card;
    FillCard(card);
    const std::string text = card.GetCardText();
    const std::string saved = CardFileBytes(text);
    const std::string header = "Convention Card Text File\r\n_________________________\r\n\r\n\r\n";
    // Four forms of one card: as saved, without the header, with a header and plain CR LF line
    // ends, and bare Windows-1252 text; each must parse to the same card text.
    for (const std::string& bytes :
         {saved, WithoutHeader(saved), header + bytes::Utf8ToCp1252(text),
          bytes::Utf8ToCp1252(text)}) {
        ConventionCard read;
        read.ParseCard(CardTextFromFileBytes(bytes));
        EXPECT_EQ(read.GetCardText(), text) << bytes.size();
    }
}

// Sizes count characters after each CR LF is read as one.
TEST_F(CardFileTest, OnlyFilesOfMoreThan5000AndFewerThan10000CharactersAreRead) {
    const struct {
        std::string bytes;
        bool read;
    } cases[] = {
        {std::string(5000, 'a'), false},
        {std::string(5001, 'a'), true},
        {std::string(9999, 'a'), true},
        {std::string(10000, 'a'), false},
        {std::string(50000, 'a'), false},
        {[] {
             std::string pairs;
             for (int i = 0; i < 2500; ++i) {
                 pairs += "a\r\n";
             }
             return pairs;
         }(),
         false},  // 7,500 bytes, 5,000 characters
        {[] {
             std::string pairs;
             for (int i = 0; i < 4999; ++i) {
                 pairs += "\r\n\r\n";
             }
             return pairs + "a";
         }(),
         true},  // 19,997 bytes, 9,999 characters
    };
    // Every case rewrites the same file name; ofstream truncates it on opening, so each load sees
    // only that case's bytes.
    for (const auto& c : cases) {
        const std::filesystem::path file = Write("sized.cct", c.bytes);
        EXPECT_EQ(LoadCardFile(file).result, c.read ? LoadResult::Read : LoadResult::WrongSize)
            << c.bytes.size();
    }
    // Four characters is below the readable size, so the helper gives empty text rather than the
    // bytes.
    EXPECT_EQ(CardTextFromFileBytes("a\r\nb"), "");
}

TEST_F(CardFileTest, FilesThatCannotBeOpenedAreReported) {
    EXPECT_EQ(LoadCardFile(scratch_.path() / "missing.cct").result, LoadResult::CannotOpen);
    // A folder exists but cannot be opened as a card file, so it is reported as CannotOpen, like a
    // missing file.
    EXPECT_EQ(LoadCardFile(scratch_.path()).result, LoadResult::CannotOpen);
    EXPECT_EQ(SaveCardFile(scratch_.path() / "no" / "folder.cct", "x"), SaveResult::CannotOpen);
    EXPECT_EQ(SaveCardFile(scratch_.path(), "x"), SaveResult::CannotOpen);
    // /dev/full opens for writing but fails every write, which reaches WriteFailed; the check is
    // skipped where that device does not exist.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(SaveCardFile("/dev/full", ConventionCard().GetCardText()),
                  SaveResult::WriteFailed);
    }
}

// A long path is used whole, never cut to some other file's name.
TEST_F(CardFileTest, LongPathsAreNeverCut) {
    // Six folder names of 60 letters push the path past 260 characters, which is checked before
    // saving.
    std::filesystem::path folder = scratch_.path();
    for (int i = 0; i < 6; ++i) {
        folder /= std::string(60, static_cast<char>('a' + i));
    }
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "myCC.cct";
    ASSERT_GT(file.string().size(), 260u);
    const std::string text = ConventionCard().GetCardText();
    ASSERT_EQ(SaveCardFile(file, text), SaveResult::Saved);
    EXPECT_EQ(testing_support::FileText(file), CardFileBytes(text));
    EXPECT_EQ(LoadCardFile(file).result, LoadResult::Read);
}

}  // namespace
}  // namespace conventioncard
