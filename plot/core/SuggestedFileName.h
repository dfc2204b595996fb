#pragma once

#include "plot/core/PlottedCurves.h"

#include <QString>

#include <span>

// The name, without its ending, offered when saving what is plotted: the
// curve's ("hyperbola"), two curves' joined ("line-and-circle"; "lines" when
// both are lines), "plot" for none or more than two.
QString suggestedFileName(std::span<const PlottedCurve> curves);
