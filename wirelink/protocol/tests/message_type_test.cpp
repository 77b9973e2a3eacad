/*
 * Checks MessageTypeName against samples of the catalogue, including the first and last entry of
 * each block. Numbers with no entry (106, 618, 0) must give an empty name, and two enumerator
 * values are checked directly.
 */
#include "wirelink/protocol/message_type.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageType, NamesAndNumbersOfTheCatalogue) {
    struct Case {
        int32_t type;
        std::string_view name;
    };
    const Case cases[] = {
        {229, "FuncC_OpenChannel"},
        {230, "FuncC_CloseChannel"},
        {231, "FuncC_ConnectionSpeed"},
        {801, "FuncC_ClientLoseSession"},
        {300, "FuncTableS_Refresh"},
        {342, "FuncTableS_SendReplyNextBoard4Money"},
        {406, "FuncTableC_PlayerSeated"},
        {425, "FuncChat_TourResults"},
        {443, "FuncTableC_SavedPrevChatToTD"},
        {500, "FuncChat_Message"},
        {601, "FuncGame_AddBid"},
        {622, "FuncGame_GetHeartsPassStatus"},
        {106, ""},
        {338, "FuncTableS_SuitBroken"},
        {618, ""},
        {0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageTypeName(c.type), c.name) << c.type;
    }
    // Enumerators compare with plain integers because the enum is unscoped with an int32_t base.
    EXPECT_EQ(FuncGame_PlayCard, 602);
    EXPECT_EQ(FuncTableC_AcceptFullTableInfo, 400);
}

}  // namespace
