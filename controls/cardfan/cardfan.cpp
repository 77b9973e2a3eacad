#include "controls/cardfan/cardfan.h"

#include "controls/callpad/control_lifetime.h"
#include "controls/cardfan/card_face.h"
#include "controls/cardfan/cardfan_pictures.h"
#include "controls/cardfan/hand_widget.h"
#include "platform/com/dispatch_args.h"

namespace {

// A stock colour property: no argument reads it, one argument writes it.
HRESULT ColourProperty(OLE_COLOR& colour, const std::vector<com::Variant>& args,
                       com::Variant* result) {
    if (args.empty()) {
        return com::Answer(result, colour);
    }
    OLE_COLOR value = 0;
    const HRESULT hr = com::ReadArgs(args, &value);
    if (SUCCEEDED(hr)) {
        colour = value;
    }
    return hr;
}

}  // namespace

Cardfan::Cardfan()
    : model_(std::make_shared<HandModel>()),
      events_(com::MakeObject<com::ConnectionPoint>(DIID__IHandEvents)),
      small_faces_(CardfanPictures(), kSmallFaceSheet.picture) {}

Cardfan::~Cardfan() {
    controls::DisposeWidget(widget_);
}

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
    Repaint();
    return S_OK;
}

HRESULT Cardfan::AddCard(int16_t nCard, int16_t nPos) {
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
    Repaint();
    return S_OK;
}

HRESULT Cardfan::GetCard(int16_t nCardPos, int16_t* pCardNo) {
    if (!pCardNo) {
        return Fail(E_POINTER);
    }
    return Answer(model_->GetCard(nCardPos, pCardNo));
}

HRESULT Cardfan::ShowCtrl(int32_t bShow) {
    model_->ShowCtrl(bShow != 0);
    Repaint();
    return S_OK;
}

HRESULT Cardfan::SetCardSpacing(double nCardSpacing) {
    model_->SetCardSpacing(nCardSpacing);
    Repaint();
    return S_OK;
}

HRESULT Cardfan::Enable(int32_t bEnable) {
    model_->Enable(bEnable != 0);
    Repaint();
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
    Repaint();
    return S_OK;
}

HRESULT Cardfan::UndoCard() {
    return Answer(model_->UndoCard());
}

HRESULT Cardfan::SetCardsSize(int32_t bLarge) {
    model_->SetCardsSize(bLarge != 0);
    Repaint();
    return S_OK;
}

HRESULT Cardfan::ChangeSuitSpace(double nSuitSpace) {
    model_->ChangeSuitSpace(nSuitSpace);
    Repaint();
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
    return Answer(model_->SetHeartsStatusPassing(bPassing != 0, nPos1, nPos2, nPos3));
}

