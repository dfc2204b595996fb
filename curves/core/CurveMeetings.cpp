#include "curves/core/CurveMeetings.h"

#include "curves/core/CurveFeatures.h"
#include "curves/core/CurvePieces.h"
#include "curves/core/PlotGrid.h"
#include "curves/core/PolynomialRoots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using Grid = PlotGridExtent;
// Meeting points found this close are one: far below the two decimals said.
constexpr double kSamePlace = 1e-7;

// A flat piece is y = lift over its span, whichever formula drew it.
CurvePiece canonical(CurvePiece piece)
{
    if (piece.factor == 0) {
        piece.kind = CurvePiece::Kind::Power;
        piece.power = 1;
        piece.shift = 0;
        piece.a = 0;
    }
    piece.branch = 0;
    return piece;
}

bool sameFormula(const CurvePiece &p, const CurvePiece &q)
{
    return p.kind == q.kind && p.power == q.power && p.factor == q.factor && p.shift == q.shift && p.lift == q.lift
           && p.a == q.a;
}

bool samePiece(const CurvePiece &p, const CurvePiece &q)
{
    return sameFormula(p, q) && p.left == q.left && p.right == q.right;
}

// Every piece of one has its twin in the other.
bool sameCurve(const std::vector<CurvePiece> &first, const std::vector<CurvePiece> &second)
{
    const auto coveredBy = [](const std::vector<CurvePiece> &pieces, const std::vector<CurvePiece> &others) {
        return std::ranges::all_of(pieces, [&](const CurvePiece &p) {
            return std::ranges::any_of(others, [&](const CurvePiece &q) { return samePiece(p, q); });
        });
    };
    return coveredBy(first, second) && coveredBy(second, first);
}

// How close two values must be to count as equal, for curves of this height.
double tolerance(double y) { return 1e-9 * (1 + std::abs(y)); }

bool isPowerUpTo(const CurvePiece &piece, int power)
{
    return piece.kind == CurvePiece::Kind::Power && piece.power <= power;
}

// Coefficients c0 + c1 x + c2 x^2 of a line or parabola.
std::array<double, 3> quadraticOf(const CurvePiece &piece)
{
    const double f = piece.factor;
    const double s = piece.shift;
    if (piece.power == 1)
        return {piece.lift - f * s, f, 0};
    return {f * s * s + piece.lift, -2 * f * s, f};
}

// The real roots of c0 + c1 x + c2 x^2, a double root once.
std::vector<double> quadraticRoots(double c0, double c1, double c2)
{
    const double scale = std::max({std::abs(c0), std::abs(c1), std::abs(c2)});
    if (scale == 0)
        return {};
    // Brought near 1, so that the discriminant of tiny numbers (a parabola
    // with k = 1E-300) neither underflows to 0 nor a large one overflows.
    c0 /= scale;
    c1 /= scale;
    c2 /= scale;
    if (std::abs(c2) <= 1e-14)
        return std::abs(c1) <= 1e-14 ? std::vector<double>{} : std::vector<double>{-c0 / c1};
    const double discriminant = c1 * c1 - 4 * c2 * c0;
    if (std::abs(discriminant) <= 1e-12 * (c1 * c1 + std::abs(4 * c2 * c0)))
        return {-c1 / (2 * c2)};
    if (discriminant < 0)
        return {};
    // The stable form: no difference of two nearly equal numbers.
    const double q = -(c1 + std::copysign(std::sqrt(discriminant), c1)) / 2;
    return {q / c2, c0 / q};
}

// Where a line y = m x + c meets the whole ellipse or hyperbola a half
// belongs to; the caller keeps those on the half.
std::vector<double> lineMeetsConic(const CurvePiece &line, const CurvePiece &half)
{
    const double m = line.factor;
    const double c = line.lift - line.factor * line.shift;
    const double q2 = half.factor * half.factor;
    const double a2 = half.a * half.a;
    // With u = x - h, the line's height over the centre is m u + d.
    const double d = m * half.shift + c - half.lift;
    std::vector<double> us = half.kind == CurvePiece::Kind::EllipseHalf
                                 ? quadraticRoots(d * d - q2 * a2, 2 * m * d, m * m + q2)
                                 : quadraticRoots(d * d + q2 * a2, 2 * m * d, m * m - q2);
    for (double &u : us)
        u += half.shift;
    return us;
}

