/*
 * Tests the hand object called directly rather than through its window. They cover refusals with
 * their HRESULT and error text, routing of Invoke by dispid along with its argument count and type
 * checks, the stock colour and picture properties, and DrawCard painting onto an offscreen image.
 */
#include "controls/cardfan/cardfan.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/cardfan/cardfan_interfaces.h"

namespace cardfan {
namespace {

using com::Variant;

class CardfanTest : public ::testing::Test {
  protected:
    // Each test gets a newly made hand with no cards and no error text.
    com::ComPtr<Cardfan> hand_ = com::MakeObject<Cardfan>();
};

TEST_F(CardfanTest, RefusalsCarryTheirResultAndText) {
    struct Case {
        const char* label;
        std::function<HRESULT(Cardfan&)> call;
        HRESULT hr;
        const char* text;
    };
    // This is the out parameter used by the GetCard case, which captures it by reference.
    int16_t out = 0;
    const Case cases[] = {
        {"card above 51", [](Cardfan& h) { return h.AddCard(52, 0); }, DISP_E_EXCEPTION,
         "Illegal Card"},
        {"card below -1", [](Cardfan& h) { return h.AddCard(-2, 0); }, DISP_E_EXCEPTION,
         "Illegal Card"},
        {"slot of AddCard", [](Cardfan& h) { return h.AddCard(3, 13); }, DISP_E_EXCEPTION,
         "Illegal Card position"},
        {"slot of RemoveCard", [](Cardfan& h) { return h.RemoveCard(-1); }, DISP_E_EXCEPTION,
         "Illegal Card position"},
        {"empty undo", [](Cardfan& h) { return h.UndoCard(); }, DISP_E_EXCEPTION,
         "Nothing to Undo"},
        {"slot of AddSpace", [](Cardfan& h) { return h.AddSpace(13, 0.5f); }, E_INVALIDARG, ""},
        {"slot of GetCard", [&out](Cardfan& h) { return h.GetCard(-1, &out); }, E_INVALIDARG, ""},
        {"DrawCard without a surface", [](Cardfan& h) { return h.DrawCard(nullptr, 0, 0, 3); },
         E_INVALIDARG, ""},
        {"card above 51 through Invoke",
         [](Cardfan& h) {
             // The AddCard refusal reached by dispid sets the same error text as the direct call.
             return h.Invoke(IHand::kDispidAddCard, {Variant(int16_t{52}), Variant(int16_t{0})},
                             nullptr);
         },
         DISP_E_EXCEPTION, "Illegal Card"},
        {"argument count of Invoke",
         [](Cardfan& h) { return h.Invoke(IHand::kDispidAddCard, {Variant(int16_t{1})}, nullptr); },
         DISP_E_BADPARAMCOUNT, ""},
    };
    // One hand for all: each failure replaces the text of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.call(*hand_), c.hr);
        // Starting from "unset" catches a GetErrorText that leaves the text untouched. The
        // E_INVALIDARG cases expect "", so these refusals must also clear the text left by the
        // case before.
        std::string text = "unset";
        EXPECT_EQ(hand_->GetErrorText(&text), S_OK);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(CardfanTest, InvokeReachesEveryMethodByItsDispid) {
    Variant answer;
    EXPECT_EQ(
        hand_->Invoke(IHand::kDispidAddCard, {Variant(int16_t{7}), Variant(int16_t{0})}, nullptr),
        S_OK);
    // Long variants are accepted for the short parameters of AddCard.
    EXPECT_EQ(
        hand_->Invoke(IHand::kDispidAddCard, {Variant(int32_t{9}), Variant(int32_t{1})}, nullptr),
        S_OK);
    EXPECT_EQ(hand_->Invoke(IHand::kDispidGetCard, {Variant(int16_t{1})}, &answer), S_OK);
    EXPECT_EQ(answer, Variant(int16_t{9}));
    // FindCard takes the engine value, so card 7 is asked for as 8 and is found in slot 0.
    EXPECT_EQ(hand_->Invoke(IHand::kDispidFindCard, {Variant(int16_t{8})}, &answer), S_OK);
    EXPECT_EQ(answer, Variant(int16_t{0}));
    EXPECT_EQ(hand_->Invoke(IHand::kDispidRemoveCard, {Variant(int16_t{0})}, nullptr), S_OK);
    // Undo follows the removal, so there is something to undo.
    EXPECT_EQ(hand_->Invoke(IHand::kDispidUndoCard, {}, nullptr), S_OK);
    // A double variant is accepted for AddSpace's float parameter.
    EXPECT_EQ(hand_->Invoke(IHand::kDispidAddSpace, {Variant(int16_t{1}), Variant(0.5)}, nullptr),
              S_OK);
    EXPECT_EQ(hand_->Invoke(IHand::kDispidSetHeartsStatusPassing,
                            {Variant(int32_t{0}), Variant(int16_t{0}), Variant(int16_t{0}),
                             Variant(int16_t{0})},
                            nullptr),
              S_OK);
    for (DISPID dispid : {IHand::kDispidShowCards, IHand::kDispidShowCtrl, IHand::kDispidEnable,
                          IHand::kDispidSetCardsSize, IHand::kDispidSetTeacher}) {
        EXPECT_EQ(hand_->Invoke(dispid, {Variant(int32_t{1})}, nullptr), S_OK) << dispid;
    }
    for (DISPID dispid : {IHand::kDispidSetVerticalMode, IHand::kDispidSetDirection,
                          IHand::kDispidGetCardResource, IHand::kDispidGetCardBitmap}) {
        EXPECT_EQ(hand_->Invoke(dispid, {Variant(int16_t{2})}, nullptr), S_OK) << dispid;
    }
    for (DISPID dispid : {IHand::kDispidSetCardSpacing, IHand::kDispidChangeSuitSpace}) {
        EXPECT_EQ(hand_->Invoke(dispid, {Variant(0.25)}, nullptr), S_OK) << dispid;
    }

    EXPECT_EQ(
        hand_->Invoke(IHand::kDispidAddCard, {Variant(int16_t{60}), Variant(int16_t{0})}, nullptr),
        DISP_E_EXCEPTION);
    EXPECT_EQ(hand_->Invoke(IHand::kDispidAddCard, {Variant(int16_t{1})}, nullptr),
              DISP_E_BADPARAMCOUNT);
    // A string is refused as a type mismatch rather than being converted.
    EXPECT_EQ(hand_->Invoke(IHand::kDispidAddCard, {Variant("one"), Variant(int16_t{0})}, nullptr),
              DISP_E_TYPEMISMATCH);
    // DrawCard is refused as a type mismatch even when called with no arguments.
    EXPECT_EQ(hand_->Invoke(IHand::kDispidDrawCard, {}, nullptr), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(hand_->Invoke(99, {}, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(CardfanTest, StockPropertiesAreStoredAndReported) {
    Variant answer;
    // The fill colour is read before any put, so this checks its default.
    EXPECT_EQ(hand_->Invoke(IHand::kDispidFillColor, {}, &answer), S_OK);
    EXPECT_EQ(answer, Variant(uint32_t{0x0000FFFF}));
    EXPECT_EQ(hand_->Invoke(IHand::kDispidBackColor, {Variant(uint32_t{0x00123456})}, nullptr),
              S_OK);
    OLE_COLOR colour = 0;
    EXPECT_EQ(hand_->get_BackColor(&colour), S_OK);
    EXPECT_EQ(colour, 0x00123456u);

    // Another hand serves here as the picture object; get_Picture must return that same pointer.
    com::ComPtr<Cardfan> picture = com::MakeObject<Cardfan>();
    EXPECT_EQ(hand_->putref_Picture(picture.get()), S_OK);
    com::ComPtr<IDispatch> back;
    EXPECT_EQ(hand_->get_Picture(back.Put()), S_OK);
    EXPECT_EQ(back.get(), static_cast<IDispatch*>(picture.get()));
}

TEST_F(CardfanTest, DrawCardCopiesASmallFaceWhateverTheCardSize) {
    // The large size is set, yet DrawCard still draws the small face.
    hand_->SetCardsSize(1);
    QImage surface(120, 80, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    EXPECT_EQ(hand_->DrawCard(&painter, 60, 5, 51), S_OK);
    // Card 52 is out of range, so it is refused and nothing is drawn.
    EXPECT_EQ(hand_->DrawCard(&painter, 0, 0, 52), E_INVALIDARG);
    painter.end();
    // The middle of a card drawn at (60, 5), offset 26 and 33, is covered.
    EXPECT_NE(qAlpha(surface.pixel(60 + 26, 5 + 33)), 0);
    // Row 75 lies past the 67 rows of a small face that starts at row 5, so it stays transparent.
    EXPECT_EQ(qAlpha(surface.pixel(60 + 26, 5 + 70)), 0);  // 67 high, not 75
    // A point left of the drawn card stays transparent.
    EXPECT_EQ(qAlpha(surface.pixel(20, 40)), 0);
}

}  // namespace
}  // namespace cardfan
