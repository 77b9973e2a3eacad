/*
 * A fixed-size panel of owner-drawn buttons over a background picture. Sizes and button rectangles
 * are given in dialog units. Each button paints through the panel's DrawButton, and RedrawButtons
 * asks all recorded buttons to repaint.
 */
#include "controls/common/button_panel.h"

#include <QPainter>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/owner_draw_button.h"
#include "sundrykit/ql_font.h"

namespace controls {

ButtonPanel::ButtonPanel(const sundrykit::ModuleInstance& module, int background, int width,
                         int height, QWidget* parent)
    : QWidget(parent), background_(module, background) {
    // The font is set before the size, since dialog-unit conversion may depend on the widget's
    // font.
    setFont(TemplateFont().GetFont());
    setFixedSize(qtkit::DialogUnits::Size(width, height));
}

void ButtonPanel::RedrawButtons() {
    for (const auto& [id, button] : buttons_) {
        button->update();
    }
}

// The button is a Qt child of the panel, which owns and deletes it. A second button with the same
// id takes the first one's place in buttons_.
qtkit::OwnerDrawButton* ButtonPanel::AddButton(int id, const QString& text, int x, int y, int width,
                                               int height) {
    auto* button = new qtkit::OwnerDrawButton(
        id, text, [this](QPainter& painter, int id, bool down) { DrawButton(painter, id, down); },
        this);
    button->setGeometry(qtkit::DialogUnits::Rect(x, y, width, height));
    buttons_[id] = button;
    return button;
}

void ButtonPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Beyond a picture smaller than the panel lies the colour of its bottom-right corner.
    const QPixmap picture = background_.Load();
    // Only when the picture fails to cover the whole panel is the panel filled first with the
    // picture's bottom-right pixel colour. A null picture skips the fill.
    if (!picture.isNull() && !QRect(QPoint(0, 0), picture.size()).contains(rect())) {
        painter.fillRect(rect(),
                         picture.toImage().pixelColor(picture.width() - 1, picture.height() - 1));
    }
    background_.Draw(painter, 0, 0);
}

}  // namespace controls
