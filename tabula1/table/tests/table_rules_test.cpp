#include "tabula1/table/table_rules.h"

#include <gtest/gtest.h>

#include "platform/com/com_error.h"
#include "platform/com/com_object.h"
#include "tabula1/table/guarded_calls.h"

namespace {

TEST(TableRulesTest, RobotNames) {
    for (const char* name : {"Robot1", "robot22", "RObot9", "Robots"}) {
        EXPECT_EQ(table::IsRobotName(name), std::string(name) != "RObot9") << name;
    }
    for (const char* name : {"Robot", "Bobot1", "", "Rob"}) {
        EXPECT_FALSE(table::IsRobotName(name)) << name;
    }
}

TEST(TableRulesTest, TheSeatAKibitzerWatches) {
    const Direction watched[] = {engine::kNoSeat, North,          East, South, West,
                                 engine::kNoSeat, engine::kNoSeat};
    for (int mode = 0; mode < 7; ++mode) {
        EXPECT_EQ(table::WatchDirection(mode), watched[mode]) << mode;
    }
}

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
    EXPECT_NO_THROW(table::SetBoard(*board, 1, 2, 700, 0));
    board->result = E_INVALIDARG;
    try {
        table::SetBoard(*board, 1, 2, 700, 0);
        FAIL() << "no error";
    } catch (const com::ComError& error) {
        EXPECT_EQ(error.hr(), E_INVALIDARG);
        EXPECT_EQ(error.iid(), IID_IBoardX);
    }
}

}  // namespace
