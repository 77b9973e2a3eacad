#include "sundrykit/ql_font.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// The size the face is measured at to find its line's share of a size.
constexpr int kProbePixels = 100;
// Up to this cell the size is settled by measuring the sizes next to the scaled one; a larger
// cell is only scaled.
constexpr int kLargestMeasuredCell = 1000;

int LineHeight(QFont& font, int pixels) {
    font.setPixelSize(pixels);
    return QFontMetrics(font).height();
}

// The largest pixel size whose line, ascent and descent together, is at most `cell` pixels;
// at least 1.
int PixelSizeForCell(QFont font, int cell) {
    const int probe_line = std::max(1, LineHeight(font, kProbePixels));
    const int64_t scaled = int64_t{cell} * kProbePixels / probe_line;
    int pixels = static_cast<int>(std::clamp<int64_t>(scaled, 1, std::numeric_limits<int>::max()));
    if (cell > kLargestMeasuredCell) {
        return pixels;
    }
    while (pixels > 1 && LineHeight(font, pixels) > cell) {
        --pixels;
    }
    while (pixels < kLargestMeasuredCell && LineHeight(font, pixels + 1) <= cell) {
        ++pixels;
    }
    return pixels;
}

}  // namespace

QLfont::QLfont(int height, int weight, const QString& face) : font_(face) {
    // Qt's weights use the same scale.
    if (weight > 0) {
        font_.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    }
    if (height > 0) {
        font_.setPixelSize(PixelSizeForCell(font_, height));
    } else if (height < 0) {
        // The most negative int has no int magnitude: it takes the largest.
        font_.setPixelSize(
            height == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -height);
    }
}

QLfont::~QLfont() = default;

TemplateFont::TemplateFont(int points)
    : QLfont(-((points * 96 + 36) / 72), 0, QStringLiteral("MS Sans Serif")) {}
