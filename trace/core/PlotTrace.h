#pragma once

#include "curves/core/CurveFeatures.h"
#include "curves/core/PlottedCurves.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// The keyboard trace: a point that walks along the curves as plotted since
// the last "Clear Plot", on the grid only, and the words that tell where it
// went. A curve has one branch, or two (the upper and lower halves of an
// ellipse, circle or hyperbola); along a branch the trace steps in x, and
// where the branch has no point on the grid (an ellipse beyond its ends,
// between a hyperbola's pieces, off the grid) it goes on to the next point
// that exists, saying "gap" first. Up and down go to the other branch and on
// to the other curves, from the lowest branch of the first curve plotted to
// the highest of the last.

enum class TraceMove {
    Left,        // 0.1 to the left
    Right,
    FarLeft,     // 1 to the left
    FarRight,
    First,       // the branch's first point on the grid
    Last,
    Up,          // the branch above: the other half, then the next curve
    Down,
    NextFeature, // the curve's next point of interest
    PreviousFeature,
};

// Where a move left the trace.
struct TraceStep {
    // What the plot area says: "x 1.5, y 2.25", "vertex, x 2, y -3", "blue
    // hyperbola, upper branch, x 1, y 0", "gap, x 1, y 0", "end".
    QString words;
    QPointF point;               // where the trace point is, in plot units
    bool pointOfInterest = false; // it stands on one, and a mark sounds
};

class PlotTrace {
public:
    // Reads the curves as they are now; after a plot press or "Clear Plot"
    // the trace is made afresh.
    explicit PlotTrace(const PlottedCurves &plotted);

    // Puts the trace on the most recent curve with a point on the grid, at
    // its first point of interest, or its first point when it has none.
    // Nothing when no curve has a point on the grid.
    std::optional<TraceStep> start();
    // Puts the trace on the point of any curve's branch nearest to the given
    // point of the window (in pixels) on the grid, if one lies within reach,
    // and says it with its curve.
    std::optional<TraceStep> placeNear(QPointF windowPixel, double reachPixels);

    bool isPlaced() const { return m_curve >= 0; }
    // Moves the placed trace. At an end it stays and says "end".
    TraceStep move(TraceMove move);
    // Where the placed trace stands, with its curve and branch.
    TraceStep here() const;
    // The curve the placed trace is on.
    const PlottedCurve &curve() const;

private:
    struct Branch {
        std::vector<QPointF> points; // rising x, on the grid or not
        bool upper = true;
    };
    struct CurveTrace {
        const PlottedCurve *plotted;
        std::vector<Branch> branches; // one, or the two halves
        std::vector<PointOfInterest> features;
    };
    // A branch of a curve, as the trace walks up and down through them.
    struct Layer {
        int curve, branch;
    };

    const Branch &branch() const { return m_curves[m_curve].branches[m_branch]; }
    TraceStep stepAlong(int direction, double distance);
    TraceStep jumpToFeature(int direction);
    TraceStep changeLayer(int direction);
    // Stands on the branch's point `index`; says the curve and branch when
    // they changed, and "gap" when one was crossed.
    TraceStep land(int curve, int branch, std::size_t index, bool gap);
    TraceStep landOnFeature(int curve, std::size_t feature);
    QString words(bool gap, bool newBranch, const QString &feature) const;
    QString curveAndBranch() const;

    std::vector<CurveTrace> m_curves;
    std::vector<Layer> m_layers; // lowest first
    int m_curve = -1;
    int m_branch = 0;
    QPointF m_point;
    std::optional<std::size_t> m_feature; // standing on this point of interest
};
