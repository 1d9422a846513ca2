#pragma once

namespace Gui {

// Text colours as 0xAARRGGBB.
enum ColorPalette : unsigned int {
    ColorBlack = 0xFF000000u,
    ColorWhite = 0xFFFFFFFFu,
};

} // namespace Gui
