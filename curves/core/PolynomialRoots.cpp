#include "curves/core/PolynomialRoots.h"

#include <algorithm>
#include <cmath>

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

double bisect(std::span<const double> c, double low, double high)
{
    const bool lowNegative = valueAt(c, low) < 0;
    for (;;) {
        const double middle = low + (high - low) / 2;
        if (middle == low || middle == high)
            return middle;
        if ((valueAt(c, middle) < 0) == lowNegative)
            low = middle;
        else
            high = middle;
    }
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
    std::vector<double> slope(c.size() - 1);
    for (std::size_t i = 1; i < c.size(); ++i)
        slope[i - 1] = double(i) * c[i];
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
