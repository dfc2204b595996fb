#include "CoreTestSupport.h"

#include "curves/core/PlottedCurves.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "trace/core/PlotTrace.h"

namespace {

// A curve as a plot press leaves it: sampled through the point file and read
// back, the circle as its two halves.
PlottedCurve pressed(const Curve &curve, const QString &colorName = u"black"_s)
{
    PlottedCurve plotted{curve, colorName, 0, {}};
    if (curve.equation == Equation::Circle) {
        plotted.points = SampleCircleHalves(std::get<CircleParameters>(curve.parameters));
        return plotted;
    }
    AppFolder folder;
    SampleCurve(folder.files, folder.path(kPointFileName), curve);
    plotted.points = readPointFile(folder.files, folder.path(kPointFileName));
    return plotted;
}

PlottedCurves plotOf(std::initializer_list<PlottedCurve> curves)
{
    PlottedCurves plotted;
    for (const PlottedCurve &curve : curves)
        plotted.add(curve);
    return plotted;
}

const Curve kDiagonal{Equation::Line, LineParameters{1, 0}};
const Curve kUnitParabola{Equation::Parabola, ParabolaParameters{1, 0, 0}};
const Curve kDefaultEllipse{Equation::Ellipse, ConicParameters{1, 2, 0, 0}};
const Curve kDefaultHyperbola{Equation::Hyperbola, ConicParameters{1, 2, 0, 0}};
const Curve kUnitCircle{Equation::Circle, CircleParameters{0, 0, 1}};
const Curve kCube{Equation::Cubic, CubicParameters{1, 0, 0}};
const Curve kLevelThree{Equation::Line, LineParameters{0, 3}};
const Curve kLevelMinusFive{Equation::Line, LineParameters{0, -5}};

using Moves = QList<TraceMove>;

} // namespace

Q_DECLARE_METATYPE(PlottedCurves)
Q_DECLARE_METATYPE(TraceMove)

class TestPlotTrace : public QObject {
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
    void nothingOnTheGrid();
    void clickPlacesTheTraceOnTheNearestPoint();
    void pointsOfInterestSoundTheirMark();
};

