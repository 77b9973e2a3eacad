#include "tabula1/conventioncard/card_dialog_widget.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "tabula1/conventioncard/card_dialog_place.h"
#include "tabula1/conventioncard/card_file_dialog.h"
#include "tabula1/conventioncard/card_page_widget.h"
#include "tabula1/conventioncard/print_card.h"
#include "tabula1/conventioncard/tests/card_dialog_fixture.h"
#include "tabula1/conventioncard/tests/card_fixtures.h"
#include "testing/scratch_folder.h"

namespace conventioncard {
namespace {

TEST_F(CardDialogWidgetTest, ClicksAndTypingReachTheModel) {
    CardPage& general = dialog_.model().card().page(0);
    QTest::mouseClick(Control<QRadioButton>(0, 550), Qt::LeftButton);
    EXPECT_TRUE(general.Checked(550));
    QTest::mouseClick(Control<QRadioButton>(0, 635), Qt::LeftButton);
    EXPECT_FALSE(Control<QRadioButton>(0, 550)->isChecked());
    QTest::mouseClick(Control<QRadioButton>(0, 635), Qt::LeftButton);
    EXPECT_FALSE(Control<QRadioButton>(0, 635)->isChecked());
    EXPECT_FALSE(general.Checked(635));

    QLineEdit* points = Control<QLineEdit>(0, 211);
    QTest::keyClicks(points, "1a5");
    EXPECT_EQ(general.Text(211), "15");
    QLineEdit* approach = Control<QLineEdit>(0, 442);
    QTest::keyClicks(approach, "2/1 > all");
    EXPECT_EQ(general.Text(442), "2/1  all");
    // The general approach scrolls: it takes typing past the 99 characters its item carries.
    QTest::keyClicks(approach, QString(120, 'x'));
    EXPECT_EQ(general.Text(442).size(), 128u);
}

// A point count of 18 units takes the three digits it shows, whole and without scrolling.
TEST_F(CardDialogWidgetTest, APointCountTakesTheDigitsItShows) {
    QLineEdit* points = Control<QLineEdit>(0, 368);
    QTest::keyClicks(points, "1234");
    EXPECT_EQ(dialog_.model().card().page(0).Text(368), "123");
    const auto caret = [points] {
        return points->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int end = caret();
    QTest::keyClick(points, Qt::Key_Home);
    EXPECT_EQ(end - caret(), points->fontMetrics().horizontalAdvance("123"));
}

// A full note refuses a further character and keeps the cursor where the person typed.
TEST_F(CardDialogWidgetTest, AFullNoteKeepsItsCursor) {
    dialog_.SelectTab(4);
    auto* note = Control<QPlainTextEdit>(5, 632);
    ASSERT_NE(note, nullptr);
    note->setPlainText(QString(1990, 'n') + "\n" + QString(7, 'm'));
    ASSERT_EQ(dialog_.model().card().page(5).Text(632).size(), 1999u);
    QTextCursor cursor = note->textCursor();
    cursor.setPosition(1000);
    note->setTextCursor(cursor);
    QTest::keyClicks(note, "xy");
    EXPECT_EQ(dialog_.model().card().page(5).Text(632).size(), 2000u);
    EXPECT_EQ(note->toPlainText().mid(999, 3), "nxn");
    EXPECT_EQ(note->textCursor().position(), 1001);
}

// A paste or a drop keeps of its text what the box takes and cuts the rest: the note its 2,000
// characters, a box that does not scroll what its width shows (box 209: 21), around the text
// already there, and a one-line box its first line; the box that scrolls takes a long line whole
// and its written item holds the first 99.
TEST_F(CardDialogWidgetTest, APasteOrADropKeepsWhatFits) {
    const struct {
        int page;
        int control;
        const char* held;
        int caret;
        QString pasted;
        std::string kept;
        bool dropped = false;
    } cases[] = {
        {5, 632, "", 0, QString(2100, 'n'), std::string(2000, 'n')},
        {5, 632, "", 0, "a\nb", "a\r\nb"},
        {0, 442, "", 0, "a\r\nb", "a"},
        {0, 442, "", 0, "c\nd", "c", true},
        {0, 442, "", 0, QString::fromUtf8("e\u0141f"), "ef"},
        {0, 442, "", 0, QString(120, 'a'), std::string(120, 'a')},
        {0, 209, "", 0, QString(60, 'f'), std::string(21, 'f')},
        {0, 209, "abcdef", 3, QString(30, 'f'), "abc" + std::string(15, 'f') + "def"},
        {0, 211, "1", 1, "5 HCP", "15"},
    };
    for (const auto& c : cases) {
        dialog_.SelectTab(c.page == 5 ? 4 : 0);
        CardPage& page = dialog_.model().card().page(c.page);
        ASSERT_TRUE(page.Type(c.control, c.held));
        dialog_.Refresh();
        QWidget* box = Control<QLineEdit>(c.page, c.control);
        if (auto* edit = qobject_cast<QLineEdit*>(box)) {
            edit->setCursorPosition(c.caret);
        } else {
            box = Control<QPlainTextEdit>(c.page, c.control);
        }
        if (c.dropped) {
            // A drop comes after its drag entered the box.
            QMimeData text;
            text.setText(c.pasted);
            QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &text, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &text, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
        } else {
            QApplication::clipboard()->setText(c.pasted);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(page.Text(c.control), c.kept) << c.control << " " << c.pasted.toStdString();
    }
    EXPECT_NE(dialog_.model().card().page(0).GetPageText().find("General Approach -  :<" +
                                                                std::string(99, 'a') + ">"),
              std::string::npos);
}

// An edit of the note changes only what it touches: a no-break space and the CR CR LF of a note
// read from a card file stay as they were.
TEST_F(CardDialogWidgetTest, TypingInTheNoteKeepsTheRestAsItWas) {
    dialog_.SelectTab(4);
    CardPage& notes = dialog_.model().card().page(5);
    const std::string note = "one\xc2\xa0two\r\r\nthree\r\nfour";
    ASSERT_TRUE(notes.Type(632, note));
    dialog_.Refresh();
    auto* box = Control<QPlainTextEdit>(5, 632);
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "!");
    EXPECT_EQ(notes.Text(632), note + "!");
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(11);
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(notes.Text(632), "one\xc2\xa0two\r\r\nthrfour!");
    // A soft line break is a line break of the note.
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(notes.Text(632), "one\xc2\xa0two\r\r\nthr\r\nfour!");
}

// The dialog asks through the window's message boxes. Escape closes as "Close" does, asking once
// whether to set or save our card; Enter presses the button that has the focus, and nothing in a
// box.
TEST_F(CardDialogWidgetTest, EscapeClosesAndEnterPressesTheFocusedButton) {
    QApplication::setActiveWindow(&dialog_);
    boxes_.answers = {qtkit::MessageBoxes::kYes};
    QTest::keyClick(&dialog_, Qt::Key_Escape);
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(boxes_.shown, (std::vector<std::string>{
                                "Convention Card: Do you want to set or save CC",
                                "Convention Card: To set CC click \"Set CC\"\nTo save CC click "
                                "\"Save\""}));

    QLineEdit* approach = Control<QLineEdit>(0, 442);
    approach->setFocus();
    QTest::keyClick(approach, Qt::Key_Return);
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(boxes_.shown.size(), 2u);
    QPushButton* save_mine = Button("Save My CC");
    save_mine->setFocus();
    QTest::keyClick(save_mine, Qt::Key_Return);
    EXPECT_TRUE(std::filesystem::exists(scratch_.path() / kMyCardFile));

    QTest::keyClick(&dialog_, Qt::Key_Escape);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(boxes_.shown.size(), 2u);
}

TEST_F(CardDialogWidgetTest, LeadCardsShowTheirMarks) {
    dialog_.SelectTab(3);
    QLabel* king = Control<QLabel>(3, 406);
    QLabel* king_mark = Control<QLabel>(3, 481);
    ASSERT_TRUE(king && king_mark);
    EXPECT_FALSE(king_mark->isVisible());
    QTest::mouseClick(king, Qt::LeftButton);
    EXPECT_TRUE(king_mark->isVisible());
    QTest::mouseClick(king_mark, Qt::LeftButton);
    EXPECT_FALSE(king_mark->isVisible());
    EXPECT_FALSE(dialog_.model().card().page(3).Checked(406));
}

// The page range is offered on top of what the system's dialog offers: printing to a file (the
// only way out on a machine without a printer), collation and the page size stay.
TEST(PrintCard, TheDialogOffersOneCopyAndThePageRangeTo65535) {
    QPrinter printer;
    printer.setCopyCount(3);
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const QAbstractPrintDialog::PrintDialogOptions offered = dialog.options();
    ASSERT_TRUE(offered.testFlag(QAbstractPrintDialog::PrintToFile));
    PresetPrintDialog(dialog);
    EXPECT_EQ(printer.copyCount(), 1);
    EXPECT_EQ(dialog.options(), offered | QAbstractPrintDialog::PrintPageRange);
    EXPECT_EQ(dialog.minPage(), 1);
    EXPECT_EQ(dialog.maxPage(), 65535);
    EXPECT_EQ(dialog.fromPage(), 65535);
    EXPECT_EQ(dialog.toPage(), 65535);
}

TEST_F(CardDialogWidgetTest, TabsShowTheirPagesAndButtonsFollowTheCard) {
    dialog_.SelectTab(3);
    EXPECT_TRUE(dialog_.findChild<CardPageWidget*>("page3")->isVisible());
    EXPECT_TRUE(dialog_.findChild<CardPageWidget*>("page4")->isVisible());
    EXPECT_FALSE(dialog_.findChild<CardPageWidget*>("page0")->isVisible());
    EXPECT_TRUE(Button("Set CC")->isEnabled());
    dialog_.ShowCard(false, true, false, false);
    EXPECT_EQ(dialog_.windowTitle(), "EW convention card");
    EXPECT_TRUE(dialog_.findChild<CardPageWidget*>("page0")->isVisible());
    for (const char* name : {"New", "Load", "Set CC", "Load My CC", "Save My CC"}) {
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }
    for (const char* name : {"Save", "&Print Page", "Close"}) {
        EXPECT_TRUE(Button(name)->isEnabled()) << name;
    }
    EXPECT_EQ(dialog_.CapturePage().size(), QSize(785, 340));
}

// Card files are offered first; the second filter takes every file, a name without a dot too.
TEST(CardFileDialog, OffersCardFilesThenEveryFile) {
    for (const CardFileDialog::Mode mode :
         {CardFileDialog::Mode::kOpen, CardFileDialog::Mode::kSave}) {
        CardFileDialog dialog(nullptr, mode, std::filesystem::temp_directory_path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const QStringList filters = dialog.nameFilters();
        ASSERT_EQ(filters.size(), 2);
        EXPECT_EQ(filters[0], "Convention card files (*.cct)");
        EXPECT_EQ(dialog.selectedNameFilter(), filters[0]);
        dialog.selectNameFilter(filters[1]);
        const auto* files = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        for (const char* name : {"partner.cct", "notes.txt", "mycard"}) {
            bool shown = false;
            for (const QString& pattern : files->nameFilters()) {
                shown = shown ||
                        QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                            .match(name)
                            .hasMatch();
            }
            EXPECT_TRUE(shown) << name;
        }
    }
}

class RecordingTable : public CardTable {
  public:
    void DistributeCC(const std::string& card_text) override { sent.push_back(card_text); }
    void SetFocusChat() override { ++focused; }
    std::vector<std::string> sent;
    int focused = 0;
};

// The table window's place makes the dialog once, as a window owned by the table window that
// reports to the table; the dialog ends with its owner.
TEST(CardDialogPlace, MakesOneDialogThatEndsWithItsOwner) {
    testing_support::ScratchFolder data;
    RecordingTable table;
    auto owner = std::make_unique<QWidget>();
    CardDialogPlace place(owner.get(), table,
                          std::filesystem::path(CONVENTIONCARD_BLANK_CARD).parent_path(),
                          data.path());
    EXPECT_EQ(place.Dialog(), nullptr);
    ConventionCardDialog* dialog = place.Create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(place.Create(), dialog);
    EXPECT_EQ(place.Dialog(), dialog);
    auto* widget = dynamic_cast<CardDialogWidget*>(dialog);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), owner.get());
    EXPECT_TRUE(widget->isWindow());

    ConventionCard filled;
    FillCard(filled);
    dialog->SetCardText(filled.GetCardText(), true);
    dialog->ShowCard(true, false, false, false);
    dialog->Show();
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(widget->windowTitle(), "Our convention card");
    for (QPushButton* button : widget->findChildren<QPushButton*>()) {
        if (button->text() == "Set CC") {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    EXPECT_EQ(table.sent, std::vector<std::string>{filled.GetCardText()});
    dialog->Hide();
    EXPECT_FALSE(dialog->IsVisible());

    owner.reset();
    EXPECT_EQ(place.Dialog(), nullptr);
    EXPECT_EQ(place.Create(), nullptr);
}

TEST(CardDialogPlace, TheModuleFolderHoldsTheProgram) {
    EXPECT_EQ(ModuleFolder(), std::filesystem::canonical("/proc/self/exe").parent_path());
}

}  // namespace
}  // namespace conventioncard