// Coefficients, lowest first, of products and sums of polynomials.
using Coefficients = std::vector<double>;

Coefficients times(const Coefficients &p, const Coefficients &q)
{
    Coefficients product(p.size() + q.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j)
            product[i + j] += p[i] * q[j];
    }
    return product;
}

Coefficients plus(Coefficients p, const Coefficients &q, double factor = 1)
{
    p.resize(std::max(p.size(), q.size()), 0.0);
    for (std::size_t i = 0; i < q.size(); ++i)
        p[i] += factor * q[i];
    return p;
}

// y = factor (x - shift)^power + lift.
Coefficients powerCoefficients(const CurvePiece &piece)
{
    Coefficients c{piece.factor};
    for (int i = 0; i < piece.power; ++i)
        c = times(c, {-piece.shift, 1});
    c[0] += piece.lift;
    return c;
}

// (y - lift)^2 of a conic's half as a quadratic in x: factor^2 (a^2 - (x -
// shift)^2) for an ellipse, its negative for a hyperbola.
Coefficients squareAboveCentre(const CurvePiece &half)
{
    const double f2 = half.factor * half.factor;
    const double sign = half.kind == CurvePiece::Kind::EllipseHalf ? 1 : -1;
    const double s = half.shift;
    return {sign * f2 * (half.a * half.a - s * s), sign * f2 * 2 * s, -sign * f2};
}

// A polynomial in x whose roots hold every x where p and q meet (and where
// one meets the other half of the other's conic: squaring cannot tell the
// halves apart). Nothing where the numbers are too large for it to be
// written down.
std::optional<Coefficients> meetingPolynomial(const CurvePiece &p, const CurvePiece &q)
{
    const bool pPower = p.kind == CurvePiece::Kind::Power, qPower = q.kind == CurvePiece::Kind::Power;
    Coefficients c;
    if (pPower && qPower) {
        c = plus(powerCoefficients(p), powerCoefficients(q), -1);
    } else if (pPower || qPower) {
        const CurvePiece &power = pPower ? p : q;
        const CurvePiece &half = pPower ? q : p;
        Coefficients above = powerCoefficients(power);
        above[0] -= half.lift;
        c = plus(times(above, above), squareAboveCentre(half), -1);
    } else {
        // With u = y - k1: u^2 = Q1 and (u + d)^2 = Q2, so 2 d u = Q2 - Q1 - d^2.
        const Coefficients q1 = squareAboveCentre(p), q2 = squareAboveCentre(q);
        const double d = p.lift - q.lift;
        Coefficients twoDU = plus(q2, q1, -1);
        if (d == 0) {
            c = twoDU;
        } else {
            twoDU[0] -= d * d;
            c = plus(times(twoDU, twoDU), q1, -4 * d * d);
        }
    }
    if (!std::ranges::all_of(c, [](double value) { return std::isfinite(value); }))
        return std::nullopt;
    return c;
}

// The Chebyshev nodes of [-1, 1] the root search samples at, from -1 to 1.
constexpr int kNodes = 600;
const std::array<double, kNodes + 1> &chebyshevNodes()
{
    static const std::array<double, kNodes + 1> nodes = [] {
        std::array<double, kNodes + 1> cosines;
        for (int i = 0; i <= kNodes; ++i)
            cosines[i] = -std::cos(std::numbers::pi * i / kNodes);
        return cosines;
    }();
    return nodes;
}

// Finds the x in [low, high] where p and q meet, crossing or touching, by
// sampling their difference f at Chebyshev nodes (dense near the ends,
// where the halves of a conic turn steep) and refining each sign change by
// bisection and each dip towards zero by a golden-section search.
class RootFinder {
public:
    RootFinder(const CurvePiece &p, const CurvePiece &q, double low, double high)
        : m_p(p), m_q(q), m_low(low), m_high(high)
    {
    }

