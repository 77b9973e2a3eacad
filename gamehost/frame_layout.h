#pragma once

#include <QRect>
#include <QSize>

namespace gamehost {

// The table window's size: on a larger screen every host takes it, centred.
inline constexpr int kHostWidth = 1040;
inline constexpr int kHostHeight = 780;

// Where the frame places its hosts: centred at the table window's size on a screen larger than
// it in either direction (never above or left of the frame's corner), otherwise over the whole
// client area.
QRect HostPlace(const QSize& screen, const QSize& client);

// Whether the background picture shows around the hosts.
bool PaintsBackground(const QSize& screen);

}  // namespace gamehost
