/*
 * Maps each module's resource prefix to a table of picture ids, with each id bound to a lambda
 * that draws that picture when called. The per-module builder functions fill these tables.
 * Catalogues builds all of them once, into a function-local static map keyed by prefix, and the
 * three public functions only read it. Because the tables hold painters rather than images,
 * nothing is drawn until MakePicture runs the painter for one id, and each such call draws afresh.
 * Both map levels are std::map, so prefixes and ids come out in ascending order.
 */
#include "assets/generator/art_catalogue.h"

#include "assets/generator/button_art.h"
#include "assets/generator/card_art.h"
#include "assets/generator/frame_art.h"
#include "assets/generator/legend_art.h"
#include "assets/generator/paint_helpers.h"
#include "assets/generator/room_art.h"
#include "assets/generator/suit_shapes.h"
#include "assets/generator/table_art.h"
#include "assets/generator/tabula1_art.h"
#include "platform/qtkit/dialog_units.h"

#include <QPainter>

#include <functional>
#include <map>

namespace art {
namespace {

using Painter = std::function<QImage()>;
using Catalogue = std::map<int, Painter>;

// The bet and show-cards dialogs show their box in 134 x 124 dialog units.
QSize SpadesDialog() {
    // Both the revealpad and betpad catalogues pass this size to SpadesPanel, so the two panels
    // share one box size.
    return qtkit::DialogUnits::Size(134, 124);
}

// Each module has its own id space: 420 here and 420 in the table window are separate entries that
// happen to draw the same face sheet.
Catalogue CardfanPictures() {
    return {
        {101, [] { return ToolboxPicture(ToolboxIcon::Hand); }},
        {103, [] { return ToolboxPicture(ToolboxIcon::TrickCard); }},
        {209, [] { return CardBack(QSize(47, 63)); }},
        {219, [] { return Felt(QSize(352, 110)); }},
        {272, [] { return Felt(QSize(156, 265)); }},
        {420, [] { return FaceSheet(QSize(52, 67)); }},
        {421, [] { return FaceSheet(QSize(62, 75)); }},
        {422, [] { return EmptyCard(QSize(52, 67)); }},
    };
}

Catalogue CallpadPictures() {
    using qtkit::DialogUnits;
    namespace colour = button_colour;
    // The sizes are computed once, when the catalogue is built, and the [=] lambdas below copy
    // them, so each painter keeps its own size after this function returns.
    const QSize pass = DialogUnits::Size(44, 15);
    const QSize doubling = DialogUnits::Size(46, 15);
    const QSize small = DialogUnits::Size(32, 18);
    // BidButton returns a greyed tile before any symbol is painted, so 266, 270, 264 and 265 draw
    // identical pictures whatever column they pass. Ids set later through operator[] must not
    // repeat a key listed here, or they would replace it.
    Catalogue pictures = {
        {101, [] { return ToolboxPicture(ToolboxIcon::BiddingBox); }},
        {104, [] { return ToolboxPicture(ToolboxIcon::Board); }},
        {274, [] { return BiddingBoxBackground(); }},
        // One club has pictures of its own; the other clubs buttons share 222 and 249.
        {267, [] { return BidButton(0, ButtonLook::Normal); }},
        {269, [] { return BidButton(0, ButtonLook::Chosen); }},
        // Greyed bid buttons by column: one club, other clubs, the three suits, no trump.
        {266, [] { return BidButton(0, ButtonLook::Greyed); }},
        {270, [] { return BidButton(0, ButtonLook::Greyed); }},
        {264, [] { return BidButton(1, ButtonLook::Greyed); }},
        {265, [] { return BidButton(4, ButtonLook::Greyed); }},
        {237, [=] { return CaptionButton(pass, "Pass", colour::kPass, ButtonLook::Normal); }},
        {243, [=] { return CaptionButton(pass, "Pass", colour::kPass, ButtonLook::Chosen); }},
        {228,
         [=] { return CaptionButton(doubling, "Double", colour::kDouble, ButtonLook::Normal); }},
        {246,
         [=] { return CaptionButton(doubling, "Double", colour::kDouble, ButtonLook::Chosen); }},
        {235,
         [=] {
             return CaptionButton(doubling, "Redouble", colour::kRedouble, ButtonLook::Normal);
         }},
        {245,
         [=] {
             return CaptionButton(doubling, "Redouble", colour::kRedouble, ButtonLook::Chosen);
         }},
        {262,
         [=] { return CaptionButton(doubling, "Double", colour::kDouble, ButtonLook::Greyed); }},
        {238, [=] { return CaptionButton(small, "OK", colour::kPlain, ButtonLook::Normal); }},
        {247, [=] { return CaptionButton(small, "OK", colour::kPlain, ButtonLook::Chosen); }},
        {239, [=] { return CaptionButton(small, "ALERT", colour::kPlain, ButtonLook::Normal); }},
        {248, [=] { return CaptionButton(small, "ALERT", colour::kAlert, ButtonLook::Normal); }},
        {254, [=] { return CaptionButton(small, "UNDO", colour::kPlain, ButtonLook::Normal); }},
        {255, [=] { return CaptionButton(small, "UNDO", colour::kPlain, ButtonLook::Chosen); }},
    };
    // Bid buttons of levels 2 to 7 (one club excepted), clubs to no trump.
    for (int column = 0; column < 5; ++column) {
        // Column 0 to 4 gives ids 222 to 226 normal and 249 to 253 chosen; for example no trump
        // (column 4) is 226 and 253, which stays clear of UNDO at 254.
        pictures[222 + column] = [column] { return BidButton(column, ButtonLook::Normal); };
        pictures[249 + column] = [column] { return BidButton(column, ButtonLook::Chosen); };
    }
    // Board pictures by vulnerability: none, North-South, East-West, both.
    const int board_ids[4] = {258, 257, 260, 259};
    // The ids are not in vulnerability order: BoardPicture receives the loop index, so 258 draws
    // vulnerability 0 and 257 draws vulnerability 1.
    for (int vulnerability = 0; vulnerability < 4; ++vulnerability) {
        pictures[board_ids[vulnerability]] = [vulnerability] {
            return BoardPicture(vulnerability);
        };
    }
    return pictures;
}

// The four suit pictures of the bidding history, 20 pixels apart on a clear ground, so that
// their smoothed edges blend into any cell colour.
QImage HistorySuits() {
    // Suit s is drawn in a 14 x 16 box inset 3 pixels into its 20-pixel cell, so suit 3 spans x 63
    // to 77.
    QImage image = NewPicture(QSize(98, 20));
    QPainter painter(&image);
    for (int suit = 0; suit < kSuits; ++suit) {
        PaintSuit(painter, suit, QRectF(20 * suit + 3, 2, 14, 16));
    }
    return image;
}

Catalogue AuctrailPictures() {
    return {
        {101, [] { return ToolboxPicture(ToolboxIcon::History); }},
        {201, [] { return HistorySuits(); }},
    };
}

Catalogue RevealpadPictures() {
    const QSize button = qtkit::DialogUnits::Size(44, 17);
    return {
        {101, [] { return ToolboxPicture(ToolboxIcon::ShowCards); }},
        {250, [] { return SpadesPanel(QSize(210, 215), SpadesDialog()); }},
        {251,
         [=] {
             return CaptionButton(button, "Double NIL", button_colour::kDouble, ButtonLook::Normal);
         }},
        {252,
         [=] {
             return CaptionButton(button, "Show Cards", button_colour::kPass, ButtonLook::Normal);
         }},
    };
}

// Besides the 13 bets, the NIL buttons take 253 (normal) and 269 (greyed), which sit just after
// the two runs the loop fills.
Catalogue BetpadPictures() {
    const QSize bet = qtkit::DialogUnits::Size(17, 15);
    const QSize nil = qtkit::DialogUnits::Size(44, 15);
    Catalogue pictures = {
        {101, [] { return ToolboxPicture(ToolboxIcon::BetBox); }},
        {272, [] { return SpadesPanel(QSize(210, 215), SpadesDialog()); }},
        {253, [=] { return CaptionButton(nil, "NIL", button_colour::kPlain, ButtonLook::Normal); }},
        {269, [=] { return CaptionButton(nil, "NIL", button_colour::kPlain, ButtonLook::Greyed); }},
    };
    // Bet n shows picture 239 + n, or 255 + n when it is not available.
    for (int n = 1; n <= 13; ++n) {
        // The caption is made once for each n, and [=] copies it into both lambdas. So bet 13
        // yields id 252 normal and id 268 greyed, both showing "13".
        const QString number = QString::number(n);
        pictures[239 + n] = [=] {
            return CaptionButton(bet, number, button_colour::kPlain, ButtonLook::Normal);
        };
        pictures[255 + n] = [=] {
            return CaptionButton(bet, number, button_colour::kPlain, ButtonLook::Greyed);
        };
    }
    return pictures;
}

Catalogue RoomgridPictures() {
    Catalogue pictures = {
        {101, [] { return RoomToolbox(false); }},
        {205, [] { return ListRoles(); }},
        {251, [] { return TableTop(QColor(0x2a, 0x5a, 0xa8)); }},
        {256, [] { return TableTop(QColor(0x8c, 0x24, 0x3c)); }},
        {242, [] { return TableTop(QColor(0xb8, 0x8a, 0x24)); }},
        {249, [] { return TableTop(QColor(0x2e, 0x7a, 0x3e)); }},
        {237, [] { return Kibitzer(); }},
        {253, [] { return SeatBadge(Badge::Teacher, QSize(9, 10)); }},
        {254, [] { return SeatBadge(Badge::Helper, QSize(10, 11)); }},
        {252, [] { return SeatBadge(Badge::Staff, QSize(9, 10)); }},
        {241, [] { return SeatBadge(Badge::Friend, QSize(9, 10)); }},
        {246, [] { return SeatBadge(Badge::Undesirable, QSize(9, 10)); }},
        {240, [] { return SeatBadge(Badge::TopPlayer, QSize(7, 7)); }},
        {255, [] { return SeatBadge(Badge::Newcomer, QSize(9, 10)); }},
    };
    // Seats by direction (North, East, South, West): resource id and size.
    struct SeatPicture {
        int id;
        QSize size;
    };
    // Each array is indexed by direction 0 to 3, but the ids are not in direction order; for
    // example, the man at North is 230 and the man at East is 229.
    const SeatPicture men[4] = {{230, {30, 52}}, {229, {39, 58}}, {231, {39, 60}}, {232, {28, 52}}};
    const SeatPicture women[4] = {
        {244, {26, 48}}, {245, {39, 58}}, {243, {32, 60}}, {223, {25, 48}}};
    const SeatPicture robots[4] = {
        {104, {29, 55}}, {111, {36, 61}}, {110, {35, 60}}, {109, {26, 55}}};
    const SeatPicture chairs[4] = {
        {113, {24, 39}}, {112, {27, 40}}, {114, {27, 39}}, {115, {23, 39}}};
    for (int direction = 0; direction < 4; ++direction) {
        // The braced list of three pairs lets men, women and robots share one lambda form. The
        // init-captures copy the bound values, which works where a structured binding itself
        // cannot be captured (before C++20).
        for (const auto& [kind, seat] :
             {std::pair{Sitter::Man, men[direction]}, std::pair{Sitter::Woman, women[direction]},
              std::pair{Sitter::Robot, robots[direction]}}) {
            pictures[seat.id] = [kind = kind, direction, size = seat.size] {
                return SeatFigure(kind, direction, size);
            };
        }
        const SeatPicture chair = chairs[direction];
        // direction and chair are copied into the lambda, so it does not depend on the loop
        // variables after the loop ends.
        pictures[chair.id] = [=] { return EmptyChair(direction, chair.size); };
    }
    return pictures;
}

Catalogue HallviewPictures() {
    return {
        {101, [] { return RoomToolbox(true); }},
        {207, [] { return CloseButton(true); }},
        {209, [] { return PlayerRoles(); }},
        {210, [] { return CloseButton(false); }},
    };
}

Catalogue GamehostPictures() {
    return {
        {204, [] { return ProgramIcon(); }},
        {209, [] { return FrameBackground(); }},
    };
}

Catalogue SeatcardPictures() {
    return {
        {101, [] { return ToolboxPicture(ToolboxIcon::Picture); }},
    };
}

// A picture button's three looks: up, down and (where it has one) off.
struct ButtonIds {
    int up;
    int down;
    // Zero means the button has no greyed picture, and AddButton then registers nothing for it.
    int off;
};

// Each lambda copies the size, caption and colour. The chosen painter is assigned after the normal
// one, so when up and down are the same id, the chosen look is the one kept.
void AddButton(Catalogue& pictures, ButtonIds ids, QSize size, const QString& caption,
               const QColor& colour) {
    pictures[ids.up] = [=] { return CaptionButton(size, caption, colour, ButtonLook::Normal); };
    pictures[ids.down] = [=] { return CaptionButton(size, caption, colour, ButtonLook::Chosen); };
    if (ids.off != 0) {
        pictures[ids.off] = [=] {
            return CaptionButton(size, caption, colour, ButtonLook::Greyed);
        };
    }
}

// A button whose caption is drawn in `font` (normal and pressed looks).
void AddButton(Catalogue& pictures, ButtonIds ids, QSize size, const QString& caption,
               const QColor& colour, const QFont& font) {
    // This overload has no greyed look: ids.off is never read.
    pictures[ids.up] = [=] {
        return CaptionButton(size, caption, colour, ButtonLook::Normal, font);
    };
    pictures[ids.down] = [=] {
        return CaptionButton(size, caption, colour, ButtonLook::Chosen, font);
    };
}

// The table window's pictures and those of the dialogs it opens.
Catalogue Tabula1Pictures() {
    namespace colour = button_colour;
    // None of these ids is repeated by the assignments and AddButton calls that follow.
    Catalogue pictures = {
        {219, [] { return TableBackground(TableGame::Bridge); }},
        {685, [] { return TableBackground(TableGame::Spades); }},
        {724, [] { return TableBackground(TableGame::Hearts); }},
        {300, [] { return ChatIcons(); }},
        {420, [] { return FaceSheet(QSize(52, 67)); }},
        {578, [] { return ContractCanvas(); }},
        {584, [] { return ContractDoubling(1); }},
        {586, [] { return ContractDoubling(2); }},
        {295, [] { return SeatMarker(false); }},
        {297, [] { return SeatMarker(true); }},
        {703, [] { return StockPortrait(QSize(72, 90)); }},
        {699, [] { return SeatBadge(Badge::Teacher, QSize(16, 16)); }},
        {700, [] { return SeatBadge(Badge::Helper, QSize(16, 16)); }},
        {701, [] { return SeatBadge(Badge::Staff, QSize(16, 16)); }},
        {314, [] { return SeatBadge(Badge::Friend, QSize(16, 16)); }},
        {317, [] { return SeatBadge(Badge::Undesirable, QSize(16, 16)); }},
        {316, [] { return SeatBadge(Badge::TopPlayer, QSize(16, 16)); }},
        {706, [] { return SeatBadge(Badge::Newcomer, QSize(16, 16)); }},
        {315, [] { return SeatBadge(Badge::Director, QSize(16, 16)); }},
        {101, [] { return ToolboxPicture(ToolboxIcon::Table); }},
        // The claim button: enabled, else greyed.
        {329,
         [] { return CaptionButton(QSize(56, 28), "Claim", colour::kPlain, ButtonLook::Normal); }},
        {341,
         [] { return CaptionButton(QSize(56, 28), "Claim", colour::kPlain, ButtonLook::Greyed); }},
    };
    // Connection lamps: poor, fair, good, not known.
    const int qualities[4] = {2, 1, 0, 3};
    // Lamp index i goes to id 462 + i with the quality from the table; so 462 (poor) draws Lamp(2)
    // and 465 (not known) draws Lamp(3).
    for (int i = 0; i < 4; ++i) {
        pictures[462 + i] = [quality = qualities[i]] { return Lamp(quality); };
    }
    // Contract levels 1 to 7 and strains clubs to no trump.
    const int levels[7] = {585, 572, 573, 574, 575, 576, 577};
    // Level 1 is 585, outside the run 572 to 577 that holds levels 2 to 7.
    for (int level = 1; level <= 7; ++level) {
        pictures[levels[level - 1]] = [level] { return ContractLevel(level); };
    }
    // Strain 3 gets 583 and strain 4 gets 582, so the last two ids are swapped relative to strain
    // order.
    const int strains[5] = {579, 580, 581, 583, 582};
    for (int strain = 0; strain < 5; ++strain) {
        pictures[strains[strain]] = [strain] { return ContractStrain(strain); };
    }
    // Turn arrows by screen position (bottom, left, top, right) and their glows.
    const int arrows[4] = {233, 232, 234, 231};
    const int glows[4] = {389, 461, 388, 460};
    // The same position index drives both the plain arrow and its glow; for example, position 1
    // (left) gives 232 plain and 461 glowing.
    for (int position = 0; position < 4; ++position) {
        pictures[arrows[position]] = [position] { return TurnArrow(position, false); };
        pictures[glows[position]] = [position] { return TurnArrow(position, true); };
    }
    // Trick count plates.
    const int plates[6] = {249, 250, 670, 671, 672, 673};
    for (int i = 0; i < 6; ++i) {
        // CountPlate receives i % 4, so 672 draws the same plate as 249 (index 0) and 673 the same
        // as 250 (index 1).
        pictures[plates[i]] = [i] { return CountPlate(i % 4); };
    }
    pictures[684] = [] { return BagPicture(); };

    // These are plain pixel sizes, not dialog units.
    const QSize bar(56, 28);
    const QSize chat(56, 24);
    AddButton(pictures, {248, 355, 372}, bar, "Leave", colour::kDouble);
    AddButton(pictures, {368, 367, 0}, bar, "Help", colour::kPlain);
    AddButton(pictures, {374, 373, 587}, bar, "Minimize", colour::kPlain);
    AddButton(pictures, {615, 616, 617}, bar, "Lobby", colour::kPlain);
    AddButton(pictures, {303, 302, 721}, bar, "Legend", colour::kPlain);
    AddButton(pictures, {321, 354, 605}, bar, "Options", colour::kPlain);
    AddButton(pictures, {356, 357, 592}, bar, "CC", colour::kPlain);
    AddButton(pictures, {369, 370, 371}, bar, "Undo", colour::kPlain);
    // Up and down are both 333, so only the chosen look survives at that id. The next line adds
    // 334 as a normal face in the alert colour.
    AddButton(pictures, {333, 333, 611}, bar, "TD", colour::kRedouble);
    pictures[334] = [=] { return CaptionButton(bar, "TD", colour::kAlert, ButtonLook::Normal); };
    AddButton(pictures, {589, 588, 608}, bar, "Robot", colour::kRedouble);
    AddButton(pictures, {241, 242, 0}, QSize(44, 44), "Send", colour::kPass);
    pictures[667] = [=] { return CaptionButton(chat, "Copy", colour::kPlain, ButtonLook::Normal); };
    AddButton(pictures, {666, 665, 0}, chat, "Reply", colour::kPlain);
    AddButton(pictures, {625, 624, 0}, chat, "New", colour::kAlert);
    AddButton(pictures, {365, 363, 0}, QSize(100, 32), "Sit", colour::kPass);
    // The two Sit buttons draw identical pictures under different ids.
    AddButton(pictures, {364, 362, 0}, QSize(100, 32), "Sit", colour::kPass);
    AddButton(pictures, {716, 713, 0}, QSize(100, 28), "Add money", colour::kPass);
    AddButton(pictures, {718, 717, 0}, QSize(100, 28), "Next board", colour::kPass);
    AddButton(pictures, {715, 714, 0}, QSize(100, 28), "Leave", colour::kDouble);
    AddButton(pictures, {726, 725, 0}, QSize(64, 28), "Pass", colour::kPass);
    // The hearts pass arrows: to the left, to the right, across.
    pictures[730] = [] { return PassArrow(0); };
    pictures[728] = [] { return PassArrow(1); };
    pictures[729] = [] { return PassArrow(2); };
    // The deal's pass direction beside the hearts scores: left, right, across.
    const int pass_directions[3] = {733, 731, 732};
    // These reuse the three pass arrows drawn at 730, 728 and 729, scaled to fit 24 x 24 with the
    // aspect kept. Direction 0 (left) goes to 733, 1 (right) to 731, and 2 (across) to 732.
    for (int direction = 0; direction < 3; ++direction) {
        pictures[pass_directions[direction]] = [direction] {
            return PassArrow(direction).scaled(24, 24, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
        };
    }

    // The dialogs' backgrounds and buttons.
    pictures[244] = [] { return DialogBackground(QSize(485, 210)); };
    pictures[245] = [] { return DialogBackground(QSize(290, 297)); };
    pictures[230] = [] { return DialogBackground(QSize(425, 442)); };
    // The small buttons that stand side by side share one face, at a size where each caption
    // fits whole; "Continue" stands alone.
    const QSize small(42, 26);
    const QSize wide(66, 26);
    // The room is 42 - 8 = 34 pixels, the same width CaptionButton leaves for a caption on a
    // 42-pixel button. So both fonts are measured against the space they are drawn in.
    const int room = CaptionWidth(small.width());
    const QFont side_by_side =
        FittingFont("DejaVu Sans Condensed", QFont::Bold, 13, {"OK", "Cancel", "Leave"}, room);
    // "Continue" is measured alone, in the same 34-pixel room, since its font is not shared with
    // the side-by-side buttons.
    const QFont alone = FittingFont("DejaVu Sans Condensed", QFont::Bold, 13, {"Continue"}, room);
    AddButton(pictures, {485, 484, 0}, small, "OK", colour::kPlain, side_by_side);
    AddButton(pictures, {226, 227, 0}, small, "Cancel", colour::kPlain, side_by_side);
    AddButton(pictures, {350, 348, 0}, wide, "Accept", colour::kPass);
    AddButton(pictures, {349, 347, 0}, wide, "Reject", colour::kDouble);
    AddButton(pictures, {720, 719, 0}, small, "Leave", colour::kDouble, side_by_side);
    AddButton(pictures, {737, 736, 0}, small, "Continue", colour::kPass, alone);
    // No font is given, so the caption font follows the button height, as for the other buttons
    // without a fitted font.
    AddButton(pictures, {622, 623, 0}, QSize(93, 27), "Close", colour::kPlain);
    // Skip hand of the host's and the director's options.
    AddButton(pictures, {352, 351, 0}, QSize(72, 26), "Skip hand", colour::kAlert);
    // The legends: at spades tables, in tournament rooms, elsewhere.
    pictures[693] = [] { return LegendPicture(LegendKind::Spades); };
    pictures[620] = [] { return LegendPicture(LegendKind::Tournament); };
    pictures[621] = [] { return LegendPicture(LegendKind::Plain); };
    // The rubber score sheet's vulnerability marks: vulnerable, not vulnerable.
    pictures[742] = [] { return VulnerabilityPlate(true); };
    pictures[743] = [] { return VulnerabilityPlate(false); };
    return pictures;
}

// The pass arrows use the table window's numbering (0 left, 1 right, 2 across): 229 is right, 230
// across and 231 left.
Catalogue TallyviewPictures() {
    return {
        {101, [] { return ResultsToolbox(); }},
        {202, [] { return ResultMarks(); }},
        {114, [] { return ToolboxPicture(ToolboxIcon::Board); }},
        {204, [] { return ReplayBackground(); }},
        {208, [] { return CloseButton(false); }},
        {209, [] { return CloseButton(true); }},
        {223, [] { return ReplayMark(0); }},
        {224, [] { return ReplayMark(2); }},
        {225, [] { return ReplayMark(1); }},
        {229, [] { return PassArrow(1); }},
        {230, [] { return PassArrow(2); }},
        {231, [] { return PassArrow(0); }},
    };
}

const std::map<QString, Catalogue>& Catalogues() {
    // A function-local static is initialised once, on first call, and C++11 makes that
    // initialisation thread-safe. Building it only creates lambdas; every later call returns this
    // same map.
    static const std::map<QString, Catalogue> catalogues = {
        {"cardfan", CardfanPictures()},   {"callpad", CallpadPictures()},
        {"auctrail", AuctrailPictures()}, {"revealpad", RevealpadPictures()},
        {"betpad", BetpadPictures()},     {"roomgrid", RoomgridPictures()},
        {"hallview", HallviewPictures()}, {"seatcard", SeatcardPictures()},
        {"tabula1", Tabula1Pictures()},   {"tallyview", TallyviewPictures()},
        {"gamehost", GamehostPictures()},
    };
    return catalogues;
}

}  // namespace

QStringList ArtModules() {
    QStringList modules;
    // The prefixes come out in the map's ascending QString order, not in the order they are listed
    // in Catalogues.
    for (const auto& [module, pictures] : Catalogues()) {
        modules << module;
    }
    return modules;
}

std::vector<int> PictureIds(const QString& module) {
    std::vector<int> ids;
    // Catalogues() is called twice, but both calls return the same static map, so comparing found
    // with its end() is valid.
    const auto found = Catalogues().find(module);
    if (found != Catalogues().end()) {
        for (const auto& [id, painter] : found->second) {
            ids.push_back(id);
        }
    }
    return ids;
}

QImage MakePicture(const QString& module, int id) {
    const auto found = Catalogues().find(module);
    if (found == Catalogues().end()) {
        return QImage();
    }
    const auto picture = found->second.find(id);
    // A null QImage is returned for an unknown module or id. Otherwise the painter runs now, so
    // each call draws a new image.
    return picture == found->second.end() ? QImage() : picture->second();
}

}  // namespace art
