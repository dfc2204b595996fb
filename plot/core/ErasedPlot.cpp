/*
 * Keeps, for each plotted curve, the range of x whose dots were wiped off the window, and joins
 * the ranges into one sentence. Erasing widens a range, and plotting the same curve again drops
 * it. Ranges and curves are matched by index, so when the curves are cleared the ranges must be
 * cleared too.
 */
#include "plot/core/ErasedPlot.h"

#include "platform/core/Twips.h"
#include "plot/core/PlotMapping.h"
#include "plot/core/WrittenEquation.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The pixel a point's dot is set on, as the drawing sets it.
QPointF pixelOf(QPointF point)
{
    const QPointF pixel = twipsPointF(MapPointToScreen(point.x(), point.y()));
    return {std::floor(pixel.x() + 0.5), std::floor(pixel.y() + 0.5)};
}

} // namespace

void ErasedPlot::erase(const PlottedCurves &plotted, const QRect &area)
{
    const std::vector<PlottedCurve> &curves = plotted.curves();
    m_erased.resize(curves.size());
    for (std::size_t curve = 0; curve < curves.size(); ++curve) {
        std::optional<std::pair<double, double>> &erased = m_erased[curve];
        for (const QPointF point : curves[curve].points) {
            // Compared as numbers: a point far off the window has no pixel.
            const QPointF pixel = pixelOf(point);
            // Written as a negation so that a NaN pixel, which fails each comparison, is skipped
            // too.
            if (!(pixel.x() >= area.left() && pixel.x() <= area.right() && pixel.y() >= area.top()
                  && pixel.y() <= area.bottom()))
                continue;
            // Only the outermost x are kept: dots lost at -3 and 2 give -3 to 2, even if some
            // between them still show.
            erased = erased ? std::pair(std::min(erased->first, point.x()), std::max(erased->second, point.x()))
                            : std::pair(point.x(), point.x());
        }
    }
}

void ErasedPlot::plotted(const PlottedCurves &plotted)
{
    const std::vector<PlottedCurve> &curves = plotted.curves();
    m_erased.resize(curves.size());
    // The new curve must already be in the list, as back() needs one.
    const PlottedCurve &latest = curves.back();
    for (std::size_t curve = 0; curve + 1 < curves.size(); ++curve) {
        // The colour is left out: the same dots show again in any colour.
        if (curves[curve].curve.equation == latest.curve.equation && curves[curve].points == latest.points)
            m_erased[curve].reset();
    }
}

QString ErasedPlot::sentence() const
{
    std::optional<std::pair<double, double>> all;
    for (const auto &erased : m_erased) {
        if (erased)
            all = all ? std::pair(std::min(all->first, erased->first), std::max(all->second, erased->second)) : erased;
    }
    if (!all)
        return {};
    return u"part of the plot erased between x = %1 and x = %2; plot again to restore"_s.arg(
        writtenNumber(all->first), writtenNumber(all->second));
}
