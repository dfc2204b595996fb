#pragma once

#include "curves/core/Curve.h"
#include "curves/core/CurveMeetings.h"

#include <QPointF>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// One press of a plot button that drew: the curve, its colour and the points
// it drew, as read back from the point file (the circle, drawn whole, as its
// upper and lower halves sampled at the same x as the other curves).
struct PlottedCurve {
    Curve curve;
    QString colorName; // as the colour option says it, in lower case: "blue"
    std::uint32_t rgb; // 0xRRGGBB
    std::vector<QPointF> points;
    // Since it was drawn, the window lost some of it, from one x to another:
    // a red line swept over it, or a window covered it. Pressing its plot
    // button again draws it whole.
    std::optional<std::pair<double, double>> erased = std::nullopt;
};

// How many curves the plot's description tells in full, the latest plotted:
// ten curves make 45 pairs to say where they meet, as much as a learner can
// follow, and the words of a press then cost the same on a plot of ten
// curves as on one of a thousand. The trace stops where these meet.
constexpr std::size_t kCurvesInFull = 10;

// The curves on the plot since the last "Clear Plot", in the order plotted.
// The plot window's PlotModel holds them and tells what changed; what the
// window draws, says, prints and plays reads them.
class PlottedCurves {
public:
    // A press of the same curve in the same colour as one on the plot draws
    // over it: the plot still holds one such curve, listed where it was
    // first plotted. Every press counts as the latest, though.
    void add(PlottedCurve curve)
    {
        m_pressBefore = std::exchange(m_latestPress, curve.curve);
        for (std::size_t i = 0; i < m_curves.size(); ++i) {
            if (m_curves[i].curve == curve.curve && m_curves[i].rgb == curve.rgb) {
                m_curves[i].erased.reset();
                m_latest = i;
                return;
            }
        }
        m_latest = m_curves.size();
        m_curves.push_back(std::move(curve));
        // A pair is kept while both its curves are told in full.
        std::erase_if(m_meetings, [&](const auto &kept) { return kept.first.first < firstTold(); });
    }
    // Marks each curve with the points where the window lost what it had
    // drawn: `lostAt(point)` says whether the point's dot was lost. True
    // when any curve's erased span grew.
    template <typename Lost>
    bool markErased(Lost lostAt)
    {
        bool marked = false;
        for (PlottedCurve &plotted : m_curves) {
            for (const QPointF point : plotted.points) {
                if (!lostAt(point))
                    continue;
                auto &erased = plotted.erased;
                if (erased && point.x() >= erased->first && point.x() <= erased->second)
                    continue;
                erased = erased ? std::pair(std::min(erased->first, point.x()), std::max(erased->second, point.x()))
                                : std::pair(point.x(), point.x());
                marked = true;
            }
        }
        return marked;
    }
    // Takes the curves off the plot. The presses are remembered, so that the
    // next press can still say what changed since the one before.
    void clear()
    {
        m_curves.clear();
        m_latest.reset();
        m_meetings.clear();
    }

    const std::vector<PlottedCurve> &curves() const { return m_curves; }
    bool empty() const { return m_curves.empty(); }
    // The curve the latest press drew, while it is on the plot; nullptr
    // before any press and after "Clear Plot".
    const PlottedCurve *latest() const { return m_latest ? &m_curves[*m_latest] : nullptr; }

    // The index of the first curve told in full.
    std::size_t firstTold() const { return m_curves.size() - std::min(m_curves.size(), kCurvesInFull); }
    // Where the curves `first` and `second` (first < second, both told in
    // full) meet. Each pair is worked out once, when first asked for, and
    // kept: the description, the trace's stops and its meetings read the
    // same answer.
    const CurveMeeting &meeting(std::size_t first, std::size_t second) const;

    // The curves of the last two presses since the plot window opened.
    const std::optional<Curve> &latestPress() const { return m_latestPress; }
    const std::optional<Curve> &pressBefore() const { return m_pressBefore; }

private:
    std::vector<PlottedCurve> m_curves;
    std::optional<Curve> m_latestPress;
    std::optional<Curve> m_pressBefore;
    std::optional<std::size_t> m_latest;
    // A press draws a new curve or redraws one: a pair's curves never
    // change while both are on the plot.
    mutable std::map<std::pair<std::size_t, std::size_t>, CurveMeeting> m_meetings;
};
