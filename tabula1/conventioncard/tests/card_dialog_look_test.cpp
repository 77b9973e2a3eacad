// The card dialog as its templates lay it out and draw it: its frames at their rectangles, its
// controls whole inside them, its size and place, and its borders on a light and a dark desktop.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/conventioncard/card_units.h"
#include "tabula1/conventioncard/tests/card_dialog_fixture.h"

namespace conventioncard {
namespace {

using controls_test::DesktopLook;

QRect AreaIn(const QWidget& widget, const QWidget& ancestor) {
    return QRect(widget.mapTo(&ancestor, QPoint(0, 0)), widget.size());
}

// Every control of the page stands whole inside its frame and the page, apart from the others;
// only a lead's mark lies over the foot of its card. A caption is as large as its text.
void ExpectControlsWhole(const QWidget& page) {
    std::vector<const QWidget*> controls;
    for (const QWidget* control : page.findChildren<QWidget*>()) {
        const bool label = qobject_cast<const QLabel*>(control) != nullptr;
        const bool shown = label || qobject_cast<const QAbstractButton*>(control) != nullptr ||
                           qobject_cast<const QLineEdit*>(control) != nullptr ||
                           qobject_cast<const QPlainTextEdit*>(control) != nullptr;
        if (!shown) {
            continue;
        }
        const std::string text = control->property("text").toString().toStdString();
        const std::string name = text.empty() ? control->objectName().toStdString() : text;
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << name;
        EXPECT_TRUE(page.rect().contains(AreaIn(*control, page))) << name;
        if (label) {
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name;
            EXPECT_GE(control->height(), control->minimumSizeHint().height()) << name;
        }
        if (text != "--") {
            controls.push_back(control);
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(AreaIn(*controls[i], page).intersects(AreaIn(*controls[j], page)))
                << controls[i]->objectName().toStdString() << " "
                << controls[i]->property("text").toString().toStdString() << " / "
                << controls[j]->objectName().toStdString() << " "
                << controls[j]->property("text").toString().toStdString();
        }
    }
}

// Each page's frames stand at their template's rectangles (dialog units: left, top, width,
// height), a frame without a caption as one with, in the units the dialog lays out.
TEST_F(CardDialogWidgetTest, FramesStandAtTheirTemplatesRectangles) {
    using Frames = std::multiset<std::pair<std::string, std::array<int, 4>>>;
    const Frames templates[kPageCount] = {
        {{"", {1, 2, 317, 61}},
         {"Other Openings", {1, 67, 144, 49}},
         {"", {1, 112, 144, 49}},
         {"", {144, 67, 173, 49}},
         {"", {144, 112, 173, 49}},
         {"Other Conventional calls", {326, 2, 160, 160}}},
        {{"NoTrump Opening Bids", {2, 0, 213, 180}},
         {"", {2, 124, 103, 56}},
         {"", {104, 124, 111, 56}},
         {"Major Openings", {219, 0, 153, 180}},
         {"Minor Openings", {371, 0, 143, 180}}},
        {{"Special Doubles", {3, 4, 124, 53}},
         {"Simple Overcall", {3, 59, 124, 76}},
         {"Jump Overcall", {3, 136, 124, 26}},
         {"Opening Preempts", {130, 4, 124, 74}},
         {"Direct Cue-Bid", {130, 80, 124, 82}},
         {"Notrump Overcalls", {256, 4, 121, 72}},
         {"Defense VS Notrump", {256, 77, 121, 85}},
         {"Over Opp's TakeOut Double", {379, 4, 140, 93}},
         {"VS Opening Preempts Double IS", {379, 99, 140, 62}}},
        {{"Slam Bidding", {4, 0, 290, 76}},
         {"Leads    (click on card lead, if not in bold)", {5, 78, 289, 128}},
         {"", {87, 90, 2, 112}},
         {"", {183, 90, 2, 112}}},
        {{"", {1, 0, 141, 192}}, {"", {1, 0, 141, 84}}, {"", {1, 187, 141, 19}}},
        {{"Notes", {7, 7, 483, 181}}},
    };
    for (int page = 0; page < kPageCount; ++page) {
        Frames frames;
        for (const QGroupBox* frame : Page(page)->findChildren<QGroupBox*>()) {
            const QRect place = AreaIn(*frame, *Page(page));
            frames.insert({frame->title().toStdString(),
                           {place.x(), place.y(), place.width(), place.height()}});
        }
        Frames expected;
        for (const auto& [caption, units] : templates[page]) {
            const QRect place = dialog_.Units().Rect({units[0], units[1], units[2], units[3]});
            expected.insert({caption, {place.x(), place.y(), place.width(), place.height()}});
        }
        EXPECT_EQ(frames, expected) << page;
    }
}

// Unstretched, the card's units are the kit's.
TEST(CardUnits, UnstretchedAreTheKitsUnits) {
    const CardUnits units;
    for (int value = 0; value <= 600; ++value) {
        ASSERT_EQ(units.X(value), qtkit::DialogUnits::X(value)) << value;
        ASSERT_EQ(units.Y(value), qtkit::DialogUnits::Y(value)) << value;
    }
    EXPECT_EQ(CardUnits(1.1, 1.0).X(100), 165);
}

// On a light desktop, a dark one and under the dark style of adwaita-qt6, the frames hold what
// they show.
TEST(CardDialogLook, EveryControlStandsWholeInItsFrame) {
    for (const int kinds : {0, int{DesktopLook::kDark}, int{DesktopLook::kAdwaitaDark}}) {
        SCOPED_TRACE(kinds);
        const DesktopLook look(kinds);
        testing_support::ScratchFolder data;
        CardDialogWidget dialog(std::filesystem::path(CONVENTIONCARD_BLANK_CARD).parent_path(),
                                data.path());
        dialog.show();
        for (int tab = 0; tab < kTabCount; ++tab) {
            dialog.SelectTab(tab);
            controls_test::ProcessEvents();
            for (int shown_page : PagesOfTab(tab)) {
                SCOPED_TRACE(shown_page);
                ExpectControlsWhole(
                    *dialog.findChild<CardPageWidget*>(QString("page%1").arg(shown_page)));
            }
        }
    }
}

// The dialog as its template gives it: 527 x 250 units with a caption and a modal frame but no
// window menu or close box; the tab strip's display area at 0, 1 (527 x 224 units); the pages 1
// pixel from the left and 23 from the top, the signals page where the slam page's 296 units end
// (444 pixels in the kit's units); the buttons in their row. One size for every tab.
TEST_F(CardDialogWidgetTest, TheDialogHasItsTemplatesShape) {
    const CardUnits& units = dialog_.Units();
    EXPECT_EQ(dialog_.size(), units.Size(527, 250));
    EXPECT_EQ(dialog_.minimumSize(), dialog_.maximumSize());
    const Qt::WindowFlags flags = dialog_.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog_.windowTitle(), "Our convention card");

