#pragma once

#include "curves/core/Curve.h"

#include <QLineF>
#include <QPointF>

#include <vector>

// Where two curves meet on the grid: what a learner reads off where two
// plots cross. Lines with lines, parabolas and conics are solved in closed
// form; other pairs by finding the roots of the difference of their pieces,
// which finds crossings and touching points alike, to far better than the
// two decimals the words give.
struct CurveMeeting {
    // The two draw the same curve (the same line twice, or a circle and an
    // ellipse with |a| = |b| = r around the same centre): they meet everywhere.
    bool sameCurve = false;
    // Flat stretches both draw (a segment on a horizontal line), on the grid.
    std::vector<QLineF> runsTogether;
    // The single points where they cross or touch, on the grid, in order of x.
    std::vector<QPointF> points;

    bool meets() const { return sameCurve || !runsTogether.empty() || !points.empty(); }
};

CurveMeeting whereCurvesMeet(const Curve &first, const Curve &second);
