#include "tabula1/table/claims_part.h"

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

// The claim dialog: `during` runs inside it as received messages do; ended meanwhile, it
// answers as cancelled.
class FakeClaimDialogs : public ClaimDialogs {
  public:
    std::vector<std::string> lines;
    std::function<void()> during;

    ClaimEntry RunClaim(int tricks_left, bool) override {
        lines.push_back("RunClaim(" + std::to_string(tricks_left) + ")");
        ended_ = false;
        if (during) {
            during();
        }
        return ended_ ? ClaimEntry{} : ClaimEntry{13, "", true};
    }
    void EndClaim() override {
        lines.push_back("EndClaim");
        ended_ = true;
    }
    int RunAcceptClaim(const std::string&, int, const std::string&) override { return 1; }
    void EndAcceptClaim() override {}

  private:
    bool ended_ = false;
};

// North declares 1S; the user sits East and may claim.
class ClaimsPartTest : public testing::Test {
  protected:
    ClaimsPartTest() {
        table_.dialogs.claims = &dialogs_;
        TableC& session = table_.OpenSession();
        session.SetMyDirection(East);
        table_.Deliver(table_test::TableInfo({"bob", "ann", "cat", "dan"}).bytes());
        table_.Deliver(table_test::Notice(411, 41).bytes());
        using namespace game_test;
        for (const Bytes& message :
             {BoardMessage(), BidMessage(North, engine::kStrainSpades, 1),
              BidMessage(East, engine::kCallPass, 0), BidMessage(South, engine::kCallPass, 0),
              BidMessage(West, engine::kCallPass, 0)}) {
            session.OnReceive("server", message.data(), message.size());
        }
        claims_.EnableClaimButton(true);
        table_.sent.clear();
    }

    size_t Claims() const {
        size_t count = 0;
        for (const auto& message : table_.sent) {
            count += table_test::TypeOf(message) == 607 ? 1 : 0;
        }
        return count;
    }

    FakeClaimDialogs dialogs_;
    table::FakeTableContext table_;
    table::ClaimsPart& claims_ = table_.Claims();
};

// While the claim is entered the button opens no second dialog; the claim then goes out once
// and turns the button idle.
TEST_F(ClaimsPartTest, OneClaimAtATime) {
    dialogs_.during = [this] { claims_.OnClaim(); };
    claims_.OnClaim();
    EXPECT_THAT(dialogs_.lines, ElementsAre("RunClaim(13)"));
    EXPECT_EQ(Claims(), 1u);
    EXPECT_FALSE(claims_.claim_enabled());
    EXPECT_EQ(table_.view.controls[table_ids::kClaim].picture, 341);
}

}  // namespace
