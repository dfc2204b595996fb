#pragma once

#include "curves/core/CurveFeatures.h"
#include "curves/core/Polyline.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

struct PlottedCurve;
class PlottedCurves;

// The keyboard trace: a point that walks along the curves as plotted since
// the last "Clear Plot", on the grid only, and the words that tell where it
// went. A curve has one branch, or two halves (the upper and lower halves of
// an ellipse, circle or hyperbola; each half of a hyperbola lies on its left
// and its right branch); along a branch or half the trace steps in x, and
// where it has no point on the grid (an ellipse beyond its ends, between a
// hyperbola's branches, off the grid) it goes on to the next point that
// exists, saying "gap" first. Up and down go in space: to the nearest point
// plotted above or below, on another curve or the other half.

enum class TraceMove {
    Left,        // 0.1 to the left
    Right,
    FarLeft,     // 1 to the left
    FarRight,
    First,       // the branch's first point on the grid
    Last,
    Up,          // the nearest point plotted above, at this x or the nearest x that has one
    Down,
    NextFeature, // the curve's next point of interest, or where it meets another curve
    PreviousFeature,
    NextMeeting, // the next point along x where two plotted curves meet
    PreviousMeeting,
};

// Where a move left the trace.
struct TraceStep {
    // What the plot area says: "x 1.5, y 2.25", "vertex, x 2, y -3", "blue
    // hyperbola, right branch, upper half, x 1, y 0", "gap, x 1, y 0",
    // "meets the green line, x 3, y 4", "end", "nothing above".
    QString words;
    QPointF point;               // where the trace point is, in plot units
    bool pointOfInterest = false; // it stands on one, and a mark sounds
};

class PlotTrace {
public:
    // Reads the curves as they are now, and where they meet as `plotted`
    // keeps it; after a plot press or "Clear Plot" the trace is made afresh.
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
    TraceStep step(TraceMove move);
    // Where the placed trace stands, with its curve and branch.
    TraceStep here() const;
    // The curve the placed trace is on.
    const PlottedCurve &curve() const;
    // Its name as the trace says it: "black parabola 2".
    const QString &curveName() const { return nameOf(m_curve); }

private:
    struct Branch {
        Polyline points; // rising x, on the grid or not
        bool upper = true;
    };
    struct CurveTrace {
        const PlottedCurve *plotted;
        QString name; // "black parabola 2", read when first asked for
        std::vector<Branch> branches; // one, or the two halves
        // Its points of interest and where it meets the other curves, in
        // order of x (then branch): the stops of Ctrl+Right and Ctrl+Left.
        std::vector<PointOfInterest> stops;
        bool built; // the name, branches and stops read yet
    };
    // Where two curves meet on the grid, in order of x, then y.
    struct Meeting {
        QPointF point;
        int first, second; // the curves
    };

    // The curve, its name, branches and stops read when first asked for.
    const CurveTrace &curveAt(int index) const;
    const QString &nameOf(int index) const;
    // Adds to a curve told in full, as it is read, where it meets the others.
    void addMeetingStops(int curve, CurveTrace &trace) const;
    // Every meeting of two curves told in full, read when first asked for.
    const std::vector<Meeting> &meetings();
    const Branch &branch() const { return curveAt(m_curve).branches[m_branch]; }
    TraceStep stepAlong(int direction, double distance);
    TraceStep jumpToStop(int direction);
    TraceStep jumpToMeeting(int direction);
    TraceStep goVertically(int direction);
    // Stands on the branch's point `index`; says the curve and its branch or
    // half when they changed, and "gap" when one was crossed.
    TraceStep land(int curve, int branch, std::size_t index, bool gap);
    TraceStep landOnStop(int curve, std::size_t stop);
    TraceStep arrive(int curve, int branch, bool gap);
    QString words(bool gap, bool sayCurve) const;
    // "black ellipse, upper half", "red hyperbola, left branch, lower half".
    QString curveAndBranch() const;

    const PlottedCurves &m_plot;
    const std::vector<PlottedCurve> &m_plotted;
    mutable std::vector<CurveTrace> m_curves;
    std::vector<Meeting> m_meetings;
    bool m_meetingsRead = false;
    int m_curve = -1;
    int m_branch = 0;
    QPointF m_point;
    QString m_said; // the curve and branch the trace last said it is on
    std::optional<std::size_t> m_stop; // standing on this stop
};
