/*
 * Deals points out to branches by their place among consecutive points of equal x.
 */
#include "curves/core/SampledBranches.h"

std::vector<Polyline> sampledBranches(const std::vector<QPointF> &points)
{
    std::vector<Polyline> branches;
    std::size_t inRun = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        inRun = i > 0 && points[i].x() == points[i - 1].x() ? inRun + 1 : 0;
        // inRun rises by at most one per point, so one new branch is enough.
        if (inRun == branches.size())
            branches.emplace_back();
        branches[inRun].push_back(points[i]);
    }
    return branches;
}
