/*
 * Checks that the refusal the run holds fails a test whenever an address reaches the desktop, both
 * from the test program itself and from a control made in its own module. FailuresOf gathers the
 * failures each body raises, and they are matched as text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include "controls/tallyview/tallyview_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/desktop_url_refusal.h"
#include "testing/failures_of.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::FailuresOf;

TEST(DesktopRefusalTest, AnAddressOpenedOnTheDesktopFailsTheTest) {
    EXPECT_THAT(FailuresOf([] {
                    QDesktopServices::openUrl(QUrl("https://site.example/help.asp"));
                    QDesktopServices::openUrl(QUrl::fromLocalFile("/tmp/notes.txt"));
                }),
                ElementsAre(HasSubstr("opened https://site.example/help.asp on the desktop"),
                            HasSubstr("opened file:///tmp/notes.txt on the desktop")));
}

// The results list, made in its module, opens the game's page in the browser from its own copy
// of the kit when the desktop cannot: the refusal reaches it too.
TEST(DesktopRefusalTest, ABrowserStartedFromAControlModuleFailsTheTest) {
    const com::ComPtr<IResult> result =
        controls_test::CreateControl<IResult>(TALLYVIEW_MODULE, "Tallyview.Result", IID_IResult);
    QWidget* widget = controls_test::WidgetOf(result.get());
    ASSERT_NE(widget, nullptr);
    widget->show();
    ASSERT_EQ(result->SpadesInit(0, 0, 1, 0, 0, 0), S_OK);
    ASSERT_EQ(result->SpadesAddUs(4, 4, 100, 60, 0, 0, 0, 0), S_OK);
    ASSERT_EQ(result->AddGameIDToUs(4, 31337), S_OK);
    // findChild searches by object name, so "219" is the button's object name, not its label.
    auto* replay = widget->findChild<QAbstractButton*>("219");
    ASSERT_NE(replay, nullptr);
    // With opens false, the web schemes go to a desktop that cannot open pages. The control
    // therefore starts a browser itself, and the expected failure names that launch.
    const controls_test::DesktopPages desktop(false);
    EXPECT_THAT(FailuresOf([replay] { QTest::mouseClick(replay, Qt::LeftButton); }),
                ElementsAre(HasSubstr("started the user's browser: xdg-open https://spades.")));
}

}  // namespace
