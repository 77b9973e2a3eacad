#pragma once

#include "tabula1/table/on_paint_items.h"

// The turn indicators: two pictures per screen position, drawn as paint items.
class ShowPlayerTurn {
  public:
    virtual ~ShowPlayerTurn() = default;

    // Positions outside 0 to 3 do nothing.
    void Show(int position, OnPaintItems& items) const;
    void Hide(int position, OnPaintItems& items) const;
    // Whether both pictures of the position are among the items.
    bool Shown(int position, const OnPaintItems& items) const;
};
