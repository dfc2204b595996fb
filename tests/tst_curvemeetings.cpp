#include "CurveFixtures.h"

#include "curves/core/CurveMeetings.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "same curve", "runs together (-1, 3) to (3, 3)", or the points.
QStringList listing(const CurveMeeting &meeting)
{
    QStringList lines;
    if (meeting.sameCurve)
        lines << u"same curve"_s;
    for (const QLineF &run : meeting.runsTogether)
        lines << u"runs together "_s + hundredths(run.p1()) + u" to "_s + hundredths(run.p2());
    for (QPointF p : meeting.points)
        lines << hundredths(p);
    return lines;
}

} // namespace

class TestCurveMeetings : public QObject {
    Q_OBJECT

private slots:
    void meetings_data();
    void meetings();
};

void TestCurveMeetings::meetings_data()
{
    QTest::addColumn<Curve>("first");
    QTest::addColumn<Curve>("second");
    QTest::addColumn<QStringList>("expected");

    // Solved by hand; the points in order of x.
    QTest::newRow("two lines cross") << line(1, 0) << line(-1, 2) << QStringList{u"(1, 1)"_s};
    QTest::newRow("parallel lines") << line(1, 0) << line(1, 1) << QStringList();
    QTest::newRow("lines meeting off the grid: x = 40") << line(1, 0) << line(0.5, 20) << QStringList();
    QTest::newRow("the same horizontal line, typed two ways")
        << line(0, 3) << parabola(0, 5, 3) << QStringList{u"same curve"_s};
    // x² = x + 2: x = -1 or 2.
    QTest::newRow("line across a parabola") << parabola(1, 0, 0) << line(1, 2) << QStringList{u"(-1, 1)"_s, u"(2, 4)"_s};
    // x² = 2x - 1 has the one root x = 1.
    QTest::newRow("line touching a parabola") << line(2, -1) << parabola(1, 0, 0) << QStringList{u"(1, 1)"_s};
    QTest::newRow("two parabolas") << parabola(1, 0, 0) << parabola(-1, 0, 2) << QStringList{u"(-1, 1)"_s, u"(1, 1)"_s};
    // x² + x² = 1.
    QTest::newRow("line through a circle")
        << line(1, 0) << circle(0, 0, 1) << QStringList{u"(-0.71, -0.71)"_s, u"(0.71, 0.71)"_s};
    QTest::newRow("line touching a circle on top") << circle(0, 0, 1) << line(0, 1) << QStringList{u"(0, 1)"_s};
    QTest::newRow("line passing a circle") << circle(0, 0, 1) << line(0, 2) << QStringList();
    // x² + (2x)²/4 = 1: x² = 1/2.
    QTest::newRow("line through an ellipse")
        << line(2, 0) << ellipse(1, 2, 0, 0) << QStringList{u"(-0.71, -1.41)"_s, u"(0.71, 1.41)"_s};
    // x² - x²/4 = 1: x² = 4/3.
    QTest::newRow("line through both branches of a hyperbola")
        << hyperbola(1, 2, 0, 0) << line(1, 0) << QStringList{u"(-1.15, -1.15)"_s, u"(1.15, 1.15)"_s};
    // Parallel to an asymptote: x² - (2x + 1)²/4 = 1 is linear, x = -1.25.
    QTest::newRow("line parallel to an asymptote")
        << line(2, 1) << hyperbola(1, 2, 0, 0) << QStringList{u"(-1.25, -1.5)"_s};
    // y = x² on x² + (y - 1)² = 1: y² - y = 0, so y = 0 (where they touch) or 1.
    QTest::newRow("parabola on a circle, touching at the origin")
        << parabola(1, 0, 0) << circle(0, 1, 1) << QStringList{u"(-1, 1)"_s, u"(0, 0)"_s, u"(1, 1)"_s};
    // x³ - 3x + 2 = (x - 1)²(x + 2): the line touches the cubic at x = 1,
    // between the search's samples.
    QTest::newRow("line touching a cubic") << cubic(1, 0, 0) << line(3, -2) << QStringList{u"(-2, -8)"_s, u"(1, 1)"_s};
    // x³ - x = 0.
    QTest::newRow("cubic and line") << cubic(1, 0, 0) << line(1, 0)
                                    << QStringList{u"(-1, -1)"_s, u"(0, 0)"_s, u"(1, 1)"_s};
    // x³ - 3.0604x + 2.0604 = (x - 1)(x - 1.02)(x + 2.02): two crossings
    // closer together than the search's samples.
    QTest::newRow("cubic and line, crossing twice close together")
        << cubic(1, 0, 0) << line(3.0604, -2.0604) << QStringList{u"(-2.02, -8.24)"_s, u"(1, 1)"_s, u"(1.02, 1.06)"_s};
    // x² + x⁶ = 1: with t = x², t³ + t - 1 = 0 has the one root t = 0.6823.
    QTest::newRow("cubic through a circle")
        << cubic(1, 0, 0) << circle(0, 0, 1) << QStringList{u"(-0.83, -0.56)"_s, u"(0.83, 0.56)"_s};
    // x² + y² = 1 and (x - 1)² + y² = 1: x = 1/2.
    QTest::newRow("two circles") << circle(0, 0, 1) << circle(1, 0, 1)
                                 << QStringList{u"(0.5, -0.87)"_s, u"(0.5, 0.87)"_s};
    QTest::newRow("circles touching side by side") << circle(0, 0, 1) << circle(2, 0, 1) << QStringList{u"(1, 0)"_s};
    QTest::newRow("circle inside a circle") << circle(0, 0, 1) << circle(0, 0, 3) << QStringList();
    // x²/4 + y² = 1 and x² - y² = 1: x² = 1.6, y² = 0.6.
    QTest::newRow("ellipse and hyperbola")
        << ellipse(2, 1, 0, 0) << hyperbola(1, 1, 0, 0)
        << QStringList{u"(-1.26, -0.77)"_s, u"(-1.26, 0.77)"_s, u"(1.26, -0.77)"_s, u"(1.26, 0.77)"_s};
    // (x - 1)² - y² = 1 and y = x²: x(x³ - x + 2) = 0, whose cubic has the
    // one root x = -1.5214; at x = 0 the parabola passes the left branch's vertex.
    QTest::newRow("parabola and hyperbola")
        << parabola(1, 0, 0) << hyperbola(1, 1, 1, 0) << QStringList{u"(-1.52, 2.31)"_s, u"(0, 0)"_s};
    QTest::newRow("a circle is an ellipse with a = b = r")
        << circle(1, 2, 3) << ellipse(-3, 3, 1, 2) << QStringList{u"same curve"_s};
    QTest::newRow("a segment on a line")
        << ellipse(2, 0, 1, 3) << line(0, 3) << QStringList{u"runs together (-1, 3) to (3, 3)"_s};
    QTest::newRow("a circle that draws nothing") << circle(0, 0, 0) << line(1, 0) << QStringList();
    QTest::newRow("two curves that draw nothing") << circle(0, 0, -1) << ellipse(0, 1, 0, 0) << QStringList();
}

void TestCurveMeetings::meetings()
{
    QFETCH(Curve, first);
    QFETCH(Curve, second);
    QFETCH(QStringList, expected);

    QCOMPARE(listing(whereCurvesMeet(first, second)), expected);
    // Either way round.
    QCOMPARE(listing(whereCurvesMeet(second, first)), expected);
}

QTEST_GUILESS_MAIN(TestCurveMeetings)
#include "tst_curvemeetings.moc"
