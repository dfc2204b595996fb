#include "words/core/WrittenEquation.h"

#include "curves/core/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// A finite number in decimal: value = ±0.digits × 10^point, the digits
// without leading or trailing zeros, none for zero. 1.005 is "1005" and 1;
// 0.004 is "4" and -2; 1200 is "12" and 4.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }
};

void dropTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The shortest decimal that reads back as the same double: what the learner
// typed, for any number of up to 15 significant digits.
Decimal decimalOf(double value)
{
    char text[40];
    const std::string_view written(
        text, std::to_chars(text, text + sizeof text, std::abs(value), std::chars_format::scientific).ptr);
    const auto e = written.find('e');
    Decimal d;
    d.negative = value < 0;
    for (char c : written.substr(0, e)) {
        if (c != '.')
            d.digits += c;
    }
    std::string_view exponent = written.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    d.point = power + 1;
    dropTrailingZeros(d);
    if (d.isZero())
        d.negative = false;
    return d;
}

// Rounded to `decimals` places after the point (fewer than 0 rounds to tens
// and more), halves away from zero.
Decimal rounded(Decimal d, int decimals)
{
    const int kept = d.point + decimals;
    if (kept >= int(d.digits.size()))
        return d;
    const bool up = kept >= 0 && d.digits[std::size_t(kept)] >= '5';
    d.digits.resize(std::size_t(std::max(kept, 0)));
    if (up) {
        int i = kept - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9')
            d.digits[std::size_t(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[std::size_t(i)];
        }
    }
    dropTrailingZeros(d);
    if (d.isZero())
        d.negative = false;
    return d;
}

Decimal significant(const Decimal &d, int digits) { return rounded(d, digits - d.point); }

// "-12.5", "0.004", "1200"; "0" for zero.
QString plain(const Decimal &d)
{
    if (d.isZero())
        return u"0"_s;
    std::string text = d.negative ? "-" : "";
    const int size = int(d.digits.size());
    if (d.point <= 0) {
        text += "0." + std::string(std::size_t(-d.point), '0') + d.digits;
    } else {
        text += d.digits.substr(0, std::size_t(std::min(d.point, size)));
        if (d.point > size)
            text += std::string(std::size_t(d.point - size), '0');
        else if (d.point < size)
            text += '.' + d.digits.substr(std::size_t(d.point));
    }
    return QString::fromLatin1(text);
}

// The program's exponent form: "-2.5E+20", "4.2E-5".
QString exponentForm(const Decimal &d)
{
    std::string text = d.negative ? "-" : "";
    text += d.digits.front();
    if (d.digits.size() > 1)
        text += '.' + d.digits.substr(1);
    const int power = d.point - 1;
    text += power < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(power));
    return QString::fromLatin1(text);
}

// A double holds 15 significant digits for sure: beyond, whole numbers go
// into the exponent form.
constexpr int kPlainDigits = 15;

// At `decimals` places, fewer where the number has more than 15 digits
// before the point's reach, in the exponent form from 1E+15 on.
QString atDecimals(double value, int decimals)
{
    if (std::isnan(value))
        return u"undefined"_s;
    if (std::isinf(value))
        return kTooLargeToPlot;
    const Decimal exact = decimalOf(value);
    const Decimal near = rounded(exact, std::min(decimals, kPlainDigits - exact.point));
    if (near.point > kPlainDigits)
        return exponentForm(significant(exact, 3));
    return plain(near);
}

// Below this, two decimals keep at most one significant digit, or none.
constexpr double kBelowTwoDecimals = 0.01;
// The significant digits a double holds for sure, as the program shows
// numbers elsewhere.
constexpr int kMostDigits = kPlainDigits;

// How many decimals a computed coordinate needs: two, or two significant
// digits when it is below 0.01 and not 0.
int decimalsFor(double value)
{
    if (!std::isfinite(value) || value == 0 || std::abs(value) >= kBelowTwoDecimals)
        return 2;
    return 2 - decimalOf(value).point;
}

// A computed coordinate at `decimals` places; a tiny one in exponent form.
QString coordinate(double value, int decimals)
{
    if (std::isfinite(value) && value != 0 && std::abs(value) < 1e-4)
        return exponentForm(rounded(decimalOf(value), decimals));
    return atDecimals(value, decimals);
}

