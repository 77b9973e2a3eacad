#include "tabula1/table/opening_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tabula1/table/claims_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/seated_fake_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class OpeningPartTest : public table_test::SeatedFakeFixture {
  protected:
    // The text painted at the name label of the screen position; empty when none.
    std::string NameAt(int position) {
        const int label = table_.seat_records[position].name_label;
        for (const OnPaintItemData& item : table_.painted.Items()) {
            if (item.anchor == label) {
                return item.text;
            }
        }
        return "";
    }

    table::OpeningPart& opening_ = table_.parts().opening;
};

// The table turns so the user (or the watched seat) is at the bottom; a money room names the
// seats from the user's, an empty one too.
TEST_F(OpeningPartTest, TheTableTurnsTheUserToTheBottomAndNamesTheSeats) {
    struct Case {
        bool money;
        Direction bottom;
        const char* bottom_name;
        const char* right_name;
        std::array<std::string, 4> seat_names;
    };
    for (const Case& c : {Case{false, West, "eve", "dan", {}},
                          Case{true, South, "You", "RHO", {"Partner", "RHO", "You", "LHO"}}}) {
        SCOPED_TRACE(c.money ? "money" : "bridge");
        table_.edition.SetRoom(engine::Edition::kMoney, c.money);
        if (c.money) {
            Sit(South, {"bob", "", "dan", "eve"});
        } else {
            Watch(engine::KibitzWest);
        }
        opening_.Reset();

        opening_.ShowTable();

        EXPECT_EQ(table_.seats_by_position.PositionOf(c.bottom), table::kBottom);
        EXPECT_EQ(table_.seats_by_position.PositionOf(NextDirection(c.bottom)), table::kLeft);
        EXPECT_EQ(NameAt(table::kBottom), c.bottom_name);
        EXPECT_EQ(NameAt(table::kRight), c.right_name);
        EXPECT_EQ(table_.names, c.seat_names);
        EXPECT_NE(table_.ChatSession(), nullptr);
        EXPECT_TRUE(table_.deal.table_shown);
        table_.painted.ClearAll();
    }
}

// Rebuilding the table turns the claim button off: its picture goes idle until a turn allows a
// claim again.
TEST_F(OpeningPartTest, ShowingTheTableTurnsTheClaimButtonOff) {
    Sit(South);
    table_.parts().claims.EnableClaimButton(true);
    ASSERT_TRUE(table_.parts().claims.claim_enabled());

    opening_.ShowTable();

    EXPECT_FALSE(table_.parts().claims.claim_enabled());
    EXPECT_EQ(table_.view.controls[table::kClaim].picture, 341);
}

// A new table starts unshown, unturned and unnamed; the side tab's extra page stays added once.
TEST_F(OpeningPartTest, ANewTableForgetsTheLastOne) {
    table_.edition.SetRoom(engine::Edition::kMoney, true);
    Sit(East);
    opening_.ShowTable();
    ASSERT_EQ(table_.seats_by_position.PositionOf(East), table::kBottom);
    table_.view.controls[table::kSit[table::kTop]].shown = true;

    opening_.Reset();
    opening_.AddSidePageOnce();
    opening_.AddSidePageOnce();

    EXPECT_FALSE(table_.deal.table_shown);
    EXPECT_EQ(table_.seats_by_position.PositionOf(North), table::kBottom);
    EXPECT_EQ(table_.names, (std::array<std::string, 4>{}));
    EXPECT_FALSE(table_.view.controls[table::kSit[table::kTop]].shown);
    EXPECT_THAT(table_.view.controls[table::kSideTab].items, ElementsAre("Board winners"));
}

}  // namespace
