#include "gamehost/frame_layout.h"

#include <algorithm>

namespace gamehost {

bool PaintsBackground(const QSize& screen) {
    return screen.width() > kHostWidth || screen.height() > kHostHeight;
}

QRect HostPlace(const QSize& screen, const QSize& client) {
    if (!PaintsBackground(screen)) {
        return QRect(QPoint(0, 0), client);
    }
    // A screen wider than the table but lower (or the reverse) would put the host's top (or
    // left) edge off the screen: it stays at the edge instead.
    return QRect(std::max(0, (screen.width() - kHostWidth) / 2),
                 std::max(0, (screen.height() - kHostHeight) / 2), kHostWidth, kHostHeight);
}

}  // namespace gamehost
