/*
 * Checks the one-line text that sums up a plotted curve: its name, colour and parameters, then the
 * extent of what was drawn. Curves made of points are described from their points, which most rows
 * get by running the real sampler and two give by hand to reach extreme values. A circle is
 * described from its centre and radius alone, so its text has no point count. In both, parameters
 * keep up to 15 digits while extents are rounded to tenths, and a curve with nothing to show says
 * so instead.
 */
#include "CoreTestSupport.h"

#include "plot/core/PlotSummary.h"
#include "plot/core/PointFile.h"
#include "plot/core/Sampling.h"

#include <functional>
#include <limits>

namespace {


QList<NamedValue> conic(double a, double b, double h, double k)
{
    // The text lists parameters in the order given here, so this order is part of what the conic
    // rows expect.
    return {{u"a"_s, a}, {u"b"_s, b}, {u"h"_s, h}, {u"k"_s, k}};
}

} // namespace

// Qt Test stores column values by meta-type, so the types used as columns are declared to it.
Q_DECLARE_METATYPE(std::vector<QPointF>)
Q_DECLARE_METATYPE(QList<NamedValue>)

class TestPlotSummary : public QObject {
    Q_OBJECT

private slots:
    void pointPlot_data();
    void pointPlot();
    void circle_data();
    void circle();
};

void TestPlotSummary::pointPlot_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QList<NamedValue>>("parameters");
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::addColumn<QString>("text");

    // The sampled x runs from -0.99999999999967 to 0.99000000000033: read in tenths.
    QTest::newRow("default ellipse")
        << u"Ellipse"_s << u"blue"_s << conic(1, 2, 0, 0)
        << pressed([](FileChannel &files, const QString &path) { SampleEllipse(files, path, {1, 2, 0, 0}); })
        << u"Ellipse, blue, a = 1, b = 2, h = 0, k = 0: 400 points, x from -1 to 1, y from -2 to 2"_s;
    // With a = 0 the sampler yields no points, so there is no extent to take; the parameters are
    // still told.
    QTest::newRow("ellipse with a = 0")
        << u"Ellipse"_s << u"blue"_s << conic(0, 2, 0, 0)
        << pressed([](FileChannel &files, const QString &path) { SampleEllipse(files, path, {0, 2, 0, 0}); })
        << u"Ellipse, blue, a = 0, b = 2, h = 0, k = 0: nothing to draw"_s;
    QTest::newRow("default line")
        << u"Line"_s << u"black"_s << QList<NamedValue>{{u"m"_s, 1}, {u"b"_s, 0}}
        << pressed([](FileChannel &files, const QString &path) { SampleLine(files, path, {1, 0}); })
        << u"Line, black, m = 1, b = 0: 4000 points, x from -20 to 20, y from -20 to 20"_s;
    // The largest y sampled is at x = -20: 2 * sqrt(20² - 1) is about 39.94997, which rounds to
    // 39.9 and not 40. No x strictly between -1 and 1 gives a point, which leaves 3800 values of x
    // on two halves.
    QTest::newRow("default hyperbola")
        << u"Hyperbola"_s << u"red"_s << conic(1, 2, 0, 0)
        << pressed([](FileChannel &files, const QString &path) { SampleHyperbola(files, path, {1, 2, 0, 0}); })
        << u"Hyperbola, red, a = 1, b = 2, h = 0, k = 0: 7600 points, x from -20 to 20, y from -39.9 to 39.9"_s;
    // Parameters as the program writes numbers: up to 15 digits, exponents beyond.
    QTest::newRow("parameters with many digits")
        << u"Parabola"_s << u"magenta"_s
        << QList<NamedValue>{{u"k"_s, 1e-20}, {u"a"_s, 1.0 / 3}, {u"b"_s, -2.5}}
        << pressed([](FileChannel &files, const QString &path) { SampleParabola(files, path, {1e-20, 1.0 / 3, -2.5}); })
        << u"Parabola, magenta, k = 1E-20, a = 0.333333333333333, b = -2.5: 4000 points, x from -20 to 20, "
           "y from -2.5 to -2.5"_s;
    // Rounding to tenths must survive the largest double: multiplying it by 10 first would
    // overflow to infinity.
    QTest::newRow("huge values")
        << u"Cubic"_s << u"green"_s << QList<NamedValue>{{u"a"_s, 1e300}, {u"h"_s, 0}, {u"k"_s, 0}}
        << std::vector<QPointF>{{-1, -1e300}, {1, std::numeric_limits<double>::max()}}
        << u"Cubic, green, a = 1E+300, h = 0, k = 0: 2 points, x from -1 to 1, "
           "y from -1E+300 to 1.79769313486232E+308"_s;
    // -0.04 rounds to a negative zero, which must be written "0" and not "-0". Only the extent is
    // rounded; the parameter b keeps its -0.04.
    QTest::newRow("a level just below zero rounds to 0")
        << u"Line"_s << u"cyan"_s << QList<NamedValue>{{u"m"_s, 0}, {u"b"_s, -0.04}}
        << std::vector<QPointF>{{-20, -0.04}, {19.99, -0.04}}
        << u"Line, cyan, m = 0, b = -0.04: 2 points, x from -20 to 20, y from 0 to 0"_s;
}

void TestPlotSummary::pointPlot()
{
    QFETCH(QString, curve);
    QFETCH(QString, color);
    QFETCH(QList<NamedValue>, parameters);
    QFETCH(std::vector<QPointF>, points);
    QFETCH(QString, text);

    QCOMPARE(describePointPlot(curve, color, parameters, points), text);
}

void TestPlotSummary::circle_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("text");

    QTest::newRow("default circle") << 0.0 << 0.0 << 1.0
                                    << u"Circle, black, h = 0, k = 0, r = 1: x from -1 to 1, y from -1 to 1"_s;
    // The edges are exact ties: 2.5 - 0.25 = 2.25 gives 2.3 and -1 + 0.25 = -0.75 gives -0.8, so
    // halves round away from zero. Rounding to even would give 2.2 for the first.
    QTest::newRow("off the centre") << 2.5 << -1.0 << 0.25
                                    << u"Circle, black, h = 2.5, k = -1, r = 0.25: x from 2.3 to 2.8, y from -1.3 to -0.8"_s;
    QTest::newRow("radius 0") << 0.0 << 0.0 << 0.0 << u"Circle, black, h = 0, k = 0, r = 0: nothing to draw"_s;
    // Taken as it stands, r = -2 would put the left edge at 3 and the right edge at -1, so a
    // negative radius is told like a radius of 0.
    QTest::newRow("negative radius") << 1.0 << 1.0 << -2.0 << u"Circle, black, h = 1, k = 1, r = -2: nothing to draw"_s;
}

void TestPlotSummary::circle()
{
    QFETCH(double, h);
    QFETCH(double, k);
    QFETCH(double, r);
    QFETCH(QString, text);

    // The colour is the same for each row; only the centre and radius vary.
    QCOMPARE(describeCirclePlot(u"black"_s, {h, k, r}), text);
}

QTEST_GUILESS_MAIN(TestPlotSummary)
#include "tst_plotsummary.moc"
