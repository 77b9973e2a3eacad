// Every dispid of the Seatcard module's interface is routed through Invoke.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/testing/control_test_support.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Checks that both declared dispids reach a method through Invoke.
TEST(SeatcardDispatch, EveryDeclaredDispidIsRouted) {
    com::ComPtr<IDispatch> control =
        controls_test::CreateControl(SEATCARD_MODULE, "Seatcard.SeatcardCtl");
    // An extra argument gets DISP_E_BADPARAMCOUNT for each dispid, in the order 4 then 5, which
    // shows each is routed to a method of fixed arity.
    EXPECT_THAT(controls_test::AnswersToTooManyArguments(control.get()),
                ElementsAre(Pair(ISeatcardCtl::kDispidSetPicture, DISP_E_BADPARAMCOUNT),
                            Pair(ISeatcardCtl::kDispidPlayerLeft, DISP_E_BADPARAMCOUNT)));
    // Text that is no picture is still accepted through dispatch, and both calls give an empty
    // answer.
    EXPECT_EQ(controls_test::Call(control.get(), ISeatcardCtl::kDispidSetPicture,
                                  {com::Variant(std::string("no picture"))}),
              "");
    EXPECT_EQ(controls_test::Call(control.get(), ISeatcardCtl::kDispidPlayerLeft, {}), "");
}

}  // namespace
