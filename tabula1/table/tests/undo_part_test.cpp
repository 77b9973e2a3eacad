#include "tabula1/table/undo_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The undo question as a user who clicks Accept whatever happened meanwhile: `during` runs
// inside it as received messages do.
class AcceptingUndoQuestion : public UndoQuestion {
  public:
    std::vector<std::string> lines;
    std::function<void()> during;

    int Run(const std::string& asker, bool) override {
        lines.push_back("Run(" + asker + ")");
        if (during) {
            auto run = std::move(during);
            run();
        }
        return 1;
    }
    void End() override { lines.push_back("End"); }
};

// The user sits East at a bridge deal whose auction has not started.
class UndoPartTest : public testing::Test {
  protected:
    UndoPartTest() {
        table_.dialogs.undo_question = &question_;
        TableC& session = table_.OpenSession();
        session.SetMyDirection(East);
        table_.Deliver(table_test::TableInfo({"bob", "ann", "cat", "dan"}).bytes());
        table_.Deliver(table_test::Notice(411, 41).bytes());
        const game_test::Bytes board = game_test::BoardMessage();
        session.OnReceive("server", board.data(), board.size());
        table_.sent.clear();
    }

    size_t Answers() const {
        size_t count = 0;
        for (const auto& message : table_.sent) {
            count += table_test::TypeOf(message) == 614 ? 1 : 0;
        }
        return count;
    }

    AcceptingUndoQuestion question_;
    table::FakeTableContext table_;
    table::UndoPart& undo_ = table_.Undo();
};

// Under the teacher's control the button is left as it is while its mark follows.
TEST_F(UndoPartTest, TheTeachersControlKeepsTheButtonButNotTheMark) {
    table_.view.Enable(table_ids::kUndo, false);
    table_.controlled = true;
    undo_.SetButton(true);
    EXPECT_TRUE(undo_.enabled());
    EXPECT_FALSE(table_.view.controls[table_ids::kUndo].enabled);

    table_.controlled = false;
    undo_.SetButton(true);
    EXPECT_TRUE(table_.view.controls[table_ids::kUndo].enabled);
}

}  // namespace
