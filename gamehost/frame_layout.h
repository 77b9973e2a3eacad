#pragma once

#include <QRect>
#include <QSize>

namespace gamehost {

// The table window's size. The hosts are made for it rather than for a window of 800 x 600: a
// host of that size would hide most of the table behind its scroll bars.
inline constexpr int kTableWidth = 1040;
inline constexpr int kTableHeight = 780;
// Each host's sunken edge, on every side.
inline constexpr int kHostEdge = 2;
// The table window within its host's edge: on a larger screen every host takes this size,
// centred.
inline constexpr int kHostWidth = kTableWidth + 2 * kHostEdge;
inline constexpr int kHostHeight = kTableHeight + 2 * kHostEdge;

// Where the frame places its hosts: centred at the table window's size on a screen larger than
// it in either direction, kept inside the client area. A client area smaller than the table
// window in either direction is taken whole: the hosts scroll what does not fit.
QRect HostPlace(const QSize& screen, const QSize& client);

// Whether the background picture shows around the hosts.
bool PaintsBackground(const QSize& screen);

// The scale at which the client shows its windows on a screen whose available area is
// `available` device pixels, where the desktop asks for `desktop` (1.5 for 150 %): the
// desktop's own when a host fits the area at it; otherwise the largest that fits, in
// hundredths, but not below 1 (or the desktop's own, when smaller): there the frame scrolls the
// table instead.
double FittingScale(const QSize& available, double desktop);

// The fewest device pixels that Qt rounds to `logical` at `ratio`, each side: never more than
// the screen has (853 x 683 at 1.5 stands for 1279 or 1280 x 1024).
QSize LeastDevicePixels(const QSize& logical, double ratio);

}  // namespace gamehost
