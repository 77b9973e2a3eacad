#include "sundrykit/ql_font.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

QLfont::QLfont(int height, int weight, const QString& face) : font_(face) {
    if (height != 0) {
        // The most negative int has no int magnitude: it takes the largest.
        font_.setPixelSize(height == std::numeric_limits<int>::min()
                               ? std::numeric_limits<int>::max()
                               : std::abs(height));
    }
    // Qt's weights use the same scale.
    if (weight > 0) {
        font_.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    }
}

QLfont::~QLfont() = default;

TemplateFont::TemplateFont(int points)
    : QLfont((points * 96 + 36) / 72, 0, QStringLiteral("MS Sans Serif")) {}
