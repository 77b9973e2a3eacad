#pragma once

#include <cstdint>

namespace cardfan {

// Where the face of a card lies in a face sheet.
struct FaceCell {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const FaceCell&) const = default;
};

// A picture of all 52 faces at one card size: 13 columns by rank, 4 rows by suit with clubs at
// the top, each cell one card in size.
struct FaceSheet {
    int picture;
    int card_width;
    int card_height;

    FaceCell CellOf(int16_t card) const {
        return {(card % 13) * card_width, (card / 13) * card_height, card_width, card_height};
    }
};

// The small faces serve the hand, the trick card and DrawCard; the large ones the hand in its
// large size.
inline constexpr FaceSheet kSmallFaceSheet{420, 52, 67};
inline constexpr FaceSheet kLargeFaceSheet{421, 62, 75};

}  // namespace cardfan