void TestPlotTrace::walk_data()
{
    QTest::addColumn<PlottedCurves>("plotted");
    QTest::addColumn<Moves>("moves");
    // What the trace says where it starts, then after each move.
    QTest::addColumn<QStringList>("said");

    using enum TraceMove;
    // y = x crosses the grid from its bottom edge to its top edge.
    QTest::newRow("line: steps, far steps and its ends")
        << plotOf({pressed(kDiagonal)}) << Moves{Right, FarRight, Left, Last, Right, First, Left}
        << QStringList{u"black line, enters the grid, x -12, y -12"_s,
                       u"x -11.9, y -11.9"_s,
                       u"x -10.9, y -10.9"_s,
                       u"x -11, y -11"_s,
                       u"leaves the grid, x 11, y 11"_s,
                       u"end"_s,
                       u"enters the grid, x -12, y -12"_s,
                       u"end"_s};
    // The stride holds across the origin, where the line's intercepts are.
    QTest::newRow("line: the points of interest in order")
        << plotOf({pressed(kDiagonal)}) << Moves{NextFeature, NextFeature, NextFeature, PreviousFeature}
        << QStringList{u"black line, enters the grid, x -12, y -12"_s,
                       u"x-intercept, y-intercept, x 0, y 0"_s,
                       u"leaves the grid, x 11, y 11"_s,
                       u"end"_s,
                       u"x-intercept, y-intercept, x 0, y 0"_s};
    // y = x² leaves the grid at its top, where x² = 11; its last point
    // sampled, (3.31, 10.96), lies within a pixel of it and stands for it.
    QTest::newRow("parabola: off the grid is the end")
        << plotOf({pressed(kUnitParabola)}) << Moves{NextFeature, Right, FarRight, Right, Right, Last, Right}
        << QStringList{u"black parabola, enters the grid, x -3.32, y 11"_s,
                       u"vertex, x-intercept, y-intercept, x 0, y 0"_s,
                       u"x 0.1, y 0.01"_s,
                       u"x 1.1, y 1.21"_s,
                       u"x 1.2, y 1.44"_s,
                       u"x 1.3, y 1.69"_s,
                       u"leaves the grid, x 3.32, y 11"_s,
                       u"end"_s};
    // The ellipse, 2 high and 1 wide, exists from about x = -1 to 0.99:
    // beyond its ends is the end.
    QTest::newRow("ellipse: both halves, then no other curve")
        << plotOf({pressed(kDefaultEllipse)}) << Moves{Left, Right, Down, Down, Up, Up, Last, Right}
        << QStringList{u"black ellipse, upper half, co-vertex, x-intercept, x -1, y 0"_s,
                       u"end"_s,
                       u"x -0.9, y 0.87"_s,
                       u"black ellipse, lower half, x -0.9, y -0.87"_s,
                       u"nothing below"_s,
                       u"black ellipse, upper half, x -0.9, y 0.87"_s,
                       u"nothing above"_s,
                       u"x 0.99, y 0.28"_s,
                       u"end"_s};
    QTest::newRow("ellipse: points of interest on both halves")
        << plotOf({pressed(kDefaultEllipse)}) << Moves{NextFeature, NextFeature, NextFeature, NextFeature}
        << QStringList{u"black ellipse, upper half, co-vertex, x-intercept, x -1, y 0"_s,
                       u"vertex, y-intercept, x 0, y 2"_s,
                       u"black ellipse, lower half, vertex, y-intercept, x 0, y -2"_s,
                       u"black ellipse, upper half, co-vertex, x-intercept, x 1, y 0"_s,
                       u"end"_s};
    // Between x = -1 and 1 the hyperbola has no point: a step crosses over
    // from its left branch to its right one.
    QTest::newRow("hyperbola: the gap between its pieces")
        << plotOf({pressed(kDefaultHyperbola)})
        << Moves{NextFeature, NextFeature, Left, Right, Right, Left, Left}
        << QStringList{u"black hyperbola, left branch, lower half, enters the grid, x -6.08, y -12"_s,
                       u"black hyperbola, left branch, upper half, enters the grid, x -5.59, y 11"_s,
                       u"vertex, x-intercept, x -1, y 0"_s,
                       u"x -1.1, y 0.92"_s,
                       u"x -1.01, y 0.28"_s,
                       u"gap, black hyperbola, right branch, upper half, vertex, x-intercept, x 1, y 0"_s,
                       u"gap, black hyperbola, left branch, upper half, x -1.01, y 0.28"_s,
                       u"x -1.11, y 0.96"_s};
    QTest::newRow("circle: its halves from end to end")
        << plotOf({pressed(kUnitCircle)}) << Moves{Last, Down, First, Left}
        << QStringList{u"black circle, upper half, leftmost point, x-intercept, x -1, y 0"_s,
                       u"x 0.99, y 0.14"_s,
                       u"black circle, lower half, x 0.99, y -0.14"_s,
                       u"x -1, y 0"_s,
                       u"end"_s};
    QTest::newRow("cubic: far steps through its inflection point")
        << plotOf({pressed(kCube)}) << Moves{FarRight, FarRight, NextFeature, FarRight, FarRight}
        << QStringList{u"black cubic, enters the grid, x -2.29, y -12"_s,
                       u"x -1.29, y -2.15"_s,
                       u"x -0.29, y -0.02"_s,
                       u"inflection point, x-intercept, y-intercept, x 0, y 0"_s,
                       u"x 1, y 1"_s,
                       u"x 2, y 8"_s};
    // Up and Down go to the nearest point plotted above or below at the
    // same x, on another curve or the other half, whatever the order plotted.
    QTest::newRow("up and down in space")
        << plotOf({pressed(kUnitCircle, u"blue"_s), pressed(kLevelThree, u"red"_s),
                   pressed(kLevelMinusFive, u"green"_s)})
        << Moves{NextFeature, Up, Up, Up, Up, FarRight, FarRight, Down, Down}
        << QStringList{u"green line, enters the grid, x -15, y -5"_s,
                       u"y-intercept, x 0, y -5"_s,
                       u"blue circle, lower half, lowest point, y-intercept, x 0, y -1"_s,
                       u"blue circle, upper half, highest point, y-intercept, x 0, y 1"_s,
                       u"red line, y-intercept, x 0, y 3"_s,
                       u"nothing above"_s,
                       u"x 1, y 3"_s,
                       u"x 2, y 3"_s,
                       u"green line, x 2, y -5"_s,
                       u"nothing below"_s};
    // Where no point lies above or below at this x, the nearest x that has one.
    QTest::newRow("up and down to the nearest x")
        << plotOf({pressed({Equation::Line, LineParameters{0, 5}}, u"black"_s), pressed(kDefaultEllipse, u"blue"_s)})
        << Moves{Up, FarRight, FarRight, FarRight, Down, Down, Down}
        << QStringList{u"blue ellipse, upper half, co-vertex, x-intercept, x -1, y 0"_s,
                       u"black line, x -1, y 5"_s,
                       u"y-intercept, x 0, y 5"_s,
                       u"x 1, y 5"_s,
                       u"x 2, y 5"_s,
                       u"blue ellipse, upper half, x 0.99, y 0.28"_s,
                       u"blue ellipse, lower half, x 0.99, y -0.28"_s,
                       u"nothing below"_s};
    // y = x and y = x² meet at (0, 0) and (1, 1): the walk from point to
    // point stops there too.
    QTest::newRow("stops where curves meet")
        << plotOf({pressed(kDiagonal, u"red"_s), pressed(kUnitParabola, u"green"_s)})
        << Moves{NextFeature, NextFeature, NextFeature, PreviousMeeting, PreviousMeeting, PreviousMeeting}
        << QStringList{u"green parabola, enters the grid, x -3.32, y 11"_s,
                       u"vertex, x-intercept, y-intercept, meets the red line, x 0, y 0"_s,
                       u"meets the red line, x 1, y 1"_s,
                       u"leaves the grid, x 3.32, y 11"_s,
                       u"meets the red line, x 1, y 1"_s,
                       u"vertex, x-intercept, y-intercept, meets the red line, x 0, y 0"_s,
                       u"end"_s};
    // An ellipse so wide that a² overflows: its points of interest are
    // found (it runs along y = ±2 across the grid), but sampling gives no
    // point, so there is no branch to walk: End and Home stay, and there
    // is no point below to go down to.
    QTest::newRow("ellipse too wide to sample: its ends are the end")
        << plotOf({pressed({Equation::Ellipse, ConicParameters{1e308, 2, 0, 0}})})
        << Moves{Last, First, Right, Left, Down, NextFeature}
        << QStringList{u"black ellipse, upper half, enters the grid, x -15, y 2"_s,
                       u"end"_s,
                       u"end"_s,
                       u"end"_s,
                       u"end"_s,
                       u"nothing below"_s,
                       u"black ellipse, lower half, enters the grid, x -15, y -2"_s};
    // Two curves of one family and colour are told apart by number; a jump
    // to a meeting from a curve that meets none lands on the first of the two.
    QTest::newRow("meetings of two black parabolas, numbered")
        << plotOf({pressed(kUnitParabola), pressed({Equation::Parabola, ParabolaParameters{-1, 0, 2}}),
                   pressed({Equation::Circle, CircleParameters{10, 8, 1}}, u"cyan"_s)})
        << Moves{NextMeeting, PreviousMeeting, PreviousMeeting, PreviousMeeting, NextMeeting}
        << QStringList{u"cyan circle, upper half, leftmost point, x 9, y 8"_s,
                       u"end"_s,
                       u"black parabola 1, meets the black parabola 2, x 1, y 1"_s,
                       u"meets the black parabola 2, x -1, y 1"_s,
                       u"end"_s,
                       u"meets the black parabola 2, x 1, y 1"_s};
    // A curve wholly off the grid is passed over, though it is numbered.
    QTest::newRow("a curve off the grid")
        << plotOf({pressed(kDiagonal), pressed({Equation::Line, LineParameters{0, 50}})}) << Moves{Up, Down}
        << QStringList{u"black line 1, enters the grid, x -12, y -12"_s, u"nothing above"_s, u"nothing below"_s};
}

