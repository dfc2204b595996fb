/*
 * Turns a curve into pieces whose heights, slopes and crossings come from closed formulas.
 * curvePieces picks the parameters by equation, drops those that are not finite, and stores each
 * piece as a span, factor, shift and lift. The methods then switch on the kind and work from the
 * distance to the shift. Neither y nor slope checks the span, so x must already lie in it; xsAt
 * filters by it.
 */
#include "curves/core/CurvePieces.h"

#include "curves/core/Curve.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// sqrt(p^2 - q^2) for |p| >= |q|, without squaring a huge number into infinity.
double rootOfDifference(double p, double q)
{
    // Difference times sum keeps digits that subtracting two nearly equal squares would lose.
    const double difference = std::abs(p) - std::abs(q);
    // Negated so that NaN gives 0 too; an x just past a conic's end then gets the lift as its
    // height.
    if (!(difference > 0))
        return 0;
    const double product = difference * (std::abs(p) + std::abs(q));
    // Separate roots cover a product that overflows or underflows: p = 1e200, q = 0 makes it
    // infinite, while 1e100 * 1e100 gives 1e200.
    return std::isfinite(product) && product > 0 ? std::sqrt(product)
                                                  : std::sqrt(difference) * std::sqrt(std::abs(p) + std::abs(q));
}

template <typename... Numbers>
bool allFinite(Numbers... numbers)
{
    return (std::isfinite(numbers) && ...);
}

// Takes the power before the lift, the reverse of the struct's order.
CurvePiece power(double factor, double shift, int power, double lift)
{
    return {CurvePiece::Kind::Power, 0, -kInfinity, kInfinity, factor, shift, lift, power};
}

// The halves of an ellipse or circle with half-width a, the first sampled
// one with y = lift + factor * sqrt(...). A flat one has a single half.
void addEllipseHalves(std::vector<CurvePiece> &pieces, double a, double factor, double h, double k)
{
    for (int branch : {0, 1}) {
        // Negating a factor of 0 would only list the same flat segment twice.
        if (branch == 1 && factor == 0)
            break;
        pieces.push_back({CurvePiece::Kind::EllipseHalf, branch, h - a, h + a, branch == 0 ? factor : -factor, h,
                          k, 1, a});
    }
}

void addHyperbolaHalves(std::vector<CurvePiece> &pieces, double a, double factor, double h, double k)
{
    for (int branch : {0, 1}) {
        if (branch == 1 && factor == 0)
            break;
        const double f = branch == 0 ? factor : -factor;
        pieces.push_back({CurvePiece::Kind::HyperbolaHalf, branch, -kInfinity, h - a, f, h, k, 1, a});
        pieces.push_back({CurvePiece::Kind::HyperbolaHalf, branch, h + a, kInfinity, f, h, k, 1, a});
    }
}

} // namespace

double CurvePiece::y(double x) const
{
    const double u = x - shift;
    switch (kind) {
    case Kind::Power:
        return factor * (power == 1 ? u : power == 2 ? u * u : u * u * u) + lift;
    case Kind::EllipseHalf:
        return lift + factor * rootOfDifference(a, u);
    case Kind::HyperbolaHalf:
        return lift + factor * rootOfDifference(u, a);
    }
    // A new kind needs its own case in y, slope and xsAt: getting here is undefined behaviour.
    Q_UNREACHABLE();
}

double CurvePiece::slope(double x) const
{
    const double u = x - shift;
    switch (kind) {
    case Kind::Power:
        return factor * (power == 1 ? 1 : power == 2 ? 2 * u : 3 * u * u);
    case Kind::EllipseHalf:
        return -factor * u / rootOfDifference(a, u);
    case Kind::HyperbolaHalf:
        return factor * u / rootOfDifference(u, a);
    }
    Q_UNREACHABLE();
}

double CurvePiece::rounding(double x) const
{
    constexpr double kUlps = 4 * std::numeric_limits<double>::epsilon();
    const double term = y(x) - lift;
    // The slope magnifies any error in x - shift, which can come from either term, hence the sum
    // of their sizes.
    const double moved = std::abs(slope(x)) * (std::abs(x) + std::abs(shift));
    const double rounding = kUlps * (std::abs(term) + std::abs(lift) + moved);
    // A flat conic half has slope 0 / 0 at its ends; that NaN must count as infinite.
    return std::isnan(rounding) ? std::numeric_limits<double>::infinity() : rounding;
}

