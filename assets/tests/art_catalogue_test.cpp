/*
 * Tests the art catalogue against a table of every documented module and picture with its pixel
 * size. Documented builds that table once. The first test checks that MakePicture draws each
 * picture at its size, that PictureIds returns each module's sorted ids, and that ArtModules lists
 * the modules in the map's order. The others check that unknown names give null images and that
 * drawing repeats exactly. They also test the card sheets' pixels: transparent corners, red, blue
 * and gold in the court figures, and bare paper near the pip cards' edges.
 */
#include "assets/generator/art_catalogue.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace art {
namespace {

// The expected width and height of one picture id.
struct PictureCase {
    int id;
    int width;
    int height;
};

// Every picture the controls name, at its documented size (buttons at their template size).
const std::map<QString, std::vector<PictureCase>>& Documented() {
    // The lambda runs once, on the first call; later calls return the same map.
    static const std::map<QString, std::vector<PictureCase>> documented = [] {
        std::map<QString, std::vector<PictureCase>> d;
        d["cardfan"] = {{101, 16, 15},   {103, 16, 15},   {209, 47, 63},   {219, 352, 110},
                        {272, 156, 265}, {420, 676, 268}, {421, 806, 300}, {422, 52, 67}};
        auto& callpad = d["callpad"];
        callpad = {{101, 16, 15}, {104, 16, 15}, {274, 169, 245}, {257, 66, 81},
                   {258, 66, 81}, {259, 66, 81}, {260, 66, 81}};
        for (int id :
             {267, 269, 266, 270, 264, 265, 222, 223, 224, 225, 226, 249, 250, 251, 252, 253}) {
            callpad.push_back({id, 27, 24});
        }
        for (int id : {237, 243}) {
            callpad.push_back({id, 66, 24});
        }
        for (int id : {228, 246, 235, 245, 262}) {
            callpad.push_back({id, 69, 24});
        }
        for (int id : {238, 247, 239, 248, 254, 255}) {
            callpad.push_back({id, 48, 29});
        }
        d["auctrail"] = {{101, 16, 15}, {201, 98, 20}};
        d["revealpad"] = {{101, 16, 15}, {250, 210, 215}, {251, 66, 28}, {252, 66, 28}};
        auto& betpad = d["betpad"];
        betpad = {{101, 16, 15}, {272, 210, 215}, {253, 66, 24}, {269, 66, 24}};
        // n from 1 to 13 adds ids 240 to 252 and 256 to 268, two rows of thirteen 26 by 24
        // buttons.
        for (int n = 1; n <= 13; ++n) {
            betpad.push_back({239 + n, 26, 24});
            betpad.push_back({255 + n, 26, 24});
        }
        d["roomgrid"] = {{101, 16, 15}, {205, 88, 10}, {230, 30, 52}, {229, 39, 58}, {231, 39, 60},
                         {232, 28, 52}, {244, 26, 48}, {245, 39, 58}, {243, 32, 60}, {223, 25, 48},
                         {104, 29, 55}, {111, 36, 61}, {110, 35, 60}, {109, 26, 55}, {113, 24, 39},
                         {112, 27, 40}, {114, 27, 39}, {115, 23, 39}, {251, 43, 38}, {256, 43, 38},
                         {242, 43, 38}, {249, 43, 38}, {237, 25, 59}, {253, 9, 10},  {254, 10, 11},
                         {252, 9, 10},  {241, 9, 10},  {246, 9, 10},  {240, 7, 7},   {255, 9, 10}};
        d["hallview"] = {{101, 16, 15}, {207, 43, 26}, {209, 240, 16}, {210, 43, 26}};
        d["seatcard"] = {{101, 16, 15}};
        auto& table = d["tabula1"];
        table = {{219, 1040, 780}, {685, 1040, 780}, {724, 1040, 780}, {578, 46, 14},
                 {703, 72, 90},    {244, 485, 210},  {245, 290, 297},  {230, 425, 442},
                 {622, 93, 27},    {623, 93, 27},    {241, 44, 44},    {242, 44, 44},
                 {420, 676, 268},  {300, 240, 16},   {101, 16, 15}};
        // Appends each id of a group that shares one size to the tabula1 list.
        const auto add = [&table](std::initializer_list<int> ids, int width, int height) {
            for (int id : ids) {
                table.push_back({id, width, height});
            }
        };
        add({248, 355, 372, 368, 367, 374, 373, 587, 615, 616, 617, 303, 302, 721, 321, 354,
             605, 356, 357, 592, 369, 370, 371, 333, 334, 611, 589, 588, 608, 329, 341},
            56, 28);
        add({667, 666, 665, 625, 624}, 56, 24);
        add({365, 363, 364, 362}, 100, 32);
        add({716, 713, 718, 717, 715, 714}, 100, 28);
        add({726, 725}, 64, 28);
        add({730, 728, 729}, 43, 43);
        add({733, 731, 732}, 24, 24);
        add({462, 463, 464, 465}, 14, 14);
        add({585, 572, 573, 574, 575, 576, 577}, 12, 14);
        add({579, 580, 581, 582, 583, 584, 586}, 17, 14);
        add({233, 232, 234, 231, 389, 461, 388, 460}, 24, 24);
        add({295, 297}, 18, 18);
        add({249, 250, 670, 671, 672, 673}, 44, 32);
        add({684}, 34, 28);
        add({699, 700, 701, 314, 317, 316, 706, 315}, 16, 16);
        add({485, 484, 226, 227, 720, 719, 737, 736}, 42, 26);
        add({350, 348, 349, 347}, 66, 26);
        add({352, 351}, 72, 26);
        add({693, 620, 621}, 680, 514);
        add({742, 743}, 67, 15);
        d["tallyview"] = {{101, 16, 15}, {114, 16, 15}, {202, 44, 11}, {204, 592, 421},
                          {208, 43, 26}, {209, 43, 26}, {223, 9, 10},  {224, 7, 7},
                          {225, 11, 11}, {229, 43, 43}, {230, 43, 43}, {231, 43, 43}};
        d["gamehost"] = {{204, 32, 32}, {209, 1100, 800}};
        return d;
    }();
    return documented;
}

TEST(ArtCatalogue, DrawsEveryDocumentedPictureAtItsSize) {
    QStringList modules;
    // std::map walks its keys in sorted order ("auctrail", "betpad", "callpad", ...), so
    // ArtModules must give the names in that same order for the final comparison to pass.
    for (const auto& [module, pictures] : Documented()) {
        modules << module;
        std::vector<int> ids;
        for (const PictureCase& picture : pictures) {
            SCOPED_TRACE(module.toStdString() + " " + std::to_string(picture.id));
            ids.push_back(picture.id);
            // ASSERT_FALSE ends the test at the first null image, so a missing picture is not
            // followed by a size mismatch on a null image.
            const QImage image = MakePicture(module, picture.id);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
        }
        // The expected list is sorted before the comparison, so the order of the table above does
        // not matter; PictureIds must return its ids ascending.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(PictureIds(module), ids) << module.toStdString();
    }
    EXPECT_EQ(ArtModules(), modules);
}

TEST(ArtCatalogue, UnknownModuleOrIdGivesNoPicture) {
    EXPECT_TRUE(MakePicture("cardfan", 999).isNull());
    EXPECT_TRUE(MakePicture("nosuch", 101).isNull());
    EXPECT_TRUE(PictureIds("nosuch").empty());
}

TEST(ArtCatalogue, DrawingIsRepeatable) {
    for (const auto& [module, id] : {std::pair<QString, int>{"cardfan", 420},
                                     {"cardfan", 219},
                                     {"callpad", 274},
                                     {"betpad", 245}}) {
        // Images compare pixel by pixel, so drawing must give identical results on every call.
        EXPECT_EQ(MakePicture(module, id), MakePicture(module, id)) << id;
    }
}

TEST(ArtCatalogue, FacesHaveOpaqueCornerIndexAndTransparentCorners) {
    const QImage sheet = MakePicture("cardfan", 420);
    // Sheet 420 holds 13 columns and 4 rows of 52 by 67 cards, so card 14 starts at (52, 67). Its
    // corner pixel must be fully transparent, and the pixel at (26, 33) within the card must be
    // fully opaque.
    for (int card = 0; card < 52; ++card) {
        const QPoint origin((card % 13) * 52, (card / 13) * 67);
        SCOPED_TRACE(card);
        EXPECT_EQ(qAlpha(sheet.pixel(origin)), 0);
        EXPECT_EQ(qAlpha(sheet.pixel(origin + QPoint(26, 33))), 255);
    }
}

// Counts the pixels of `area` whose colour is strong and lies within `width` degrees of `hue`.
int CountHue(const QImage& image, const QRect& area, int hue, int width) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            const int distance = std::abs(colour.hsvHue() - hue);
            if (colour.alpha() == 255 && colour.hsvSaturation() > 120 && colour.value() > 100 &&
                std::min(distance, 360 - distance) <= width) {
                ++count;
            }
        }
    }
    return count;
}

