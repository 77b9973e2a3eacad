#include "sundrykit/ql_font.h"

#include <algorithm>
#include <cstdlib>

QLfont::QLfont(int height, int weight, const QString& face) : font_(face) {
    if (height != 0) {
        font_.setPixelSize(std::abs(height));
    }
    // Qt's weights use the same scale.
    if (weight > 0) {
        font_.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    }
}

QLfont::~QLfont() = default;