HRESULT Cardfan::Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                        com::Variant* result) {
    // Failures of the call itself have no text; the methods set their own.
    error_text_.clear();
    switch (dispid) {
        case kDispidBackColor:
            return ColourProperty(back_colour_, args, result);
        case kDispidFillColor:
            return ColourProperty(fill_colour_, args, result);
        case kDispidForeColor:
            return ColourProperty(fore_colour_, args, result);
        case kDispidPicture: {
            if (args.empty()) {
                return com::Answer(result, picture_.get());
            }
            com::ComPtr<IDispatch> picture;
            const HRESULT hr = com::ReadArgs(args, &picture);
            return FAILED(hr) ? hr : putref_Picture(picture.get());
        }
        case kDispidShowCards:
        case kDispidShowCtrl:
        case kDispidEnable:
        case kDispidSetCardsSize:
        case kDispidSetTeacher: {
            int32_t value = 0;
            if (const HRESULT hr = com::ReadArgs(args, &value); FAILED(hr)) {
                return hr;
            }
            switch (dispid) {
                case kDispidShowCards:
                    return ShowCards(value);
                case kDispidShowCtrl:
                    return ShowCtrl(value);
                case kDispidEnable:
                    return Enable(value);
                case kDispidSetCardsSize:
                    return SetCardsSize(value);
                default:
                    return SetTeacher(value);
            }
        }
        case kDispidRemoveCard:
        case kDispidSetVerticalMode:
        case kDispidSetDirection: {
            int16_t value = 0;
            if (const HRESULT hr = com::ReadArgs(args, &value); FAILED(hr)) {
                return hr;
            }
            if (dispid == kDispidRemoveCard) {
                return RemoveCard(value);
            }
            return dispid == kDispidSetVerticalMode ? SetVerticalMode(value) : SetDirection(value);
        }
        case kDispidSetCardSpacing:
        case kDispidChangeSuitSpace: {
            double value = 0;
            if (const HRESULT hr = com::ReadArgs(args, &value); FAILED(hr)) {
                return hr;
            }
            return dispid == kDispidSetCardSpacing ? SetCardSpacing(value) : ChangeSuitSpace(value);
        }
        case kDispidAddCard: {
            int16_t card = 0;
            int16_t slot = 0;
            const HRESULT hr = com::ReadArgs(args, &card, &slot);
            return FAILED(hr) ? hr : AddCard(card, slot);
        }
        case kDispidAddSpace: {
            int16_t slot = 0;
            double space = 0;
            const HRESULT hr = com::ReadArgs(args, &slot, &space);
            return FAILED(hr) ? hr : AddSpace(slot, HandModel::GapFrom(space));
        }
        case kDispidGetCard:
        case kDispidFindCard: {
            int16_t value = 0;
            if (const HRESULT hr = com::ReadArgs(args, &value); FAILED(hr)) {
                return hr;
            }
            int16_t answer = 0;
            const HRESULT hr =
                dispid == kDispidGetCard ? GetCard(value, &answer) : FindCard(value, &answer);
            return FAILED(hr) ? hr : com::Answer(result, answer);
        }
        case kDispidGetCardResource:
        case kDispidGetCardBitmap: {
            int16_t card = 0;
            return com::ReadArgs(args, &card);
        }
        case kDispidUndoCard: {
            const HRESULT hr = com::ReadArgs(args);
            return FAILED(hr) ? hr : UndoCard();
        }
        case kDispidSetHeartsStatusPassing: {
            int32_t passing = 0;
            int16_t slot1 = 0;
            int16_t slot2 = 0;
            int16_t slot3 = 0;
            const HRESULT hr = com::ReadArgs(args, &passing, &slot1, &slot2, &slot3);
            return FAILED(hr) ? hr : SetHeartsStatusPassing(passing, slot1, slot2, slot3);
        }
        case kDispidDrawCard:
            // A drawing surface travels only through the interface's own table of functions.
            return DISP_E_TYPEMISMATCH;
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT Cardfan::FindConnectionPoint(const IID& iid, IConnectionPoint** point) {
    return com::FindConnectionPoint({events_.get()}, iid, point);
}

HRESULT Cardfan::GetErrorText(std::string* text) {
    if (!text) {
        return E_POINTER;
    }
    *text = error_text_;
    return S_OK;
}

QWidget* Cardfan::GetWidget() {
    if (!widget_) {
        // The window may outlive the control by the call that raised the event in which the
        // host released it; from then on its choices reach nobody.
        widget_ = new HandWidget(
            model_, [this, alive = QPointer<QObject>(&context_)](const HandEvent& event) {
                if (alive) {
                    Raise(event);
                }
            });
    }
    return widget_;
}

void* Cardfan::FindInterface(const IID& iid) {
    if (iid == IID_IHand || iid == IID_IDispatch) {
        return static_cast<IHand*>(this);
    }
    if (iid == IID_IConnectionPointContainer) {
        return static_cast<IConnectionPointContainer*>(this);
    }
    if (iid == IID_IControlWidget) {
        return static_cast<IControlWidget*>(this);
    }
    if (iid == IID_IErrorText) {
        return static_cast<IErrorText*>(this);
    }
    return nullptr;
}

HRESULT Cardfan::Answer(HandRefusal refusal) {
    switch (refusal) {
        case HandRefusal::None:
            Repaint();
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

HRESULT Cardfan::Fail(HRESULT hr, const char* text) {
    error_text_ = text;
    return hr;
}

void Cardfan::Repaint() {
    if (widget_) {
        widget_->update();
    }
}

void Cardfan::Raise(const HandEvent& event) {
    const com::ComPtr<IUnknown> keep(Identity());
    const DISPID dispid = event.kind == HandEvent::Kind::CardSelect ? cardfan_events::kCardSelect
                                                                    : cardfan_events::kCardClick;
    events_->Fire(dispid, {com::Variant(static_cast<int32_t>(event.x)),
                           com::Variant(static_cast<int32_t>(event.y)), com::Variant(event.slot)});
}
