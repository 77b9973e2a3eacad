#include "tabula1/conventioncard/print_card.h"

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QString>

#include "platform/qtkit/fixed_width_font.h"
#include "tabula1/conventioncard/print_layout.h"

namespace conventioncard {

namespace {

constexpr int kLastPage = 65535;

}  // namespace

bool PrintCardPage(QPagedPaintDevice& printer, const std::string& heading, const QImage& picture) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const PrintLayout layout = LayoutForWidth(printer.width());
    const auto [first, second] = HeadingLines(heading);
    // The heading is written in a printer's own face: fixed pitch, 12 points, ten characters to
    // the inch, so its 34 blanks set the title in from the left edge.
    QFont font = qtkit::FixedWidthFont();
    font.setPointSize(12);
    painter.setFont(font);
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(QPoint(0, layout.first_line_top + ascent), QString::fromStdString(first));
    painter.drawText(QPoint(0, layout.second_line_top + ascent), QString::fromStdString(second));
    if (!picture.isNull()) {
        painter.drawImage(QRect(0, layout.picture_top, layout.picture_width, layout.picture_height),
                          picture);
    }
    return painter.end();
}

void PresetPrintDialog(QPrintDialog& dialog) {
    dialog.printer()->setCopyCount(1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, kLastPage);
    dialog.setFromTo(kLastPage, kLastPage);
}

}  // namespace conventioncard
