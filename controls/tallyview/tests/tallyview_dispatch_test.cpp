// Every dispid the Tallyview module's interface declares is routed, and counts its arguments.
#include <gtest/gtest.h>

#include <map>

#include "controls/tallyview/tallyview_interfaces.h"
#include "controls/testing/control_test_support.h"

namespace {

TEST(TallyviewDispatch, EveryDeclaredDispidIsRoutedAndRefusesAWrongArgumentCount) {
    // Five numbers: a wrong count for every member but HeartsInit, which takes five; AddUs and
    // ModifyUs refuse a number where their text goes first.
    std::map<DISPID, HRESULT> result;
    for (DISPID dispid = IResult::kDispidInit; dispid <= IResult::kDispidHeartsAddUs; ++dispid) {
        result[dispid] = DISP_E_BADPARAMCOUNT;
    }
    result[IResult::kDispidAddUs] = DISP_E_TYPEMISMATCH;
    result[IResult::kDispidModifyUs] = DISP_E_TYPEMISMATCH;
    result[IResult::kDispidHeartsInit] = S_OK;
    EXPECT_EQ(controls_test::AnswersToTooManyArguments(
                  controls_test::CreateControl(TALLYVIEW_MODULE, "Tallyview.Result").get()),
              result);
}

}  // namespace
