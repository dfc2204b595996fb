#include "words/core/WrittenEquation.h"

#include "curves/core/Curve.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// A finite number in decimal: value = ±0.digits × 10^point, the digits
// without leading or trailing zeros, none for zero. 1.005 is "1005" and 1;
// 0.004 is "4" and -2; 1200 is "12" and 4. Held in place, as the words
// write many numbers: a double's shortest form has at most 17 digits, and
// rounding up adds one.
struct Decimal {
    bool negative = false;
    std::array<char, 20> digits{};
    int size = 0;
    int point = 0;

    bool isZero() const { return size == 0; }
    std::string_view view() const { return {digits.data(), std::size_t(size)}; }
    bool sameDigits(const Decimal &other) const { return view() == other.view(); }
};

void dropTrailingZeros(Decimal &d)
{
    while (d.size > 0 && d.digits[std::size_t(d.size - 1)] == '0')
        --d.size;
    if (d.isZero())
        d.negative = false;
}

// The shortest decimal that reads back as the same double: what the learner
// typed, for any number of up to 15 significant digits.
Decimal decimalOf(double value)
{
    char text[40];
    const char *const end =
        std::to_chars(text, text + sizeof text, std::abs(value), std::chars_format::scientific).ptr;
    Decimal d;
    d.negative = value < 0;
    const char *c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            d.digits[std::size_t(d.size++)] = *c;
    }
    ++c; // past the "e"
    if (*c == '+')
        ++c;
    int power = 0;
    std::from_chars(c, end, power);
    d.point = power + 1;
    dropTrailingZeros(d);
    return d;
}

// Rounded to `decimals` places after the point (fewer than 0 rounds to tens
// and more), halves away from zero.
Decimal rounded(Decimal d, int decimals)
{
    const int kept = d.point + decimals;
    if (kept >= d.size)
        return d;
    const bool up = kept >= 0 && d.digits[std::size_t(kept)] >= '5';
    d.size = std::max(kept, 0);
    if (up) {
        int i = kept - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9')
            d.digits[std::size_t(i--)] = '0';
        if (i < 0) {
            std::copy_backward(d.digits.begin(), d.digits.begin() + d.size, d.digits.begin() + d.size + 1);
            d.digits[0] = '1';
            ++d.size;
            ++d.point;
        } else {
            ++d.digits[std::size_t(i)];
        }
    }
    dropTrailingZeros(d);
    return d;
}

Decimal significant(const Decimal &d, int digits) { return rounded(d, digits - d.point); }

// Numbers and points are written into a buffer of this size and made into
// a QString once: no number the words write comes near it.
constexpr std::size_t kTextRoom = 160;

char *written(std::string_view text, char *out) { return std::copy(text.begin(), text.end(), out); }

// "-12.5", "0.004", "1200"; "0" for zero.
char *writePlain(const Decimal &d, char *out)
{
    if (d.isZero())
        return written("0", out);
    if (d.negative)
        *out++ = '-';
    const std::string_view digits = d.view();
    if (d.point <= 0) {
        out = written("0.", out);
        out = std::fill_n(out, -d.point, '0');
        return written(digits, out);
    }
    const std::size_t whole = std::size_t(d.point);
    out = written(digits.substr(0, whole), out);
    if (whole > digits.size())
        return std::fill_n(out, whole - digits.size(), '0');
    if (whole < digits.size()) {
        *out++ = '.';
        out = written(digits.substr(whole), out);
    }
    return out;
}

// The program's exponent form: "-2.5E+20", "4.2E-5".
char *writeExponentForm(const Decimal &d, char *out)
{
    if (d.negative)
        *out++ = '-';
    *out++ = d.digits[0];
    if (d.size > 1) {
        *out++ = '.';
        out = written(d.view().substr(1), out);
    }
    const int power = d.point - 1;
    out = written(power < 0 ? "E-" : "E+", out);
    return std::to_chars(out, out + 4, std::abs(power)).ptr;
}

QString textOf(const char *begin, const char *end) { return QString::fromLatin1(begin, end - begin); }

template <typename Write>
QString writtenText(Write write)
{
    char text[kTextRoom];
    return textOf(text, write(text));
}

// A double holds 15 significant digits for sure: beyond, whole numbers go
// into the exponent form.
constexpr int kPlainDigits = 15;

// At `decimals` places, fewer where the number has more than 15 digits
// before the point's reach, in the exponent form from 1E+15 on.
char *writeAtDecimals(double value, int decimals, char *out)
{
    if (std::isnan(value))
        return written("undefined", out);
    if (std::isinf(value))
        return std::transform(kTooLargeToPlot.begin(), kTooLargeToPlot.end(), out,
                              [](QChar c) { return char(c.unicode()); });
    const Decimal exact = decimalOf(value);
    const Decimal near = rounded(exact, std::min(decimals, kPlainDigits - exact.point));
    if (near.point > kPlainDigits)
        return writeExponentForm(significant(exact, 3), out);
    return writePlain(near, out);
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
char *writeCoordinate(double value, int decimals, char *out)
{
    if (std::isfinite(value) && value != 0 && std::abs(value) < 1e-4)
        return writeExponentForm(rounded(decimalOf(value), decimals), out);
    return writeAtDecimals(value, decimals, out);
}

// "(x, y)" with each coordinate at its decimals.
QString writtenCoordinates(QPointF point, std::array<int, 2> decimals)
{
    return writtenText([&](char *out) {
        *out++ = '(';
        out = writeCoordinate(point.x(), decimals[0], out);
        out = written(", ", out);
        out = writeCoordinate(point.y(), decimals[1], out);
        *out++ = ')';
        return out;
    });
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

QString writtenNumber(double value)
{
    return writtenText([value](char *out) { return writeAtDecimals(value, 2, out); });
}

QString writtenPoint(QPointF point)
{
    return writtenText([point](char *out) {
        *out++ = '(';
        out = writeAtDecimals(point.x(), 2, out);
        out = written(", ", out);
        out = writeAtDecimals(point.y(), 2, out);
        *out++ = ')';
        return out;
    });
}

QStringList writtenPoints(const std::vector<QPointF> &points)
{
    std::vector<std::array<int, 2>> decimals;
    for (QPointF point : points)
        decimals.push_back({decimalsFor(point.x()), decimalsFor(point.y())});
    const auto writtenAt = [&](std::size_t i) { return writtenCoordinates(points[i], decimals[i]); };
    QStringList texts;
    texts.reserve(qsizetype(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        texts << writtenAt(i);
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
                texts[qsizetype(i)] = writtenAt(i);
                texts[qsizetype(j)] = writtenAt(j);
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
    const bool whole = near.sameDigits(exact) && exact.size <= exact.point;
    const bool plainDigits = near.point >= -3 && (near.point <= 6 || (whole && near.point <= kPlainDigits));
    return writtenText([&](char *out) { return plainDigits ? writePlain(near, out) : writeExponentForm(near, out); });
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
