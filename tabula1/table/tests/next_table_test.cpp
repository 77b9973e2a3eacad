// What one table leaves behind on the control: every table opens on the same control, so what
// the last one showed must end when the next is opened, and what a table paints must go when
// the user leaves it or stops playing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

class NextTableTest : public DealFixture {
  protected:
    // Opens "3-12" as a team match the way `how` names, the user's record and the table's
    // information received, so the table is shown.
    void OpenTeamTable(const std::string& how) {
        table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
        int32_t result = 0;
        KibitzMode mode = KibitzSeated;
        if (how == "NewTable") {
            table_->NewTable("3-12", 0, 0);
        } else if (how == "JoinTable as a player") {
            table_->JoinTable("3-12", South, 1, &result);
            table_->core().Session()->SetMyDirection(South);
        } else {
            mode = KibitzSouth;
            table_->JoinTable("3-12", South, mode, &result);
            table_->SetKibitzMode(mode);
        }
        ASSERT_EQ(result, 0);
        SendOwnRecord(mode);
        ByteBuilder info = table_test::TableInfo(
            mode == KibitzSeated ? Names(table_->core().Session()->GetMyDirection())
                                 : Names(engine::kNoSeat));
        info.I32(table_test::kTableKind, TableOptions::kTeamsKind);
        Deliver(info);
    }

    // Each paint item as its anchor and text.
    std::vector<std::string> Painted() const {
        std::vector<std::string> items;
        for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
            items.push_back(std::to_string(item.anchor) + ":" + item.text);
        }
        return items;
    }
};

TEST_F(NextTableTest, TheTeamMatchEndsWithItsTable) {
    for (const std::string how : {"NewTable", "JoinTable as a player", "JoinTable watching"}) {
        SCOPED_TRACE(how);
        OpenTeamTable("NewTable");
        table_->ShowTeamInfo(8, "2-6");
        ASSERT_EQ(TextsAt(table::kTitle),
                  std::vector<std::string>{"Team Table: 12 in Round: 3 (Unrated), Other Table - "
                                           "2-6, Number of boards in match: 8"});
        OpenTeamTable(how);
        EXPECT_EQ(TextsAt(table::kTitle),
                  std::vector<std::string>{"Team Table: 12 in Round: 3 (unrated), No Other Table "
                                           "yet, Number of boards in match: 0"});
    }
}

// Names, turn arrows and the contract stay painted on nothing once the user leaves the table,
// gives up his seat to watch, or is reseated as the reconnecting player. Leaving clears the
// table afterwards, which paints the trick counts at 0.
TEST_F(NextTableTest, WhatATablePaintedGoesWithTheUsersPlace) {
    const auto leave = [this] {
        view_.answers = {TableView::kYes};
        table_->OnCommand(table::kLeave, 0);
    };
    const auto watch = [this] {
        table_->ChangeKibitzMode(KibitzSouth, false, engine::kNoSeat, true);
    };
    struct Case {
        const char* name;
        std::function<void()> step;
        std::vector<std::string> left;
    };
    const Case cases[] = {{"leaving", leave, {"289:0", "290:0"}}, {"watching", watch, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sit(South);
        BidOneSpadeByNorth();
        ASSERT_GT(Painted().size(), 2U);
        c.step();
        EXPECT_EQ(Painted(), c.left);
    }

    table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
    table_->NewTable("3-12", 1, South);
    table_->SetKibitzMode(KibitzSouth);
    SendOwnRecord(KibitzSouth);
    Deliver(table_test::TableInfo(Names(engine::kNoSeat)));
    ASSERT_FALSE(Painted().empty());
    table_->PlayerLeftTable("3-12", South, LeftTable);
    EXPECT_EQ(Painted(), std::vector<std::string>{});
}

}  // namespace
}  // namespace table_control_test
