#pragma once

#include <QApplication>
#include <memory>

namespace gamehost {

// The program's application object, at a scale at which the table window fits the screen's
// available area (`FittingScale`). Qt takes the desktop's scale (Xft.dpi, QT_SCALE_FACTOR,
// QT_FONT_DPI) when an application object is made: where the table would not fit at it, the
// first object is replaced by one at the fitting scale, and the line saying so is logged.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

}  // namespace gamehost