    const QTabBar* tabs = dialog_.findChild<QTabBar*>();
    const QWidget* strip = tabs->parentWidget();
    EXPECT_EQ(strip->geometry(), units.Rect({0, 1, 527, 224}));
    EXPECT_EQ(AreaIn(*tabs, dialog_).bottom(), 22);
    EXPECT_EQ(CardUnits().X(296), 444);
    for (int page = 0; page < kPageCount; ++page) {
        const QPoint expected(page == 4 ? units.X(296) : 1, 23);
        EXPECT_EQ(Page(page)->pos(), expected) << page;
        EXPECT_EQ(Page(page)->size(),
                  units.Size(PageScreenAt(page).width, PageScreenAt(page).height))
            << page;
        EXPECT_TRUE(AreaIn(*strip, dialog_).contains(Page(page)->geometry())) << page;
    }
    const struct {
        const char* text;
        UnitRect place;
    } buttons[] = {{"New", {66, 235, 34, 13}},          {"Load", {104, 235, 34, 13}},
                   {"Save", {142, 235, 34, 13}},        {"Load My CC", {195, 235, 50, 13}},
                   {"Save My CC", {249, 235, 48, 13}},  {"Set CC", {316, 235, 42, 13}},
                   {"&Print Page", {372, 235, 46, 13}}, {"Close", {432, 235, 34, 13}}};
    for (const auto& button : buttons) {
        EXPECT_EQ(Button(button.text)->geometry(), units.Rect(button.place)) << button.text;
        EXPECT_FALSE(Button(button.text)->autoDefault()) << button.text;
    }
    const QSize size = dialog_.size();
    for (int tab : {1, 2, 3, 4, 0}) {
        dialog_.SelectTab(tab);
        controls_test::ProcessEvents();
        EXPECT_EQ(dialog_.size(), size) << tab;
    }
}

// Shown the first time, the dialog stands at the centre of its screen; later it stays where it
// was put.
TEST_F(CardDialogWidgetTest, TheDialogComesUpCentredOnTheScreen) {
    dialog_.hide();
    dialog_.Show();
    const QRect screen = dialog_.screen()->availableGeometry();
    // Within the pixel that halving an odd width leaves.
    EXPECT_LE((dialog_.geometry().center() - screen.center()).manhattanLength(), 1);
    dialog_.Hide();
    dialog_.move(5, 5);
    dialog_.Show();
    EXPECT_EQ(dialog_.pos(), QPoint(5, 5));
}

// The edit boxes, the check boxes and the frames keep borders that stand out from the dialog's
// ground, on a light desktop, a dark one and under the dark style of adwaita-qt6: the general
// approach, a "TO" point count and an "Others" box, the "Other Openings" frame and a check box.
TEST(CardDialogLook, BordersStandOutOnEveryDesktop) {
    for (const int kinds : {0, int{DesktopLook::kDark}, int{DesktopLook::kAdwaitaDark}}) {
        SCOPED_TRACE(kinds);
        const DesktopLook look(kinds);
        testing_support::ScratchFolder data;
        CardDialogWidget dialog(std::filesystem::path(CONVENTIONCARD_BLANK_CARD).parent_path(),
                                data.path());
        dialog.show();
        controls_test::ProcessEvents();
        const QImage picture = dialog.grab().toImage();
        const QColor ground = dialog.palette().color(QPalette::Window);
        const QWidget* page = dialog.findChild<CardPageWidget*>("page0");
        // The left edge of a control, halfway down, and the right edge too.
        const auto edges = [&](const QWidget& control) {
            const QRect area = AreaIn(control, dialog);
            return std::array<QColor, 2>{picture.pixelColor(area.left(), area.center().y()),
                                         picture.pixelColor(area.right() - 1, area.center().y())};
        };
        std::vector<const QWidget*> bordered;
        for (const char* box : {"442", "368", "274", "359"}) {
            bordered.push_back(page->findChild<QWidget*>(box));
        }
        for (const QGroupBox* frame : page->findChildren<QGroupBox*>()) {
            if (frame->title() == "Other Openings") {
                bordered.push_back(frame);
            }
        }
        ASSERT_EQ(bordered.size(), 5u);
        for (const QWidget* control : bordered) {
            ASSERT_NE(control, nullptr);
            const std::array<QColor, 2> edge = edges(*control);
            EXPECT_GT(controls_test::ColourDistance(edge[0], ground), 120)
                << control->objectName().toStdString() << " " << edge[0].name().toStdString();
            EXPECT_GT(controls_test::ColourDistance(edge[1], ground), 45)
                << control->objectName().toStdString() << " " << edge[1].name().toStdString();
        }
    }
}

// The leads grid stands in the frame whose caption is the only hint that a lead is marked by a
// click on its card; the slam conventions stand outside it.
TEST_F(CardDialogWidgetTest, TheLeadsFrameTellsHowALeadIsMarked) {
    dialog_.SelectTab(3);
    const QGroupBox* leads = nullptr;
    for (const QGroupBox* box : Page(3)->findChildren<QGroupBox*>()) {
        if (box->title() == "Leads    (click on card lead, if not in bold)") {
            leads = box;
        }
    }
    ASSERT_NE(leads, nullptr);
    EXPECT_TRUE(leads->isVisible());
    const QRect frame = AreaIn(*leads, dialog_);
    for (int card : {391, 524, 615, 481}) {
        EXPECT_TRUE(frame.contains(AreaIn(*Control<QLabel>(3, card), dialog_))) << card;
    }
    EXPECT_TRUE(frame.contains(AreaIn(*Control<QCheckBox>(3, 369), dialog_)));
    EXPECT_FALSE(frame.intersects(AreaIn(*Control<QCheckBox>(3, 360), dialog_)));
}

// Pictures of the five tabs of a filled-in card, for a person to look at. Each has the dialog's
// size, with no caption of its own: the caption is the window's title, and the picture begins
// with the tab captions over the display area, whose border closes below the pages. Every shown
// page is painted, and a lead mark shows only under the marked card.
TEST_F(CardDialogWidgetTest, PicturesOfTheFiveTabsOfAFilledCard) {
    ConventionCard& card = dialog_.model().card();
    card.page(0).Type(442, "Standard American, 5-card majors");
    card.page(0).Click(550);
    card.page(0).Type(211, "22");
    card.page(0).Type(368, "24");
    card.page(1).Type(209, "15");
    card.page(1).Type(211, "17");
    card.page(1).Click(635);
    card.page(1).Click(360);
    card.page(2).Click(358);
    card.page(2).Type(209, "3S");
    card.page(3).Click(364);
    card.page(3).Click(406);
    card.page(3).Click(412);
    card.page(4).Click(368);
    card.page(4).Click(372);
    card.page(5).Type(632, "Weak twos: 5-10 HCP.\r\nInverted minors.");
    const QRect strip = dialog_.Units().Rect({0, 1, 527, 224});
    for (int tab = 0; tab < kTabCount; ++tab) {
        dialog_.SelectTab(tab);
        controls_test::ProcessEvents();
        const QImage picture =
            controls_test::SaveScreenshot(&dialog_, "conventioncard_tab" + std::to_string(tab));
        ASSERT_EQ(picture.size(), dialog_.Units().Size(527, 250));
        // Ink is what stands apart from the dialog's ground, light or dark.
        const QColor ground = dialog_.palette().color(QPalette::Window);
        const auto ink = [&picture, &ground](QPoint point) {
            return controls_test::ColourDistance(picture.pixelColor(point), ground) > 120;
        };
        EXPECT_EQ(controls_test::CountInk(picture, QRect(0, 0, picture.width(), 2), ink), 0);
        const QRect captions(0, strip.top(), strip.width() / 2, 23 - strip.top());
        EXPECT_GT(controls_test::CountInk(picture, captions, ink), 200);
        const QRect foot(strip.left() + 10, strip.bottom(), strip.width() - 20, 1);
        EXPECT_EQ(controls_test::CountInk(picture, foot, ink), foot.width());
        for (int page : PagesOfTab(tab)) {
            EXPECT_GT(controls_test::CountInk(picture, AreaIn(*Page(page), dialog_), ink), 100)
                << page;
        }
        if (tab == 3) {
            // Below its card, the marked king shows its dashes, the ace none.
            const auto below_card = [this](int card, int mark) {
                QRect area = AreaIn(*Control<QLabel>(3, mark), dialog_);
                area.setTop(AreaIn(*Control<QLabel>(3, card), dialog_).bottom() + 1);
                return area;
            };
            EXPECT_GT(controls_test::CountInk(picture, below_card(406, 481), ink), 0);
            EXPECT_EQ(controls_test::CountInk(picture, below_card(405, 480), ink), 0);
        }
    }
}

}  // namespace
}  // namespace conventioncard
