#pragma once

#include "curves/core/Polyline.h"

#include <vector>

struct PlottedCurve;

// The lines a picture draws through the points a press plotted, in plot
// units. Each branch (where points share an x, the first belongs to the
// first branch and the second to the second) runs from point to point and
// breaks where x jumps by more than a sampling step: there the curve has a
// gap. An ellipse's or a hyperbola's two halves are joined at the vertex
// (h - a, k) or (h + a, k) where the curve turns, which the sampling stops
// short of by up to a step.
//
// The circle is drawn whole from its centre and radius: it gets none.
std::vector<Polyline> linesThroughPoints(const PlottedCurve &plotted);
