// Every dispid the Auctrail module's interface declares is routed, and counts its arguments.
#include <gtest/gtest.h>

#include <map>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/testing/control_test_support.h"

namespace {

// Each of the thirteen declared dispids is expected to answer DISP_E_BADPARAMCOUNT when given too
// many arguments. The whole map is compared at once, so a single unrouted or differently answered
// dispid fails the test.
TEST(AuctrailDispatch, EveryDeclaredDispidIsRoutedAndRefusesAWrongArgumentCount) {
    std::map<DISPID, HRESULT> history;
    for (const DISPID dispid :
         {IAuctrail::kDispidDealer, IAuctrail::kDispidAddBid, IAuctrail::kDispidUndo,
          IAuctrail::kDispidHighlightNextBid, IAuctrail::kDispidHoverText,
          IAuctrail::kDispidSetColor, IAuctrail::kDispidUserName, IAuctrail::kDispidMyDirection,
          IAuctrail::kDispidPopupHoverText, IAuctrail::kDispidSetSpades,
          IAuctrail::kDispidSetMoneyPlay, IAuctrail::kDispidSetHearts,
          IAuctrail::kDispidAddHeartsScore}) {
        history[dispid] = DISP_E_BADPARAMCOUNT;
    }
    EXPECT_EQ(controls_test::AnswersToTooManyArguments(
                  controls_test::CreateControl(AUCTRAIL_MODULE, "Auctrail.Auctrail").get()),
              history);
}

}  // namespace
