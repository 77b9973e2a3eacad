#pragma once

#include <memory>
#include <string>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/cardfan/hand_model.h"
#include "controls/cardfan/hand_widget.h"
#include "controls/common/event_control.h"
#include "platform/com/error_text.h"
#include "sundrykit/bitmap.h"

namespace cardfan {

// The hand control ("Cardfan1.Hand"): IHand over a HandModel, the events _IHandEvents through
// its connection point, the HandWidget it hands its host, and the text of its last failure.
class Cardfan : public controls::EventControl<IHand, HandWidget, IErrorText> {
  public:
    Cardfan();

    HRESULT put_BackColor(OLE_COLOR colour) override;
    HRESULT get_BackColor(OLE_COLOR* colour) override;
    HRESULT put_FillColor(OLE_COLOR colour) override;
    HRESULT get_FillColor(OLE_COLOR* colour) override;
    HRESULT put_ForeColor(OLE_COLOR colour) override;
    HRESULT get_ForeColor(OLE_COLOR* colour) override;
    HRESULT putref_Picture(IDispatch* picture) override;
    HRESULT put_Picture(IDispatch* picture) override;
    HRESULT get_Picture(IDispatch** picture) override;
    HRESULT ShowCards(int32_t show) override;
    HRESULT AddCard(int16_t nCard, int16_t nPos) override;
    HRESULT RemoveCard(int16_t nPos) override;
    HRESULT AddSpace(int16_t nPos, float nSpace) override;
    HRESULT SetVerticalMode(int16_t nVertical) override;
    HRESULT GetCard(int16_t nCardPos, int16_t* pCardNo) override;
    HRESULT ShowCtrl(int32_t bShow) override;
    HRESULT SetCardSpacing(double nCardSpacing) override;
    HRESULT Enable(int32_t bEnable) override;
    HRESULT FindCard(int16_t nCard, int16_t* pCardPos) override;
    HRESULT GetCardResource(int16_t nCard, int32_t* pInstance, int32_t* pResId) override;
    HRESULT GetCardBitmap(int16_t nCard, std::vector<uint8_t>* bitmap) override;
    HRESULT SetDirection(int16_t nDirection) override;
    HRESULT UndoCard() override;
    HRESULT SetCardsSize(int32_t bLarge) override;
    HRESULT ChangeSuitSpace(double nSuitSpace) override;
    HRESULT DrawCard(QPainter* hDC, int32_t x, int32_t y, int32_t nCardNum) override;
    HRESULT SetTeacher(int32_t bTeacher) override;
    HRESULT SetHeartsStatusPassing(int32_t bPassing, int16_t nPos1, int16_t nPos2,
                                   int16_t nPos3) override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;
    // "Illegal Card", "Illegal Card position" or "Nothing to Undo" after those refusals, ""
    // after any other failure.
    HRESULT GetErrorText(std::string* text) override;

  protected:
    void* FindInterface(const IID& iid) override;
    HandWidget* MakeWidget() override;

  private:
    HRESULT Answer(HandRefusal refusal);
    // Repaints the window, if there is one, once for all the changes before it is painted.
    void RepaintHand();
    // Fails with `hr` and gives the failure `text`.
    HRESULT Fail(HRESULT hr, const char* text = "");
    // Hands a stored value out through an out argument.
    template <class T>
    HRESULT Report(const T& value, T* out) {
        if (!out) {
            return Fail(E_POINTER);
        }
        *out = value;
        return S_OK;
    }
    void Raise(const HandEvent& event);
    // What Invoke calls where the arguments travel differently: the gap as a double, and the
    // picture calls with the card alone.
    HRESULT AddSpaceByDispatch(int16_t nPos, double nSpace);
    HRESULT GetCardResourceByDispatch(int16_t nCard);
    HRESULT GetCardBitmapByDispatch(int16_t nCard);

    // Shared with the window, which may outlive the control by the call it is in.
    std::shared_ptr<HandModel> model_;
    Bitmap small_faces_;
    OLE_COLOR back_colour_ = 0;
    OLE_COLOR fill_colour_ = 0x0000FFFF;
    OLE_COLOR fore_colour_ = 0;
    com::ComPtr<IDispatch> picture_;
    std::string error_text_;
};

}  // namespace cardfan
