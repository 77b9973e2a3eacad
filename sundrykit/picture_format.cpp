/*
 * Converts pictures of more than 8 bits into the smallest format that keeps every pixel. Colours
 * collects the distinct pixel values in sorted order. When there are at most 256, Indexed maps
 * each pixel to its position in that list. Pictures already at 8 bits or fewer only get their
 * colour table completed.
 */
#include "sundrykit/picture_format.h"

#include <QList>
#include <algorithm>

namespace sundrykit {
namespace {

constexpr qsizetype kMostIndexed = 256;

// The colours of a picture of 32 bits a pixel in ascending order, more than kMostIndexed when it
// has more. Sets `opaque` when every pixel is; a format without alpha is opaque throughout.
QList<QRgb> Colours(const QImage& picture, bool& opaque) {
    QList<QRgb> colours;
    opaque = true;
    const bool alpha = picture.hasAlphaChannel();
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            // A format without alpha leaves opaque true throughout.
            opaque = opaque && (!alpha || qAlpha(pixel) == 255);
            // Past 256 colours the list stops growing, since the picture will not be indexed.
            // Scanning continues only while an alpha picture still looks opaque, which settles the
            // choice between 24 and 32 bits.
            if (colours.size() > kMostIndexed) {
                if (!opaque || !alpha) {
                    return colours;
                }
                continue;
            }
            // A pixel equal to its left neighbour is skipped, so runs of one colour cost no
            // search.
            if (x > 0 && pixel == row[x - 1]) {
                continue;
            }
            const auto at = std::lower_bound(colours.begin(), colours.end(), pixel);
            if (at == colours.end() || *at != pixel) {
                // Inserting at lower_bound keeps the list sorted, which lets Indexed find each
                // index by binary search.
                colours.insert(at, pixel);
            }
        }
    }
    return colours;
}

QImage Indexed(const QImage& argb, const QList<QRgb>& colours) {
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    const int width = argb.width();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Every pixel's colour is in the list, so lower_bound lands on it exactly. At most 256
            // entries keep the index within 0 to 255.
            out[x] =
                x > 0 && row[x] == row[x - 1]
                    ? out[x - 1]
                    : static_cast<uchar>(std::lower_bound(colours.begin(), colours.end(), row[x]) -
                                         colours.begin());
        }
    }
    return indexed;
}

}  // namespace

QImage InSmallestFormat(const QImage& picture) {
    if (picture.isNull() || picture.depth() <= 8) {
        return WithWholeColourTable(picture);
    }
    const QImage::Format format = picture.format();
    // RGB32 and ARGB32 are scanned as they are. Any other deep format is converted first, so that
    // each pixel is one QRgb.
    const QImage pixels = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    const QList<QRgb> colours = Colours(pixels, opaque);
    if (colours.size() <= kMostIndexed) {
        return Indexed(pixels, colours);
    }
    // An opaque picture drops its alpha byte. Otherwise it is kept premultiplied.
    return pixels.convertToFormat(opaque ? QImage::Format_RGB888
                                         : QImage::Format_ARGB32_Premultiplied);
}

QImage WithWholeColourTable(const QImage& picture) {
    if (picture.isNull() || picture.depth() > 8) {
        return picture;
    }
    // For example, depth 4 allows 16 entries; a table of 10 gets 6 black entries appended.
    const int whole = 1 << picture.depth();
    QList<QRgb> colours = picture.colorTable();
    if (colours.size() >= whole) {
        return picture;
    }
    colours.resize(whole, qRgb(0, 0, 0));
    QImage complete = picture;
    complete.setColorTable(colours);
    return complete;
}

}  // namespace sundrykit
