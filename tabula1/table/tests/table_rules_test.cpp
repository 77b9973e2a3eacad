/*
 * Tests the free rules of the table: which names count as robots, which seat each kibitz mode
 * watches, how the Init values become an Edition, and how a guarded COM call turns a failed
 * HRESULT into a ComError that carries the interface id.
 */
#include "tabula1/table/table_rules.h"

#include <gtest/gtest.h>

#include "platform/com/com_error.h"
#include "platform/com/com_object.h"
#include "tabula1/table/guarded_calls.h"
#include "tabula1/table/room_flags.h"

namespace {

TEST(TableRulesTest, RobotNames) {
    for (const char* name : {"Robot1", "robot22", "RObot9", "Robots"}) {
        // "Robot1", "robot22" and "Robots" are accepted, but "RObot9" is not.
        EXPECT_EQ(table::IsRobotName(name), std::string(name) != "RObot9") << name;
    }
    // A bare "Robot", a different first letter, an empty name and a short prefix are all rejected.
    for (const char* name : {"Robot", "Bobot1", "", "Rob"}) {
        EXPECT_FALSE(table::IsRobotName(name)) << name;
    }
}

TEST(TableRulesTest, TheSeatAKibitzerWatches) {
    // Modes 1 to 4 watch North, East, South and West; modes 0, 5 and 6 watch no seat.
    const Direction watched[] = {engine::kNoSeat, North,          East, South, West,
                                 engine::kNoSeat, engine::kNoSeat};
    for (int mode = 0; mode < 7; ++mode) {
        EXPECT_EQ(table::WatchDirection(mode), watched[mode]) << mode;
    }
}

// The room flags give money, tournament and teaching; the other values each give one part.
TEST(TableRulesTest, TheEditionOfTheOpeningValues) {
    using engine::Edition;
    struct Case {
        uint16_t flags;
        // The Init values each add one part: in the third case a vugraph value of 2 still gives
        // kVugraph, and in the last case spades and hearts both set give a spades game.
        int16_t spades, vugraph, hearts, rubber;
        Edition expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, Edition()},
        {table::kMoneyRoom | table::kAutomaticPlay, 1, 0, 0, 1,
         Edition(Edition::Game::kSpades, Edition::kMoney | Edition::kRubber)},
        {table::kTournamentRoom | table::kTeachingRoom, 0, 2, 1, 0,
         Edition(Edition::Game::kHearts,
                 Edition::kTournament | Edition::kTeaching | Edition::kVugraph)},
        {table::kDirectorRoom, 1, 0, 1, 0, Edition(Edition::Game::kSpades, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table::EditionOfInit(c.flags, c.spades, c.vugraph, c.hearts, c.rubber),
                  c.expected)
            << c.flags;
    }
}

// A board whose Set returns whatever result the test chooses, with every other entry refused.
class RefusingBoard : public com::ComObject<IBoardX> {
  public:
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return E_NOTIMPL;
    }
    HRESULT Set(int16_t, int16_t, int32_t, int32_t) override { return result; }
    HRESULT result = S_OK;

  protected:
    void* FindInterface(const IID&) override { return nullptr; }
};

TEST(TableRulesTest, AGuardedCallThrowsTheRefusalWithTheInterface) {
    auto board = com::MakeObject<RefusingBoard>();
    // With S_OK the guarded call returns without throwing.
    EXPECT_NO_THROW(table::SetBoard(*board, 1, 2, 700, 0));
    board->result = E_INVALIDARG;
    try {
        table::SetBoard(*board, 1, 2, 700, 0);
        FAIL() << "no error";
    } catch (const com::ComError& error) {
        // The thrown error carries both the refused HRESULT and the IID of the interface that
        // refused it.
        EXPECT_EQ(error.hr(), E_INVALIDARG);
        EXPECT_EQ(error.iid(), IID_IBoardX);
    }
}

}  // namespace
