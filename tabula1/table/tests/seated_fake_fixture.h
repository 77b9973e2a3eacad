#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace table_test {

// The fake table with "ann" at a table of bob, cat, dan and eve: seated at a direction, or
// watching; the game made, no board yet; nothing sent or written yet.
class SeatedFakeFixture : public testing::Test {
  protected:
    // A seat `robot` holds a robot; an empty name leaves its seat free.
    void Sit(Direction me, std::array<std::string, 4> seats = {"bob", "cat", "dan", "eve"},
             Direction robot = engine::kNoSeat) {
        TableC& session = table_.OpenSession();
        session.SetMyDirection(me);
        session.SetKibitzMode(engine::KibitzSeated);
        seats[static_cast<size_t>(me)] = "ann";
        ByteBuilder info = TableInfo(seats);
        if (robot != engine::kNoSeat) {
            info.U8(RobotFlagOf(static_cast<size_t>(robot)), 1);
        }
        Join(engine::KibitzSeated, info);
    }
    void Watch(engine::KibitzMode mode) {
        table_.OpenSession().SetKibitzMode(mode);
        Join(mode, TableInfo({"bob", "cat", "dan", "eve"}));
    }
    void Receive(const std::vector<uint8_t>& message) { table_.Deliver(message); }

    table::FakeTableContext table_;

  private:
    void Join(engine::KibitzMode mode, const ByteBuilder& info) {
        ByteBuilder own = Notice(401, 508);
        WriteFullPlayer(own, 0, "ann");
        table_.Deliver(own.bytes());
        table_.Session()->GetMyPlayer()->GetKibitzMode() = mode;
        table_.Deliver(info.bytes());
        table_.Deliver(Notice(411, 41).bytes());
        ASSERT_NE(table_.Game(), nullptr);
        table_.sent.clear();
        table_.lines.clear();
    }
};

}  // namespace table_test
