/*
 * Fills the meeting cache on demand: a lookup inserts an empty entry, computed only if new.
 */
#include "curves/core/PlottedCurves.h"

const CurveMeeting &PlottedCurves::meeting(std::size_t first, std::size_t second) const
{
    const auto [kept, isNew] = m_meetings.try_emplace({first, second});
    if (isNew)
        kept->second = whereCurvesMeet(m_curves[first].curve, m_curves[second].curve);
    return kept->second;
}
