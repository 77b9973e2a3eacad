/*
 * Keeps the list of pictures and texts painted over the table background and tells the view which
 * rectangles to repaint whenever that list changes. Each add places its item at the anchor
 * control's origin, appends it under the mutex and invalidates the area it will cover. Removal and
 * replacement look for the first matching item at an anchor and invalidate its old area before it
 * changes or leaves. Items hands out a copy taken under the lock, so a reader never walks the list
 * unguarded.
 */
#include "tabula1/table/on_paint_items.h"

#include <algorithm>

OnPaintItems::OnPaintItems(table::TableView& view) : view_(view) {
    log_.SetClassName("OnPaintItems");
}

// The position is the anchor control's origin at the moment of adding; a control that moves later
// leaves the item where it was.
OnPaintItemData OnPaintItems::At(int anchor) const {
    OnPaintItemData item;
    item.anchor = anchor;
    view_.ControlOrigin(anchor, item.x, item.y);
    return item;
}

// The area is the picture's size at the item's origin, so for an AddBitmapText item its text
// counts only as far as it lies inside the picture.
void OnPaintItems::InvalidatePicture(const OnPaintItemData& item) {
    int width = 0;
    int height = 0;
    view_.PictureSize(item.picture, width, height);
    view_.Invalidate(item.x, item.y, width, height);
}

void OnPaintItems::InvalidateText(const OnPaintItemData& item) {
    int width = 0;
    int height = 0;
    view_.TextExtent(item.text, item.height, item.weight, width, height);
    view_.Invalidate(item.x, item.y, width, height);
}

// At runs before the lock is taken: it only asks the view for the origin and touches no item.
void OnPaintItems::AddBitmap(int picture, int anchor) {
    OnPaintItemData item = At(anchor);
    item.picture = picture;
    std::lock_guard lock(lock_);
    items_.push_back(item);
    InvalidatePicture(item);
}

void OnPaintItems::AddText(const std::string& text, int anchor, int weight, int height) {
    OnPaintItemData item = At(anchor);
    item.text = text;
    item.weight = weight;
    item.height = height;
    std::lock_guard lock(lock_);
    items_.push_back(item);
    InvalidateText(item);
}

void OnPaintItems::AddBitmapText(int picture, int anchor, const std::string& text, int weight,
                                 int height, int dx, int dy, bool white) {
    OnPaintItemData item = At(anchor);
    item.picture = picture;
    item.text = text;
    item.weight = weight;
    item.height = height;
    item.card_font = 1;
    item.white_text = white ? 1 : 0;
    item.offset = true;
    item.dx = dx;
    item.dy = dy;
    std::lock_guard lock(lock_);
    items_.push_back(item);
    InvalidatePicture(item);
}

// Matches on the anchor alone, so if a picture item comes first at that anchor, that item is
// removed and invalidated as text.
void OnPaintItems::RemoveText(const std::string&, int anchor, int, int) {
    std::lock_guard lock(lock_);
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&](const OnPaintItemData& item) { return item.anchor == anchor; });
    if (found != items_.end()) {
        InvalidateText(*found);
        items_.erase(found);
    }
}

// Text items are passed over by the picture check; the picture argument itself is ignored.
void OnPaintItems::RemoveBitmap(int, int anchor) {
    std::lock_guard lock(lock_);
    auto found = std::find_if(items_.begin(), items_.end(), [&](const OnPaintItemData& item) {
        return item.anchor == anchor && item.picture != 0;
    });
    if (found != items_.end()) {
        InvalidatePicture(*found);
        items_.erase(found);
    }
}

void OnPaintItems::ReplaceText(const std::string& text, int anchor, int, int) {
    std::lock_guard lock(lock_);
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&](const OnPaintItemData& item) { return item.anchor == anchor; });
    if (found != items_.end()) {
        // The old area first, so a shorter new text leaves none of the old one on screen.
        InvalidateText(*found);
        found->text = text;
        // A wider text reaches past the old one's area.
        InvalidateText(*found);
    }
}

// An item with both a picture and a text gets both areas repainted; one with neither is only
// dropped.
void OnPaintItems::ClearAll() {
    std::lock_guard lock(lock_);
    for (const OnPaintItemData& item : items_) {
        if (item.picture != 0) {
            InvalidatePicture(item);
        }
        if (!item.text.empty()) {
            InvalidateText(item);
        }
    }
    items_.clear();
}

// True only when the first picture item at the anchor shows `picture`; a later item there with the
// same picture does not count.
bool OnPaintItems::ShowsBitmap(int picture, int anchor) const {
    std::lock_guard lock(lock_);
    auto found = std::find_if(items_.begin(), items_.end(), [&](const OnPaintItemData& item) {
        return item.anchor == anchor && item.picture != 0;
    });
    return found != items_.end() && found->picture == picture;
}

std::vector<OnPaintItemData> OnPaintItems::Items() const {
    std::lock_guard lock(lock_);
    // The copy is made while the lock is held, so it is never half-updated.
    return {items_.begin(), items_.end()};
}
