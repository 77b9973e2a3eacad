#include "tabula1/table/claims_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/claim_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kReclaimBox =
    "MessageBox(Quillory,A current trick has ended, please reclaim.)";

// The claim dialog: `during` runs inside it as received messages do; ended meanwhile, it
// answers as cancelled.
class FakeClaimDialogs : public dialogs::ClaimDialogs {
  public:
    std::vector<std::string> lines;
    std::function<void()> during;

    dialogs::ClaimEntry RunClaim(int tricks_left, bool) override {
        lines.push_back("RunClaim(" + std::to_string(tricks_left) + ")");
        ended_ = false;
        if (during) {
            during();
        }
        return ended_ ? dialogs::ClaimEntry{} : dialogs::ClaimEntry{13, "", true};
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
        TableC& session = table_.SeatAtGame(East);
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

    size_t Claims() const { return table_.SentCount(607); }

    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const std::string& line : table_.view.lines) {
            if (line.starts_with("MessageBox(")) {
                boxes.push_back(line);
            }
        }
        return boxes;
    }

    FakeClaimDialogs dialogs_;
    table::FakeTableContext table_;
    table::ClaimsPart& claims_ = table_.parts().claims;
};

// While the claim is entered the button opens no second dialog; the claim then goes out once
// and turns the button idle.
TEST_F(ClaimsPartTest, OneClaimAtATime) {
    dialogs_.during = [this] { claims_.OnClaim(); };
    claims_.OnClaim();
    EXPECT_THAT(dialogs_.lines, ElementsAre("RunClaim(13)"));
    EXPECT_EQ(Claims(), 1u);
    EXPECT_FALSE(claims_.claim_enabled());
    EXPECT_EQ(table_.view.controls[table::kClaim].picture, 341);
}

// A trick completed while the claim is entered ends the dialog without a claim; the box asking
// to claim again comes once the received message is done.
TEST_F(ClaimsPartTest, ATrickEndedDuringTheClaimAsksToReclaim) {
    dialogs_.during = [this] {
        claims_.OnTrickEnded();
        EXPECT_THAT(Boxes(), IsEmpty());
    };
    claims_.OnClaim();
    EXPECT_THAT(dialogs_.lines, ElementsAre("RunClaim(13)", "EndClaim"));
    EXPECT_EQ(Claims(), 0u);
    table_.hand_over.RunAll();
    EXPECT_THAT(Boxes(), ElementsAre(kReclaimBox));

    // Claimed again afterwards, the claim goes out.
    dialogs_.during = nullptr;
    claims_.OnClaim();
    EXPECT_EQ(Claims(), 1u);
}

// A trick ending with no claim being entered asks nothing; a box for a table that has ended
// meanwhile is not shown.
TEST_F(ClaimsPartTest, TheReclaimBoxOnlyForAnOpenClaimAtTheSameTable) {
    claims_.OnTrickEnded();
    EXPECT_EQ(table_.hand_over.pending(), 0u);

    dialogs_.during = [this] { claims_.OnTrickEnded(); };
    claims_.OnClaim();
    table_.EndSession();
    table_.hand_over.RunAll();
    EXPECT_THAT(Boxes(), IsEmpty());
}

}  // namespace
