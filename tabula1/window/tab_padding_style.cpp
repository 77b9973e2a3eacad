#include "tabula1/window/tab_padding_style.h"

#include <QStyleOption>

#include "platform/qtkit/template_style.h"

namespace window {

TabPaddingStyle::TabPaddingStyle() : QProxyStyle(qtkit::ApplicationStyleCopy()) {}

int TabPaddingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    switch (metric) {
        case PM_TabBarTabHSpace:
            return 2 * padding_.width();
        case PM_TabBarTabVSpace:
            return 2 * padding_.height();
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// The bar has measured the caption with the padding; a style would add a least width and
// margins of its own.
QSize TabPaddingStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                        const QSize& size, const QWidget* widget) const {
    if (type == CT_TabBarTab) {
        return size;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

// The caption in the bar's own font, centred in the tab: a style may draw it in another font
// or with margins of its own, wider than the bar measured it.
void TabPaddingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTabLabel && tab != nullptr) {
        drawItemText(painter, option->rect, Qt::AlignCenter | Qt::TextShowMnemonic, tab->palette,
                     tab->state.testFlag(State_Enabled), tab->text, QPalette::WindowText);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace window