    std::vector<double> roots()
    {
        if (m_low == m_high) {
            if (isZero(m_low))
                m_roots.push_back(m_low);
            return m_roots;
        }
        std::array<double, kNodes + 1> xs;
        std::array<double, kNodes + 1> values;
        const auto &nodes = chebyshevNodes();
        const double middle = (m_low + m_high) / 2, half = (m_high - m_low) / 2;
        for (int i = 0; i <= kNodes; ++i) {
            xs[i] = middle + half * nodes[i];
            // A value within rounding of zero is zero: its sign says
            // nothing, and taken at its word it would make a touch two
            // crossings.
            const double y = m_p.y(xs[i]);
            const double d = y - m_q.y(xs[i]);
            values[i] = std::abs(d) <= tolerance(y) ? 0 : d;
        }
        xs.front() = m_low;
        xs.back() = m_high;
        for (int end : {0, kNodes}) {
            if (isZero(xs[end]))
                m_roots.push_back(xs[end]);
        }
        for (int i = 0; i < kNodes; ++i) {
            if (values[i] != 0 && values[i + 1] != 0 && (values[i] < 0) != (values[i + 1] < 0))
                m_roots.push_back(bisect(xs[i], xs[i + 1]));
            else if (i > 0 && values[i] == 0)
                m_roots.push_back(atZeroNode(xs[i - 1], xs[i], xs[i + 1], values[i - 1], values[i + 1]));
            else if (i > 0 && sameSign(values[i - 1], values[i]) && sameSign(values[i], values[i + 1])
                     && std::abs(values[i]) < std::abs(values[i - 1])
                     && std::abs(values[i]) <= std::abs(values[i + 1]))
                dip(xs[i - 1], xs[i + 1], values[i] < 0 ? -1 : 1);
        }
        // The search finds a root to within rounding of the range it spans:
        // one as close to 0 as that is 0, not a number a learner would
        // read as lying off the axis.
        const double rounding = 1e-14 * std::max(std::abs(m_low), std::abs(m_high));
        for (double &root : m_roots) {
            if (std::abs(root) <= rounding)
                root = 0;
        }
        return m_roots;
    }

private:
    static bool sameSign(double p, double q) { return p != 0 && q != 0 && (p < 0) == (q < 0); }
    double difference(double x) const { return m_p.y(x) - m_q.y(x); }
    double slopeDifference(double x) const { return m_p.slope(x) - m_q.slope(x); }
    bool isZero(double x) const
    {
        const double y = m_p.y(x);
        return std::abs(y - m_q.y(x)) <= tolerance(y);
    }

    double bisect(double low, double high) const
    {
        const bool lowNegative = difference(low) < 0;
        for (int i = 0; i < 200; ++i) {
            const double middle = low + (high - low) / 2;
            if (middle == low || middle == high)
                break;
            if ((difference(middle) < 0) == lowNegative)
                low = middle;
            else
                high = middle;
        }
        return low + (high - low) / 2;
    }

    // The values at both ends have the sign `side`; between them f comes
    // closer to zero. If it reaches zero it touches there, or crosses twice.
    void dip(double low, double high, int side)
    {
        const auto height = [&](double x) { return side * difference(x); };
        const double ratio = (std::sqrt(5.0) - 1) / 2;
        double a = low;
        double b = high;
        for (int i = 0; i < 200 && b - a > 1e-15 * (1 + std::abs(a)); ++i) {
            const double c = b - ratio * (b - a);
            const double d = a + ratio * (b - a);
            if (height(c) < height(d))
                b = d;
            else
                a = c;
        }
        const double lowest = (a + b) / 2;
        if (isZero(lowest)) {
            m_roots.push_back(touchingPoint(low, high, lowest));
        } else if (height(lowest) < 0) {
            m_roots.push_back(bisect(low, lowest));
            m_roots.push_back(bisect(lowest, high));
        }
    }

