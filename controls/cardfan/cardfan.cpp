/*
 * Implements the hand control. Colours and the picture are kept on the control itself, while hand
 * operations go to a HandModel that the control shares with its window. Answer turns the model's
 * refusals into HRESULTs and sets error text that GetErrorText returns through IErrorText. Invoke
 * routes dispids through a static table and clears that text first. The window raises CardSelect
 * or CardClick through a callback while the control's context is alive, and DrawCard copies one
 * face from the small face sheet onto a caller's painter.
 */
#include "controls/cardfan/cardfan.h"

#include <QPointer>

#include "controls/cardfan/card_face.h"
#include "controls/cardfan/cardfan_pictures.h"
#include "platform/com/dispatch_table.h"

namespace cardfan {

Cardfan::Cardfan()
    : EventControl(IID_IHand, DIID__IHandEvents),
      model_(std::make_shared<HandModel>()),
      small_faces_(CardfanPictures(), kSmallFaceSheet.picture) {}

HRESULT Cardfan::put_BackColor(OLE_COLOR colour) {
    back_colour_ = colour;
    return S_OK;
}

HRESULT Cardfan::get_BackColor(OLE_COLOR* colour) {
    return Report(back_colour_, colour);
}

HRESULT Cardfan::put_FillColor(OLE_COLOR colour) {
    fill_colour_ = colour;
    return S_OK;
}

HRESULT Cardfan::get_FillColor(OLE_COLOR* colour) {
    return Report(fill_colour_, colour);
}

HRESULT Cardfan::put_ForeColor(OLE_COLOR colour) {
    fore_colour_ = colour;
    return S_OK;
}

HRESULT Cardfan::get_ForeColor(OLE_COLOR* colour) {
    return Report(fore_colour_, colour);
}

HRESULT Cardfan::putref_Picture(IDispatch* picture) {
    picture_ = picture;
    return S_OK;
}

// Assignment by value and by reference store the dispatch the same way.
HRESULT Cardfan::put_Picture(IDispatch* picture) {
    return putref_Picture(picture);
}

HRESULT Cardfan::get_Picture(IDispatch** picture) {
    if (!picture) {
        return Fail(E_POINTER);
    }
    *picture = com::ComPtr<IDispatch>(picture_).Detach();
    return S_OK;
}

HRESULT Cardfan::ShowCards(int32_t show) {
    model_->ShowCards(show != 0);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::AddCard(int16_t nCard, int16_t nPos) {
    // Answer repaints only when the model accepts the card.
    return Answer(model_->AddCard(nCard, nPos));
}

HRESULT Cardfan::RemoveCard(int16_t nPos) {
    return Answer(model_->RemoveCard(nPos));
}

HRESULT Cardfan::AddSpace(int16_t nPos, float nSpace) {
    return Answer(model_->AddSpace(nPos, nSpace));
}

HRESULT Cardfan::SetVerticalMode(int16_t nVertical) {
    model_->SetVerticalMode(nVertical != 0);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::GetCard(int16_t nCardPos, int16_t* pCardNo) {
    // The null check comes before the model is asked, so a refused pointer leaves the hand
    // untouched.
    if (!pCardNo) {
        return Fail(E_POINTER);
    }
    // A read leaves nothing to draw again.
    const HandRefusal refusal = model_->GetCard(nCardPos, pCardNo);
    return refusal == HandRefusal::None ? S_OK : Answer(refusal);
}

HRESULT Cardfan::ShowCtrl(int32_t bShow) {
    model_->ShowCtrl(bShow != 0);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::SetCardSpacing(double nCardSpacing) {
    model_->SetCardSpacing(nCardSpacing);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::Enable(int32_t bEnable) {
    // Nothing drawn depends on it: no repaint.
    model_->Enable(bEnable != 0);
    return S_OK;
}

HRESULT Cardfan::FindCard(int16_t nCard, int16_t* pCardPos) {
    return Report(model_->FindCard(nCard), pCardPos);
}

// The pictures are the module's own; these two answer success and give nothing.
HRESULT Cardfan::GetCardResource(int16_t, int32_t*, int32_t*) {
    return S_OK;
}

HRESULT Cardfan::GetCardBitmap(int16_t, std::vector<uint8_t>*) {
    return S_OK;
}

HRESULT Cardfan::SetDirection(int16_t nDirection) {
    model_->SetDirection(nDirection);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::UndoCard() {
    return Answer(model_->UndoCard());
}

HRESULT Cardfan::SetCardsSize(int32_t bLarge) {
    model_->SetCardsSize(bLarge != 0);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::ChangeSuitSpace(double nSuitSpace) {
    model_->ChangeSuitSpace(nSuitSpace);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::DrawCard(QPainter* hDC, int32_t x, int32_t y, int32_t nCardNum) {
    // A number that is no card would copy from outside the face sheet.
    if (!hDC || nCardNum < 0 || nCardNum > 51) {
        return Fail(E_INVALIDARG);
    }
    const FaceCell cell = kSmallFaceSheet.CellOf(static_cast<int16_t>(nCardNum));
    small_faces_.DrawPart(*hDC, x, y, cell.x, cell.y, cell.width, cell.height);
    return S_OK;
}

HRESULT Cardfan::SetTeacher(int32_t bTeacher) {
    model_->SetTeacher(bTeacher != 0);
    return S_OK;
}

HRESULT Cardfan::SetHeartsStatusPassing(int32_t bPassing, int16_t nPos1, int16_t nPos2,
                                        int16_t nPos3) {
    model_->SetHeartsStatusPassing(bPassing != 0, nPos1, nPos2, nPos3);
    RepaintHand();
    return S_OK;
}

HRESULT Cardfan::AddSpaceByDispatch(int16_t nPos, double nSpace) {
    // Dispatch delivers the gap as a double; GapFrom turns it into the float gap that AddSpace
    // takes.
    return AddSpace(nPos, HandModel::GapFrom(nSpace));
}

HRESULT Cardfan::GetCardResourceByDispatch(int16_t nCard) {
    // GetCardResource writes nothing, so null outputs are passed.
    return GetCardResource(nCard, nullptr, nullptr);
}

HRESULT Cardfan::GetCardBitmapByDispatch(int16_t nCard) {
    return GetCardBitmap(nCard, nullptr);
}

HRESULT Cardfan::Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                        com::Variant* result) {
    using com::Method;
    using com::Property;
    // Static, so it is built once on first use. AddSpace, GetCardResource and GetCardBitmap route
    // to their ByDispatch forms, which take only what a variant can carry.
    static const com::DispatchTable<Cardfan> table{
        {kDispidBackColor, Property<&Cardfan::get_BackColor, &Cardfan::put_BackColor>},
        {kDispidFillColor, Property<&Cardfan::get_FillColor, &Cardfan::put_FillColor>},
        {kDispidForeColor, Property<&Cardfan::get_ForeColor, &Cardfan::put_ForeColor>},
        {kDispidPicture, Property<&Cardfan::get_Picture, &Cardfan::putref_Picture>},
        {kDispidShowCards, Method<&Cardfan::ShowCards>},
        {kDispidAddCard, Method<&Cardfan::AddCard>},
        {kDispidRemoveCard, Method<&Cardfan::RemoveCard>},
        {kDispidAddSpace, Method<&Cardfan::AddSpaceByDispatch>},
        {kDispidSetVerticalMode, Method<&Cardfan::SetVerticalMode>},
        {kDispidGetCard, Method<&Cardfan::GetCard>},
        {kDispidShowCtrl, Method<&Cardfan::ShowCtrl>},
        {kDispidSetCardSpacing, Method<&Cardfan::SetCardSpacing>},
        {kDispidEnable, Method<&Cardfan::Enable>},
        {kDispidFindCard, Method<&Cardfan::FindCard>},
        {kDispidGetCardResource, Method<&Cardfan::GetCardResourceByDispatch>},
        {kDispidGetCardBitmap, Method<&Cardfan::GetCardBitmapByDispatch>},
        {kDispidSetDirection, Method<&Cardfan::SetDirection>},
        {kDispidUndoCard, Method<&Cardfan::UndoCard>},
        {kDispidSetCardsSize, Method<&Cardfan::SetCardsSize>},
        {kDispidChangeSuitSpace, Method<&Cardfan::ChangeSuitSpace>},
        // A drawing surface travels only through the interface's own table of functions.
        {kDispidDrawCard, com::Refuse<Cardfan, DISP_E_TYPEMISMATCH>},
        {kDispidSetTeacher, Method<&Cardfan::SetTeacher>},
        {kDispidSetHeartsStatusPassing, Method<&Cardfan::SetHeartsStatusPassing>},
    };
    // Failures of the call itself have no text; the methods set their own.
    error_text_.clear();
    return table.Invoke(*this, dispid, args, result);
}

// error_text_ is cleared only in Invoke, so after a call made straight through the interface's own
// table of functions this may hold the text of an earlier failure.
HRESULT Cardfan::GetErrorText(std::string* text) {
    if (!text) {
        return E_POINTER;
    }
    *text = error_text_;
    return S_OK;
}

HandWidget* Cardfan::MakeWidget() {
    // The window may outlive the control by the call that raised the event in which the host
    // released it; from then on its choices reach nobody.
    return new HandWidget(model_,
                          [this, alive = QPointer<QObject>(context())](const HandEvent& event) {
                              if (alive) {
                                  Raise(event);
                              }
                          });
}

// IErrorText is answered here on top of whatever EventControl answers.
void* Cardfan::FindInterface(const IID& iid) {
    if (iid == IID_IErrorText) {
        return static_cast<IErrorText*>(this);
    }
    return EventControl::FindInterface(iid);
}

// Success repaints the hand; each of the three refusals returns DISP_E_EXCEPTION with its own
// text, and a value outside the enum gives E_UNEXPECTED.
HRESULT Cardfan::Answer(HandRefusal refusal) {
    switch (refusal) {
        case HandRefusal::None:
            RepaintHand();
            return S_OK;
        case HandRefusal::InvalidArgument:
            return Fail(E_INVALIDARG);
        case HandRefusal::IllegalCard:
            return Fail(DISP_E_EXCEPTION, "Illegal Card");
        case HandRefusal::IllegalPosition:
            return Fail(DISP_E_EXCEPTION, "Illegal Card position");
        case HandRefusal::NothingToUndo:
            return Fail(DISP_E_EXCEPTION, "Nothing to Undo");
    }
    return Fail(E_UNEXPECTED);
}

void Cardfan::RepaintHand() {
    // widget() is null before the window is made, and then nothing is repainted.
    if (HandWidget* window = widget()) {
        window->Repaint();
    }
}

HRESULT Cardfan::Fail(HRESULT hr, const char* text) {
    // Sets the text before returning, so GetErrorText reads it after the failing call.
    error_text_ = text;
    return hr;
}

void Cardfan::Raise(const HandEvent& event) {
    // Any kind other than CardSelect is raised as CardClick, with x and y as 32-bit integers
    // followed by the slot.
    const DISPID dispid = event.kind == HandEvent::Kind::CardSelect ? cardfan_events::kCardSelect
                                                                    : cardfan_events::kCardClick;
    Fire(dispid, {com::Variant(static_cast<int32_t>(event.x)),
                  com::Variant(static_cast<int32_t>(event.y)), com::Variant(event.slot)});
}

}  // namespace cardfan
