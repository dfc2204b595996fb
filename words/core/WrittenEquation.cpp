#include "words/core/WrittenEquation.h"

#include <charconv>
#include <cmath>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Beyond this, the decimals of a double say nothing and its whole digits are
// too many to read: the exponent form takes over, as in the program's other
// numbers.
constexpr double kExponentFrom = 1e15;
// Smaller than this, a number has no digit left at two decimals.
constexpr double kBelowTwoDecimals = 0.005;

// "1.50" -> "1.5", "2.00" -> "2".
std::string_view withoutTrailingZeros(std::string_view digits)
{
    if (digits.find('.') == std::string_view::npos)
        return digits;
    while (digits.back() == '0')
        digits.remove_suffix(1);
    if (digits.back() == '.')
        digits.remove_suffix(1);
    return digits;
}

// std::to_chars's digits without trailing zeros, and its exponent as the
// program writes one: "-2.50e+20" is "-2.5E+20", "1.50" is "1.5".
QString shortDigits(double value, std::chars_format format, int precision)
{
    char text[64];
    const std::string_view written(text, std::to_chars(text, text + sizeof text, value, format, precision).ptr);
    const auto e = written.find('e');
    if (e == std::string_view::npos)
        return QString::fromLatin1(withoutTrailingZeros(written));
    std::string_view exponent = written.substr(e + 2);
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    return QString::fromLatin1(withoutTrailingZeros(written.substr(0, e))) + u'E' + QLatin1Char(written[e + 1])
           + QString::fromLatin1(exponent);
}

QString infinity(double value) { return value < 0 ? u"-∞"_s : u"∞"_s; }

// The sign of a term after the first: " + 3", " - 3".
QString signedTerm(double value, const QString &magnitude)
{
    return (value < 0 ? u" - "_s : u" + "_s) + magnitude;
}

// A factor before a bracket or x: "2", "" for 1, "-" for -1, as written.
QString factor(double value)
{
    const QString written = writtenParameter(value);
    if (written == u"1")
        return {};
    if (written == u"-1")
        return u"-"_s;
    return written;
}

// "x", "(x - 1)", "(x + 2)", or the same with y.
QString shifted(QChar variable, double by, bool bracketed)
{
    if (by == 0)
        return variable;
    const QString difference = QString(variable) + signedTerm(-by, writtenParameter(std::abs(by)));
    return bracketed ? u'(' + difference + u')' : difference;
}

// A power of a shifted variable: "x²", "(x - 1)³".
QString power(QChar variable, double by, QChar exponent) { return shifted(variable, by, true) + exponent; }

// A constant term after the others: " + 3", " - 3", nothing for 0.
QString constant(double value)
{
    return value == 0 ? QString() : signedTerm(value, writtenParameter(std::abs(value)));
}

// A square of a number the learner typed, bracketed when negative: "2²", "(-2)²".
QString squareOf(double value)
{
    const QString written = writtenParameter(value);
    return (value < 0 ? u'(' + written + u')' : written) + u'²';
}

// y = f * (x - shift)^exponent + c
QString powerCurve(double f, double shift, QChar exponent, double c)
{
    if (f == 0)
        return writtenHorizontalLine(c);
    return u"y = "_s + factor(f) + power(u'x', shift, exponent) + constant(c);
}

// (x - h)²/a² ± (y - k)²/b² = 1
QString conic(const ConicParameters &conic, QChar sign)
{
    return power(u'x', conic.h, u'²') + u'/' + squareOf(conic.a) + u' ' + sign + u' ' + power(u'y', conic.k, u'²')
           + u'/' + squareOf(conic.b) + u" = 1"_s;
}

} // namespace

QString writtenNumber(double value)
{
    if (std::isnan(value))
        return u"undefined"_s;
    if (std::isinf(value))
        return infinity(value);
    // Halves round away from zero, as taught (3.125 is "3.13"), and what
    // rounds to zero has no sign. Decimals past the 15 digits a double
    // holds would be noise: large numbers keep fewer.
    const int decimals = std::abs(value) < 1e13 ? 2 : std::abs(value) < 1e14 ? 1 : 0;
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::abs(value) < kExponentFrom ? std::round(value * scale) / scale : value;
    if (std::abs(rounded) >= kExponentFrom)
        return shortDigits(value, std::chars_format::scientific, 2);
    return shortDigits(rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, decimals);
}

QString writtenPoint(QPointF point)
{
    return u'(' + writtenNumber(point.x()) + u", "_s + writtenNumber(point.y()) + u')';
}

QString writtenParameter(double value)
{
    if (value != 0 && std::abs(value) < kBelowTwoDecimals)
        return shortDigits(value, std::chars_format::general, 2);
    return writtenNumber(value);
}

QString writtenHorizontalLine(double y) { return u"y = "_s + writtenParameter(y); }

QString writtenEquation(const Curve &curve)
{
    switch (curve.equation) {
    case Equation::Line: {
        const auto &line = std::get<LineParameters>(curve.parameters);
        if (line.m == 0)
            return writtenHorizontalLine(line.b);
        return u"y = "_s + factor(line.m) + u'x' + constant(line.b);
    }
    case Equation::Parabola: {
        const auto &parabola = std::get<ParabolaParameters>(curve.parameters);
        return powerCurve(parabola.k, parabola.a, u'²', parabola.b);
    }
    case Equation::Cubic: {
        const auto &cubic = std::get<CubicParameters>(curve.parameters);
        return powerCurve(cubic.a, cubic.h, u'³', cubic.k);
    }
    case Equation::Circle: {
        const auto &circle = std::get<CircleParameters>(curve.parameters);
        return power(u'x', circle.h, u'²') + u" + "_s + power(u'y', circle.k, u'²') + u" = "_s + squareOf(circle.r);
    }
    case Equation::Ellipse:
        return conic(std::get<ConicParameters>(curve.parameters), u'+');
    case Equation::Hyperbola:
        return conic(std::get<ConicParameters>(curve.parameters), u'-');
    }
    Q_UNREACHABLE();
}
