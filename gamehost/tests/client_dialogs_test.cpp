#include "gamehost/client_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "controls/testing/control_test_support.h"

namespace gamehost {
namespace {

// Runs the dialog, doing `act` once it is shown; the dialog's result.
int RunWith(PromptDialog& dialog, const std::function<void()>& act) {
    QTimer::singleShot(0, &dialog, act);
    return dialog.Run();
}

TEST(ClientDialogs, OkTakesAtMost128CharactersAndCancelKeepsTheLastOk) {
    CUserNameDlg dialog;
    EXPECT_EQ(RunWith(dialog,
                      [&] {
                          QTest::keyClicks(dialog.edit(), QString(200, 'a'));
                          dialog.findChild<QPushButton*>("1")->click();
                      }),
              IDOK);
    EXPECT_EQ(dialog.text(), std::string(128, 'a'));

    EXPECT_EQ(RunWith(dialog,
                      [&] {
                          dialog.edit()->setText("other");
                          QTest::keyClick(&dialog, Qt::Key_Escape);
                      }),
              IDCANCEL);
    EXPECT_EQ(dialog.text(), std::string(128, 'a'));

    EXPECT_EQ(RunWith(dialog,
                      [&] {
                          dialog.edit()->clear();
                          QTest::keyClick(dialog.edit(), Qt::Key_Return);
                      }),
              IDOK);
    EXPECT_EQ(dialog.text(), "");
}

// The 128 characters are counted as characters: one of two UTF-16 units is one.
TEST(ClientDialogs, OkCountsCharacters) {
    CPasswordDlg dialog;
    const QString wide = QString::fromUtf8("\xf0\x9d\x94\xb8");
    EXPECT_EQ(RunWith(dialog,
                      [&] {
                          dialog.edit()->setText(wide.repeated(130));
                          QTest::keyClick(dialog.edit(), Qt::Key_Return);
                      }),
              IDOK);
    EXPECT_EQ(dialog.text(), wide.repeated(128).toStdString());
}

// A name or password pasted with its line end, or with more lines, is read up to the first
// line break.
TEST(ClientDialogs, OkTakesTheFirstLine) {
    const struct {
        const char* pasted;
        const char* text;
    } cases[] = {
        {"Alice\n", "Alice"},
        {"Alice\r\nsecret\r\n", "Alice"},
        {"Al ice\rBob", "Al ice"},
        {"\nAlice", ""},
    };
    CUserNameDlg user_name;
    CPasswordDlg password;
    for (const auto& c : cases) {
        for (PromptDialog* dialog :
             {static_cast<PromptDialog*>(&user_name), static_cast<PromptDialog*>(&password)}) {
            dialog->edit()->clear();
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            EXPECT_EQ(RunWith(*dialog,
                              [dialog] {
                                  QTest::keyClick(dialog->edit(), Qt::Key_V, Qt::ControlModifier);
                                  QTest::keyClick(dialog->edit(), Qt::Key_Return);
                              }),
                      IDOK);
            EXPECT_EQ(dialog->text(), c.text) << c.pasted;
        }
    }
}

// The prompts are captioned "Dialog" as their templates are; the wait window's caption bar has
// no title: a blank one, where an empty one would show the program's name.
TEST(ClientDialogs, ThePasswordIsHiddenAndTheDialogsHaveTheirTemplateSizesAndTitles) {
    CPasswordDlg password;
    EXPECT_EQ(password.windowTitle(), "Dialog");
    EXPECT_EQ(password.edit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password.edit()->objectName(), "202");
    EXPECT_EQ(password.size(), QSize(266, 115));
    CUserNameDlg user;
    EXPECT_EQ(user.edit()->objectName(), "201");
    EXPECT_EQ(user.size(), QSize(279, 115));
    EXPECT_EQ(user.windowTitle(), "Dialog");
    user.show();
    controls_test::SaveScreenshot(&user, "gamehost_user_name_dialog");
    QWidget owner;
    CWaitDlg wait(&owner);
    EXPECT_EQ(wait.windowTitle(), " ");
    // Template 208 in the units of its 12-point font.
    EXPECT_EQ(wait.size(), QSize(167, 95));
    const auto* label = wait.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(36, 27, 108, 29));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
}

// Enter and Escape each hide the wait window.
TEST(ClientDialogs, EnterAndEscapeHideTheWaitWindow) {
    QWidget owner;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        CWaitDlg wait(&owner);
        wait.show();
        QTest::keyClick(&wait, key);
        EXPECT_FALSE(wait.isVisible()) << key;
    }
}

}  // namespace
}  // namespace gamehost
