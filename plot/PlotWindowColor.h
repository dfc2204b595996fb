#pragma once

#include "platform/ClassicControls.h"

// The plot window's pale yellow (0x00C0FFFF: red 255, green 255, blue 192),
// which its tick labels, the "Select Equation" frame and its options, and the
// red lines' "X" and "Y" share.
inline constexpr QColor kPlotWindowColor = bgrColor(0x00C0FFFF);
