#pragma once

#include <QPointF>

// The one mapping between plot units and the plot window, in twips: one unit
// is 300 twips both ways, the origin lies at (5500, 3500), y grows upwards.
constexpr double kOriginX = 5500.0;
constexpr double kOriginY = 3500.0;
constexpr double kTwipsPerUnit = 300.0;

inline QPointF MapPointToScreen(double x, double y)
{
    return {kOriginX + kTwipsPerUnit * x, kOriginY - kTwipsPerUnit * y};
}

// The inverse, for reading positions off the grid.
inline double screenXToPlot(double screenX) { return (screenX - kOriginX) / kTwipsPerUnit; }
inline double screenYToPlot(double screenY) { return (kOriginY - screenY) / kTwipsPerUnit; }
