#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include "logging/logging.h"
#include "platform/qtkit/control_host.h"
#include "platform/qtkit/message_boxes.h"
#include "platform/qtkit/picture_button.h"
#include "platform/qtkit/window_timers.h"
#include "sundrykit/bitmap.h"
#include "tabula1/table/table_view.h"
#include "tabula1/window/table_window_events.h"
#include "tabula1/window/window_layout.h"

class OnPaintItems;
class QTabBar;
class QTreeWidget;

namespace table {
class ContractPicture;
}

namespace window {

class TabPaddingStyle;

// The table window (dialog 103): its controls by id, the hosted controls made by class
// identifier through the component layer, the tooltips, and the painting of the background and
// the table's paint items. Lives on the window thread.
class TableWindow : public QWidget, public table::TableView {
  public:
    struct Options {
        // The background picture, asked at every paint (219 bridge, 685 spades, 724 hearts);
        // null: bridge.
        std::function<int()> background;
        // Where message boxes are shown; null: Qt's.
        qtkit::MessageBoxes* boxes = nullptr;
        // The items painted over the background; null: none. Asked at every paint.
        std::function<OnPaintItems*()> paint_items;
        // The composed contract, drawn over each contract canvas item; null: the bare canvas.
        std::function<const table::ContractPicture*()> contract;
        // The height and weight of the texts painted once the table is joined.
        std::vector<std::pair<int, int>> text_fonts;
    };

    // Builds every control, creates the hosted ones and calls `events.OnInitTable`. The window
    // ends by calling `events.OnDestroy`.
    TableWindow(TableWindowEvents& events, Options options, QWidget* parent = nullptr);
    ~TableWindow() override;

    // TableView.
    void Show(int id, bool shown) override;
    void Enable(int id, bool enabled) override;
    void SetText(int id, const std::string& text) override;
    void SetPicture(int id, int picture) override;
    void SetCardPicture(int id, int card) override;
    void Focus(int id) override;
    void SetToolTip(int id, const std::string& text) override;
    void AddItem(int id, const std::string& text) override;
    void RemoveItem(int id, const std::string& text) override;
    bool HasItem(int id, const std::string& text) override;
    int ItemCount(int id) override;
    std::string ItemText(int id, int index) override;
    void SelectItem(int id, const std::string& text) override;
    std::string SelectedItem(int id) override;
    void ClearItems(int id) override;
    void AddChatRow(int id, const std::string& prefix, const std::string& text, int icon,
                    bool into_view) override;
    int RowsBelowView(int id) override;
    void ScrollToLastRow(int id) override;
    std::string GetText(int id) override;
    void MarkPrivateTarget(bool private_target) override;
    void SetTabText(int id, int index, const std::string& text) override;
    void SetTabPadding(int id, int across, int down) override;
    void SetProgressRange(int id, int low, int high) override;
    void SetProgressStep(int id, int step) override;
    void SetProgressPosition(int id, int position) override;
    void StepProgress(int id) override;
    void SetTimer(int id, int milliseconds) override;
    void KillTimer(int id) override;
    int MessageBox(const std::string& text, const std::string& caption, Buttons buttons) override;
    using table::TableView::PopupMenu;
    int PopupMenu(int id, const MenuItems& items, const std::vector<int>& greyed) override;
    void SetWaitCursor(bool waiting) override;
    bool HasFocus(int id) override;
    void Invalidate(int x, int y, int width, int height) override;
    void ControlOrigin(int id, int& x, int& y) override;
    void PictureSize(int picture, int& width, int& height) override;
    void TextExtent(const std::string& text, int height, int weight, int& width,
                    int& text_height) override;
    IUnknown* Control(int id) override;

    // The widget of a control; null for an id the window does not have or an empty hosted
    // place.
    QWidget* Find(int id) const;
    // The chat list keeps each row's picture index (-2 for none) in column 0 under this role.
    static constexpr int kChatIconRole = Qt::UserRole;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // The window's first showing loads its fonts once the event loop is back (see LoadFonts).
    void showEvent(QShowEvent* event) override;

