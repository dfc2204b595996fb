#pragma once

#include <QString>

#include <vector>

struct PlottedCurve;

// A plotted curve's name as it is spoken and written: its colour and family,
// "blue hyperbola"; where the plot holds more than one curve of that colour
// and family, numbered in the order plotted, "black parabola 1", "black
// parabola 2", so that a learner who cannot see them can tell them apart.
QString plottedCurveName(const std::vector<PlottedCurve> &curves, std::size_t index);
