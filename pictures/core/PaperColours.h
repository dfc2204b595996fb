#pragma once

#include <cstdint>

// Colours as paper shows them. A curve must stand out from white paper by
// at least 3:1 (the contrast asked of lines and shapes that carry meaning);
// the screen's pure green and cyan reach only 1.4:1 and 1.3:1, and printers
// lighten what screens show. A colour below 3:1 is printed in a darker shade
// of the same hue, dark enough to stand out as text does, 4.5:1.

// The contrast of the colour (0xRRGGBB) against white, from 1 to 21, by
// the colours' relative luminance.
double contrastOnWhite(std::uint32_t rgb);

// The colour a curve of `rgb` has on paper: the same when it stands out
// enough already.
std::uint32_t paperColour(std::uint32_t rgb);
