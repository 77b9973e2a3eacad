#pragma once

#include <QImage>

namespace art {

// The main frame's background around the table (1100 x 800): a dark felt with the four suits
// faintly repeated over it.
QImage FrameBackground();

// The program's icon (32 x 32): a white spade on a blue tile.
QImage ProgramIcon();

}  // namespace art
