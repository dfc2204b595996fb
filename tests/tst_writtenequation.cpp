/*
 * Pins down, character by character, how numbers, parameters, points and whole equations are put
 * into words. Each table row holds an input and the text expected for it, and the test of the same
 * name passes the input to the function and compares. The rows go from the plain case to the
 * edges: halves, carries, tiny and huge values, infinity and curves that are undefined. No state
 * is shared, so rows can be added or moved freely.
 */
#include "CurveFixtures.h"

#include "words/core/WrittenEquation.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Stands for a value too large for a double; the texts put it into words or keep its letter.
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// The slots bear the names of the functions they test, so the calls in them need the leading ::.
// Without it the name would mean the slot itself, which takes no arguments.
class TestWrittenEquation : public QObject {
    Q_OBJECT

private slots:
    void writtenNumber_data();
    void writtenNumber();
    void writtenParameter_data();
    void writtenParameter();
    void writtenPoint();
    void writtenPoints_data();
    void writtenPoints();
    void writtenEquation_data();
    void writtenEquation();
};

// The rule behind the rows: round to two decimals, halves away from zero, drop zeros at the end,
// and change to exponent form from 1E+15 on.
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
    // 3.125 is exact in binary, so this row tests the rule for halves alone; rounding halves to
    // the even digit would give 3.12.
    QTest::newRow("a half rounds up") << 3.125 << u"3.13"_s;
    QTest::newRow("a negative half rounds down") << -0.125 << u"-0.13"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    // Neither a negative zero nor a negative value that rounds to zero may leave a "-0" behind.
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("negative, rounds to zero") << -0.004 << u"0"_s;
    QTest::newRow("large, still in plain digits") << 123456789.126 << u"123456789.13"_s;
    // With 15 digits before the point, a decimal would be a 16th digit, more than a double surely
    // holds. The row above has nine and keeps both decimals.
    QTest::newRow("no decimals past 15 digits") << 333333333333333.31 << u"333333333333333"_s;
    QTest::newRow("1E+15 in exponent form") << 1e15 << u"1E+15"_s;
    // Below 1E+15 before rounding and equal to it after, so the form has to follow from the
    // rounded value.
    QTest::newRow("rounds up to 1E+15") << -999999999999999.9 << u"-1E+15"_s;
    QTest::newRow("exponent with decimals") << -2.5e20 << u"-2.5E+20"_s;
    QTest::newRow("huge") << 1e300 << u"1E+300"_s;
    // About 1.7977E+308: the factor is rounded to two decimals, 1.80, and loses its zero.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << u"1.8E+308"_s;
    // The decimal typed is rounded, not the double nearest it: -1.005 is
    // -1.00499999999999989... in binary, 2.675 is 2.67499999999999982...
    QTest::newRow("a half typed, below its double") << -1.005 << u"-1.01"_s;
    QTest::newRow("a half typed, positive") << 1.005 << u"1.01"_s;
    QTest::newRow("a half typed, 2.675") << 2.675 << u"2.68"_s;
    QTest::newRow("a half typed, exact in binary") << 0.125 << u"0.13"_s;
    // 9.995 rounds to 10.00, so the carry runs through both decimals into a new whole digit, and
    // the zeros are then dropped.
    QTest::newRow("a half that carries") << 9.995 << u"10"_s;
    QTest::newRow("a half that carries twice") << -99.995 << u"-100"_s;
    // The other side of the rows above: care for typed halves must not lift a value that is truly
    // below one.
    QTest::newRow("just below a half") << 1.00499999 << u"1"_s;
    QTest::newRow("infinity") << kInf << u"too large to plot"_s;
    QTest::newRow("minus infinity") << -kInf << u"too large to plot"_s;
}

void TestWrittenEquation::writtenNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(::writtenNumber(value), text);
}

