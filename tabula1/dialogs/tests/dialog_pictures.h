#pragma once

#include <QImage>

#include <string>

#include "controls/testing/control_test_support.h"
#include "tabula1/dialogs/look/dialog_look.h"

namespace dialogs {

// Saves the picture of the dialog in its frame as screenshots/<name>.png and answers the picture
// of its client area, where the template's controls and texts lie.
inline QImage SaveDialogScreenshot(DialogLook& dialog, const std::string& name) {
    controls_test::SaveScreenshot(&dialog, name);
    return dialog.client()->grab().toImage();
}

}  // namespace dialogs
