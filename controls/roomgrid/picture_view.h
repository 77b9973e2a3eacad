#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "controls/roomgrid/table_picture.h"
#include "controls/roomgrid/tables_view.h"

namespace roomgrid {

// Requests of the vertical scroll bar.
enum class ScrollRequest {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Top = 6,
    Bottom = 7,
    EndScroll = 8,
};

// The picture form of the table list: the shown tables as scenes in key order, four to a row
// in cells of 150 x 135 pixels, three rows visible, scrolled by whole rows.
class PictureView : public TablesView {
  public:
    static constexpr int kCellWidth = 150;
    static constexpr int kCellHeight = 135;
    static constexpr int kColumns = 4;
    static constexpr int kVisibleRows = 3;
    // The area the view paints.
    static constexpr int kWidth = 579;
    static constexpr int kHeight = 389;

    bool Create(const ViewOwner& owner) override;
    void EndUpdate() override;
    HRESULT AddItem(const tagTABLEINFO& item) override;
    HRESULT RemoveItem(int32_t key) override;
    HRESULT ModifyItem(const tagTABLEINFO& item) override;
    void Clear() override;
    HRESULT SetPlayer(int32_t key, int column, const tagPlayer& seat) override;
    bool Contains(int32_t key) const override;

    // The scene of every visible table, in drawing order.
    std::vector<SceneItem> Draw() const;
    // A click at (x, y) of the window raises OnSelect for the seat or table it hits.
    void OnClick(int x, int y);
    void OnVScroll(ScrollRequest request, int thumb);

    int first_row() const { return first_row_; }
    // The last first row the scroll bar offers, 0 when everything fits.
    int ScrollMaximum() const;

  private:
    int Rows() const;
    // Each visible picture with the top left of its cell.
    template <class Visit>
    void ForEachVisible(Visit visit) const;

    ViewOwner owner_;
    int first_row_ = 0;
    std::map<int32_t, TablePicture> pictures_;
};

}  // namespace roomgrid
