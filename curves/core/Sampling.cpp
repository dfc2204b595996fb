/*
 * Walks one fixed grid of x values and works out a curve's y at each. The samplers that write a
 * file hand a lambda to sampleCurve, which opens the file, runs the grid and closes it; the lambda
 * writes through the same channel by way of writePoint. The circle's halves use the same grid but
 * collect their points in memory. An x without a real, finite y yields no point, so the result can
 * have gaps.
 */
#include "curves/core/Sampling.h"

#include "curves/core/Curve.h"
#include "curves/core/PointFile.h"
#include "platform/core/FileChannel.h"

#include <cmath>

namespace {

// x is a running sum, not -20 + n*0.01: the rounding it accumulates gives
// 4000 samples, the last at x = 19.990000000000656, so x = 20 is never
// sampled and x = 0 never hit exactly.
constexpr double kFirstX = -20.0;
constexpr double kLastX = 20.0;

template <typename AtX>
void forEachSampleX(AtX atX)
{
    for (double x = kFirstX; x <= kLastX; x += kSampleStep)
        atX(x);
}

// The callback is given x alone, so it must capture the channel itself; it runs only while the
// file is open.
template <typename WritePointsAt>
void sampleCurve(FileChannel &files, const QString &path, WritePointsAt writePointsAt)
{
    files.close();
    files.openReplacement(path);
    forEachSampleX(writePointsAt);
    files.close();
}

// Both branches of an ellipse or hyperbola at x, where d = s^2 >= 0.
void writeBranches(FileChannel &files, double x, double d, const ConicParameters &conic)
{
    // A NaN passes this test, but its y is then NaN too and writePoint drops it.
    if (d < 0)
        return;
    const double s = std::sqrt(d);
    // With a = 5, b = 10, k = 1 and x - h = 3, an ellipse has d = 16 and s = 4, giving y = 9 and
    // then -7. Where d is 0 both points are still written, equal, so each branch gets its end
    // point.
    writePoint(files, x, conic.k + s * (conic.b / conic.a));
    writePoint(files, x, conic.k - s * (conic.b / conic.a));
}

} // namespace

void SampleLine(FileChannel &files, const QString &path, const LineParameters &line)
{
    sampleCurve(files, path, [&](double x) { writePoint(files, x, x * line.m + line.b); });
}

void SampleParabola(FileChannel &files, const QString &path, const ParabolaParameters &parabola)
{
    sampleCurve(files, path, [&](double x) {
        const double u = x - parabola.a;
        writePoint(files, x, u * u * parabola.k + parabola.b);
    });
}

void SampleCubic(FileChannel &files, const QString &path, const CubicParameters &cubic)
{
    sampleCurve(files, path, [&](double x) {
        const double u = x - cubic.h;
        writePoint(files, x, u * u * u * cubic.a + cubic.k);
    });
}

void SampleEllipse(FileChannel &files, const QString &path, const ConicParameters &ellipse)
{
    sampleCurve(files, path, [&](double x) {
        const double u = x - ellipse.h;
        writeBranches(files, x, ellipse.a * ellipse.a - u * u, ellipse);
    });
}

void SampleHyperbola(FileChannel &files, const QString &path, const ConicParameters &hyperbola)
{
    sampleCurve(files, path, [&](double x) {
        const double u = x - hyperbola.h;
        // Negative between the vertices: with a = 2 and x - h = 1 it is -3, so no point is written
        // there.
        writeBranches(files, x, u * u - hyperbola.a * hyperbola.a, hyperbola);
    });
}

void SampleCurve(FileChannel &files, const QString &path, const Curve &curve)
{
    switch (curve.equation) {
    case Equation::Line:
        return SampleLine(files, path, std::get<LineParameters>(curve.parameters));
    case Equation::Parabola:
        return SampleParabola(files, path, std::get<ParabolaParameters>(curve.parameters));
    case Equation::Cubic:
        return SampleCubic(files, path, std::get<CubicParameters>(curve.parameters));
    case Equation::Ellipse:
        return SampleEllipse(files, path, std::get<ConicParameters>(curve.parameters));
    case Equation::Hyperbola:
        return SampleHyperbola(files, path, std::get<ConicParameters>(curve.parameters));
    // Callers must keep circles away: reaching Q_UNREACHABLE is undefined behaviour in a release
    // build.
    case Equation::Circle:
        break;
    }
    Q_UNREACHABLE();
}

std::vector<QPointF> SampleCircleHalves(const CircleParameters &circle)
{
    std::vector<QPointF> points;
    // Negated so that a NaN radius is turned away as well, which r <= 0 would let through.
    if (!(circle.r > 0))
        return points;
    const auto keepFinite = [&points](double x, double y) {
        if (std::isfinite(y)) // as writePoint leaves out what would not read back
            points.emplace_back(x, y);
    };
    forEachSampleX([&](double x) {
        const double u = x - circle.h;
        const double d = circle.r * circle.r - u * u;
        if (d < 0)
            return;
        const double s = std::sqrt(d);
        keepFinite(x, circle.k + s);
        keepFinite(x, circle.k - s);
    });
    return points;
}
