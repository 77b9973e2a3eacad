#pragma once

#include "tabula1/dialogs/look/dialog_look.h"

namespace dialogs {

// A dialog on the look whose window is smaller than its background picture: the picture's gold
// edge is drawn again around the window, so the cut picture keeps its frame on every side.
class FramedDialogLook : public DialogLook {
  public:
    using DialogLook::DialogLook;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dialogs
