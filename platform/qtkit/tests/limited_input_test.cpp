#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/tests/application_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>

namespace qtkit {
namespace {

class LimitedInputTest : public qtkit_test::ApplicationTest {
  protected:
    static void Paste(QWidget* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
};

// U+1D538, one character of two UTF-16 units.
const QString kDouble = QString::fromUtf8("\xf0\x9d\x94\xb8");

TEST(EditBetween, FindsTheInsertionAtTheCaret) {
    const struct {
        QString old_text;
        QString new_text;
        int caret;
        TextEdit expected;
    } cases[] = {
        {"abc", "abxc", 3, {"ab", "", "x", "c"}},
        // The same letters repeat: the caret tells where the change ends.
        {"aa", "aaa", 2, {"a", "", "a", "a"}},
        {"abc", "abcbc", 3, {"a", "", "bc", "bc"}},
        {"abcdef", "aXYf", 3, {"a", "bcde", "XY", "f"}},
        {"abc", "ac", 1, {"a", "b", "", "c"}},
        // A character of two units that shares one of them with the old one is changed whole.
        {"a" + kDouble,
         "a" + QString(kDouble).replace(1, 1, QChar(0xdd39)),
         3,
         {"a", kDouble, QString(kDouble).replace(1, 1, QChar(0xdd39)), ""}},
        // A caret away from the change, as an undo may leave it.
        {kDouble + "b",
         QString(kDouble).replace(0, 1, QChar(0xd83d)) + "b",
         0,
         {"", kDouble, QString(kDouble).replace(0, 1, QChar(0xd83d)), "b"}},
    };
    for (const auto& c : cases) {
        const TextEdit edit = EditBetween(c.old_text, c.new_text, c.caret);
        EXPECT_EQ(edit.before, c.expected.before) << c.new_text.toStdString();
        EXPECT_EQ(edit.removed, c.expected.removed) << c.new_text.toStdString();
        EXPECT_EQ(edit.inserted, c.expected.inserted) << c.new_text.toStdString();
        EXPECT_EQ(edit.after, c.expected.after) << c.new_text.toStdString();
    }
}

// A line edit keeps of a paste what fits around its text and refuses a key once full, keeping
// its text and selection; characters are counted as the wire counts them, and one the wire's
// Windows-1252 lacks is left out.
TEST_F(LimitedInputTest, ALineEditCutsWhatDoesNotFit) {
    QLineEdit box;
    LimitedInput* limit = LimitedInput::Attach(&box, CharacterLimit(6));
    QTest::keyClicks(&box, "abcd");
    box.setCursorPosition(2);
    Paste(&box, "123456");
    EXPECT_EQ(box.text(), "ab12cd");
    EXPECT_EQ(box.cursorPosition(), 4);
    box.setSelection(1, 2);
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), "ax2cd");
    QTest::keyClicks(&box, "yz");
    EXPECT_EQ(box.text(), "axy2cd");
    box.selectAll();
    Paste(&box, QString::fromUtf8("\xc3\xa9").repeated(7));
    EXPECT_EQ(box.text(), QString::fromUtf8("\xc3\xa9").repeated(6));
    box.selectAll();
    Paste(&box, "a" + kDouble + QString::fromUtf8("\xe2\x82\xac\xc5\x81") + "b");
    EXPECT_EQ(box.text(), QString::fromUtf8("a\xe2\x82\xac") + "b");
    limit->SetText("longer than six");
    EXPECT_EQ(box.text(), "longer than six");
    box.setCursorPosition(2);
    QTest::keyClicks(&box, "q");
    EXPECT_EQ(box.text(), "longer than six");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "lnger than six");
}

// A text edit keeps of a paste what fits, a line break counted as one character, with the caret
// after what was kept; a refused key leaves the text and its selection as they were; no-break
// spaces stay.
TEST_F(LimitedInputTest, ATextEditCutsWhatDoesNotFit) {
    QPlainTextEdit box;
    LimitedInput* limit = LimitedInput::Attach(&box, CharacterLimit(10));
    limit->SetText(QString::fromUtf8("a\xc2\xa0z"));
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(1);
    box.setTextCursor(cursor);
    Paste(&box, "12\n3456789");
    EXPECT_EQ(limit->Text(), QString::fromUtf8("a12\n3456\xc2\xa0z"));
    EXPECT_EQ(box.textCursor().position(), 8);
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    QTest::keyClicks(&box, "xyz");
    EXPECT_EQ(limit->Text(), QString::fromUtf8("a1xy3456\xc2\xa0z"));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(limit->Text(), "");
    Paste(&box, QString(12, 'w'));
    EXPECT_EQ(box.toPlainText(), QString(10, 'w'));
    // The cut belongs to the paste's step of the undo history.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(limit->Text(), "");
}

// A single-line box takes a paste up to its first line break, then as its own rule keeps it.
TEST_F(LimitedInputTest, ASingleLineBoxTakesAPasteUpToItsFirstLineBreak) {
    const struct {
        const char* pasted;
        const char* kept;
    } cases[] = {
        {"weak\r\n", "[weak]"}, {"two\nlines", "[two]"},  {"cr\rlf", "[cr]"},
        {"\nnext", "[]"},       {"123456789", "[12345]"},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        LimitedInput::Attach(&box, SingleLine(CharacterLimit(7)))->SetText("[]");
        box.setCursorPosition(1);
        Paste(&box, c.pasted);
        EXPECT_EQ(box.text(), c.kept) << c.pasted;
    }
    // Without a rule of its own, all the first line.
    QLineEdit box;
    LimitedInput::Attach(&box, SingleLine());
    Paste(&box, QString(300, 'x') + "\nnext");
    EXPECT_EQ(box.text(), QString(300, 'x'));
}

// An edit the rule refuses leaves the box's text and its selection as they were.
TEST_F(LimitedInputTest, ARefusedEditLeavesTheSelection) {
    const KeepRule no_digits = [](const TextEdit& edit) -> std::optional<QString> {
        if (edit.inserted.contains(QRegularExpression("[0-9]"))) {
            return std::nullopt;
        }
        return edit.inserted;
    };
    QLineEdit line;
    QPlainTextEdit text;
    LimitedInput::Attach(&line, no_digits)->SetText("abcdef");
    LimitedInput::Attach(&text, no_digits)->SetText("abcdef");
    line.setSelection(1, 3);
    QTest::keyClicks(&line, "7");
    EXPECT_EQ(line.text(), "abcdef");
    EXPECT_EQ(line.selectedText(), "bcd");
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    QTest::keyClicks(&text, "7");
    EXPECT_EQ(text.toPlainText(), "abcdef");
    EXPECT_EQ(text.textCursor().selectedText(), "bcd");
}

}  // namespace
}  // namespace qtkit
