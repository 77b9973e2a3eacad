#pragma once

#include "controls/cardfan/card_face.h"

#include <cstdint>

namespace cardfan {

// The state of the trick-card control: one card face, the empty card outline, or nothing.
class TrickCardModel {
  public:
    static constexpr int16_t kNothing = -1;
    static constexpr int16_t kEmptyCard = -999;
    static constexpr int kEmptyCardPicture = 422;

    enum class Drawing { Nothing, EmptyCard, Face };

    void SetTrickCard(int16_t card) { card_ = card; }
    void ShowCtrl(bool visible) { visible_ = visible; }
    void Clear() { card_ = kEmptyCard; }

    // What a paint shows; a number that is no card (other than the empty card) shows nothing.
    Drawing drawing() const;
    // The face's cell in the small face sheet; meaningful while drawing() is Face.
    FaceCell face() const { return kSmallFaceSheet.CellOf(card_); }

    int16_t card() const { return card_; }
    bool visible() const { return visible_; }

  private:
    int16_t card_ = kNothing;
    bool visible_ = true;
};

}  // namespace cardfan
