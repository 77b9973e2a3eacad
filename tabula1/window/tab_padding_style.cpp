#include "tabula1/window/tab_padding_style.h"

namespace window {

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

}  // namespace window