    // A node where f is zero but for rounding: the root near it, found from
    // its neighbours, which cross or touch.
    double atZeroNode(double before, double x, double after, double valueBefore, double valueAfter) const
    {
        if (valueBefore == 0 || valueAfter == 0)
            return x;
        if ((valueBefore < 0) != (valueAfter < 0))
            return bisect(before, after);
        return touchingPoint(before, after, x);
    }

    // Where f touches zero its slope crosses zero: f itself is lost in
    // rounding over a stretch as wide as the square root of its precision,
    // its slope is not.
    double touchingPoint(double low, double high, double lowest) const
    {
        const double slopeLow = slopeDifference(low);
        const double slopeHigh = slopeDifference(high);
        if (!std::isfinite(slopeLow) || !std::isfinite(slopeHigh) || (slopeLow < 0) == (slopeHigh < 0))
            return lowest;
        const bool lowNegative = slopeLow < 0;
        for (int i = 0; i < 200; ++i) {
            const double middle = low + (high - low) / 2;
            if (middle == low || middle == high)
                break;
            if ((slopeDifference(middle) < 0) == lowNegative)
                low = middle;
            else
                high = middle;
        }
        const double x = low + (high - low) / 2;
        return isZero(x) ? x : lowest;
    }

    const CurvePiece &m_p, &m_q;
    double m_low, m_high;
    std::vector<double> m_roots;
};

// The least and greatest y the piece takes over [low, high]: each kind is
// monotone on either side of its shift (the vertex of a parabola, the
// middle of a conic's half, a hyperbola's centre, a cubic's inflection).
std::pair<double, double> heights(const CurvePiece &piece, double low, double high)
{
    const double atLow = piece.y(low), atHigh = piece.y(high);
    double bottom = std::min(atLow, atHigh), top = std::max(atLow, atHigh);
    if (low < piece.shift && piece.shift < high) {
        const double middle = piece.y(piece.shift);
        bottom = std::min(bottom, middle);
        top = std::max(top, middle);
    }
    return {bottom, top};
}

// Whether two pieces stay apart in height over [low, high], or one stays
// too far above or below the grid to meet anything near it; either way the
// root search would find nothing.
bool apartInHeight(const CurvePiece &p, const CurvePiece &q, double low, double high)
{
    const auto [pBottom, pTop] = heights(p, low, high);
    const auto [qBottom, qTop] = heights(q, low, high);
    const double margin = kSamePlace * (1 + std::max({std::abs(pBottom), std::abs(pTop), std::abs(qBottom), std::abs(qTop)}));
    constexpr double bottom = Grid::bottom - kNearGrid, top = Grid::top + kNearGrid;
    return pTop + margin < qBottom || qTop + margin < pBottom || pTop + margin < bottom || pBottom - margin > top;
}

class MeetingFinder {
public:
    MeetingFinder(std::vector<CurvePiece> first, std::vector<CurvePiece> second)
        : m_first(std::move(first)), m_second(std::move(second))
    {
    }

    CurveMeeting find()
    {
        if (m_first.empty() || m_second.empty())
            return m_meeting;
        if (sameCurve(m_first, m_second)) {
            m_meeting.sameCurve = true;
            return m_meeting;
        }
        for (const CurvePiece &p : m_first) {
            for (const CurvePiece &q : m_second)
                meet(p, q);
        }
        for (Found &found : m_found) {
            if (isOnGrid(found.point)) {
                m_meeting.points.push_back(found.point);
                if (found.touches)
                    m_meeting.touching.push_back(found.point);
            } else {
                m_meeting.nearGrid.push_back(found.point);
            }
        }
        for (std::vector<QPointF> *points : {&m_meeting.points, &m_meeting.touching, &m_meeting.nearGrid})
            inOrder(*points);
        if (!m_meeting.meets() && m_meeting.nearGrid.empty())
            m_meeting.apart = whyApart();
        return m_meeting;
    }

private:
    // In order of x, and of y where x is the same but for rounding (the two
    // points of one x on the halves of a conic): sorted exactly by x, then
    // each run of neighbours closer than kSamePlace sorted by y.
    static void inOrder(std::vector<QPointF> &points)
    {
        std::ranges::sort(points, {}, [](QPointF p) { return std::pair(p.x(), p.y()); });
        for (auto run = points.begin(); run != points.end();) {
            auto end = std::next(run);
            while (end != points.end() && end->x() - std::prev(end)->x() <= kSamePlace)
                ++end;
            std::ranges::sort(run, end, {}, [](QPointF p) { return p.y(); });
            run = end;
        }
    }

