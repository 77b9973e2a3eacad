#include "sundrykit/ql_font.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// The size the face is measured at to find its line's share of a size.
constexpr int kProbePixels = 100;
// Up to this cell the size is settled by measuring the sizes next to the scaled one; a larger
// cell is only scaled.
constexpr int kLargestMeasuredCell = 1000;
// The widest a face is drawn, in hundredths of its own width.
constexpr double kLargestStretch = 4000;
// Each letter's share of a text, a to z and then the blank, in thousandths: a face's average
// width weighs its letters' widths by these shares, as the faces' own tables do.
constexpr std::array<int, 27> kLetterShares = {64, 14, 27, 35, 100, 20, 14, 42, 63,
                                               3,  6,  35, 20, 56,  56, 17, 4,  49,
                                               56, 71, 31, 10, 18,  3,  18, 2,  166};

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

double AverageWidth(const QFont& font) {
    const QFontMetricsF metrics(font);
    double total = 0;
    for (std::size_t letter = 0; letter < kLetterShares.size(); ++letter) {
        const QChar character = letter + 1 < kLetterShares.size()
                                    ? QChar(static_cast<char16_t>(u'a' + letter))
                                    : QChar(u' ');
        total += kLetterShares[letter] * metrics.horizontalAdvance(character);
    }
    return total / 1000;
}

}  // namespace

QLfont::QLfont(int height, int weight, const QString& face, int width) : font_(face) {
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
    if (width <= 0) {
        return;
    }
    if (const double natural = AverageWidth(font_); natural > 0) {
        const double stretch =
            std::clamp(std::round(100.0 * width / natural), 1.0, kLargestStretch);
        font_.setStretch(static_cast<int>(stretch));
    }
}

QLfont::~QLfont() = default;

TemplateFont::TemplateFont(int points)
    : QLfont(-((points * 96 + 36) / 72), 0, QStringLiteral("MS Sans Serif")) {}
