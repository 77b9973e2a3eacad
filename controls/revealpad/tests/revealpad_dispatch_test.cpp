// The Revealpad module's interface declares no dispid, so none is routed.
#include <gtest/gtest.h>

#include "controls/revealpad/revealpad_interfaces.h"
#include "controls/testing/control_test_support.h"

namespace {

TEST(RevealpadDispatch, NoDispidIsRouted) {
    EXPECT_TRUE(controls_test::AnswersToTooManyArguments(
                    controls_test::CreateControl(REVEALPAD_MODULE, "Revealpad.ShowCards2").get())
                    .empty());
}

}  // namespace
