#pragma once

#include <QLineF>
#include <QPointF>

#include <vector>

struct Curve;

// Where two curves meet on the grid: what a learner reads off where two
// plots cross. Lines with lines, parabolas and conics are solved in closed
// form; other pairs by the roots of the polynomial their pieces make
// together, or, where its numbers are too large to write down, by a search
// for the roots of the difference of the pieces; either finds crossings and
// touching points alike, to far better than the two decimals the words give.
// How far beyond the grid's edge a meeting is near enough to say where.
constexpr double kNearGrid = 5;

struct CurveMeeting {
    // The two draw the same curve (the same line twice, or a circle and an
    // ellipse with |a| = |b| = r around the same centre): they meet everywhere.
    bool sameCurve = false;
    // Flat stretches both draw (a segment on a horizontal line), on the grid.
    std::vector<QLineF> runsTogether;
    // The single points where they cross or touch, on the grid, in order of x
    // (then y).
    std::vector<QPointF> points;
    // Those of `points` where they touch without crossing.
    std::vector<QPointF> touching;
    // Where they meet off the grid but near it (no more than kNearGrid
    // beyond an edge), in order of x: said when they meet nowhere on it.
    std::vector<QPointF> nearGrid;
    // Why two curves never meet anywhere, when there is a reason to say.
    enum class Apart { Unsaid, Parallel, Asymptote };
    Apart apart = Apart::Unsaid;

    bool meets() const { return sameCurve || !runsTogether.empty() || !points.empty(); }
};

// `first` and `second` in the order given: with Apart::Asymptote, the line
// may be either.
CurveMeeting whereCurvesMeet(const Curve &first, const Curve &second);
