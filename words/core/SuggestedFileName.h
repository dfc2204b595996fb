#pragma once

#include "curves/core/Equation.h"

#include <QString>

#include <vector>

// The name, without its ending, offered when saving what is plotted, from the
// curves' equations: the curve's ("hyperbola"), two curves' joined
// ("line-and-circle"; "lines" when both are lines), "plot" for none or more
// than two.
QString suggestedFileName(const std::vector<Equation> &equations);
