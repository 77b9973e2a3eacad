#pragma once

#include <cstdint>

// Where the face of a card lies in a face sheet: 13 columns by rank, 4 rows by suit with clubs
// at the top, each cell one card in size.
struct FaceCell {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const FaceCell&) const = default;
};

inline FaceCell FaceCellOf(int16_t card, int width, int height) {
    return {(card % 13) * width, (card / 13) * height, width, height};
}