std::vector<double> CurvePiece::xsAt(double level, double from, double to) const
{
    std::vector<double> xs;
    if (factor == 0)
        return xs;
    // How far from the shift the piece reaches the level, before the power or root.
    const double t = (level - lift) / factor;
    // For a parabola with factor 2, shift 1 and lift -8, level 0 gives t = 4, so x = -1 and 3.
    switch (kind) {
    case Kind::Power:
        if (power == 1)
            xs = {shift + t};
        else if (power == 3)
            xs = {shift + std::cbrt(t)};
        else if (t >= 0)
            xs = {shift - std::sqrt(t), shift + std::sqrt(t)};
        break;
    case Kind::EllipseHalf:
        // A negative t belongs to the other half, and t > a lies beyond the vertex. With a = 5,
        // shift 0 and t = 3, x = -4 and 4.
        if (t >= 0 && t <= a)
            xs = {shift - rootOfDifference(a, t), shift + rootOfDifference(a, t)};
        break;
    case Kind::HyperbolaHalf:
        // Gives the x of both branches, -5 and 5 for a = 3, t = 4 and shift 0; the span filter
        // below keeps this piece's own.
        if (t >= 0)
            xs = {shift - std::hypot(a, t), shift + std::hypot(a, t)};
        break;
    }
    // A level at the height of the piece's end (an ellipse's vertex) is
    // reached there, even where rounding puts it a little past the end.
    for (double &x : xs) {
        // The tolerance scales with the end, so an end at 0 must be matched exactly.
        for (double end : {left, right}) {
            if (std::isfinite(end) && std::abs(x - end) <= 1e-12 * std::abs(end))
                x = end;
        }
    }
    const double low = std::max(from, left);
    const double high = std::min(to, right);
    // The negated test drops NaN as well.
    std::erase_if(xs, [&](double x) { return !(x >= low && x <= high); });
    // A level at a parabola's turning point gives the same x twice, side by side.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

std::vector<CurvePiece> curvePieces(const Curve &curve)
{
    std::vector<CurvePiece> pieces;
    switch (curve.equation) {
    case Equation::Line: {
        const auto &line = std::get<LineParameters>(curve.parameters);
        if (allFinite(line.m, line.b))
            pieces.push_back(power(line.m, 0, 1, line.b));
        break;
    }
    case Equation::Parabola: {
        const auto &parabola = std::get<ParabolaParameters>(curve.parameters);
        if (allFinite(parabola.k, parabola.a, parabola.b))
            pieces.push_back(power(parabola.k, parabola.a, 2, parabola.b));
        break;
    }
    case Equation::Cubic: {
        const auto &cubic = std::get<CubicParameters>(curve.parameters);
        if (allFinite(cubic.a, cubic.h, cubic.k))
            pieces.push_back(power(cubic.a, cubic.h, 3, cubic.k));
        break;
    }
    case Equation::Circle: {
        const auto &circle = std::get<CircleParameters>(curve.parameters);
        if (allFinite(circle.h, circle.k, circle.r) && circle.r > 0)
            addEllipseHalves(pieces, circle.r, 1, circle.h, circle.k);
        break;
    }
    case Equation::Ellipse:
    case Equation::Hyperbola: {
        const auto &conic = std::get<ConicParameters>(curve.parameters);
        // The sampling multiplies by b/a: with a = 0, or a quotient too large
        // to be finite, no point is a number.
        const double factor = conic.b / conic.a;
        if (!allFinite(conic.a, conic.b, conic.h, conic.k, factor) || conic.a == 0)
            break;
        // The sign of a lives on in the factor: a = -3, b = 2 gives half-width 3 and factor -2/3,
        // so branch 0 is the lower half.
        if (curve.equation == Equation::Ellipse)
            addEllipseHalves(pieces, std::abs(conic.a), factor, conic.h, conic.k);
        else
            addHyperbolaHalves(pieces, std::abs(conic.a), factor, conic.h, conic.k);
        break;
    }
    }
    return pieces;
}
