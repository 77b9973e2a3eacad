/*
 * Checks the Tabula1 COM module end to end: its version-check class, creation of the table control
 * by program id, and how IDispatch Invoke answers each ITabula2 method or a wrong call.
 */
#include <gtest/gtest.h>

#include "controls/testing/control_test_support.h"
#include "tabula1/gui/tabula1_interfaces.h"

namespace {

using com::Variant;
using controls_test::Call;

// The table control is created both by its versioned program id here and by its plain one below.
TEST(Tabula1ModuleTest, RegistersTheTableAndAnswersVersionThree) {
    EXPECT_EQ(controls_test::VersionOf(TABULA1_MODULE, "Tabula1.TabulaVerCheck"), 3);
    EXPECT_TRUE(controls_test::CreateControl(TABULA1_MODULE, "Tabula1.Tabula2.1"));
}

// Every method of ITabula2 through Invoke, in order; none needs the window.
TEST(Tabula1ModuleTest, EveryMethodAnswersThroughInvoke) {
    com::ComPtr<IDispatch> table = controls_test::CreateControl(TABULA1_MODULE, "Tabula1.Tabula2");
    ASSERT_TRUE(table);
    com::ComPtr<ITabula2> typed;
    // Besides Invoke, the created object must also answer QueryInterface for the typed ITabula2.
    EXPECT_EQ(table->QueryInterface(IID_ITabula2, reinterpret_cast<void**>(typed.Put())), S_OK);

    // Init takes eleven arguments; a call with only one of them is refused further down.
    const std::vector<Variant> init{Variant("Room"),     Variant(int16_t{0}), Variant("ann"),
                                    Variant(""),         Variant(int16_t{0}), Variant(""),
                                    Variant(""),         Variant(int16_t{0}), Variant(int16_t{0}),
                                    Variant(int16_t{0}), Variant(int16_t{0})};
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidInit, init), "");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidPrepareToOpenTable, {}), "");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidNewTable,
                   {Variant("3-12"), Variant(int16_t{0}), Variant(int16_t{0})}),
              "");
    // JoinTable is the one method here that answers a value, "0", rather than an empty result.
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidJoinTable,
                   {Variant("3-12"), Variant(int16_t{0}), Variant(int16_t{5})}),
              "0");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidChatMsg,
                   {Variant("hi"), Variant("bob"), Variant("Lobby")}),
              "");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidSetDeskGui, {}), "");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidSetKibitzMode, {Variant(int16_t{5})}), "");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidRefresh, {}), "");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidSetFocusChat, {}), "");
    // SetFocusChat takes no arguments, so giving it one must fail with "error".
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidSetFocusChat, {Variant(int16_t{1})}), "error");
    EXPECT_EQ(Call(table.get(), ITabula2::kDispidInit, {Variant("Room")}), "error");
    // A dispatch id that no ITabula2 method answers to must fail rather than be ignored.
    EXPECT_EQ(Call(table.get(), 10, {}), "error");
}

}  // namespace
