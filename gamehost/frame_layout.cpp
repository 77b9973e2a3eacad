/*
 * Pure size arithmetic for the frame, with no state: where the hosts sit, whether the background
 * shows, and which scale lets a host fit.
 */
#include "gamehost/frame_layout.h"

#include <algorithm>
#include <cmath>

namespace gamehost {

bool PaintsBackground(const QSize& screen) {
    return screen.width() > kHostWidth || screen.height() > kHostHeight;
}

QRect HostPlace(const QSize& screen, const QSize& client) {
    const bool fits = client.width() >= kHostWidth && client.height() >= kHostHeight;
    if (!fits || !PaintsBackground(screen)) {
        return QRect(QPoint(0, 0), client);
    }
    // Centred on the screen; a frame smaller than the screen (a desktop's panel takes a part)
    // keeps the host inside it.
    return QRect(std::clamp((screen.width() - kHostWidth) / 2, 0, client.width() - kHostWidth),
                 std::clamp((screen.height() - kHostHeight) / 2, 0, client.height() - kHostHeight),
                 kHostWidth, kHostHeight);
}

double FittingScale(const QSize& available, double desktop) {
    const double fits = std::min(static_cast<double>(available.width()) / kHostWidth,
                                 static_cast<double>(available.height()) / kHostHeight);
    if (desktop <= fits) {
        return desktop;
    }
    // At 1280 x 1024 and desktop 1.5: fits = min(1280/1044, 1024/784) ≈ 1.226, so floor gives
    // 1.22, which beats min(1.5, 1) = 1 and is returned.
    return std::max(std::min(desktop, 1.0), std::floor(fits * 100) / 100);
}

QSize LeastDevicePixels(const QSize& logical, double ratio) {
    const auto least = [ratio](int side) {
        // 853 at 1.5: (852.5 × 1.5) = 1278.75, rounded up to 1279.
        return static_cast<int>(std::ceil((side - 0.5) * ratio));
    };
    return QSize(least(logical.width()), least(logical.height()));
}

}  // namespace gamehost
