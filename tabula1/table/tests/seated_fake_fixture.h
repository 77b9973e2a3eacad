#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace table_test {

// The fake table with "ann" at a table of bob, cat, dan and eve: seated at a direction, or
// watching; the game made, no board yet.
class SeatedFakeFixture : public testing::Test {
  protected:
    void Sit(Direction me,
             const std::array<std::string, 4>& others = {"bob", "cat", "dan", "eve"}) {
        TableC& session = table_.OpenSession();
        session.SetMyDirection(me);
        std::array<std::string, 4> seats = others;
        seats[static_cast<size_t>(me)] = "ann";
        Join(KibitzSeated, seats);
    }
    void Watch(KibitzMode mode) {
        table_.OpenSession().SetKibitzMode(mode);
        Join(mode, {"bob", "cat", "dan", "eve"});
    }

    table::FakeTableContext table_;

  private:
    void Join(KibitzMode mode, const std::array<std::string, 4>& seats) {
        ByteBuilder own = Notice(401, 508);
        WriteFullPlayer(own, 0, "ann");
        table_.Deliver(own.bytes());
        table_.Session()->GetMyPlayer()->GetKibitzMode() = mode;
        table_.Deliver(TableInfo(seats).bytes());
        table_.Deliver(Notice(411, 41).bytes());
        ASSERT_NE(table_.Game(), nullptr);
        table_.sent.clear();
        table_.lines.clear();
    }
};

}  // namespace table_test
