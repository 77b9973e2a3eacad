#pragma once

namespace gamehost {

// The windows are laid out in fixed pixels from the template font's dialog units; a screen that
// sets a larger resolution for text ("large fonts") draws their texts larger than that layout.

// The character height of the screen's stock font: 16 pixels on a screen of 96 dots an inch,
// higher in proportion on one that sets more for text (20 at 120); 16 when there is no screen.
int ScreenCharacterHeight();

// True when the screen's fonts are small: a character height of at most 16 pixels.
bool HasSmallFonts(int character_height);

}  // namespace gamehost
