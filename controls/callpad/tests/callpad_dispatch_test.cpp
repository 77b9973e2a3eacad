// Every dispid the Callpad module's interfaces declare is routed, and counts its arguments.
#include <gtest/gtest.h>

#include <map>

#include "controls/callpad/callpad_interfaces.h"
#include "controls/testing/control_test_support.h"

namespace {

using controls_test::AnswersToTooManyArguments;
using controls_test::CreateControl;

// AnswersToTooManyArguments gives, for each routed dispid, what a call with too many arguments
// returns. The maps are compared whole, so each listed dispid has to answer DISP_E_BADPARAMCOUNT
// and no other entry may appear, as happens when a dispid is routed but not listed.
TEST(CallpadDispatch, EveryDeclaredDispidIsRoutedAndRefusesAWrongArgumentCount) {
    const std::map<DISPID, HRESULT> bidding_box = {
        {ICallpad2::kDispidEnableUndo, DISP_E_BADPARAMCOUNT},
        {ICallpad2::kDispidSetLegalBids, DISP_E_BADPARAMCOUNT},
        {ICallpad2::kDispidClearTextExplanation, DISP_E_BADPARAMCOUNT},
        {ICallpad2::kDispidSetTeacher, DISP_E_BADPARAMCOUNT},
    };
    EXPECT_EQ(AnswersToTooManyArguments(CreateControl(CALLPAD_MODULE, "Callpad.Callpad2").get()),
              bidding_box);

    const std::map<DISPID, HRESULT> board = {{IBoardX::kDispidSet, DISP_E_BADPARAMCOUNT}};
    EXPECT_EQ(AnswersToTooManyArguments(CreateControl(CALLPAD_MODULE, "Callpad.BoardX").get()),
              board);
}

}  // namespace