// A parameter keeps up to 6 significant digits, where a plain number keeps two decimals.
void TestWrittenEquation::writtenParameter_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("a third, to 6 significant digits") << 1.0 / 3 << u"0.333333"_s;
    QTest::newRow("as a number: zero") << -0.0 << u"0"_s;
    QTest::newRow("as a number: huge") << -1e300 << u"-1E+300"_s;
    QTest::newRow("a thousandth") << 0.001 << u"0.001"_s;
    QTest::newRow("three significant digits") << -0.00423 << u"-0.00423"_s;
    // Plain digits still serve for 0.001 and 0.00423 above; by 4.2E-5 the exponent form has taken
    // over.
    QTest::newRow("tiny, in exponent form") << 4.2e-5 << u"4.2E-5"_s;
    // A parameter that is not zero must not read as 0, however small it is, for it still shapes
    // the equation.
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
    // A single point is rounded as plain numbers are, so -0.001 becomes 0 here, while
    // writtenPoints takes care not to move a point onto an axis.
    QCOMPARE(::writtenPoint({-0.001, 1.0 / 3}), u"(0, 0.33)"_s);
}

// Computed points: two decimals, except where that would state something
// false. The expected texts are the points' decimals, written out by hand.
void TestWrittenEquation::writtenPoints_data()
{
    // The points go in as one list, since how many digits one needs can depend on its neighbours.
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("two decimals") << QList<QPointF>{{1.0 / 3, -2.0 / 3}} << QStringList{u"(0.33, -0.67)"_s};
    QTest::newRow("a hundredth or more keeps two decimals")
        << QList<QPointF>{{0.0567, 0.01}} << QStringList{u"(0.06, 0.01)"_s};
    // y = 400x + 2 meets the x axis at -2/400.
    QTest::newRow("not moved onto the y axis") << QList<QPointF>{{-2.0 / 400, 0}} << QStringList{u"(-0.005, 0)"_s};
    // Two decimals would give (0, 0) and claim that the point lies on the x axis.
    QTest::newRow("not moved onto the x axis") << QList<QPointF>{{0, 0.004}} << QStringList{u"(0, 0.004)"_s};
    // Below a hundredth two significant digits are kept: 0.0041234 gives 0.0041, and -0.00999
    // rounds to -0.010, written -0.01.
    QTest::newRow("two significant digits") << QList<QPointF>{{0.0041234, -0.00999}}
                                            << QStringList{u"(0.0041, -0.01)"_s};
    QTest::newRow("tiny, in exponent form") << QList<QPointF>{{3e-7, 1}} << QStringList{u"(3E-7, 1)"_s};
    // Both would read (5, 0) at two decimals, so a third is added to tell them apart.
    QTest::newRow("two points a thousandth apart")
        << QList<QPointF>{{4.999, 0}, {5.001, 0}} << QStringList{u"(4.999, 0)"_s, u"(5.001, 0)"_s};
    // 2.1231 and 2.1238 would both be 2.12, so y gets a third decimal. The shared x and the point
    // that resembles no other stay as short as before.
    QTest::newRow("apart in y only, the same x kept short")
        << QList<QPointF>{{0.5, 2.1231}, {0.5, 2.1238}, {7, 7}}
        << QStringList{u"(0.5, 2.123)"_s, u"(0.5, 2.124)"_s, u"(7, 7)"_s};
    // Equal points cannot be told apart by more digits, so none are added.
    QTest::newRow("one point twice") << QList<QPointF>{{1.0 / 3, 0}, {1.0 / 3, 0}}
                                     << QStringList{u"(0.33, 0)"_s, u"(0.33, 0)"_s};
    // Past the 15 digits a double holds for sure, digits are not added.
    QTest::newRow("apart by one bit") << QList<QPointF>{{1, 0}, {1 + 0x1p-52, 0}}
                                      << QStringList{u"(1, 0)"_s, u"(1, 0)"_s};
    QTest::newRow("too large") << QList<QPointF>{{-kInf, 2}} << QStringList{u"(too large to plot, 2)"_s};
}

void TestWrittenEquation::writtenPoints()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QStringList, texts);

    QCOMPARE(::writtenPoints({points.begin(), points.end()}), texts);
}

