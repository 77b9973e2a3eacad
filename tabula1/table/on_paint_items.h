#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "tabula1/table/table_view.h"

// One picture or text drawn over the table background at the place of an anchor control.
struct OnPaintItemData {
    int32_t x = 0;
    int32_t y = 0;
    int32_t card_font = 0;
    int32_t white_text = 0;
    std::string text;
    int32_t height = 0;
    int32_t weight = 0;
    // A picture of the module by id; 0 for a text item.
    int32_t picture = 0;
    int32_t anchor = 0;
    bool offset = false;
    int32_t dx = 0;
    int32_t dy = 0;
};

// The pictures and texts the table paints over its background, in the order added. Reactions
// add, replace and remove items; painting walks them. Every walk holds the list's lock, so the
// game clock's thread may replace its text while the window paints.
class OnPaintItems {
  public:
    explicit OnPaintItems(table::TableView& view);
    virtual ~OnPaintItems() = default;

    void AddBitmap(int picture, int anchor);
    void AddText(const std::string& text, int anchor, int weight, int height);
    // A picture with a text in the card font at (dx, dy) from its corner.
    void AddBitmapText(int picture, int anchor, const std::string& text, int weight, int height,
                       int dx, int dy, bool white);
    // Each acts on the first item at the anchor; the other arguments are not compared.
    void RemoveText(const std::string& text, int anchor, int weight, int height);
    // The first item with a picture at the anchor.
    void RemoveBitmap(int picture, int anchor);
    // The first item at the anchor takes the text and keeps its own font.
    void ReplaceText(const std::string& text, int anchor, int weight, int height);
    void ClearAll();
    // Whether the first item with a picture at the anchor, the one RemoveBitmap takes, shows
    // `picture`.
    bool ShowsBitmap(int picture, int anchor) const;

    // A copy of the items, for painting and tests.
    std::vector<OnPaintItemData> Items() const;

  private:
    OnPaintItemData At(int anchor) const;
    void InvalidatePicture(const OnPaintItemData& item);
    void InvalidateText(const OnPaintItemData& item);

    table::TableView& view_;
    Logging log_;
    mutable std::mutex lock_;
    std::list<OnPaintItemData> items_;
};
