#pragma once

#include <QFont>

namespace qtkit {

// A font whose characters all take one width, for text laid out in columns. Named faces first:
// a platform's own fixed-width font may be a proportional one.
QFont FixedWidthFont();

}  // namespace qtkit
