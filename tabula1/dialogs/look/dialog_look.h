#pragma once

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <functional>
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

// `font` made heavy (weight 900), at its own letter size or at a cell of `height` pixels.
QFont HeavyFont(const QFont& font, int height = 0);

// The look the table window's dialogs share: a popup without a title bar in a modal frame,
// whose client area is the template's size with the background picture at its own size drawn
// into it and the caption painted in white over the picture, buttons that are pictures changing
// while pressed, static texts over the background, and a place over an anchor of the table
// window or at the bottom right of the screen. Each table dialog derives from it and lays its
// controls out on `client()`.
class DialogLook : public QDialog {
  public:
    // The commands Enter and Escape give.
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;
    // The modal frame's width round the client area; the thin border's.
    static constexpr int kModalFrame = 3;
    static constexpr int kThinBorder = 1;

    // `background`: a picture of the table module (0: none); the client area takes its size
    // until the template's is set.
    DialogLook(int background, QWidget* parent);

    // Where the template's controls go; its size is the template's.
    QWidget* client() const { return client_; }
    // The template's size, the client area's; the window is as large with its frame round it.
    void SetTemplateSize(QSize size);
    // A thin border in place of the modal frame.
    void UseThinBorder();

    // The caption painted over the background at `x`, `y` of the client area (empty: none); the
    // look's place is (2, 0).
    void SetCaption(const std::string& caption, int x = 2, int y = 0);
    const std::string& caption() const { return caption_; }

    // A picture button `id` at (x, y) of the client area: normal and pressed pictures of the
    // table module. The button takes the normal picture's size, or `width` x `height` with the
    // picture stretched. A click gives the command `id`.
    qtkit::PictureButton* AddPictureButton(int id, int normal, int pressed, int x, int y,
                                           int width = 0, int height = 0);

    // What the command `id` does: a picture button's click gives its id, Enter gives kIdOk
    // (unless the button kIdOk is there and disabled), Escape and closing the window give
    // kIdCancel. A command without a handler does nothing.
    void OnCommand(int id, std::function<void()> handler);
    void Command(int id);

    // Where the dialog goes: its top-left corner on the anchor control `anchor` of the table
    // window (it follows the window when that moves), or at the bottom right of the screen,
    // `right` and `bottom` pixels in from its edges; otherwise where its opener puts it.
    void SetParentWnd(QWidget* table_window, int anchor);
    void PlaceBottomRight(int right, int bottom);
    // At (x, y) dialog units of `owner`'s client area, as a template's position is; nowhere
    // new without an owner.
    void PlaceAtTemplatePosition(QWidget* owner, int x, int y);
    // Moves the dialog to its place now.
    void Place();
    // Shows the dialog on top over the table window's anchor, or for a teacher at the bottom
    // right of the screen; an open modal box stays above it.
    void ShowPlacedOver(QWidget* table_window, int anchor, bool teacher);

    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Placement { Opener, Anchor, BottomRight };

    void PaintClient(QPainter& painter);

    QWidget* client_;
    int frame_ = kModalFrame;
    Bitmap background_;
    bool has_background_;
    std::string caption_;
    QPoint caption_at_;
    // Made with the caption, not at each paint.
    QFont caption_font_;
    std::map<int, std::function<void()>> commands_;
    Placement placement_ = Placement::Opener;
    QPointer<QWidget> table_window_;
    int anchor_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

}  // namespace dialogs
