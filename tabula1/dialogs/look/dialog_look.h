#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <map>
#include <string>
#include <vector>

#include "sundrykit/bitmap.h"

namespace qtkit {
class PictureButton;
}

namespace dialogs {

// A picture of the table module; none for 0.
QPixmap TablePicture(int id);

// A static text of a dialog: the text as it stands, never markup, at `place`.
QLabel* PlainLabel(QWidget* parent, const QString& text, QRect place,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Sets the pieces of one line of text (labels, and fields that keep their width) one after the
// other, each label as wide as its text and a blank between two pieces unless the first ends
// with one, the whole line centred in `line` across and down.
void JoinInLine(const std::vector<QWidget*>& pieces, QRect line);
// A picture button's picture while it is disabled: under a veil of the cloth.
QPixmap Veiled(const QPixmap& picture);

// The look the table window's dialogs share: a window without a title bar whose client area is
// its background picture at the picture's own size, with the caption painted in white into it,
// buttons that are pictures changing while pressed, static texts over the background, and a
// place over an anchor of the table window or at the bottom right of the screen. Each table
// dialog derives from it.
class DialogLook : public QDialog {
  public:
    // `background`: a picture of the table module (0: none). A child side-tab page passes its
    // parent and `popup` false.
    DialogLook(int background, QWidget* parent, bool popup = true);

    // The caption painted into the background's caption band at `x`, `y` (empty: none); by
    // default a little in from the left edge.
    void SetCaption(const std::string& caption, int x = 10, int y = 1);
    const std::string& caption() const { return caption_; }

    // A picture button `id` at (x, y): normal and pressed pictures of the table module. The
    // button takes the normal picture's size, or `width` x `height` with the picture stretched.
    qtkit::PictureButton* AddPictureButton(int id, int normal, int pressed, int x, int y,
                                           int width = 0, int height = 0);

    // Where the dialog goes: over the anchor control `anchor` of the table window (it follows
    // the window when that moves; an anchor with a size is the room the dialog keeps inside),
    // or at the bottom right of the screen, `right` and `bottom` pixels in from its edges;
    // otherwise where its opener puts it. A dialog given the table window never leaves it.
    void SetParentWnd(QWidget* table_window, int anchor);
    void PlaceBottomRight(int right, int bottom);
    // Moves the dialog to its place now.
    void Place();
    // Shows the dialog on top over the table window's anchor, or for a teacher at the bottom
    // right of the screen as far as the table window reaches; an open modal box stays above it.
    void ShowPlacedOver(QWidget* table_window, int anchor, bool teacher);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Placement { Opener, Anchor, BottomRight };

    // Moves the dialog to `place` (in the table window's coordinates), brought inside the table
    // window where it would stick out.
    void MoveInsideTable(QRect place);

    Bitmap background_;
    bool has_background_;
    std::string caption_;
    QPoint caption_at_;
    Placement placement_ = Placement::Opener;
    QPointer<QWidget> table_window_;
    int anchor_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

}  // namespace dialogs