TEST(ArtCatalogue, CourtCardsShowFiguresDressedInRedBlueAndGold) {
    // Both sheets are tested with their own card sizes, 52 by 67 and 62 by 75. Columns 9 to 11 are
    // the court cards, since column 0 is the two.
    for (const auto& [id, size] : {std::pair{420, QSize(52, 67)}, {421, QSize(62, 75)}}) {
        const QImage sheet = MakePicture("cardfan", id);
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 9; rank <= 11; ++rank) {
                SCOPED_TRACE(std::to_string(id) + " suit " + std::to_string(suit) + " rank " +
                             std::to_string(rank));
                // The middle of the face, between the two corner indices.
                const QRect middle(rank * size.width() + size.width() / 4,
                                   suit * size.height() + size.height() / 5, size.width() / 2,
                                   size.height() * 3 / 5);
                // The needs are red near hue 0, blue near 220 and gold near 43, with more gold
                // than the others. For sheet 420, suit 0, column 9, the area starts at (481, 13)
                // and is 26 by 40.
                EXPECT_GT(CountHue(sheet, middle, 0, 12), 4);
                EXPECT_GT(CountHue(sheet, middle, 220, 20), 4);
                EXPECT_GT(CountHue(sheet, middle, 43, 10), 20);
            }
        }
    }
}

