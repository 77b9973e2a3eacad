#include <gtest/gtest.h>
#include <QImage>

#include <functional>
#include <memory>
#include <string>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/widgets/accept_undo_widget.h"
#include "tabula1/dialogs/widgets/bid_box_widget.h"
#include "tabula1/dialogs/widgets/bid_explanation_widget.h"
#include "tabula1/dialogs/widgets/claim_widgets.h"
#include "tabula1/dialogs/widgets/hearts_sheet_widgets.h"
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"
#include "tabula1/dialogs/widgets/money_dialog_widgets.h"
#include "tabula1/dialogs/widgets/options_widgets.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"
#include "tabula1/dialogs/widgets/spades_bet_widgets.h"
#include "tabula1/dialogs/widgets/spades_sheet_widgets.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

bool White(const QImage& shown, QPoint p) {
    return shown.pixelColor(p).lightness() > 230;
}

// screenshots/tabula1_template_<id>.png: every dialog on the shared look at its template's size,
// in its frame (a thin border for the legend, the modal frame for the others), with its caption
// at the place the look gives it: white ink starting just right of that place, or none in the
// caption band where the template has no caption.
TEST(DialogTemplates, EachDialogHasItsTemplatesSizeFrameAndCaption) {
    KibitzerOptions kibitzer;
    PlayerOptions player;
    PlayerOptions spades_player;
    spades_player.spades_form = true;
    HostOptions host;
    HostOptions spades_host;
    spades_host.spades_form = true;
    DirectorOptions director;
    PlayerDetails details;
    details.user_name = "bob";
    PlayerDetails spades_details = details;
    spades_details.edition = engine::Edition(engine::Edition::Game::kSpades, 0);
    struct Case {
        const char* id;
        std::function<DialogLook*()> make;
        QSize size;
        bool caption;
    };
    const Case cases[] = {
        {"113", [] { return new ClaimWidget(nullptr, 4, false); }, {182, 119}, true},
        {"114", [] { return new AcceptClaimWidget(nullptr, "East", 10, ""); }, {191, 126}, true},
        {"360", [] { return new AcceptUndoWidget(nullptr, "East", true); }, {191, 73}, true},
        {"112",
         [] { return new BidExplanationWidget(nullptr, BidExplanation("North", "1 C")); },
         {280, 102},
         true},
        {"711",
         [] { return new LeaveCountdownWidget(nullptr, 120, [] { return false; }); },
         {157, 82},
         false},
        {"680", [] { return new SpadesScoringWidget(nullptr, {}); }, {163, 238}, true},
        {"682", [] { return new SpadesFinalWidget(nullptr, 500, 200); }, {175, 94}, true},
        {"723",
         [] {
             return new HeartsScoringWidget(nullptr, 3, {1, 2, 3, 20});
         },
         {147, 118},
         true},
        {"727",
         [] {
             return new HeartsFinalWidget(nullptr, {1, 2, 3, 100});
         },
         {177, 166},
         true},
        {"735", [] { return new MoneySpadesSheetWidget(nullptr, {}); }, {173, 251}, true},
        {"626", [] { return new TeacherWidget(nullptr, 7); }, {187, 84}, false},
        {"619", [] { return new LegendWidget(nullptr, engine::Edition()); }, {454, 317}, false},
        {"319", [&] { return new KibitzerOptionsWidget(nullptr, kibitzer); }, {144, 142}, false},
        {"116", [&] { return new PlayerOptionsWidget(nullptr, player); }, {181, 131}, true},
        {"691", [&] { return new PlayerOptionsWidget(nullptr, spades_player); }, {186, 71}, true},
        {"117", [&] { return new HostOptionsWidget(nullptr, host); }, {223, 268}, true},
        {"692", [&] { return new HostOptionsWidget(nullptr, spades_host); }, {224, 198}, true},
        {"361", [&] { return new DirectorOptionsWidget(nullptr, director); }, {179, 169}, false},
        {"210", [&] { return new PlayerDetailsWidget(nullptr, details); }, {204, 265}, true},
        {"689", [&] { return new PlayerDetailsWidget(nullptr, spades_details); }, {202, 230}, true},
        {"294", [] { return new BidBoxWidget(nullptr); }, {108, 170}, false},
        {"674", [] { return new SpadeBoxWidget(nullptr); }, {134, 124}, false},
        {"687", [] { return new ShowCardsBoxWidget(nullptr); }, {134, 124}, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.id);
        std::unique_ptr<DialogLook> dialog(one.make());
        dialog->show();
        const QSize size = DialogUnits::Size(one.size.width(), one.size.height());
        EXPECT_EQ(dialog->client()->size(), size);
        const int frame =
            std::string(one.id) == "619" ? DialogLook::kThinBorder : DialogLook::kModalFrame;
        EXPECT_EQ(dialog->size(), size + QSize(2 * frame, 2 * frame));
        EXPECT_EQ(dialog->client()->pos(), QPoint(frame, frame));
        controls_test::SaveScreenshot(dialog.get(), std::string("tabula1_template_") + one.id);
        EXPECT_EQ(dialog->caption().empty(), !one.caption);
        // The boxes have no background, and the legend's picture writes its own title there.
        if (std::string("294 674 687 619").find(one.id) != std::string::npos) {
            continue;
        }
        const QImage shown = dialog->client()->grab().toImage();
        const QRect band(0, 0, shown.width(), 16);
        const QRect ink =
            controls_test::InkBounds(shown, band, [&](QPoint p) { return White(shown, p); });
        if (!one.caption) {
            EXPECT_TRUE(ink.isEmpty()) << ink.x() << "," << ink.y();
            continue;
        }
        ASSERT_FALSE(ink.isEmpty());
        const QPoint place = dialog->caption_place();
        EXPECT_GE(ink.left(), place.x());
        EXPECT_LE(ink.left(), place.x() + 3);
        EXPECT_GE(ink.top(), place.y());
    }
}

}  // namespace

}  // namespace dialogs