    struct Found {
        QPointF point;
        bool touches;
    };

    static bool isWholeLine(const std::vector<CurvePiece> &pieces)
    {
        return pieces.size() == 1 && isPowerUpTo(pieces.front(), 1) && std::isinf(pieces.front().left)
               && std::isinf(pieces.front().right);
    }

    // Two lines of one slope; a line on an asymptote of a hyperbola (its
    // pieces are the four HyperbolaHalf ones).
    CurveMeeting::Apart whyApart() const
    {
        if (isWholeLine(m_first) && isWholeLine(m_second)) {
            return m_first.front().factor == m_second.front().factor ? CurveMeeting::Apart::Parallel
                                                                     : CurveMeeting::Apart::Unsaid;
        }
        const bool lineFirst = isWholeLine(m_first);
        const std::vector<CurvePiece> &line = lineFirst ? m_first : m_second;
        const std::vector<CurvePiece> &other = lineFirst ? m_second : m_first;
        if (!isWholeLine(line) || other.empty() || other.front().kind != CurvePiece::Kind::HyperbolaHalf)
            return CurveMeeting::Apart::Unsaid;
        const CurvePiece &l = line.front();
        const CurvePiece &half = other.front();
        // The asymptotes: y = k ± s (x - h), with s = |b/a|.
        const double s = std::abs(half.factor);
        const double m = l.factor;
        const double c = l.lift - l.factor * l.shift;
        const auto near = [](double u, double v) { return std::abs(u - v) <= 1e-12 * (1 + std::abs(u) + std::abs(v)); };
        for (double sign : {1.0, -1.0}) {
            if (near(m, sign * s) && near(c, half.lift - sign * s * half.shift))
                return CurveMeeting::Apart::Asymptote;
        }
        return CurveMeeting::Apart::Unsaid;
    }

    // Where they are looked for: the grid, and as far beyond it as a
    // meeting is still near.
    struct Near {
        static constexpr double left = Grid::left - kNearGrid, right = Grid::right + kNearGrid;
        static constexpr double bottom = Grid::bottom - kNearGrid, top = Grid::top + kNearGrid;
    };

    void meet(const CurvePiece &p, const CurvePiece &q)
    {
        const double low = std::max({p.left, q.left, Near::left});
        const double high = std::min({p.right, q.right, Near::right});
        if (!(low <= high))
            return;
        if (sameFormula(p, q)) {
            // Only flat pieces share a formula without being the same curve.
            const double from = std::max(low, Grid::left);
            const double to = std::min(high, Grid::right);
            if (p.factor == 0 && p.lift >= Grid::bottom && p.lift <= Grid::top && from <= to)
                m_meeting.runsTogether.emplace_back(from, p.lift, to, p.lift);
            return;
        }
        std::vector<double> xs;
        if (isPowerUpTo(p, 2) && isPowerUpTo(q, 2)) {
            const auto [p0, p1, p2] = quadraticOf(p);
            const auto [q0, q1, q2] = quadraticOf(q);
            xs = quadraticRoots(p0 - q0, p1 - q1, p2 - q2);
        } else if (isPowerUpTo(p, 1) && q.kind != CurvePiece::Kind::Power) {
            xs = lineMeetsConic(p, q);
        } else if (isPowerUpTo(q, 1) && p.kind != CurvePiece::Kind::Power) {
            xs = lineMeetsConic(q, p);
        } else if (!apartInHeight(p, q, low, high)) {
            const std::optional<Coefficients> polynomial = meetingPolynomial(p, q);
            xs = polynomial ? polynomialRoots(*polynomial, low, high) : RootFinder(p, q, low, high).roots();
        }
        for (double x : xs)
            keep(p, q, x, low, high);
    }

