#pragma once

#include "curves/core/PlottedCurves.h"

#include <QObject>

#include <functional>

// What changed on the plot.
enum class PlotChange {
    Added,   // a press drew a curve (or drew one on the plot again)
    Cleared, // "Clear Plot"
    Erased,  // the window lost part of a curve it had drawn
};

// The plot window's one model: the curves plotted since the last "Clear
// Plot". Every change goes through it, and it tells its observers, so that
// what follows the plot (its description, the trace, the sound, the notices
// to a screen reader, the picture commands) reads the curves as they are
// and nothing is left to be told by hand.
class PlotModel : public QObject {
    Q_OBJECT
public:
    explicit PlotModel(QObject *parent = nullptr);

    const PlottedCurves &curves() const { return m_curves; }

    void add(PlottedCurve curve);
    void clear();
    // Marks each curve with the points where the window lost what it had
    // drawn: `lostAt(point)` says whether the point's dot was lost.
    void markErased(const std::function<bool(QPointF)> &lostAt);

signals:
    void changed(PlotChange change);

private:
    PlottedCurves m_curves;
};
