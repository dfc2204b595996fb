#pragma once

#include "plot/core/PlottedCurves.h"

#include <QRect>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What the window no longer shows of the curves plotted since the last
// "Clear Plot": the dots a red line swept over, those under panel controls
// that came or went, those a window covered. The curves as plotted stay whole
// (the trace and Play Curve follow them); this tells the learner what is
// missing on the screen.
class ErasedPlot {
public:
    // The area of the window (pixels) was wiped: the dots of the curves
    // plotted so far that lay there are gone.
    void erase(const PlottedCurves &plotted, const QRect &area);
    // The last curve was just plotted: where an earlier press of the same
    // curve was erased, it shows again.
    void plotted(const PlottedCurves &plotted);
    void clear() { m_erased.clear(); }

    // "part of the plot erased between x = -15 and x = -0.97; plot again to
    // restore", or "" while nothing is erased.
    QString sentence() const;

private:
    // For each curve, in the order plotted: from which x to which its dots
    // are erased.
    std::vector<std::optional<std::pair<double, double>>> m_erased;
};