// --- Equations -----------------------------------------------------------

// A parameter as the equation writes it: the learner's number, or its
// letter when it is too large to be finite (then counted as positive).
struct Written {
    double value;
    QString text;

    bool negative() const { return std::isfinite(value) && value < 0; }
};

class EquationWriter {
public:
    EquationWriter(const Curve &curve, int significantDigits)
        : m_letters(parameterLetters(curve.equation)), m_values(boxValues(curve)), m_digits(significantDigits)
    {
    }

    // The parameter of this letter.
    Written operator[](char letter) const
    {
        const double value = this->value(letter);
        if (std::isfinite(value))
            return {value, writtenParameter(value, m_digits)};
        return {value, QString(QLatin1Char(letter))};
    }
    // Its magnitude, as written after a sign.
    Written magnitude(char letter) const
    {
        const Written w = (*this)[letter];
        return w.negative() ? Written{-w.value, writtenParameter(-w.value, m_digits)} : w;
    }
    double value(char letter) const
    {
        const std::size_t index = m_letters.find(letter);
        return index < m_values.size() ? m_values[index] : 0.0;
    }

    // ", where m is too large to plot", ", where a and b are ...", or nothing.
    QString tooLarge() const
    {
        QStringList letters;
        for (std::size_t i = 0; i < m_letters.size(); ++i) {
            if (!std::isfinite(m_values[i]))
                letters << QString(QLatin1Char(m_letters[i]));
        }
        if (letters.isEmpty())
            return {};
        const QString are = letters.size() == 1 ? u" is "_s : u" are "_s;
        const QString listed = letters.size() == 1 ? letters.first()
                                                   : letters.first(letters.size() - 1).join(u", "_s) + u" and "_s
                                                         + letters.last();
        return u", where "_s + listed + are + kTooLargeToPlot;
    }

private:
    std::string_view m_letters;
    BoxValues m_values;
    int m_digits;
};

// The sign of a term after the first: " + 3", " - 3".
QString signedTerm(const Written &w, const QString &magnitude)
{
    return (w.negative() ? u" - "_s : u" + "_s) + magnitude;
}

// A factor before a bracket or x: "2", "" for 1, "-" for -1, as written.
QString factor(const Written &w)
{
    if (w.text == u"1")
        return {};
    if (w.text == u"-1")
        return u"-"_s;
    return w.text;
}

// "x", "(x - 1)", "(x + 2)", or the same with y; `by` is the magnitude too.
QString shifted(QChar variable, const Written &by, const Written &magnitude, bool bracketed)
{
    if (by.value == 0)
        return variable;
    const QString difference = QString(variable) + (by.negative() ? u" + "_s : u" - "_s) + magnitude.text;
    return bracketed ? u'(' + difference + u')' : difference;
}

// A constant term after the others: " + 3", " - 3", nothing for 0.
QString constant(const Written &w, const Written &magnitude)
{
    return w.value == 0 ? QString() : signedTerm(w, magnitude.text);
}

// A square of a number the learner typed, bracketed when negative or in
// exponent form: "2²", "(-2)²", "(5E-324)²".
QString squareOf(const Written &w)
{
    const bool bracketed = w.negative() || w.text.contains(u'E');
    return (bracketed ? u'(' + w.text + u')' : w.text) + u'²';
}

} // namespace

QString writtenNumber(double value) { return atDecimals(value, 2); }

QString writtenPoint(QPointF point)
{
    return u'(' + writtenNumber(point.x()) + u", "_s + writtenNumber(point.y()) + u')';
}

