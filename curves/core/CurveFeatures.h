#pragma once

#include "curves/core/PlotGrid.h"

#include <QPointF>
#include <QString>

#include <vector>

struct Curve;

// What a teacher points out on a curve, found in closed form from the
// parameters a press read: its shape, its special points, where it meets
// the axes and where it enters and leaves the grid.

// On the grid's extent (PlotGrid.h), or off it by no more than rounding.
bool isOnGrid(QPointF point);

// What a press draws.
enum class Shape {
    Nothing,   // no point: see NothingDrawn
    Line,      // also the horizontal line of a parabola with k = 0 or a cubic with a = 0
    Parabola,
    Cubic,
    Circle,
    Ellipse,   // a circle too when |a| = |b|
    Hyperbola,
    Segment,   // an ellipse with b = 0: flat, between its vertices
    Rays,      // a hyperbola with b = 0: flat, outside its vertices
};

enum class NothingDrawn {
    TooLarge,      // a number too large to be finite
    TinyA,         // an ellipse or hyperbola whose b/a is too large to be finite, all its numbers finite
    ZeroA,         // an ellipse or hyperbola with a = 0
    NoRadius,      // a circle whose radius is not positive
};

enum class FeatureKind {
    Vertex,          // parabola; ellipse and hyperbola (also the ends of a segment or rays)
    CoVertex,        // ellipse
    Focus,           // parabola, ellipse, hyperbola
    Centre,          // circle, ellipse, hyperbola, segment, rays
    InflectionPoint, // cubic, its centre of symmetry
    Leftmost,        // circle
    Rightmost,
    Highest,
    Lowest,
    XIntercept,
    YIntercept,
    EntersGrid,      // going towards greater x along its piece of the curve
    LeavesGrid,
    TouchesGrid,     // a point where it reaches the grid's edge without coming onto it
};

// A feature's name as the trace says it: "vertex", "x-intercept", "enters the grid".
QString featureName(FeatureKind kind);

struct Feature {
    FeatureKind kind;
    QPointF point;
    bool onCurve = true; // false for a focus, and a centre the curve goes around
    int branch = 0;      // as CurvePiece::branch
    bool touches = false; // an intercept where the curve touches the axis without crossing it
};

struct CurveFeatures {
    Shape shape = Shape::Nothing;
    NothingDrawn nothingDrawn = NothingDrawn::TooLarge; // when the shape is Nothing
    // The number that says how the shape leans or opens: a line's slope; a
    // parabola's k; a cubic's a; the slope of a hyperbola's asymptotes, |b/a|.
    double steepness = 0;
    // A circle's radius, both; the ellipse's, hyperbola's, segment's and
    // rays' |a| and |b|.
    double halfWidth = 0, halfHeight = 0;
    // The centre of a circle, ellipse, hyperbola, segment or rays; a
    // parabola's vertex; a cubic's inflection point; a line's y-intercept.
    QPointF centre;
    bool alongXAxis = false; // flat on y = 0: it meets the x axis everywhere
    // In the order the words say them: the shape's own points, the
    // intercepts (x, then y), then where it enters and leaves the grid.
    std::vector<Feature> features;
    bool anywhereOnGrid = false; // some part of it lies on the grid
    bool surroundsGrid = false;  // a circle or ellipse with the whole grid inside
};

CurveFeatures curveFeatures(const Curve &curve);

// A feature the trace stops at: on the curve and on the grid.
struct PointOfInterest {
    QString name;
    QPointF point;
    // 0: the upper branch or the only one; 1: the lower branch of an
    // ellipse, circle or hyperbola, as PlottedCurve::points holds the two
    // points of one x, first and second. (The first is the lower one when a
    // and b have opposite signs: b/a then turns the halves over.)
    int branch;
};

// The features on the curve and on the grid, in order of x (then branch).
// Features at the same point are one, named together: "vertex, x-intercept".
std::vector<PointOfInterest> pointsOfInterest(const Curve &curve);
