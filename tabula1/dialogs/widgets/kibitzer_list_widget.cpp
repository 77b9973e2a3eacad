#include "tabula1/dialogs/widgets/kibitzer_list_widget.h"

#include <QLabel>
#include <QListWidget>

#include "platform/qtkit/dialog_units.h"

void KibitzerListPage::Build(QWidget* page, QListWidget* list) {
    using qtkit::DialogUnits;
    if (page == nullptr || list == nullptr) {
        return;
    }
    auto* label = new QLabel(QStringLiteral("Click to get kibitzer's info"), page);
    label->setGeometry(DialogUnits::Rect(3, 2, 120, 9));
    list->setParent(page);
    list->setGeometry(DialogUnits::Rect(0, 12, 109, 144));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->show();
}
