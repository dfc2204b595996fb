#include "curves/core/PolynomialRoots.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace {

double valueAt(std::span<const double> c, double x)
{
    double value = 0;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        value = value * x + *it;
    return value;
}

// Whether the value at x is zero but for rounding, which may carry it as
// far from zero as its terms' size allows. A value whose terms overflow is
// taken for its sign only.
bool roundsToZero(std::span<const double> c, double x, double value)
{
    double size = 0;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        size = size * std::abs(x) + std::abs(*it);
    return std::isfinite(size) && std::abs(value) <= 1e-12 * size;
}

// Doubles in order as integers, so that halving the integers between two
// doubles reaches the last bit in 64 steps, near zero too, where halving
// the doubles themselves would take a thousand.
std::int64_t orderOf(double x)
{
    const auto bits = std::bit_cast<std::int64_t>(x);
    return bits >= 0 ? bits : -(bits & std::numeric_limits<std::int64_t>::max());
}

double fromOrder(std::int64_t order)
{
    return order >= 0 ? std::bit_cast<double>(order)
                      : std::bit_cast<double>(std::uint64_t(-order) | (std::uint64_t(1) << 63));
}

// The value and the slope at x.
std::pair<double, double> valueAndSlopeAt(std::span<const double> c, double x)
{
    double value = 0, slope = 0;
    for (auto it = c.rbegin(); it != c.rend(); ++it) {
        slope = slope * x + value;
        value = value * x + *it;
    }
    return {value, slope};
}

// The root between low and high, where the value changes sign: of the two
// neighbouring doubles it ends between, the one of the smaller value.
// Newton's steps, kept inside the doubles that still hold the change of
// sign, come near it in a few steps; steps of doubling length from there
// close the far side, and halving finishes to the last bit. Halving alone
// takes 64 steps for every root.
double bisect(std::span<const double> c, double low, double high)
{
    const bool lowNegative = valueAt(c, low) < 0;
    std::int64_t from = orderOf(low), to = orderOf(high);
    // Narrows [from, to] by the sign at `order`; true where the value is 0.
    const auto narrow = [&](std::int64_t order) {
        const double value = valueAt(c, fromOrder(order));
        if (value == 0) {
            from = to = order;
            return true;
        }
        ((value < 0) == lowNegative ? from : to) = order;
        return false;
    };
    std::int64_t at = std::midpoint(from, to);
    for (int i = 0; i < 16 && from < to - 1; ++i) {
        const double x = fromOrder(at);
        const auto [value, slope] = valueAndSlopeAt(c, x);
        const double next = x - value / slope;
        const std::int64_t order = std::isfinite(next) ? orderOf(next) : from;
        const bool inside = order > from && order < to;
        // How many doubles the step went (unsigned: the orders of two far
        // doubles are further apart than a signed integer holds).
        const std::uint64_t moved = order > at ? std::uint64_t(order) - std::uint64_t(at)
                                               : std::uint64_t(at) - std::uint64_t(order);
        at = inside ? order : std::midpoint(from, to);
        if (narrow(at))
            return fromOrder(at) + 0.0;
        if (inside && moved <= 2)
            break;
    }
    // The change of sign is within a few doubles of `at`: the side `at`
    // did not close is closed by steps that double.
    constexpr std::int64_t kFarthestStep = std::int64_t(1) << 40;
    for (std::int64_t step = 2; step <= kFarthestStep && from < to - 1; step *= 2) {
        const bool towardTo = at == from;
        const std::int64_t probe = towardTo ? std::min(at + step, to - 1) : std::max(at - step, from + 1);
        if (probe <= from || probe >= to)
            break;
        if (narrow(probe))
            return fromOrder(probe) + 0.0;
        if ((towardTo ? to : from) == probe)
            break;
        at = probe;
    }
    while (from < to - 1) {
        const std::int64_t middle = std::midpoint(from, to);
        if (narrow(middle))
            return fromOrder(middle) + 0.0;
    }
    const double root = std::abs(valueAt(c, fromOrder(from))) <= std::abs(valueAt(c, fromOrder(to))) ? fromOrder(from)
                                                                                                     : fromOrder(to);
    return root + 0.0; // not -0
}

} // namespace

std::vector<double> polynomialRoots(std::span<const double> c, double low, double high)
{
    while (!c.empty() && c.back() == 0)
        c = c.first(c.size() - 1);
    if (c.size() <= 1)
        return {};
    if (c.size() == 2) {
        const double root = -c[0] / c[1];
        return root >= low && root <= high ? std::vector<double>{root} : std::vector<double>{};
    }
    // Between two turning points the polynomial rises or falls: one root at
    // most, where it changes sign.
    // The slope divided by the degree, which has the same roots and no
    // coefficient larger than the polynomial's.
    std::vector<double> slope(c.size() - 1);
    for (std::size_t i = 1; i < c.size(); ++i)
        slope[i - 1] = c[i] * (double(i) / double(slope.size()));
    std::vector<double> ends{low};
    for (double turn : polynomialRoots(slope, low, high)) {
        if (turn > ends.back() && turn < high)
            ends.push_back(turn);
    }
    ends.push_back(high);

    std::vector<double> roots;
    const auto add = [&](double x) {
        if (roots.empty() || x > roots.back())
            roots.push_back(x);
    };
    std::vector<double> values;
    for (double x : ends)
        values.push_back(valueAt(c, x));
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (roundsToZero(c, ends[i], values[i]))
            add(ends[i]);
        else if (i + 1 < ends.size() && !roundsToZero(c, ends[i + 1], values[i + 1])
                 && (values[i] < 0) != (values[i + 1] < 0))
            add(bisect(c, ends[i], ends[i + 1]));
    }
    return roots;
}
