#pragma once

#include <QString>

#include <cstddef>

// What a screen reader says of the plot area as the focus comes to it, after
// its name "Plot", in at most 40 words: how many curves, the grid's extent
// and where the trace stands, "2 curves; x from -15 to 15, y from -12 to 11;
// trace on black line, vertex, x 0, y 0". The whole description is a key or
// a window away; this is what a learner needs to find their way in.
QString plotAreaSummary(std::size_t curveCount, const QString &traceWords);
