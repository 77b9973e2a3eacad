/*
 * Checks every template-built dialog against its template. The client area must be the template's
 * size converted from dialog units, and the window must add the same frame on every side. The
 * caption must be present exactly when a place for it is given, and its ink must start at that
 * place. Each dialog is made fresh, shown and saved as a screenshot under its template id; then
 * the top band of its client picture is scanned for near-white ink, except for the boxes and the
 * legend.
 */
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

// A pixel counts as caption ink only when it is near white (lightness above 230), so the darker
// background and coloured text in the band are ignored.
bool White(const QImage& shown, QPoint p) {
    return shown.pixelColor(p).lightness() > 230;
}

// screenshots/tabula1_template_<id>.png: every dialog on the shared look at its template's size,
// in its frame (a thin border for the legend, the modal frame for the others), with its caption
// at the place the look gives it: white ink starting just right of that place, or none in the
// caption band where the template has no caption.
TEST(DialogTemplates, EachDialogHasItsTemplatesSizeFrameAndCaption) {
    // The spades option sets differ from the defaults only in spades_form, and spades_details only
    // in its spades edition, so each pair of templates is told apart by that one switch: 116
    // against 691, 117 against 692, 210 against 689.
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
    // One template id, a factory for a new dialog that the caller owns, and the template's size in
    // dialog units.
    struct Case {
        const char* id;
        std::function<DialogLook*()> make;
        QSize size;
        // Where the caption's ink starts across; -1 for a dialog without one.
        int caption_x;
    };
    const Case cases[] = {
        {"113", [] { return new ClaimWidget(nullptr, 4, false); }, {182, 119}, 2},
        {"114", [] { return new AcceptClaimWidget(nullptr, "East", 10, ""); }, {191, 126}, 2},
        {"360", [] { return new AcceptUndoWidget(nullptr, "East", true); }, {191, 73}, 2},
        {"112",
         [] { return new BidExplanationWidget(nullptr, BidExplanation("North", "1 C")); },
         {280, 102},
         2},
        {"711",
         [] { return new LeaveCountdownWidget(nullptr, 120, [] { return false; }); },
         {157, 82},
         -1},
        {"680", [] { return new SpadesScoringWidget(nullptr, {}); }, {163, 238}, 2},
        {"682", [] { return new SpadesFinalWidget(nullptr, 500, 200); }, {175, 94}, 2},
        {"723",
         [] {
             return new HeartsScoringWidget(nullptr, 3, {1, 2, 3, 20});
         },
         {147, 118},
         2},
        {"727",
         [] {
             return new HeartsFinalWidget(nullptr, {1, 2, 3, 100});
         },
         {177, 166},
         2},
        {"735", [] { return new MoneySpadesSheetWidget(nullptr, {}); }, {173, 251}, 2},
        {"626", [] { return new TeacherWidget(nullptr, 7); }, {187, 84}, -1},
        {"619", [] { return new LegendWidget(nullptr, engine::Edition()); }, {454, 317}, -1},
        {"319", [&] { return new KibitzerOptionsWidget(nullptr, kibitzer); }, {144, 142}, -1},
        {"116", [&] { return new PlayerOptionsWidget(nullptr, player); }, {181, 131}, 5},
        {"691", [&] { return new PlayerOptionsWidget(nullptr, spades_player); }, {186, 71}, 5},
        {"117", [&] { return new HostOptionsWidget(nullptr, host); }, {223, 268}, 2},
        {"692", [&] { return new HostOptionsWidget(nullptr, spades_host); }, {224, 198}, 2},
        {"361", [&] { return new DirectorOptionsWidget(nullptr, director); }, {179, 169}, -1},
        {"210", [&] { return new PlayerDetailsWidget(nullptr, details); }, {204, 265}, 5},
        {"689", [&] { return new PlayerDetailsWidget(nullptr, spades_details); }, {202, 230}, 5},
        {"294", [] { return new BidBoxWidget(nullptr); }, {108, 170}, -1},
        {"674", [] { return new SpadeBoxWidget(nullptr); }, {134, 124}, -1},
        {"687", [] { return new ShowCardsBoxWidget(nullptr); }, {134, 124}, -1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.id);
        std::unique_ptr<DialogLook> dialog(one.make());
        dialog->show();
        // Template units become pixels through DialogUnits, so the expected pixel size depends on
        // the base units DialogUnits works with, not on fixed numbers.
        const QSize size = DialogUnits::Size(one.size.width(), one.size.height());
        EXPECT_EQ(dialog->client()->size(), size);
        // The legend (619) alone gets the thin border and every other case the modal frame. With a
        // frame of f pixels, the window is the client plus 2f each way and the client sits at (f,
        // f).
        const int frame =
            std::string(one.id) == "619" ? DialogLook::kThinBorder : DialogLook::kModalFrame;
        EXPECT_EQ(dialog->size(), size + QSize(2 * frame, 2 * frame));
        EXPECT_EQ(dialog->client()->pos(), QPoint(frame, frame));
        controls_test::SaveScreenshot(dialog.get(), std::string("tabula1_template_") + one.id);
        // A caption string must exist exactly when caption_x is not -1.
        EXPECT_EQ(dialog->caption().empty(), one.caption_x < 0);
        // The boxes have no background, and the legend's picture writes its own title there.
        if (std::string("294 674 687 619").find(one.id) != std::string::npos) {
            continue;
        }
        // Only the client is grabbed, so ink x is measured from the client's left edge, as
        // caption_x is.
        const QImage shown = dialog->client()->grab().toImage();
        const QRect band(0, 0, shown.width(), 16);
        const QRect ink =
            controls_test::InkBounds(shown, band, [&](QPoint p) { return White(shown, p); });
        // A dialog without a caption must leave the 16-row band free of near-white ink; the
        // streamed x and y locate any stray ink.
        if (one.caption_x < 0) {
            EXPECT_TRUE(ink.isEmpty()) << ink.x() << "," << ink.y();
            continue;
        }
        ASSERT_FALSE(ink.isEmpty());
        // The ink may start up to 2 pixels right of the caption's place, allowing for blank
        // columns before a letter's first ink; for example, caption_x 5 accepts 5, 6 or 7.
        EXPECT_GE(ink.left(), one.caption_x);
        EXPECT_LE(ink.left(), one.caption_x + 2);
    }
}

}  // namespace

}  // namespace dialogs
