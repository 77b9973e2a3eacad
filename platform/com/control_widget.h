#pragma once

#include "platform/com/unknown.h"

class QWidget;

inline constexpr IID IID_IControlWidget =
    com::GuidLiteral("{81AF2ADB-42C1-4B33-8035-341E95A32B11}");

// Implemented by control objects: hands the host the control's widget to embed. The widget
// belongs to the control.
class IControlWidget : public IUnknown {
  public:
    virtual QWidget* GetWidget() = 0;

  protected:
    ~IControlWidget() = default;
};
