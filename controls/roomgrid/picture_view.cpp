/*
 * Holds the picture form's tables in a map keyed by table key, so every walk over them runs in
 * ascending key order. Each change to the set or to a table ends by calling Changed.
 * ForEachVisible is the one layout routine: it numbers the pictures in key order, keeps only the
 * rows from first_row_ for kVisibleRows rows, and hands each one the top left of its cell. Draw
 * and OnClick both go through it, so painting and hit testing always agree on where a cell is.
 * OnVScroll moves first_row_ and clamps it to the rows that exist.
 */
#include "controls/roomgrid/picture_view.h"

#include <algorithm>

#include "controls/roomgrid/record_fields.h"

namespace roomgrid {

bool PictureView::Create(const ViewOwner& owner) {
    owner_ = owner;
    pictures_.clear();
    Changed();
    return true;
}

void PictureView::EndUpdate() {
    TablesView::EndUpdate();
    Changed();
}

int PictureView::Rows() const {
    const int count = static_cast<int>(pictures_.size());
    // Rounds up to whole rows: 9 pictures give 9 / 4 = 2 plus 1 for the remainder, so 3 rows; 8
    // give exactly 2.
    return count / kColumns + (count % kColumns != 0 ? 1 : 0);
}

int PictureView::ScrollMaximum() const {
    // With 13 pictures there are 4 rows, so the maximum is 4 - 3 = 1; anything up to 12 pictures
    // gives 0.
    return std::max(Rows() - kVisibleRows, 0);
}

HRESULT PictureView::AddItem(const tagTABLEINFO& item) {
    // try_emplace leaves an existing picture untouched, so adding a key that is already present
    // keeps the old picture.
    pictures_.try_emplace(MakeTableKey(item), item);
    Changed();
    return S_OK;
}

HRESULT PictureView::RemoveItem(int32_t key) {
    // Erasing a key that is not present does nothing, but Changed still runs.
    pictures_.erase(key);
    Changed();
    return S_OK;
}

void PictureView::Clear() {
    pictures_.clear();
    Changed();
}

HRESULT PictureView::ModifyItem(const tagTABLEINFO& item) {
    const auto found = pictures_.find(MakeTableKey(item));
    if (found != pictures_.end()) {
        // A key that is not shown is skipped silently, and the call still reports S_OK.
        found->second.Set(item);
    }
    Changed();
    return S_OK;
}

HRESULT PictureView::SetPlayer(int32_t key, int column, const tagPlayer& seat) {
    const auto found = pictures_.find(key);
    if (found != pictures_.end()) {
        // The column goes back to a seat index, so a direction the model turned into a column
        // arrives as the same direction, for example East 1 to SI_EAST to 1.
        found->second.SetSeat(SeatOfColumn(column), seat);
    }
    Changed();
    return S_OK;
}

bool PictureView::Contains(int32_t key) const {
    return pictures_.count(key) != 0;
}

template <class Visit>
void PictureView::ForEachVisible(Visit visit) const {
    int index = 0;
    int x = 0;
    int y = 0;
    for (const auto& [key, picture] : pictures_) {
        // The index counts every picture, including skipped ones, so row is the row in the full
        // grid.
        const int row = index++ / kColumns;
        if (row < first_row_ || row > first_row_ + kVisibleRows - 1) {
            continue;
        }
        // x and y advance only for visible cells, so the first visible row is drawn at y = 0. With
        // first_row_ 1, the fifth picture (index 4) lands at (0, 0). A visitor returns true to
        // stop the walk.
        if (visit(picture, x, y)) {
            return;
        }
        x += kCellWidth;
        if (x >= kColumns * kCellWidth) {
            x = 0;
            y += kCellHeight;
        }
    }
}

std::vector<SceneItem> PictureView::Draw() const {
    std::vector<SceneItem> scene;
    ForEachVisible([&](const TablePicture& picture, int x, int y) {
        const std::vector<SceneItem> cell = picture.Draw(x, y);
        scene.insert(scene.end(), cell.begin(), cell.end());
        // Returning false visits every visible picture, and each cell's items are appended in key
        // order.
        return false;
    });
    return scene;
}

void PictureView::OnClick(int x, int y) {
    PictureHit hit;
    ForEachVisible([&](const TablePicture& picture, int cell_x, int cell_y) {
        // The click is made relative to the cell, and the walk stops at the first picture that
        // reports a hit.
        hit = picture.HitTest(x - cell_x, y - cell_y);
        return hit.kind != PictureHit::Kind::Nothing;
    });
    if (hit.kind == PictureHit::Kind::Nothing || !owner_.select) {
        return;
    }
    const SUBITEM selection =
        hit.kind == PictureHit::Kind::Table ? SI_TABLE : SeatColumn(hit.direction);
    owner_.select(hit.table, hit.round, selection);
}

void PictureView::OnVScroll(ScrollRequest request, int thumb) {
    // last is negative when fewer rows than kVisibleRows exist; then LineDown cannot move, and the
    // other cases clamp to 0.
    const int last = Rows() - kVisibleRows;
    switch (request) {
        case ScrollRequest::LineUp:
            if (first_row_ > 0) {
                --first_row_;
            }
            break;
        case ScrollRequest::LineDown:
            if (first_row_ < last) {
                ++first_row_;
            }
            break;
        case ScrollRequest::PageUp:
            first_row_ = std::max(first_row_ - kVisibleRows, 0);
            break;
        case ScrollRequest::PageDown:
            // With 20 pictures there are 5 rows, so last is 2. PageDown from row 0 gives min(3, 2)
            // = 2.
            first_row_ = std::max(std::min(first_row_ + kVisibleRows, last), 0);
            break;
        case ScrollRequest::ThumbPosition:
        case ScrollRequest::ThumbTrack:
            first_row_ =
                pictures_.size() > kColumns * kVisibleRows ? std::max(std::min(thumb, last), 0) : 0;
            break;
        case ScrollRequest::Top:
            first_row_ = 0;
            break;
        case ScrollRequest::Bottom:
            first_row_ = std::max(last, 0);
            break;
        case ScrollRequest::EndScroll:
            break;
    }
    Changed();
}

}  // namespace roomgrid
