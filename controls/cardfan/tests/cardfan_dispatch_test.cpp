// Every dispid the Cardfan module's interfaces declare is routed, and counts its arguments.
#include <gtest/gtest.h>

#include <map>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/testing/control_test_support.h"

namespace {

using controls_test::AnswersToTooManyArguments;
using controls_test::CreateControl;

TEST(CardfanDispatch, EveryDeclaredDispidIsRoutedAndRefusesAWrongArgumentCount) {
    // The result expected for each IHand dispid when it is called with one argument too many;
    // almost all give DISP_E_BADPARAMCOUNT.
    const std::map<DISPID, HRESULT> hand = {
        {IHand::kDispidBackColor, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidFillColor, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidForeColor, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidPicture, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidShowCards, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidAddCard, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidRemoveCard, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidAddSpace, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidSetVerticalMode, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidGetCard, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidShowCtrl, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidSetCardSpacing, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidEnable, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidFindCard, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidGetCardResource, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidGetCardBitmap, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidSetDirection, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidUndoCard, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidSetCardsSize, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidChangeSuitSpace, DISP_E_BADPARAMCOUNT},
        // A drawing surface cannot travel in a variant, whatever the count.
        {IHand::kDispidDrawCard, DISP_E_TYPEMISMATCH},
        {IHand::kDispidSetTeacher, DISP_E_BADPARAMCOUNT},
        {IHand::kDispidSetHeartsStatusPassing, DISP_E_BADPARAMCOUNT},
    };
    // The whole map is compared, so a routed dispid missing from the list fails the test, and so
    // does a listed dispid the control does not route. The hand is created by its ProgID without
    // the version suffix.
    EXPECT_EQ(AnswersToTooManyArguments(CreateControl(CARDFAN_MODULE, "Cardfan1.Hand").get()),
              hand);

    // All four trick-card methods refuse an extra argument in the same way.
    const std::map<DISPID, HRESULT> trick_card = {
        {ICardX::kDispidSetTrickCard, DISP_E_BADPARAMCOUNT},
        {ICardX::kDispidShowCtrl, DISP_E_BADPARAMCOUNT},
        {ICardX::kDispidShowCtrlWindow, DISP_E_BADPARAMCOUNT},
        {ICardX::kDispidClear, DISP_E_BADPARAMCOUNT},
    };
    EXPECT_EQ(AnswersToTooManyArguments(CreateControl(CARDFAN_MODULE, "Cardfan.CardX").get()),
              trick_card);
}

}  // namespace
