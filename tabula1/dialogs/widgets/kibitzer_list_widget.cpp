#include "tabula1/dialogs/widgets/kibitzer_list_widget.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>

#include "platform/qtkit/dialog_units.h"

namespace dialogs {

namespace {

const QColor kPanel(0x2f, 0x29, 0x26);
const QColor kPanelText(0xf2, 0xf2, 0xf2);

}  // namespace

void KibitzerListPage::Build(QWidget* page, QListWidget* list) {
    using qtkit::DialogUnits;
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
    // The list takes the page under its label, as wide and as low as the page goes.
    const QRect place = DialogUnits::Rect(0, 12, 109, 144);
    list->setGeometry(place.left(), place.top(), std::max(place.width(), page->width()),
                      std::max(place.height(), page->height() - place.top()));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->show();
}

}  // namespace dialogs
