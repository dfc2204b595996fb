#pragma once

#include "curves/core/Polyline.h"
#include "curves/core/Sampling.h"

#include <QPointF>

#include <vector>

// The points a sampling wrote, read back as the curve's branches.

// Two points of a branch this far apart in x or less are neighbours on the
// curve: a sampling step, with room for rounding. Farther apart, the curve
// has a gap between them.
constexpr double kNeighbourGap = 1.5 * kSampleStep;

// The branches, in the order they first appear: a run of points with one x
// gives its first to the first branch, its second to the second, and so on.
std::vector<Polyline> sampledBranches(const std::vector<QPointF> &points);
