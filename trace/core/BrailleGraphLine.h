#pragma once

#include "curves/core/Polyline.h"

#include <QString>

#include <vector>

// The curve under the trace drawn for a braille display, as braille graph
// displays draw a data series: one line of eight-dot cells across the grid's
// x range, each cell two columns of dots, each column one dot at the height
// of y there in four levels (dots 7 and 8 the lowest quarter of the grid,
// then 3 and 6, 2 and 5, 1 and 4 the highest). A column where the curve
// has no point on the grid has no dot; one where two branches lie has a dot
// for each.

constexpr int kBrailleGraphCells = 40;

struct BrailleGraphLine {
    QString cells;     // kBrailleGraphCells Unicode braille patterns
    int traceCell = 0; // the cell whose x range holds the trace
};

// `branches` in plot units, each in rising x; `traceX` where the trace stands.
BrailleGraphLine brailleGraphLine(const std::vector<Polyline> &branches, double traceX);
