#pragma once

#include "plot/core/Curve.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

// One press of a plot button that drew: the curve, its colour and the points
// it drew, as read back from the point file (the circle, drawn whole, as its
// upper and lower halves sampled at the same x as the other curves).
struct PlottedCurve {
    Curve curve;
    QString colorName; // as the colour option says it, in lower case: "blue"
    std::uint32_t rgb; // 0xRRGGBB
    std::vector<QPointF> points;
};

// The curves on the plot since the last "Clear Plot", in the order plotted.
// Only the plot window changes it; what it draws, says, prints and plays
// reads it.
class PlottedCurves {
public:
    void add(PlottedCurve curve) { m_curves.push_back(std::move(curve)); }
    void clear() { m_curves.clear(); }

    const std::vector<PlottedCurve> &curves() const { return m_curves; }
    bool empty() const { return m_curves.empty(); }

private:
    std::vector<PlottedCurve> m_curves;
};
