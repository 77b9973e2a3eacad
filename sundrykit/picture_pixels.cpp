/*
 * Writes a picture's in-memory layout to a byte array and reads it back without decoding. The
 * layout is a tag, five little-endian 32-bit fields and the colour table, with the rows starting
 * at the next 16-byte boundary. PixelsFile writes this layout. ReadHeader validates it for
 * PixelsSize and PictureFromPixels, and both refuse exactly the same bytes.
 */
#include "sundrykit/picture_pixels.h"

#include <QList>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <optional>

namespace sundrykit {
namespace {

constexpr std::array<char, 4> kTag = {'Q', 'L', 'P', 'X'};
constexpr qsizetype kFields = 5;
// The 4-byte tag plus five 4-byte fields make 24 bytes.
constexpr qsizetype kHeaderSize = kTag.size() + kFields * 4;
constexpr qsizetype kRowAlignment = 16;
constexpr int kLargestSide = 32767;
constexpr quint32 kMostColours = 256;

bool Supported(QImage::Format format) {
    switch (format) {
        case QImage::Format_Indexed8:
        case QImage::Format_RGB888:
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

qsizetype RowsOffset(quint32 colours) {
    const qsizetype end = kHeaderSize + static_cast<qsizetype>(colours) * 4;
    // The end of the colour table is rounded up to 16. No colours gives 24, rounded to 32; 256
    // colours give 24 + 1024 = 1048, rounded to 1056.
    return (end + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

void Append(QByteArray& bytes, quint32 value) {
    const quint32 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

quint32 Field(const char* at) {
    // Reads four bytes as little-endian from any address, aligned or not.
    return qFromLittleEndian<quint32>(at);
}

// What a pixels file's header says, checked against the bytes that follow it.
struct Header {
    quint32 width = 0;
    quint32 height = 0;
    QImage::Format format = QImage::Format_Invalid;
    quint32 row_bytes = 0;
    quint32 colour_count = 0;
};

std::optional<Header> ReadHeader(QByteArrayView bytes) {
    if (bytes.size() < kHeaderSize || !bytes.startsWith(QByteArrayView(kTag.data(), kTag.size()))) {
        return std::nullopt;
    }
    const char* fields = bytes.data() + kTag.size();
    Header header;
    header.width = Field(fields);
    header.height = Field(fields + 4);
    const quint32 format_value = Field(fields + 8);
    header.row_bytes = Field(fields + 12);
    header.colour_count = Field(fields + 16);
    // An out-of-range number is refused before it is cast to a format.
    if (format_value >= QImage::NImageFormats) {
        return std::nullopt;
    }
    header.format = static_cast<QImage::Format>(format_value);
    const int depth = QImage::toPixelFormat(header.format).bitsPerPixel();
    const bool indexed = header.format == QImage::Format_Indexed8;
    // Each side is at most 32767 and a supported depth is at most 32 bits, so width * depth cannot
    // overflow. A colour table is required for the indexed format only, and must then hold between
    // 1 and 256 entries.
    if (!Supported(header.format) || header.width == 0 || header.height == 0 ||
        header.width > kLargestSide || header.height > kLargestSide || header.row_bytes % 4 != 0 ||
        header.row_bytes < (header.width * depth + 7) / 8 ||
        (indexed ? header.colour_count == 0 || header.colour_count > kMostColours
                 : header.colour_count != 0)) {
        return std::nullopt;
    }
    const qsizetype rows = RowsOffset(header.colour_count);
    // A buffer shorter than the rows offset gives a negative difference, which also fails this
    // check.
    if (bytes.size() - rows < static_cast<qsizetype>(header.row_bytes) * header.height) {
        return std::nullopt;
    }
    return header;
}

}  // namespace

QByteArray PixelsFile(const QImage& picture) {
    if (picture.isNull() || !Supported(picture.format())) {
        return {};
    }
    // Non-indexed formats have an empty table, so they write a count of 0, which ReadHeader
    // requires of them.
    const QList<QRgb> colours = picture.colorTable();
    const qsizetype rows = RowsOffset(static_cast<quint32>(colours.size()));
    QByteArray bytes;
    bytes.reserve(rows + picture.sizeInBytes());
    bytes.append(kTag.data(), kTag.size());
    // The bytes per row are written as the picture pads them, so the rows can be copied in one
    // block.
    for (const int value : {picture.width(), picture.height(), static_cast<int>(picture.format()),
                            static_cast<int>(picture.bytesPerLine())}) {
        Append(bytes, static_cast<quint32>(value));
    }
    Append(bytes, static_cast<quint32>(colours.size()));
    for (const QRgb colour : colours) {
        Append(bytes, colour);
    }
    // Zero bytes pad the table out to the 16-byte rows offset.
    bytes.append(rows - bytes.size(), '\0');
    bytes.append(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    return bytes;
}

QSize PixelsSize(QByteArrayView bytes) {
    const std::optional<Header> header = ReadHeader(bytes);
    return header ? QSize(static_cast<int>(header->width), static_cast<int>(header->height))
                  : QSize();
}

QImage PictureFromPixels(QByteArrayView bytes) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) {
        return {};
    }
    const auto [width, height, format, row_bytes, colour_count] = *header;
    const bool indexed = format == QImage::Format_Indexed8;
    const qsizetype rows = RowsOffset(colour_count);
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.data() + rows);
    // This constructor wraps the const buffer in place; no pixels are copied here.
    QImage picture(pixels, static_cast<int>(width), static_cast<int>(height),
                   static_cast<qsizetype>(row_bytes), format);
    // A picture whose rows sit off a 4-byte boundary is replaced by its own copy.
    if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0) {
        picture = picture.copy();
    }
    if (indexed) {
        QList<QRgb> colours(colour_count);
        for (quint32 i = 0; i < colour_count; ++i) {
            // Colours are read from offset 24, 4 bytes each, in the same little-endian form
            // PixelsFile wrote them.
            colours[i] = Field(bytes.data() + kHeaderSize + i * 4);
        }
        picture.setColorTable(colours);
    }
    return picture;
}

}  // namespace sundrykit
