// Every dispid the Betpad module's interface declares is routed, and counts its arguments.
#include <gtest/gtest.h>

#include <map>

#include "controls/betpad/betpad_interfaces.h"
#include "controls/testing/control_test_support.h"

namespace {

TEST(BetpadDispatch, EveryDeclaredDispidIsRoutedAndRefusesAWrongArgumentCount) {
    const std::map<DISPID, HRESULT> bet_box = {
        {ISpadeBox2::kDispidSetLegalBet, DISP_E_BADPARAMCOUNT},
        {ISpadeBox2::kDispidRefresh, DISP_E_BADPARAMCOUNT},
    };
    EXPECT_EQ(controls_test::AnswersToTooManyArguments(
                  controls_test::CreateControl(BETPAD_MODULE, "Betpad.SpadeBox2").get()),
              bet_box);
}

}  // namespace