QStringList writtenPoints(const std::vector<QPointF> &points)
{
    std::vector<std::array<int, 2>> decimals;
    for (QPointF point : points)
        decimals.push_back({decimalsFor(point.x()), decimalsFor(point.y())});
    const auto written = [&](std::size_t i) {
        return u'(' + coordinate(points[i].x(), decimals[i][0]) + u", "_s + coordinate(points[i].y(), decimals[i][1])
               + u')';
    };
    QStringList texts;
    for (std::size_t i = 0; i < points.size(); ++i)
        texts << written(i);
    // Two different points that write the same get a decimal more where
    // they differ, until they write differently.
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            while (!exactlyEqual(points[i], points[j]) && texts[qsizetype(i)] == texts[qsizetype(j)]) {
                bool more = false;
                for (int axis : {0, 1}) {
                    const double p = axis == 0 ? points[i].x() : points[i].y();
                    const double q = axis == 0 ? points[j].x() : points[j].y();
                    const int most = std::isfinite(p) && std::isfinite(q)
                                         ? kMostDigits - std::min(decimalOf(p).point, decimalOf(q).point)
                                         : 0;
                    if (p != q && std::isfinite(p) && std::isfinite(q)
                        && std::max(decimals[i][axis], decimals[j][axis]) < most) {
                        decimals[i][axis] = decimals[j][axis] = std::max(decimals[i][axis], decimals[j][axis]) + 1;
                        more = true;
                    }
                }
                if (!more)
                    break;
                texts[qsizetype(i)] = written(i);
                texts[qsizetype(j)] = written(j);
            }
        }
    }
    return texts;
}

QString writtenExactPoint(QPointF point) { return writtenPoints({point}).front(); }

QString writtenParameter(double value, int significantDigits)
{
    if (std::isnan(value))
        return u"undefined"_s;
    if (std::isinf(value))
        return kTooLargeToPlot;
    const Decimal exact = decimalOf(value);
    const Decimal near = significant(exact, significantDigits);
    if (near.isZero())
        return u"0"_s;
    const bool whole = near.digits == exact.digits && int(exact.digits.size()) <= exact.point;
    const bool plainDigits = near.point >= -3 && (near.point <= 6 || (whole && near.point <= kPlainDigits));
    return plainDigits ? plain(near) : exponentForm(near);
}

QString writtenHorizontalLine(double y) { return u"y = "_s + writtenParameter(y); }

QString writtenEquation(const Curve &curve, int significantDigits)
{
    const EquationWriter p(curve, significantDigits);
    // y = f (x - shift)^exponent + c
    const auto powerCurve = [&p](char f, char shift, QChar exponent, char c) {
        if (p.value(f) == 0)
            return u"y = "_s + p[c].text;
        return u"y = "_s + factor(p[f]) + shifted(u'x', p[shift], p.magnitude(shift), true) + exponent
               + constant(p[c], p.magnitude(c));
    };
    QString equation;
    switch (curve.equation) {
    case Equation::Line:
        equation = p.value('m') == 0 ? u"y = "_s + p['b'].text
                                     : u"y = "_s + factor(p['m']) + u'x' + constant(p['b'], p.magnitude('b'));
        break;
    case Equation::Parabola:
        equation = powerCurve('k', 'a', u'²', 'b');
        break;
    case Equation::Cubic:
        equation = powerCurve('a', 'h', u'³', 'k');
        break;
    case Equation::Circle:
        equation = shifted(u'x', p['h'], p.magnitude('h'), true) + u"² + "_s
                   + shifted(u'y', p['k'], p.magnitude('k'), true) + u"² = "_s + squareOf(p['r']);
        break;
    case Equation::Ellipse:
    case Equation::Hyperbola: {
        // Dividing by a or b = 0 leaves no equation: the words say what is drawn.
        const bool ellipse = curve.equation == Equation::Ellipse;
        if (p.value('a') == 0)
            return u"undefined, since a = 0"_s;
        if (p.value('b') == 0) {
            const double h = p.value('h');
            const double a = std::abs(p.value('a'));
            const double k = p.value('k');
            if (!std::isfinite(h - a) || !std::isfinite(h + a) || !std::isfinite(k))
                return u"undefined, since b = 0"_s;
            const QStringList ends = writtenPoints({{h - a, k}, {h + a, k}});
            const auto x = [&ends](int i) { return ends[i].sliced(1).section(u',', 0, 0); };
            return u"undefined, since b = 0; drawn as "_s + writtenHorizontalLine(k)
                   + (ellipse ? u" for "_s + x(0) + u" ≤ x ≤ "_s + x(1)
                              : u" for x ≤ "_s + x(0) + u" and x ≥ "_s + x(1));
        }
        equation = shifted(u'x', p['h'], p.magnitude('h'), true) + u"²/"_s + squareOf(p['a'])
                   + (ellipse ? u" + "_s : u" - "_s) + shifted(u'y', p['k'], p.magnitude('k'), true) + u"²/"_s
                   + squareOf(p['b']) + u" = 1"_s;
        break;
    }
    }
    return equation + p.tooLarge();
}