void TestPlotTrace::walk()
{
    QFETCH(PlottedCurves, plotted);
    QFETCH(Moves, moves);
    QFETCH(QStringList, said);

    PlotTrace trace(plotted);
    const std::optional<TraceStep> start = trace.start();
    QVERIFY(start);
    QStringList heard{start->words};
    for (TraceMove move : moves)
        heard << trace.step(move).words;
    QCOMPARE(heard, said);
}

void TestPlotTrace::nothingOnTheGrid()
{
    const PlottedCurves nothing;
    QVERIFY(!PlotTrace(nothing).start());
    const PlottedCurves farAbove = plotOf({pressed({Equation::Line, LineParameters{0, 50}})});
    PlotTrace trace(farAbove);
    QVERIFY(!trace.start());
    QVERIFY(!trace.isPlaced());
}

void TestPlotTrace::clickPlacesTheTraceOnTheNearestPoint()
{
    const PlottedCurves plotted = plotOf({pressed(kDiagonal, u"red"_s), pressed(kUnitParabola, u"green"_s)});
    PlotTrace trace(plotted);
    // Clicks 4 pixels off a curve, across it. The parabola's (2, 4) lies at
    // (6100, 2300) twips, where the curve runs along (1, -4) on the screen.
    const QPointF parabolaPoint(6100.0 / 15, 2300.0 / 15);
    const std::optional<TraceStep> onParabola = trace.placeNear(parabolaPoint + QPointF(3.88, 0.97), 10);
    QVERIFY(onParabola);
    QCOMPARE(onParabola->words, u"green parabola, x 2, y 4"_s);
    // The line's (3, 3) at (6400, 2600), the line running along (1, -1).
    const QPointF linePoint(6400.0 / 15, 2600.0 / 15);
    const std::optional<TraceStep> onLine = trace.placeNear(linePoint + QPointF(2.83, 2.83), 10);
    QVERIFY(onLine);
    QCOMPARE(onLine->words, u"red line, x 3, y 3"_s);
    // Nothing within reach, and the trace stays where it was.
    QVERIFY(!trace.placeNear(linePoint + QPointF(7.8, 7.8), 10));
    QCOMPARE(trace.here().words, u"red line, x 3, y 3"_s);
}

void TestPlotTrace::pointsOfInterestSoundTheirMark()
{
    const PlottedCurves plotted = plotOf({pressed(kUnitParabola)});
    PlotTrace trace(plotted);
    QVERIFY(trace.start()->pointOfInterest);
    const TraceStep vertex = trace.step(TraceMove::NextFeature);
    QVERIFY(vertex.pointOfInterest);
    QCOMPARE(vertex.point, QPointF(0, 0));
    const TraceStep beside = trace.step(TraceMove::Right);
    QVERIFY(!beside.pointOfInterest);
    // Stepping back onto the vertex finds it again.
    QVERIFY(trace.step(TraceMove::Left).pointOfInterest);
    QCOMPARE(trace.here().words, u"black parabola, vertex, x-intercept, y-intercept, x 0, y 0"_s);
}

QTEST_GUILESS_MAIN(TestPlotTrace)
#include "tst_plottrace.moc"
