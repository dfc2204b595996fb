#pragma once

#include <span>
#include <vector>

// The real roots in [low, high] of c[0] + c[1] x + ... + c[n] x^n, in
// rising order, a double root once. Each root where the polynomial changes
// sign is found to the last bit by bisection; a root where it only touches
// zero is a turning point (a root of its slope) at which its value is zero
// but for rounding. Empty when the polynomial is zero everywhere.
std::vector<double> polynomialRoots(std::span<const double> c, double low, double high);
