/*
 * Tests OnPaintItems, a list of texts and pictures drawn at anchors of a table view, through a
 * recording view that counts invalidations and keeps the areas invalidated. Describe turns the
 * items into anchor strings, so order and content are compared in one check. Replace, remove and
 * the picture query act on the first item found at the anchor given.
 */
#include "tabula1/table/on_paint_items.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tabula1/table/testing/recording_table_view.h"

namespace {

class PaintItemsTest : public testing::Test {
  protected:
    std::vector<std::string> Describe() const {
        std::vector<std::string> lines;
        for (const OnPaintItemData& item : items_.Items()) {
            // A zero picture is left out, so a text item reads as 326:third and a picture adds #id
            // after the anchor.
            lines.push_back(std::to_string(item.anchor) + ":" +
                            (item.picture != 0 ? "#" + std::to_string(item.picture) : "") +
                            item.text);
        }
        return lines;
    }

    gui_testing::RecordingTableView view_;
    OnPaintItems items_{view_};
};

TEST_F(PaintItemsTest, ItemsTakeTheirAnchorsPlace) {
    items_.AddText("Bob", 227, 400, 14);
    items_.AddBitmapText(249, 289, "7", 700, 12, 3, 4, true);
    const std::vector<OnPaintItemData> items = items_.Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].x, 227);
    EXPECT_EQ(items[0].y, 454);
    EXPECT_EQ(items[0].card_font, 0);
    EXPECT_FALSE(items[0].offset);
    EXPECT_EQ(items[1].card_font, 1);
    EXPECT_EQ(items[1].white_text, 1);
    EXPECT_TRUE(items[1].offset);
    EXPECT_EQ(items[1].dx, 3);
    EXPECT_EQ(view_.invalidated, 2);
}

// Replace and remove act on the first item at the anchor, whatever else they are given.
TEST_F(PaintItemsTest, TheFirstItemAtAnAnchorIsTheOneChanged) {
    items_.AddText("first", 326, 400, 16);
    items_.AddText("second", 326, 400, 16);
    // Only the text of the first item at 326 changes: the weight given as 700 is not applied, as
    // the check on 400 after it shows.
    items_.ReplaceText("third", 326, 700, 30);
    EXPECT_EQ(Describe(), (std::vector<std::string>{"326:third", "326:second"}));
    EXPECT_EQ(items_.Items()[0].weight, 400);
    // The text passed plays no part: the first item at 326, now third, goes, leaving second.
    items_.RemoveText("second", 326, 0, 0);
    EXPECT_EQ(Describe(), (std::vector<std::string>{"326:second"}));

    items_.AddBitmap(233, 281);
    items_.AddText("N", 281, 700, 18);
    // Anchor 326 holds no picture, so nothing goes. The call with 0 after it still removes the
    // picture at 281, so the id passed does not pick the item.
    items_.RemoveBitmap(999, 326);
    items_.RemoveBitmap(0, 281);
    EXPECT_EQ(Describe(), (std::vector<std::string>{"326:second", "281:N"}));
    // No item at the anchor: nothing happens.
    items_.RemoveText("", 999, 0, 0);
    items_.ReplaceText("x", 999, 0, 0);
    EXPECT_EQ(Describe(), (std::vector<std::string>{"326:second", "281:N"}));
    items_.ClearAll();
    EXPECT_TRUE(items_.Items().empty());
}

// The clock's "9:59" replaced by "10:00": the area repainted reaches the end of the wider text.
TEST_F(PaintItemsTest, AReplacedTextIsRepaintedToItsEnd) {
    items_.AddText("9:59", 326, 400, 16);
    view_.invalidated_areas.clear();
    items_.ReplaceText("10:00", 326, 400, 16);
    int right = 0;
    for (const auto& area : view_.invalidated_areas) {
        right = std::max(right, area.x + area.width);
    }
    // The rightmost edge over the areas invalidated by the replace must be 326 + 7 * 5 = 361.
    EXPECT_EQ(right, 326 + 7 * 5);
}

// The picture asked about is the one RemoveBitmap would take: the first picture at the anchor.
TEST_F(PaintItemsTest, ShowsBitmapLooksAtThePictureRemoveWouldTake) {
    items_.AddText("N", 281, 700, 18);
    items_.AddBitmap(233, 281);
    items_.AddBitmap(389, 281);
    EXPECT_TRUE(items_.ShowsBitmap(233, 281));
    // 389 is the second picture at 281, so it is not the one reported until a removal puts it
    // first.
    EXPECT_FALSE(items_.ShowsBitmap(389, 281));
    EXPECT_FALSE(items_.ShowsBitmap(233, 385));
    items_.RemoveBitmap(0, 281);
    EXPECT_TRUE(items_.ShowsBitmap(389, 281));
    items_.RemoveBitmap(0, 281);
    EXPECT_FALSE(items_.ShowsBitmap(389, 281));
}

}  // namespace
