#include "CurveFixtures.h"

#include "words/core/WrittenEquation.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

class TestWrittenEquation : public QObject {
    Q_OBJECT

private slots:
    void writtenNumber_data();
    void writtenNumber();
    void writtenParameter_data();
    void writtenParameter();
    void writtenPoint();
    void writtenEquation_data();
    void writtenEquation();
};

void TestWrittenEquation::writtenNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 2.0 << u"2"_s;
    QTest::newRow("negative whole") << -3.0 << u"-3"_s;
    QTest::newRow("one decimal") << 1.5 << u"1.5"_s;
    QTest::newRow("two decimals") << -12.25 << u"-12.25"_s;
    QTest::newRow("a third, rounded") << 1.0 / 3 << u"0.33"_s;
    QTest::newRow("two thirds, rounded up") << 2.0 / 3 << u"0.67"_s;
    QTest::newRow("sum with binary noise") << 0.1 + 0.2 << u"0.3"_s;
    QTest::newRow("last sampled x") << 19.990000000000656 << u"19.99"_s;
    QTest::newRow("sampled x next to zero") << 3.3306690738754696e-13 << u"0"_s;
    QTest::newRow("rounds up to a whole") << 2.999 << u"3"_s;
    QTest::newRow("a half rounds up") << 3.125 << u"3.13"_s;
    QTest::newRow("a negative half rounds down") << -0.125 << u"-0.13"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("negative, rounds to zero") << -0.004 << u"0"_s;
    QTest::newRow("large, still in plain digits") << 123456789.126 << u"123456789.13"_s;
    QTest::newRow("no decimals past 15 digits") << 333333333333333.31 << u"333333333333333"_s;
    QTest::newRow("1E+15 in exponent form") << 1e15 << u"1E+15"_s;
    QTest::newRow("rounds up to 1E+15") << -999999999999999.9 << u"-1E+15"_s;
    QTest::newRow("exponent with decimals") << -2.5e20 << u"-2.5E+20"_s;
    QTest::newRow("huge") << 1e300 << u"1E+300"_s;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << u"1.8E+308"_s;
    QTest::newRow("infinity") << kInf << u"too large to plot"_s;
    QTest::newRow("minus infinity") << -kInf << u"too large to plot"_s;
}

void TestWrittenEquation::writtenNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(::writtenNumber(value), text);
}

void TestWrittenEquation::writtenParameter_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("a third, to 6 significant digits") << 1.0 / 3 << u"0.333333"_s;
    QTest::newRow("as a number: zero") << -0.0 << u"0"_s;
    QTest::newRow("as a number: huge") << -1e300 << u"-1E+300"_s;
    QTest::newRow("a thousandth") << 0.001 << u"0.001"_s;
    QTest::newRow("three significant digits") << -0.00423 << u"-0.00423"_s;
    QTest::newRow("tiny, in exponent form") << 4.2e-5 << u"4.2E-5"_s;
    QTest::newRow("far below a pixel") << 1e-20 << u"1E-20"_s;
    QTest::newRow("at two decimals, kept") << 0.005 << u"0.005"_s;
}

void TestWrittenEquation::writtenParameter()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(::writtenParameter(value), text);
}

void TestWrittenEquation::writtenPoint()
{
    QCOMPARE(::writtenPoint({2, -3}), u"(2, -3)"_s);
    QCOMPARE(::writtenPoint({-0.001, 1.0 / 3}), u"(0, 0.33)"_s);
}

void TestWrittenEquation::writtenEquation_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QString>("text");

    QTest::newRow("line") << line(2, 1) << u"y = 2x + 1"_s;
    QTest::newRow("line, default") << line(1, 0) << u"y = x"_s;
    QTest::newRow("line, slope -1, below") << line(-1, -2.5) << u"y = -x - 2.5"_s;
    QTest::newRow("line, slope a third") << line(1.0 / 3, 0) << u"y = 0.333333x"_s;
    QTest::newRow("line, tiny slope") << line(0.001, 4) << u"y = 0.001x + 4"_s;
    QTest::newRow("line, horizontal") << line(0, -3) << u"y = -3"_s;
    QTest::newRow("line, the x axis") << line(0, 0) << u"y = 0"_s;
    QTest::newRow("line, huge slope") << line(1e300, 0) << u"y = 1E+300x"_s;
    QTest::newRow("line, slope typed too large") << line(kInf, 1) << u"y = mx + 1, where m is too large to plot"_s;

    QTest::newRow("parabola") << parabola(2, 1, 3) << u"y = 2(x - 1)² + 3"_s;
    QTest::newRow("parabola, default") << parabola(1, 0, 0) << u"y = x²"_s;
    QTest::newRow("parabola, downward, shifted left") << parabola(-1, -2, -4) << u"y = -(x + 2)² - 4"_s;
    QTest::newRow("parabola, wide") << parabola(0.25, 0, 1) << u"y = 0.25x² + 1"_s;
    QTest::newRow("parabola, k = 0") << parabola(0, 5, 3) << u"y = 3"_s;

    QTest::newRow("cubic") << cubic(-2, 1, 3) << u"y = -2(x - 1)³ + 3"_s;
    QTest::newRow("cubic, default") << cubic(1, 0, 0) << u"y = x³"_s;
    QTest::newRow("cubic, a = 0") << cubic(0, 1, -2) << u"y = -2"_s;

    QTest::newRow("circle") << circle(1, -2, 3) << u"(x - 1)² + (y + 2)² = 3²"_s;
    QTest::newRow("circle, default") << circle(0, 0, 1) << u"x² + y² = 1²"_s;
    QTest::newRow("circle, negative radius") << circle(0, 0.5, -3) << u"x² + (y - 0.5)² = (-3)²"_s;

    QTest::newRow("ellipse") << ellipse(3, 2, 1, -1) << u"(x - 1)²/3² + (y + 1)²/2² = 1"_s;
    QTest::newRow("ellipse, default") << ellipse(1, 2, 0, 0) << u"x²/1² + y²/2² = 1"_s;
    QTest::newRow("ellipse, negative a") << ellipse(-1.5, 2, 0, 0) << u"x²/(-1.5)² + y²/2² = 1"_s;
    QTest::newRow("ellipse, a = 0") << ellipse(0, 2, 0, 0) << u"undefined, since a = 0"_s;

    QTest::newRow("hyperbola") << hyperbola(1, 2, -3, 0.5) << u"(x + 3)²/1² - (y - 0.5)²/2² = 1"_s;
    QTest::newRow("hyperbola, default") << hyperbola(1, 2, 0, 0) << u"x²/1² - y²/2² = 1"_s;
}

void TestWrittenEquation::writtenEquation()
{
    QFETCH(Curve, curve);
    QFETCH(QString, text);

    QCOMPARE(::writtenEquation(curve), text);
}

QTEST_GUILESS_MAIN(TestWrittenEquation)
#include "tst_writtenequation.moc"
