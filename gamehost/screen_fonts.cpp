#include "gamehost/screen_fonts.h"

#include <QFont>
#include <QFontMetrics>

#include "platform/qtkit/dialog_units.h"

namespace gamehost {

QSize ScreenBaseUnits() {
    const QFontMetrics metrics(QFont(QStringLiteral("MS Sans Serif"), 8));
    return QSize(metrics.averageCharWidth(), metrics.height());
}

bool FitsDialogUnits(QSize base_units) {
    return base_units.width() <= qtkit::DialogUnits::kBaseX &&
           base_units.height() <= qtkit::DialogUnits::kBaseY;
}

}  // namespace gamehost