    // A point found on both pieces, where both are drawn, on the grid or
    // near it, once. It is a touch only where every pair of pieces that
    // meets there touches.
    void keep(const CurvePiece &p, const CurvePiece &q, double x, double low, double high)
    {
        if (!(x >= low && x <= high))
            return;
        x = onAxisIfUnseen(p, q, x);
        // A root of the whole conic may lie on its other half.
        if (std::abs(p.y(x) - q.y(x)) > kSamePlace * (1 + std::abs(p.y(x))))
            return;
        const double y = heightAt(p, q, x);
        if (!(y >= Near::bottom && y <= Near::top))
            return;
        const bool touch = touches(p, q, x);
        const auto known = std::ranges::find_if(m_found, [&](const Found &f) {
            return std::abs(f.point.x() - x) <= kSamePlace
                   && std::abs(f.point.y() - y) <= kSamePlace * (1 + std::abs(y));
        });
        if (known == m_found.end())
            m_found.push_back({{x, y}, touch});
        else
            known->touches = known->touches && touch;
    }

    // An x closer to 0 than either piece can see (x - shift rounds to -shift)
    // is rounding left over from the solving: both pieces give at 0 what
    // they give there, and 0 is what the curves say.
    static double onAxisIfUnseen(const CurvePiece &p, const CurvePiece &q, double x)
    {
        const auto unseen = [x](const CurvePiece &piece) { return piece.shift != 0 && x - piece.shift == -piece.shift; };
        return x != 0 && unseen(p) && unseen(q) ? 0 : x;
    }

    // The meeting's height, from the piece that gives it with less rounding
    // (a flat line gives its own height exactly); a height within that
    // rounding of 0 is 0, since the terms that made it cannot tell it from
    // 0, while a height made of tiny terms stays as small as it is.
    static double heightAt(const CurvePiece &p, const CurvePiece &q, double x)
    {
        const double pRounding = p.rounding(x), qRounding = q.rounding(x);
        if (!std::isfinite(pRounding) && !std::isfinite(qRounding))
            return p.y(x);
        const bool fromP = !(qRounding < pRounding);
        const double y = fromP ? p.y(x) : q.y(x);
        return std::abs(y) <= std::min(pRounding, qRounding) ? 0 : y;
    }

    // Whether p and q, meeting at x, stay on one side of each other there.
    // Where a piece ends (the steep end of a conic's half) the curve turns
    // vertical: two such ends touch, an end and a piece passing through cross.
    // Where they part as slowly as the fourth power of the distance (a
    // parabola on the top of an ellipse of its own curvature), the gap a
    // millionth away is lost in rounding: it is looked for farther off.
    static bool touches(const CurvePiece &p, const CurvePiece &q, double x)
    {
        const auto spans = [](const CurvePiece &piece, double at) { return at >= piece.left && at <= piece.right; };
        double before = 0, after = 0;
        for (double step = 1e-6 * (1 + std::abs(x)); step <= 1e-3 * (1 + std::abs(x)); step *= 10) {
            const bool pThrough = spans(p, x - step) && spans(p, x + step);
            const bool qThrough = spans(q, x - step) && spans(q, x + step);
            if (!pThrough || !qThrough)
                return !pThrough && !qThrough;
            before = p.y(x - step) - q.y(x - step);
            after = p.y(x + step) - q.y(x + step);
            if (before != 0 && after != 0)
                break;
        }
        return before != 0 && after != 0 && (before < 0) == (after < 0);
    }

    std::vector<CurvePiece> m_first, m_second;
    std::vector<Found> m_found;
    CurveMeeting m_meeting;
};

std::vector<CurvePiece> canonicalPieces(const Curve &curve)
{
    std::vector<CurvePiece> pieces = curvePieces(curve);
    std::ranges::transform(pieces, pieces.begin(), canonical);
    return pieces;
}

} // namespace

CurveMeeting whereCurvesMeet(const Curve &first, const Curve &second)
{
    return MeetingFinder(canonicalPieces(first), canonicalPieces(second)).find();
}
