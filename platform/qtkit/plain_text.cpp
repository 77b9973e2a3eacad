/*
 * Makes widgets that force Qt's plain-text format, so markup in the text is shown literally; the
 * message box also blanks an empty caption.
 */
#include "platform/qtkit/plain_text.h"

#include <QLabel>

#include "platform/qtkit/blank_title.h"

namespace qtkit {

QLabel* PlainLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

PlainMessageBox::PlainMessageBox(Icon icon, const QString& caption, const QString& text,
                                 StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, caption, text, buttons, owner) {
    setTextFormat(Qt::PlainText);
    if (caption.isEmpty()) {
        // Only an empty caption is blanked; any other caption stays as passed to `QMessageBox`.
        SetBlankTitle(*this);
    }
}

}  // namespace qtkit
