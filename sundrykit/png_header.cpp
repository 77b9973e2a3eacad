/*
 * Checks a PNG's structure without decompressing it. The IHDR chunk right after the signature
 * gives the size and is range-checked. The chunk walk then requires at least one IDAT before IEND
 * and every length to stay within the bytes.
 */
#include "sundrykit/png_header.h"

#include <QtEndian>
#include <cstdint>

namespace sundrykit {
namespace {

constexpr QByteArrayView kSignature("\x89PNG\r\n\x1a\n", 8);
// A chunk is its length, its type, its data and a checksum.
constexpr qsizetype kChunkFrame = 12;
constexpr quint32 kHeaderLength = 13;
constexpr quint32 kLargestValue = 0x7FFFFFFF;

quint32 Value(const char* at) {
    return qFromBigEndian<quint32>(at);
}

// Whether the header allows this bit depth for this colour type.
bool ValidDepth(quint8 colour_type, quint8 depth) {
    switch (colour_type) {
        case 0:  // grey
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:  // indexed
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:  // RGB
        case 4:  // grey with alpha
        case 6:  // RGB with alpha
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

}  // namespace

QSize PngSize(QByteArrayView bytes) {
    if (!bytes.startsWith(kSignature)) {
        return {};
    }
    qsizetype at = kSignature.size();
    // The IHDR chunk, 12 framing bytes plus 13 data bytes, must be present in full after the
    // 8-byte signature.
    if (bytes.size() - at < kChunkFrame + kHeaderLength) {
        return {};
    }
    const char* header = bytes.data() + at;
    // Within the chunk, the length and type come first. Width and height sit at 8 and 12, then the
    // depth, colour type, compression, filter and interlace bytes at 16 to 20.
    const quint32 width = Value(header + 8);
    const quint32 height = Value(header + 12);
    const auto depth = static_cast<quint8>(header[16]);
    const auto colour_type = static_cast<quint8>(header[17]);
    // Compression and filter must be 0, and interlace 0 or 1. Sides of at most 0x7FFFFFFF fit the
    // int casts below.
    if (Value(header) != kHeaderLength || QByteArrayView(header + 4, 4) != "IHDR" || width == 0 ||
        height == 0 || width > kLargestValue || height > kLargestValue ||
        !ValidDepth(colour_type, depth) || header[18] != 0 || header[19] != 0 ||
        static_cast<quint8>(header[20]) > 1) {
        return {};
    }
    bool data = false;
    // at still points to IHDR, so the walk starts with that chunk. For example, a 13-byte IHDR
    // moves at from 8 to 8 + 12 + 13 = 33.
    while (bytes.size() - at >= kChunkFrame) {
        const quint32 length = Value(bytes.data() + at);
        const QByteArrayView type(bytes.data() + at + 4, 4);
        // Lengths above 0x7FFFFFFF are refused. The remaining-bytes check is written as a
        // subtraction so the sum cannot overflow.
        if (length > kLargestValue || bytes.size() - at - kChunkFrame < length) {
            return {};
        }
        at += kChunkFrame + length;
        if (type == "IDAT") {
            data = true;
        } else if (type == "IEND") {
            // Bytes after IEND are never read. An IEND reached before any IDAT gives an invalid
            // size.
            return data ? QSize(static_cast<int>(width), static_cast<int>(height)) : QSize();
        }
    }
    // Running out of bytes without meeting IEND gives an invalid size.
    return {};
}

}  // namespace sundrykit