TEST(ArtCatalogue, PipsKeepClearOfTheTopAndBottomEdges) {
    const QImage sheet = MakePicture("cardfan", 420);
    // Each band pixel is compared with this one colour, so the paper must be one flat colour
    // across the sheet.
    const QColor paper = sheet.pixelColor(26, 33 + 67);  // the middle of the two of diamonds
    for (int suit = 0; suit < 4; ++suit) {
        // Columns 0 to 8 are the two to the ten, the cards drawn with pips.
        for (int rank = 0; rank <= 8; ++rank) {
            SCOPED_TRACE("suit " + std::to_string(suit) + " rank " + std::to_string(rank));
            const QPoint origin(rank * 52, suit * 67);
            // Between the two index columns, a tenth of the card below the top edge and above
            // the bottom edge is bare paper.
            for (const int top : {2, 67 - 6}) {
                // The band covers x 13 to 38 of the card and rows 2 to 5 or 61 to 64, 104 pixels
                // in all. Any pixel differing from the paper counts as ink.
                const QRect band(origin + QPoint(13, top), QSize(26, 4));
                int ink = 0;
                for (int y = band.top(); y <= band.bottom(); ++y) {
                    for (int x = band.left(); x <= band.right(); ++x) {
                        ink += sheet.pixelColor(x, y) != paper ? 1 : 0;
                    }
                }
                EXPECT_EQ(ink, 0) << "band at " << top;
            }
        }
    }
}

}  // namespace
}  // namespace art
