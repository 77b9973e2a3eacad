/*
 * Derives the stock font's character height from the primary screen's logical vertical resolution
 * and tells small fonts from large.
 */
#include "gamehost/screen_fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace gamehost {

namespace {

constexpr int kSmallFontsHeight = 16;
constexpr double kSmallFontsDotsPerInch = 96.0;

}  // namespace

int ScreenCharacterHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return kSmallFontsHeight;
    }
    // Example: 144 dots an inch gives 16 × 144 / 96 = 24.
    return static_cast<int>(
        std::lround(kSmallFontsHeight * screen->logicalDotsPerInchY() / kSmallFontsDotsPerInch));
}

bool HasSmallFonts(int character_height) {
    return character_height <= kSmallFontsHeight;
}

}  // namespace gamehost
