/*
 * Lays out the kibitzers page of the side panel: a dark palette, a hint label on top, and the
 * table window's list reparented into the page at fixed dialog-unit geometry.
 */
#include "tabula1/dialogs/widgets/kibitzer_list_widget.h"

#include <QLabel>
#include <QListWidget>

#include "platform/qtkit/dialog_units.h"

namespace dialogs {

namespace {

const QColor kPanel(0x2f, 0x29, 0x26);
const QColor kPanelText(0xf2, 0xf2, 0xf2);

}  // namespace

void KibitzerListPage::Build(QWidget* page, QListWidget* list) {
    using qtkit::DialogUnits;
    // With either pointer null the page is left untouched.
    if (page == nullptr || list == nullptr) {
        return;
    }
    // The page is the side panel's: light ink on its dark ground.
    page->setAutoFillBackground(true);
    QPalette panel = page->palette();
    panel.setColor(QPalette::Window, kPanel);
    panel.setColor(QPalette::WindowText, kPanelText);
    page->setPalette(panel);
    auto* label = new QLabel(QStringLiteral("Click to get kibitzer's info"), page);
    label->setGeometry(DialogUnits::Rect(3, 2, 120, 9));
    list->setParent(page);
    list->setGeometry(DialogUnits::Rect(0, 12, 109, 144));
    // Reparenting hides a widget, so the list has to be shown again.
    list->show();
}

}  // namespace dialogs
