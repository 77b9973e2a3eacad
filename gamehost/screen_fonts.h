#pragma once

#include <QSize>

namespace gamehost {

// The windows are laid out in the dialog units of the template font at the base units it has on
// a screen of standard size; a screen that draws that font larger cuts the windows' texts.

// The base units of the template font ("MS Sans Serif", 8 points) as this screen draws it: its
// average character width and its height in pixels.
QSize ScreenBaseUnits();

// True when text of these base units fits the windows' fixed ones (qtkit::DialogUnits).
bool FitsDialogUnits(QSize base_units);

}  // namespace gamehost
