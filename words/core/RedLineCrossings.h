#pragma once

#include <QString>

#include <vector>

struct PlottedCurve;

// Where a red line crosses the plotted curves on the grid, as a learner hears
// it after the line's position: for the vertical line at x, each curve with
// its y values, "black line y = 3; green parabola y = -1 and 5"; for the
// horizontal line at y, each with its x values. At most three curves are
// named, then "and 2 more". Empty when the line crosses none.
QString crossingsOfVerticalLine(const std::vector<PlottedCurve> &curves, double x);
QString crossingsOfHorizontalLine(const std::vector<PlottedCurve> &curves, double y);
