/*
 * Builds a font that asks for two named monospace families first, then falls back on Qt's
 * typewriter style hint.
 */
#include "platform/qtkit/fixed_width_font.h"

#include <QString>
#include <QStringList>

namespace qtkit {

QFont FixedWidthFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace qtkit
