/*
 * Base window for owner-drawn button panels. It draws a background bitmap and converts layout
 * units into pixels for its own size and for each button. It keeps the buttons by id so that
 * subclasses can find and redraw them. Each button paints itself by calling back into DrawButton.
 */
#include "controls/callpad/button_panel.h"

#include <QPainter>

#include "controls/callpad/owner_draw_button.h"

namespace {

// value x numerator / denominator, rounded with halves away from zero.
int Scale(int value, int numerator, int denominator) {
    // Rounds halves away from zero: Scale(5, 6, 4) is (30 + 2) / 4 = 8, and Scale(-5, 6, 4) is -8.
    const int product = value * numerator;
    const int half = denominator / 2;
    return product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
}

}  // namespace

ButtonPanel::ButtonPanel(const ModuleInstance& module, int background, int width, int height,
                         QWidget* parent)
    : QWidget(parent), background_(module, background) {
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The size is fixed, so a panel of 100 × 80 units is always 150 × 130 pixels.
    setFixedSize(UnitsToPixels(0, 0, width, height).size());
}

OwnerDrawButton* ButtonPanel::Button(int id) const {
    const auto found = buttons_.find(id);
    // An unknown id gives nullptr.
    return found == buttons_.end() ? nullptr : found->second;
}

void ButtonPanel::RedrawButtons() {
    for (const auto& [id, button] : buttons_) {
        button->update();
    }
}

OwnerDrawButton* ButtonPanel::AddButton(int id, const QString& text, int x, int y, int width,
                                        int height) {
    // The button is a child of the panel, so the panel captured by the lambda lives at least as
    // long as the button.
    auto* button = new OwnerDrawButton(
        id, text, [this](QPainter& painter, int id, bool down) { DrawButton(painter, id, down); },
        this);
    button->setGeometry(UnitsToPixels(x, y, width, height));
    // A repeated id replaces the map entry.
    buttons_[id] = button;
    return button;
}

void ButtonPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    background_.Draw(painter, 0, 0);
}

QRect ButtonPanel::UnitsToPixels(int x, int y, int width, int height) {
    // X and width scale by 6/4, while y and height scale by 13/8.
    return QRect(Scale(x, 6, 4), Scale(y, 13, 8), Scale(width, 6, 4), Scale(height, 13, 8));
}