// Terms that add nothing are dropped: a factor of 1, a shift of 0, a constant of 0. Minus signs
// merge with the operators, so a shift of -2 gives (x + 2).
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
    // With both terms gone a 0 has to remain, or nothing would follow the equals sign.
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
    // The brackets matter: -3² would read as -9.
    QTest::newRow("circle, negative radius") << circle(0, 0.5, -3) << u"x² + (y - 0.5)² = (-3)²"_s;

    QTest::newRow("ellipse") << ellipse(3, 2, 1, -1) << u"(x - 1)²/3² + (y + 1)²/2² = 1"_s;
    // Unlike a factor, a 1 under a conic's term is kept, so that a and b can both be read off.
    QTest::newRow("ellipse, default") << ellipse(1, 2, 0, 0) << u"x²/1² + y²/2² = 1"_s;
    QTest::newRow("ellipse, negative a") << ellipse(-1.5, 2, 0, 0) << u"x²/(-1.5)² + y²/2² = 1"_s;
    // For a = 0 the text ends here, while b = 0 further down also tells what is drawn.
    QTest::newRow("ellipse, a = 0") << ellipse(0, 2, 0, 0) << u"undefined, since a = 0"_s;

    QTest::newRow("hyperbola") << hyperbola(1, 2, -3, 0.5) << u"(x + 3)²/1² - (y - 0.5)²/2² = 1"_s;
    QTest::newRow("hyperbola, default") << hyperbola(1, 2, 0, 0) << u"x²/1² - y²/2² = 1"_s;

    // The learner's numbers, up to 6 significant digits.
    QTest::newRow("learner's digits: a constant") << line(0, 4.003) << u"y = 4.003"_s;
    QTest::newRow("learner's digits: a line") << line(1.001, 0.01) << u"y = 1.001x + 0.01"_s;
    QTest::newRow("learner's digits: a parabola") << parabola(2.5, 1.25, -0.125) << u"y = 2.5(x - 1.25)² - 0.125"_s;
    // Six significant digits still show the difference from 1, so the factor stays; in the next
    // row 1.0000001 rounds to 1.
    QTest::newRow("learner's digits: a factor next to 1") << cubic(1.00001, 0, 0) << u"y = 1.00001x³"_s;
    QTest::newRow("learner's digits: 6 at most") << circle(0, 0, 1.0000001) << u"x² + y² = 1²"_s;
    QTest::newRow("learner's digits: tiny") << line(1e-5, 0) << u"y = 1E-5x"_s;
    QTest::newRow("learner's digits: a tiny square") << hyperbola(4.9e-324, 2, 0, 0) << u"x²/(5E-324)² - y²/2² = 1"_s;
    QTest::newRow("learner's digits: many, rounded") << line(1234567, 0) << u"y = 1.23457E+6x"_s;
    // Ten digits long but with two significant ones, so nothing is lost in plain digits, unlike
    // 1234567 above, which has seven.
    QTest::newRow("learner's digits: a round whole number") << line(2500000000, 0) << u"y = 2500000000x"_s;
    // Dividing by b = 0 has no answer: what is drawn instead.
    QTest::newRow("ellipse, b = 0") << ellipse(2, 0, 1, 3) << u"undefined, since b = 0; drawn as y = 3 for -1 ≤ x ≤ 3"_s;
    // The sign of a does not count: -2 gives the same two rays as 2, with the smaller bound first.
    QTest::newRow("hyperbola, b = 0")
        << hyperbola(-2, 0, 0, 0) << u"undefined, since b = 0; drawn as y = 0 for x ≤ -2 and x ≥ 2"_s;
    // With a infinite there are no bounds to name, so the part about the drawing is left out.
    QTest::newRow("hyperbola, b = 0, a too large") << hyperbola(kInf, 0, 0, 0) << u"undefined, since b = 0"_s;
    // Too large to be a number: the letter stands, and is said.
    QTest::newRow("too large: two of them")
        << line(kInf, -kInf) << u"y = mx + b, where m and b are too large to plot"_s;
    // The letter takes the place of the value and its sign, so minus infinity still gives (x - h).
    QTest::newRow("too large: a shift") << cubic(1, -kInf, 0) << u"y = (x - h)³, where h is too large to plot"_s;
    QTest::newRow("too large: a conic's a")
        << hyperbola(kInf, 2, 0, 0) << u"x²/a² - y²/2² = 1, where a is too large to plot"_s;
}

void TestWrittenEquation::writtenEquation()
{
    QFETCH(Curve, curve);
    QFETCH(QString, text);

    QCOMPARE(::writtenEquation(curve), text);
}

// Nothing here draws, so the test runs without a window system.
QTEST_GUILESS_MAIN(TestWrittenEquation)
#include "tst_writtenequation.moc"