  private:
    // Making the window.
    void Build();
    void CreateHosted();
    QWidget* ParentOf(Place place) const;

    // The controls' places.
    // The shown buttons of the bar's run side by side from its left end.
    void CloseUpButtonRun();
    // The bids end where a shown lower page of the first side page begins.
    void FitBidsAboveLowerPages();

    // The keyboard.
    // Whether the chat target box has the keyboard.
    bool TypingTarget() const;
    // Whether a window is one of the dialogs made as this window's children.
    bool OwnsDialog(const QWidget* dialog) const;

    // The chat strip.
    // Image `icon` of the chat list's pictures, none for -2; made when first asked for and kept.
    QIcon ChatIcon(int icon);

    // Pictures and painting.
    Bitmap& BitmapOf(int id);
    QPixmap Picture(int id);
    // The pictures of button `id` showing picture `picture`, made once for each pair: setting a
    // button to what it shows copies no picture.
    const qtkit::ButtonPictures& ButtonLooks(int id, int picture);
    // The card's face, cut out of the card sheet when first asked for and kept: every place
    // that shows the card shares it. Null for a value that is no card.
    const QPixmap& CardFace(int card);
    // The font of a paint item's text, the card font or the text font at `height` and
    // `weight`; made once for each.
    const QFont& PaintFont(bool card, int height, int weight);
    // Loads the fonts of the texts the table paints once joined, with the glyphs of ASCII, while
    // the table awaits the server's answer to its join: the join's texts are then measured
    // without loading them. The controls' fonts are left to their first use, as loading them
    // all would hold fonts that most tables never show.
    void LoadFonts();

    Logging log_;
    TableWindowEvents& events_;
    Options options_;
    std::unique_ptr<qtkit::MessageBoxes> own_boxes_;
    qtkit::MessageBoxes* boxes_;
    qtkit::WindowTimers timers_;
    bool waiting_ = false;

    // The controls.
    // Looked up by every call of the view: hashed rather than ordered.
    std::unordered_map<int, QWidget*> controls_;
    // The picture buttons among the controls.
    std::unordered_map<int, qtkit::PictureButton*> picture_buttons_;
    std::map<int, qtkit::ControlHost> hosts_;
    QTabBar* side_tab_ = nullptr;
    // The side tab's style, owned by the tab.
    TabPaddingStyle* side_tab_style_ = nullptr;
    // The area under the side tab where its pages lie.
    QWidget* side_pages_ = nullptr;
    // The step of each progress bar, which Qt's bar does not keep.
    std::map<int, int> progress_steps_;
    int bids_full_height_ = -1;
    // Set while the table answers the user's choice of an entry of the chat target box.
    bool target_chosen_ = false;
    // Set while the table changes a list, the tab or the chat edit itself.
    bool quiet_ = false;

    // Pictures and painting.
    std::unordered_map<int, Bitmap> bitmaps_;
    // By card value; index 0, no card, stays null.
    std::array<QPixmap, 53> card_faces_;
    // The card each card place was last given (0: none), so a place given what it shows is left
    // alone without copying its label's picture to compare. Forgotten when the place is given a
    // picture or a text; one entry a place.
    std::unordered_map<int, int> place_cards_;
    std::map<int, QIcon> chat_icons_;
    std::map<std::pair<int, int>, qtkit::ButtonPictures> button_looks_;
    // The areas invalidated since the last paint: an area inside one of them is already due to
    // be painted, and is not marked again. Emptied when it holds kPendingAreasKept.
    static constexpr std::size_t kPendingAreasKept = 64;
    std::vector<QRect> pending_areas_;
    // The extents of the texts measured, by height, weight and text: the table measures the same
    // few texts again at each trick. Emptied when it holds kTextExtentsKept.
    static constexpr std::size_t kTextExtentsKept = 256;
    std::map<std::tuple<int, int, std::string>, QSize> text_extents_;
    std::map<std::tuple<bool, int, int>, QFont> paint_fonts_;
    bool fonts_loaded_ = false;
};

}  // namespace window
