/*
 * Tests the print side: the layout LayoutForWidth scales from the printable width, the two heading
 * lines of each tab, and printing one page to a PDF file through Qt without a screen.
 */
#include "tabula1/conventioncard/print_card.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPrinter>

#include "tabula1/conventioncard/card_page.h"
#include "tabula1/conventioncard/print_layout.h"
#include "testing/file_text.h"
#include "testing/scratch_folder.h"

namespace conventioncard {
namespace {

TEST(PrintLayout, FollowsThePrintableWidth) {
    const struct {
        int width;
        PrintLayout expected;
    } cases[] = {
        {4710, {120, 120, 240, 480, 4710, 2040}},
        {785, {20, 20, 40, 80, 785, 340}},
        {800, {20, 20, 40, 80, 800, 346}},  // cut to whole pixels
        {0, {0, 0, 0, 0, 0, 0}},
    };
    // Measures scale with the width: 4710 gives a line step of 120, so 785 gives 20 and a picture
    // height of 340. At 800 the height 2040 × 800 / 4710 = 346.5 is cut to 346, and the step 20.4
    // to 20.
    for (const auto& c : cases) {
        const PrintLayout layout = LayoutForWidth(c.width);
        EXPECT_EQ(layout.line_step, c.expected.line_step) << c.width;
        EXPECT_EQ(layout.first_line_top, c.expected.first_line_top) << c.width;
        EXPECT_EQ(layout.second_line_top, c.expected.second_line_top) << c.width;
        EXPECT_EQ(layout.picture_top, c.expected.picture_top) << c.width;
        EXPECT_EQ(layout.picture_width, c.expected.picture_width) << c.width;
        EXPECT_EQ(layout.picture_height, c.expected.picture_height) << c.width;
    }
}

TEST(PrintLayout, HeadingsOfTheFiveTabs) {
    const struct {
        const PageTable& table;
        const char* title;
    } cases[] = {{GeneralApproachTable(), "General Approach"},
                 {OpeningBidsTable(), "Opening Bids"},
                 {CompetitiveBiddingTable(), "Competitive Bidding"},
                 {SlamBiddingTable(), "Slam Bidding and Carding"},
                 {NotesTable(), "Notes"}};
    for (const auto& c : cases) {
        const std::string title = c.title;
        // HeadingLines splits the print heading into a title line and an underline, both indented
        // 34 spaces, the underline of '-' as long as the title.
        const auto [first, second] = HeadingLines(CardPage(c.table).GetPrintHeading());
        EXPECT_EQ(first, std::string(34, ' ') + title);
        EXPECT_EQ(second, std::string(34, ' ') + std::string(title.size(), '-'));
    }
}

TEST(PrintCard, PrintsAPdfOffscreen) {
    // Static so one QGuiApplication serves the whole test binary; Qt requires argc and argv to
    // stay valid while the application object lives.
    static int argc = 1;
    static char name[] = "conventioncard_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);

    testing_support::ScratchFolder scratch;
    const std::string file = (scratch.path() / "card.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setDocName(kPrintDocumentName);
    // A solid picture at the print picture's size is enough to drive PrintCardPage.
    QImage picture(kPrintPictureWidth, kPrintPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(PrintCardPage(printer, CardPage(NotesTable()).GetPrintHeading(), picture));
    const std::string pdf = testing_support::FileText(file);
    // A PDF file starts with "%PDF-"; "/Count 1" in its page tree shows one page was written.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

}  // namespace
}  // namespace conventioncard
