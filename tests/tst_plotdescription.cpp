/*
 * Holds the words that describe a plot against expected English text, from a single sentence up to
 * the whole description. Parameters become a curve through a builder such as line() or circle(),
 * press() wraps it as a recorded press, PlottedCurves collects the presses, and describePlot()
 * turns them into one text that the tests compare whole or split into lines. Most tests come in
 * pairs, where a function ending in _data fills a table and its partner checks one row at a time.
 * The order of the add() calls matters, because curve numbers and the sentences on what changed
 * follow from it. The last test feeds in random extreme parameters and looks for unreadable
 * numbers instead of fixed wording.
 */
#include "CurveFixtures.h"

#include "curves/core/PlottedCurves.h"
#include "words/core/CurveNames.h"
#include "words/core/ParameterChanges.h"
#include "words/core/PlotDescription.h"
#include "words/core/PressNotice.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Serves as the slope in the row on a slope typed too large, and with both signs among the
// extremes of the last test.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Still finite, but doubling or squaring it overflows to infinity. It therefore reaches the case
// where a parameter passes as an ordinary number and a value computed from it does not.
constexpr double kLargest = std::numeric_limits<double>::max();

// A press as the plot window records it. Only whether the press drew any
// point counts for the words; a curve that drew some gets one.
PlottedCurve press(const Curve &curve, const QString &color = u"black"_s, bool drewPoints = true)
{
    // Built on the first call and kept for later ones. value() gives 0 for a name that is not in
    // the table, the same number as black, so a misspelled colour raises no error here. A new
    // colour needs its entry before a row uses it.
    static const QHash<QString, std::uint32_t> rgb{{u"black"_s, 0x000000}, {u"red"_s, 0xFF0000},
                                                    {u"green"_s, 0x00FF00}, {u"blue"_s, 0x0000FF},
                                                    {u"magenta"_s, 0xFF00FF}, {u"cyan"_s, 0x00FFFF}};
    // The initialisers go by position, so they have to follow the order of the members of
    // PlottedCurve. The last one starts the list of points empty.
    PlottedCurve plotted{curve, color, rgb.value(color), {}};
    // The point is (0, 0) whatever the curve, even for y = 20, so the coordinates in the expected
    // texts have to come from the equation. erasedCurvesSaySo() puts points of its own in place of
    // it, because there the x values of the points do show up in the words.
    if (drewPoints)
        plotted.points.emplace_back(0, 0);
    return plotted;
}

// Describes a curve as the first and sole press on a fresh plot. The text therefore has no
// sentence on what changed before the count and none on meetings after the curve, and the curve
// carries its plain name without a number of its own.
QString describedAlone(const PlottedCurve &plotted)
{
    PlottedCurves plot;
    plot.add(plotted);
    return describePlot(plot);
}

// Builds an expected text in the shape describePlot() returns: a line break between lines and none
// after the last. An empty QString() in the list becomes a blank line, so "a", "", "b" gives a, a
// blank line, then b. Inside the body the parameter hides the function of the same name.
QString lines(const QStringList &lines) { return lines.join(u'\n'); }

} // namespace

// Makes the type known to Qt's meta-type system, through which addColumn<PlottedCurve>() and
// QFETCH store a row's value and hand it back. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace and the class, and before the first use.
Q_DECLARE_METATYPE(PlottedCurve)

class TestPlotDescription : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests among the private slots. A slot ending in _data is not a test by
    // itself: it runs ahead of the slot with the same name less the ending, which is then called
    // once per row. Renaming one of a pair means renaming the other.
    void nothingPlotted();
    void oneCurve_data();
    void oneCurve();
    void saysWhatIsTrue_data();
    void saysWhatIsTrue();
    void curvesThatWouldReadTheSameAreToldApart();
    void alikeCurvesAreNumbered_data();
    void alikeCurvesAreNumbered();
    void plottedSentence_data();
    void plottedSentence();
    void pressNoticeNamesTheCurveAsTheDescriptionDoes_data();
    void pressNoticeNamesTheCurveAsTheDescriptionDoes();
    void changes_data();
    void changes();
    void wholePlot();
    void samePressIsListedOnce();
    void whatChangedOutlivesClearPlot();
    void erasedCurvesSaySo();
    void whereCurvesMeet_data();
    void whereCurvesMeet();
    void manyCurves_data();
    void manyCurves();
    void extremeNumbersReadAsNumbers();
};

// Checks emptiness twice, on a plot that was never used and on one cleared after a press. The
// second half would fail if clear() left the curve behind or if the words still mentioned the
// press.
void TestPlotDescription::nothingPlotted()
{
    PlottedCurves plot;
    QCOMPARE(describePlot(plot), u"Nothing plotted"_s);
    plot.add(press(line(1, 0)));
    plot.clear();
    QCOMPARE(describePlot(plot), u"Nothing plotted"_s);
}

// Each row gives the whole text for one curve, so wording, order and blank lines all count. After
// the count and a blank line come the heading with the equation, the shape and its points, the
// axes, and last the grid. The expected coordinates show the grid's edges: x from -15 to 15 and y
// from -12 to 11.
void TestPlotDescription::oneCurve_data()
{
    QTest::addColumn<PlottedCurve>("plotted");
    QTest::addColumn<QString>("text");

    // For y = 2x + 1 the grid's bottom edge y = -12 gives x = -6.5 and its top edge y = 11 gives x
    // = 5. Both lie within -15 to 15, so the line passes through the bottom and top and not the
    // sides.
    QTest::newRow("line") << press(line(2, 1))
                          << lines({u"1 curve on the plot."_s, QString(), u"1. Black line: y = 2x + 1"_s,
                                    u"Rising, slope 2."_s,
                                    u"Crosses the x axis at (-0.5, 0); crosses the y axis at (0, 1)."_s,
                                    u"Enters the grid at (-6.5, -12) and leaves it at (5, 11)."_s});
    // All points of this line are on the x axis, so there is no single crossing to name and the
    // words say it lies along the axis. That wording also takes the place of "Passes through the
    // origin", which other curves through (0, 0) get.
    QTest::newRow("line, the x axis")
        << press(line(0, 0), u"red"_s)
        << lines({u"1 curve on the plot."_s, QString(), u"1. Red line: y = 0"_s, u"Horizontal, slope 0."_s,
                  u"Lies along the x axis; crosses the y axis at (0, 0)."_s,
                  u"Enters the grid at (-15, 0) and leaves it at (15, 0)."_s});
    // The height 20 is above the top edge at 11. The crossing with the y axis is still told,
    // marked as off the grid, and the last line replaces the points of entry and exit.
    QTest::newRow("line, above the grid")
        << press(line(0, 20))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black line: y = 20"_s, u"Horizontal, slope 0."_s,
                  u"Does not meet the x axis; crosses the y axis at (0, 20), off the grid."_s,
                  u"Lies wholly off the grid."_s});
    // The focus is 1/(4k) from the vertex: with k = 2 that is 0.125, so 3.125 reads as 3.13 at two
    // decimals. The top edge is reached where 2(x - 1)² + 3 = 11, so (x - 1)² = 4 and x is -1 or
    // 3.
    QTest::newRow("parabola") << press(parabola(2, 1, 3), u"red"_s)
                              << lines({u"1 curve on the plot."_s, QString(), u"1. Red parabola: y = 2(x - 1)² + 3"_s,
                                        u"Opens upward."_s,
                                        u"Vertex (1, 3), its lowest point; axis of symmetry x = 1."_s,
                                        u"Focus (1, 3.13)."_s,
                                        u"Does not meet the x axis; crosses the y axis at (0, 5)."_s,
                                        u"Enters the grid at (-1, 11) and leaves it at (3, 11)."_s});
    // A negative k puts the focus below the vertex, at 1/(4 · -0.5) = -0.5, and makes the vertex
    // the highest point. The curve leaves through the bottom edge where 0.5x² = 12, so x = ±√24,
    // about 4.899, which reads as 4.9 without a trailing zero.
    QTest::newRow("parabola, downward, touching the x axis")
        << press(parabola(-0.5, 0, 0))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black parabola: y = -0.5x²"_s, u"Opens downward."_s,
                  u"Vertex (0, 0), its highest point; axis of symmetry x = 0."_s, u"Focus (0, -0.5)."_s,
                  u"Passes through the origin, touching the x axis there."_s,
                  u"Enters the grid at (-4.9, -12) and leaves it at (4.9, -12)."_s});
    // The curve dips through the bottom edge, so it visits the grid twice. The top edge gives x² =
    // 31, x = ±5.57, and the bottom edge gives x² = 8, x = ±2.83. The visits are told from left to
    // right, and the vertex and focus are each marked as off the grid.
    QTest::newRow("parabola, vertex below the grid")
        << press(parabola(1, 0, -20))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black parabola: y = x² - 20"_s, u"Opens upward."_s,
                  u"Vertex (0, -20), off the grid, its lowest point; axis of symmetry x = 0."_s,
                  u"Focus (0, -19.75), off the grid."_s,
                  u"Crosses the x axis at (-4.47, 0) and (4.47, 0); crosses the y axis at (0, -20), off the grid."_s,
                  u"Enters the grid at (-5.57, 11) and leaves it at (-2.83, -12); enters again at (2.83, -12) and "
                  "leaves at (5.57, 11)."_s});
    // With k = 0 the a of 5 has no effect, so it appears nowhere in the text. Vertex, axis and
    // focus are left out as well, since a horizontal line has none, and the shape line gives the
    // reason instead.
    QTest::newRow("parabola, k = 0")
        << press(parabola(0, 5, 3))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black parabola: y = 3"_s,
                  u"A horizontal line, y = 3, since k = 0."_s,
                  u"Does not meet the x axis; crosses the y axis at (0, 3)."_s,
                  u"Enters the grid at (-15, 3) and leaves it at (15, 3)."_s});
    // The edges are found through cube roots: (x - 1)³ = -12 gives x = 1 - 2.29 = -1.29, and (x -
    // 1)³ = 11 gives x = 1 + 2.22 = 3.22.
    QTest::newRow("cubic") << press(cubic(1, 1, 0), u"green"_s)
                           << lines({u"1 curve on the plot."_s, QString(), u"1. Green cubic: y = (x - 1)³"_s,
                                     u"Rising."_s, u"Inflection point (1, 0), its centre of symmetry."_s,
                                     u"Crosses the x axis at (1, 0); crosses the y axis at (0, -1)."_s,
                                     u"Enters the grid at (-1.29, -12) and leaves it at (3.22, 11)."_s});
    QTest::newRow("cubic, a = 0")
        << press(cubic(0, 1, -2))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black cubic: y = -2"_s,
                  u"A horizontal line, y = -2, since a = 0."_s,
                  u"Does not meet the x axis; crosses the y axis at (0, -2)."_s,
                  u"Enters the grid at (-15, -2) and leaves it at (15, -2)."_s});
    QTest::newRow("circle") << press(circle(0, 0, 1))
                            << lines({u"1 curve on the plot."_s, QString(), u"1. Black circle: x² + y² = 1²"_s,
                                      u"Centre (0, 0), radius 1."_s,
                                      u"Leftmost point (-1, 0); rightmost point (1, 0); highest point (0, 1); "
                                      "lowest point (0, -1)."_s,
                                      u"Crosses the x axis at (-1, 0) and (1, 0); crosses the y axis at (0, -1) and "
                                      "(0, 1)."_s,
                                      u"Lies wholly on the grid."_s});
    // At the right edge, x = 15, the circle has y² = 4 - 1, so y = ±1.73. Being off the grid is
    // told point by point: the rightmost point and the second crossing carry the note while their
    // neighbours do not. Inside a pair joined by "and" the note follows without a comma.
    QTest::newRow("circle, over the right edge")
        << press(circle(14, 0, 2), u"blue"_s)
        << lines({u"1 curve on the plot."_s, QString(), u"1. Blue circle: (x - 14)² + y² = 2²"_s,
                  u"Centre (14, 0), radius 2."_s,
                  u"Leftmost point (12, 0); rightmost point (16, 0), off the grid; highest point (14, 2); "
                  "lowest point (14, -2)."_s,
                  u"Crosses the x axis at (12, 0) and (16, 0) off the grid; does not meet the y axis."_s,
                  u"Crosses the edge of the grid at (15, 1.73) and (15, -1.73)."_s});
    // A radius of 0 leaves a heading and one reason, with no centre, points or grid line. The
    // press is recorded without points, as false says. Negative radii get the same reason in other
    // tables.
    QTest::newRow("circle, r = 0") << press(circle(0, 0, 0), u"black"_s, false)
                                   << lines({u"1 curve on the plot."_s, QString(), u"1. Black circle: x² + y² = 0²"_s,
                                             u"Nothing is drawn, since the radius is not positive."_s});
    // The foci are √(3² - 2²) = 2.24 from the centre, at 1 ± 2.24. On the x axis (x - 1)² = 9 ·
    // 3/4 = 6.75, so x is -1.6 or 3.6. On the y axis (y + 1)² = 4 · 8/9, so y is -2.89 or 0.89.
    QTest::newRow("ellipse") << press(ellipse(3, 2, 1, -1), u"magenta"_s)
                             << lines({u"1 curve on the plot."_s, QString(),
                                       u"1. Magenta ellipse: (x - 1)²/3² + (y + 1)²/2² = 1"_s,
                                       u"Wider than tall: half-width 3, half-height 2; centre (1, -1)."_s,
                                       u"Vertices (-2, -1) and (4, -1); co-vertices (1, -3) and (1, 1)."_s,
                                       u"Foci (-1.24, -1) and (3.24, -1)."_s,
                                       u"Crosses the x axis at (-1.6, 0) and (3.6, 0); crosses the y axis at "
                                       "(0, -2.89) and (0, 0.89)."_s,
                                       u"Lies wholly on the grid."_s});
    // The heading keeps the sign as typed and puts it in brackets, (-2)², while half-height,
    // vertices and co-vertices go by the size 2. Equal sizes also bring the foci together at the
    // centre, so they are not listed as two points.
    QTest::newRow("ellipse, |a| = |b|")
        << press(ellipse(2, -2, 0, 0))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black ellipse: x²/2² + y²/(-2)² = 1"_s,
                  u"A circle: half-width and half-height 2; centre (0, 0)."_s,
                  u"Vertices (-2, 0) and (2, 0); co-vertices (0, -2) and (0, 2)."_s, u"Both foci at the centre."_s,
                  u"Crosses the x axis at (-2, 0) and (2, 0); crosses the y axis at (0, -2) and (0, 2)."_s,
                  u"Lies wholly on the grid."_s});
    // The equation would divide by b², so the heading calls it undefined and tells what is drawn
    // instead: the segment from 1 - 2 to 1 + 2 along y = 0. Its ends take the place of vertices,
    // co-vertices and foci.
    QTest::newRow("ellipse, b = 0")
        << press(ellipse(2, 0, 1, 0))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black ellipse: undefined, since b = 0; drawn as y = 0 for -1 ≤ x ≤ 3"_s,
                  u"Flattened into a segment along y = 0, since b = 0."_s, u"Ends (-1, 0) and (3, 0); centre (1, 0)."_s,
                  u"Lies along the x axis; crosses the y axis at (0, 0)."_s, u"Lies wholly on the grid."_s});
    // Unlike b = 0, which still draws a segment, a = 0 draws nothing. The heading therefore stops
    // after the reason, with no "drawn as" part.
    QTest::newRow("ellipse, a = 0") << press(ellipse(0, 2, 0, 0), u"black"_s, false)
                                    << lines({u"1 curve on the plot."_s, QString(),
                                              u"1. Black ellipse: undefined, since a = 0"_s,
                                              u"Nothing is drawn, since a is 0."_s});
    // The sampled x step past it: the point file holds no point.
    QTest::newRow("ellipse, between the samples")
        << press(ellipse(0.001, 2, 0.003, 0), u"black"_s, false)
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black ellipse: (x - 0.003)²/0.001² + y²/2² = 1"_s,
                  u"Nothing is drawn, since it falls between the x values the plot samples."_s});
    // The asymptotes have slopes ±b/a = ±2 and the foci lie at ±√(1 + 4). At y = -12 the curve has
    // x² = 1 + 144/4 = 37, so x = ±6.08, and at y = 11 it has x² = 31.25, so x = ±5.59. The four
    // points are listed by rising x, not branch by branch or edge by edge.
    QTest::newRow("hyperbola") << press(hyperbola(1, 2, 0, 0), u"cyan"_s)
                               << lines({u"1 curve on the plot."_s, QString(), u"1. Cyan hyperbola: x²/1² - y²/2² = 1"_s,
                                         u"Opens left and right; centre (0, 0)."_s, u"Vertices (-1, 0) and (1, 0)."_s,
                                         u"Asymptotes y = 2x and y = -2x."_s, u"Foci (-2.24, 0) and (2.24, 0)."_s,
                                         u"Crosses the x axis at (-1, 0) and (1, 0); does not meet the y axis."_s,
                                         u"Crosses the edge of the grid at (-6.08, -12), (-5.59, 11), (5.59, 11) "
                                         "and (6.08, -12)."_s});
    // y = k ± 2(x - h) around (-3, 0.5): intercepts 6.5 and -5.5.
    QTest::newRow("hyperbola, off the origin")
        << press(hyperbola(1, 2, -3, 0.5))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black hyperbola: (x + 3)²/1² - (y - 0.5)²/2² = 1"_s,
                  u"Opens left and right; centre (-3, 0.5)."_s, u"Vertices (-4, 0.5) and (-2, 0.5)."_s,
                  u"Asymptotes y = 2x + 6.5 and y = -2x - 5.5."_s, u"Foci (-5.24, 0.5) and (-0.76, 0.5)."_s,
                  u"Crosses the x axis at (-4.03, 0) and (-1.97, 0); crosses the y axis at (0, -5.16) and "
                  "(0, 6.16)."_s,
                  u"Crosses the edge of the grid at (-9.33, -12), (-8.34, 11), (2.34, 11) and (3.33, -12)."_s});
    // With b = 0 what is left is y = 1 for x at least 2 away from the centre. The rays start where
    // the vertices would be and run out through both sides, and the gap between them is why the y
    // axis is not met.
    QTest::newRow("hyperbola, b = 0")
        << press(hyperbola(2, 0, 0, 1))
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black hyperbola: undefined, since b = 0; drawn as y = 1 for x ≤ -2 and x ≥ 2"_s,
                  u"Flattened into two rays along y = 1, since b = 0, one to the left and one to the right."_s,
                  u"They start at (-2, 1) and (2, 1); centre (0, 1)."_s,
                  u"Does not meet the x axis; does not meet the y axis."_s,
                  u"Crosses the edge of the grid at (-15, 1) and (15, 1)."_s});
    // The letter m stands in the equation where the number would be, followed by the reason, so no
    // infinity is printed. The intercept 1 is a usable number and is still shown.
    QTest::newRow("line, slope typed too large")
        << press(line(kInf, 1), u"black"_s, false)
        << lines({u"1 curve on the plot."_s, QString(), u"1. Black line: y = mx + 1, where m is too large to plot"_s,
                  u"Nothing is drawn, since a number is too large to plot."_s});
}

// The comparison is of the whole text, so a changed word, a lost blank line or a sentence out of
// order fails the row.
void TestPlotDescription::oneCurve()
{
    // QFETCH declares a local variable named after the column. Name and type have to match the
    // addColumn() call in oneCurve_data(), and a mismatch shows when the test runs, not when it
    // compiles.
    QFETCH(PlottedCurve, plotted);
    QFETCH(QString, text);

    QCOMPARE(describedAlone(plotted), text);
}

// The rows are for the one sentence said about a single press. It gives the shape and a position
// or two, and no full stop ends it, unlike the lines of the description. Where nothing is drawn,
// the word "plotted" gives way to a colon and the reason.
void TestPlotDescription::plottedSentence_data()
{
    QTest::addColumn<PlottedCurve>("plotted");
    QTest::addColumn<QString>("text");

    QTest::newRow("line") << press(line(2, 1)) << u"Black line plotted: rising, slope 2, crosses the y axis at (0, 1)"_s;
    QTest::newRow("parabola") << press(parabola(-1, 1, 3), u"red"_s)
                              << u"Red parabola plotted: opens downward, vertex (1, 3)"_s;
    QTest::newRow("parabola, k = 0") << press(parabola(0, 1, 3), u"red"_s)
                                     << u"Red parabola plotted: a horizontal line, y = 3"_s;
    QTest::newRow("cubic") << press(cubic(-1, 0, 0), u"green"_s)
                           << u"Green cubic plotted: falling, inflection point (0, 0)"_s;
    QTest::newRow("circle") << press(circle(0, 0, 1)) << u"Black circle plotted: centre (0, 0), radius 1"_s;
    // The circle's leftmost point is at x = 29, well past the right edge at 15. A curve with no
    // part in view is still called plotted, so the closing words tell the listener why nothing can
    // be seen.
    QTest::newRow("circle, off the grid")
        << press(circle(30, 0, 1)) << u"Black circle plotted: centre (30, 0), radius 1, wholly off the grid"_s;
    QTest::newRow("circle, r < 0") << press(circle(0, 0, -1), u"black"_s, false)
                                   << u"Black circle: nothing is drawn, since the radius is not positive"_s;
    QTest::newRow("ellipse") << press(ellipse(1, 2, 0, 0), u"magenta"_s)
                             << u"Magenta ellipse plotted: taller than wide, centre (0, 0)"_s;
    QTest::newRow("ellipse, b = 0") << press(ellipse(1, 0, 0, 0))
                                    << u"Black ellipse plotted: flattened into a segment along y = 0, centre (0, 0)"_s;
    QTest::newRow("ellipse, between the samples")
        << press(ellipse(0.001, 2, 0.003, 0), u"black"_s, false)
        << u"Black ellipse: nothing is drawn, since it falls between the x values the plot samples"_s;
    QTest::newRow("hyperbola") << press(hyperbola(1, 2, 0, 0), u"blue"_s)
                               << u"Blue hyperbola plotted: opens left and right, centre (0, 0)"_s;
    // The corner farthest from the centre, (-15, -12), is √369, about 19.2, away. That is less
    // than 100, so the whole grid lies inside the circle. None of the outline is in view here
    // either, but the words differ from those for a circle beside the grid.
    QTest::newRow("circle around the grid") << press(circle(0, 0, 100))
                                            << u"Black circle plotted: centre (0, 0), radius 100, surrounds the grid"_s;
    QTest::newRow("hyperbola, b = 0") << press(hyperbola(1, 0, 0, 2))
                                      << u"Black hyperbola plotted: flattened into two rays along y = 2"_s;
}

// One sentence of a curve's description, for each rule of what the words
// may and may not say: each row's sentence is among its lines.
void TestPlotDescription::saysWhatIsTrue_data()
{
    QTest::addColumn<PlottedCurve>("plotted");
    QTest::addColumn<QString>("sentence");

    // (-1.1)² - 1.21 is 2.2E-16 in doubles: the rounding of the sum, not a
    // height, so the parabola passes through the origin.
    QTest::newRow("an intercept that is the rounding of its terms")
        << press(parabola(1, 1.1, -1.21)) << u"Passes through the origin; crosses the x axis also at (2.2, 0)."_s;
    // Here the tiny intercept is a number as given, not what a subtraction left over, so it has to
    // survive. A fixed cutoff that forgave the 2.2E-16 of the row above would turn 1E-300 into 0
    // and wrongly send the line through the origin.
    QTest::newRow("an intercept of tiny numbers kept")
        << press(line(1e-300, 1e-300)) << u"Crosses the x axis at (-1, 0); crosses the y axis at (0, 1E-300)."_s;
    // Computed points keep what two decimals would lose.
    QTest::newRow("an intercept not moved onto an axis")
        << press(line(400, 2)) << u"Crosses the x axis at (-0.005, 0); crosses the y axis at (0, 2)."_s;
    // The curve's lowest point is 0.004 above the axis. At two decimals that height would read as
    // 0 and the text would have the curve touch the x axis, so the extra digit is kept.
    QTest::newRow("a point not moved onto the x axis")
        << press(parabola(1, 0, 0.004)) << u"Does not meet the x axis; crosses the y axis at (0, 0.004)."_s;
    // x = 5 ± 0.001.
    QTest::newRow("two intercepts told apart")
        << press(parabola(1, 5, -0.000001)) << u"Crosses the x axis at (4.999, 0) and (5.001, 0); crosses the y axis at (0, 25), off the grid."_s;
    // The vertex is told at two decimals, with the half rounded away from zero as the typed digits
    // suggest. The double nearest 1.005 lies slightly below it, so rounding the stored value would
    // give -1.00. The axis of symmetry shows the parameter in full.
    QTest::newRow("a half as typed")
        << press(parabola(1, -1.005, 1)) << u"Vertex (-1.01, 1), its lowest point; axis of symmetry x = -1.005."_s;

    // One point, said once.
    QTest::newRow("a circle reaching the grid's edge")
        << press(circle(16, 3, 1)) << u"Touches the edge of the grid at (15, 3)."_s;
    // At x = -15 the line is at y = 11, the top left corner. To the right of that it is above the
    // grid and to the left it is outside the side edge, so entry and exit would be the same point.
    QTest::newRow("a line through a corner") << press(line(1, 26)) << u"Touches the grid only at its corner (-15, 11)."_s;
    // The vertex (0, -12) is on the bottom edge and the rest of the curve is lower, so this is one
    // touch and not an entry followed by an exit.
    QTest::newRow("a parabola touching the edge from below")
        << press(parabola(-1, 0, -12)) << u"Touches the edge of the grid at (0, -12)."_s;
    // Both axes are crossed at the same point here, so one sentence takes the place of two
    // crossings at (0, 0).
    QTest::newRow("a line through the origin") << press(line(2, 0)) << u"Passes through the origin."_s;
    QTest::newRow("a cubic through the origin") << press(cubic(1, 0, 0)) << u"Passes through the origin."_s;
    // y = x² - 2x.
    QTest::newRow("through the origin and across again")
        << press(parabola(1, 1, -1)) << u"Passes through the origin; crosses the x axis also at (2, 0)."_s;
    QTest::newRow("a circle around the grid") << press(circle(0, 0, 100)) << u"Surrounds the grid."_s;
    // All four corners lie inside the ellipse. For the farthest, (-15, -12), the sum is (16/40)² +
    // (13/30)², about 0.35, which is below 1.
    QTest::newRow("an ellipse around the grid") << press(ellipse(40, 30, 1, 1)) << u"Surrounds the grid."_s;
    // The circle reaches from x = 30 to x = 50, so it is beside the grid. The text for this case
    // has to stay apart from "Surrounds the grid", although neither circle has a point in view.
    QTest::newRow("a circle beside the grid") << press(circle(40, 0, 10)) << u"Lies wholly off the grid."_s;
    // In doubles 5 + 1e-300 is exactly 5, so all four outermost points come out as (5, 5). Listing
    // them separately would give the same point four times.
    QTest::newRow("a circle too small to tell its points apart")
        << press(circle(5, 5, 1e-300))
        << u"So small that its leftmost, rightmost, highest and lowest points are one point, (5, 5)."_s;
    QTest::newRow("an ellipse too small to tell its points apart")
        << press(ellipse(1e-300, 2e-300, 3, 3)) << u"Vertices both at (3, 3); co-vertices both at (3, 3)."_s;

    // Words for the shape.
    QTest::newRow("a tiny a is not too large")
        << press(hyperbola(4.9e-324, 2, 0, 0), u"black"_s, false)
        << u"Nothing is drawn, since a is so small beside b that b/a is too large to plot."_s;
    QTest::newRow("a circle with a negative radius")
        << press(circle(1, 1, -2), u"black"_s, false) << u"Nothing is drawn, since the radius is not positive."_s;
}

// A sentence has to match a complete line of the description, full stop included. Where it stands
// in the text is not checked. On failure the whole description is printed, since a bare false
// would not show what was said instead.
void TestPlotDescription::saysWhatIsTrue()
{
    QFETCH(PlottedCurve, plotted);
    QFETCH(QString, sentence);

    const QStringList described = describedAlone(plotted).split(u'\n');
    QVERIFY2(described.contains(sentence), qPrintable(described.join(u'\n')));
}

// Two lines whose slopes agree to 6 significant digits: the headings keep
// the digits that tell them apart, and no more.
void TestPlotDescription::curvesThatWouldReadTheSameAreToldApart()
{
    PlottedCurves plot;
    plot.add(press(line(1.0000001, 0)));
    plot.add(press(line(1, 0), u"red"_s));
    // At 6 digits this slope reads as 2, and no other curve here does, so the heading stays short.
    // The black line differs: its slope would read as 1, the same as the red line's, and so it
    // gets its eighth digit. Colour plays no part in that comparison.
    plot.add(press(line(2.0000001, 0), u"blue"_s));
    const QStringList described = describePlot(plot).split(u'\n');
    QVERIFY(described.contains(u"1. Black line: y = 1.0000001x"_s));
    QVERIFY(described.contains(u"2. Red line: y = x"_s));
    QVERIFY(described.contains(u"3. Blue line: y = 2x"_s));
}

// Two curves of one colour and family are named by their number in the
// order plotted, as the trace names them, in their headings and where they
// meet; a third of another colour or family keeps its plain name.
void TestPlotDescription::alikeCurvesAreNumbered_data()
{
    // Two numbers are in play in these headings. The one in front counts all curves in the order
    // plotted, while the one after the name counts curves of the same colour and family, so the
    // third curve can be "3. Black parabola 2".
    QTest::addColumn<QList<PlottedCurve>>("pressed");
    QTest::addColumn<QStringList>("said");

    // y = x² and y = 4 - x² meet at x = ±√2; y = 4 - x² and y = x² - 2 at x = ±√3.
    QTest::newRow("two black parabolas, a red one between them")
        << QList{press(parabola(1, 0, 0)), press(parabola(-1, 0, 4), u"red"_s), press(parabola(1, 0, -2))}
        << QStringList{u"1. Black parabola 1: y = x²"_s, u"2. Red parabola: y = -x² + 4"_s,
                       u"3. Black parabola 2: y = x² - 2"_s,
                       u"The black parabola 1 and the red parabola meet at (-1.41, 2) and (1.41, 2)."_s,
                       u"The red parabola and the black parabola 2 meet at (-1.73, 1) and (1.73, 1)."_s,
                       u"The black parabola 1 and the black parabola 2 do not meet on the grid."_s};
    // y = x on x² + y² = 1 at x = ±√½; y = -x alike.
    QTest::newRow("two black lines, a black circle")
        << QList{press(line(1, 0)), press(circle(0, 0, 1)), press(line(-1, 0))}
        << QStringList{u"1. Black line 1: y = x"_s, u"2. Black circle: x² + y² = 1²"_s, u"3. Black line 2: y = -x"_s,
                       u"The black line 1 and the black circle meet at (-0.71, -0.71) and (0.71, 0.71)."_s,
                       u"The black line 1 and the black line 2 meet at (0, 0)."_s,
                       u"The black circle and the black line 2 meet at (-0.71, 0.71) and (0.71, -0.71)."_s};
}

// Checks that each expected line is present, without regard to order or to other lines. A failure
// prints the missing line followed by the whole description.
void TestPlotDescription::alikeCurvesAreNumbered()
{
    QFETCH(QList<PlottedCurve>, pressed);
    QFETCH(QStringList, said);

    PlottedCurves plot;
    for (const PlottedCurve &curve : pressed)
        plot.add(curve);
    const QStringList described = describePlot(plot).split(u'\n');
    for (const QString &line : said)
        QVERIFY2(described.contains(line), qPrintable(line + u"\nnot in\n"_s + described.join(u'\n')));
}

void TestPlotDescription::plottedSentence()
{
    QFETCH(PlottedCurve, plotted);
    QFETCH(QString, text);

    // The leading :: is needed because the test has the same name as the function it calls, and
    // inside the class the member would be found first. The curve is put in a list by itself, so
    // its name comes out without a number.
    QCOMPARE(::plottedSentence(plotted, plottedCurveName({plotted}, 0)), text);
}

void TestPlotDescription::pressNoticeNamesTheCurveAsTheDescriptionDoes_data()
{
    QTest::addColumn<QList<PlottedCurve>>("presses");
    QTest::addColumn<QString>("notice");

    // Both curves have the same equation, but the colours differ, so neither needs a number. The
    // notice speaks of the red one, pressed last.
    QTest::newRow("one curve of its colour and family")
        << QList{press(parabola(1, 0, 0)), press(parabola(1, 0, 0), u"red"_s)}
        << u"Red parabola plotted: opens upward, vertex (0, 0)"_s;
    // The line pressed in between is of another family and is not counted, which makes the third
    // press parabola 2 and not 3.
    QTest::newRow("the second of two alike")
        << QList{press(parabola(1, 0, 0)), press(line(1, 0)), press(parabola(-1, 0, 2))}
        << u"Black parabola 2 plotted: opens downward, vertex (0, 2)"_s;
    // The fourth press repeats the first and adds no new curve. The notice goes by the latest
    // press, so it returns to parabola 1 even though the line is the curve added most recently.
    QTest::newRow("the first pressed again")
        << QList{press(parabola(1, 0, 0)), press(parabola(-1, 0, 2)), press(line(1, 0)), press(parabola(1, 0, 0))}
        << u"Black parabola 1 plotted: opens upward, vertex (0, 0)"_s;
}

void TestPlotDescription::pressNoticeNamesTheCurveAsTheDescriptionDoes()
{
    QFETCH(QList<PlottedCurve>, presses);
    QFETCH(QString, notice);

    PlottedCurves plot;
    for (const PlottedCurve &plotted : presses)
        plot.add(plotted);
    QCOMPARE(pressNotice(plot), notice);
    // The description says the same name in its heading.
    const QString name = notice.section(u" plotted"_s, 0, 0);
    // The name is the part of the notice before " plotted", for example "Black parabola 2". The
    // colon belongs to the search: without it, a notice that said just "Black parabola" would also
    // be found at the start of a numbered heading.
    QVERIFY2(describePlot(plot).contains(name + u": "_s), qPrintable(describePlot(plot)));
}

// Each row compares two curves and lists one sentence per changed parameter, in the order the
// parameters are given to the builder. These sentences have no full stop; the description has one
// after them.
void TestPlotDescription::changes_data()
{
    QTest::addColumn<Curve>("before");
    QTest::addColumn<Curve>("after");
    QTest::addColumn<QStringList>("sentences");

    // Both families have an a and a b, but the numbers mean different things in each. No sentence
    // is expected even though b differs.
    QTest::newRow("another equation") << ellipse(1, 2, 0, 0) << hyperbola(1, 4, 0, 0) << QStringList();
    QTest::newRow("the same numbers") << line(1, 0) << line(1, 0) << QStringList();
    QTest::newRow("numbers that read alike at two decimals")
        << circle(0, 0, 1) << circle(0, 0, 1.001)
        << QStringList{u"r from 1 to 1.001: the circle is larger, radius 1.001 instead of 1"_s};

    // Line: m, b.
    QTest::newRow("line, m grows") << line(1, 0) << line(2, 0)
                                   << QStringList{u"m from 1 to 2: the line is steeper, turning about (0, 0)"_s};
    // Steepness goes by the size of m without its sign. From -2 to -0.5 the number grows, yet the
    // line is less steep.
    QTest::newRow("line, m shrinks") << line(-2, 1) << line(-0.5, 1)
                                     << QStringList{u"m from -2 to -0.5: the line is less steep, turning about (0, 1)"_s};
    // The size stays 1, so the turn from rising to falling is told and nothing is said about
    // steepness.
    QTest::newRow("line, m changes sign")
        << line(1, 0) << line(-1, 0)
        << QStringList{u"m from 1 to -1: the line now falls instead of rising, turning about (0, 0)"_s};
    QTest::newRow("line, m to 0") << line(1, 3) << line(0, 3)
                                  << QStringList{u"m from 1 to 0: the line is now horizontal, turning about (0, 3)"_s};
    QTest::newRow("line, m from 0") << line(0, 3) << line(0.5, 3)
                                    << QStringList{u"m from 0 to 0.5: the line now rises, turning about (0, 3)"_s};
    // The distance is given as a positive number with the direction in a word, so -2.5 becomes
    // "2.5 down". The new crossing follows, worked out from the curve after the change.
    QTest::newRow("line, b") << line(1, 0) << line(1, -2.5)
                             << QStringList{u"b from 0 to -2.5: the line moves 2.5 down, crossing the y axis at (0, -2.5)"_s};

    // Parabola: k, a, b.
    QTest::newRow("parabola, k changes sign")
        << parabola(1, 0, 0) << parabola(-1, 0, 0)
        << QStringList{u"k from 1 to -1: the parabola now opens downward"_s};
    QTest::newRow("parabola, k grows") << parabola(1, 0, 0) << parabola(3, 0, 0)
                                       << QStringList{u"k from 1 to 3: the parabola is narrower"_s};
    // Two effects of one parameter share a sentence. The sign changes, so the curve turns over,
    // and the size falls from 2 to 0.5, so it is wider.
    QTest::newRow("parabola, k shrinks, turning over")
        << parabola(-2, 0, 0) << parabola(0.5, 0, 0)
        << QStringList{u"k from -2 to 0.5: the parabola now opens upward and is wider"_s};
    QTest::newRow("parabola, k to 0")
        << parabola(1, 2, 3) << parabola(0, 2, 3)
        << QStringList{u"k from 1 to 0: the parabola flattens into the horizontal line y = 3"_s};
    // A horizontal line has no width or direction to compare with, so the new parabola is
    // introduced from scratch with its opening and vertex.
    QTest::newRow("parabola, k from 0")
        << parabola(0, 2, 3) << parabola(-1, 2, 3)
        << QStringList{u"k from 0 to -1: the horizontal line bends into a parabola: opens downward, vertex (2, 3)"_s};
    QTest::newRow("parabola, a") << parabola(1, 0, 0) << parabola(1, 3, 0)
                                 << QStringList{u"a from 0 to 3: the vertex moves 3 to the right, to (3, 0)"_s};
    QTest::newRow("parabola, b") << parabola(1, 3, 0) << parabola(1, 3, -2)
                                 << QStringList{u"b from 0 to -2: the vertex moves 2 down, to (3, -2)"_s};
    // At k = 0 the term with a in it vanishes, so the change is named along with why it cannot be
    // seen. In the next row b still sets the height of the line and does move it.
    QTest::newRow("parabola, a while k = 0")
        << parabola(0, 0, 1) << parabola(0, 4, 1)
        << QStringList{u"a from 0 to 4: no change on the plot: with k = 0 the curve is the line y = 1"_s};
    QTest::newRow("parabola, b while k = 0")
        << parabola(0, 0, 1) << parabola(0, 0, 4)
        << QStringList{u"b from 1 to 4: the horizontal line moves 3 up, to y = 4"_s};

    // Cubic: a, h, k.
    QTest::newRow("cubic, a changes sign")
        << cubic(1, 0, 0) << cubic(-1, 0, 0) << QStringList{u"a from 1 to -1: the cubic now falls instead of rising"_s};
    QTest::newRow("cubic, a grows") << cubic(1, 0, 0) << cubic(4, 0, 0)
                                    << QStringList{u"a from 1 to 4: the cubic is stretched vertically"_s};
    // The same rule as for the parabola's k: direction goes by the sign, and stretched or squashed
    // by the size, here from 2 down to 0.5.
    QTest::newRow("cubic, a shrinks, turning over")
        << cubic(-2, 0, 0) << cubic(0.5, 0, 0)
        << QStringList{u"a from -2 to 0.5: the cubic now rises instead of falling and is squashed vertically"_s};
    QTest::newRow("cubic, a to 0") << cubic(1, 0, 2) << cubic(0, 0, 2)
                                   << QStringList{u"a from 1 to 0: the cubic flattens into the horizontal line y = 2"_s};
    QTest::newRow("cubic, a from 0")
        << cubic(0, 0, 2) << cubic(1, 0, 2)
        << QStringList{u"a from 0 to 1: the horizontal line bends into a cubic: rising, inflection point (0, 2)"_s};
    QTest::newRow("cubic, h") << cubic(1, 0, 0) << cubic(1, -1.5, 0)
                              << QStringList{u"h from 0 to -1.5: the inflection point moves 1.5 to the left, to (-1.5, 0)"_s};
    QTest::newRow("cubic, k") << cubic(1, 0, 0) << cubic(1, 0, 2)
                              << QStringList{u"k from 0 to 2: the inflection point moves 2 up, to (0, 2)"_s};
    // As with the parabola, a factor of 0 removes the horizontal shift from the equation, so h
    // changes nothing that can be seen.
    QTest::newRow("cubic, h while a = 0")
        << cubic(0, 0, 2) << cubic(0, 5, 2)
        << QStringList{u"h from 0 to 5: no change on the plot: with a = 0 the curve is the line y = 2"_s};
    QTest::newRow("cubic, k while a = 0") << cubic(0, 0, 2) << cubic(0, 0, -1)
                                          << QStringList{u"k from 2 to -1: the horizontal line moves 3 down, to y = -1"_s};

    // Circle: h, k, r.
    QTest::newRow("circle, h") << circle(0, 0, 1) << circle(3, 0, 1)
                               << QStringList{u"h from 0 to 3: the centre moves 3 to the right, to (3, 0)"_s};
    QTest::newRow("circle, k") << circle(0, 0, 1) << circle(0, -1, 1)
                               << QStringList{u"k from 0 to -1: the centre moves 1 down, to (0, -1)"_s};
    QTest::newRow("circle, r grows") << circle(0, 0, 1) << circle(0, 0, 2.5)
                                     << QStringList{u"r from 1 to 2.5: the circle is larger, radius 2.5 instead of 1"_s};
    QTest::newRow("circle, r shrinks") << circle(0, 0, 3) << circle(0, 0, 2)
                                       << QStringList{u"r from 3 to 2: the circle is smaller, radius 2 instead of 3"_s};
    QTest::newRow("circle, r turns negative")
        << circle(0, 0, 1) << circle(0, 0, -1)
        << QStringList{u"r from 1 to -1: now nothing is drawn, since the radius is not positive"_s};
    // The sentences are worked out one parameter at a time. After h the curve is a circle at (2,
    // 0) with radius still 0, hence "still nothing is drawn". After r it appears, and is described
    // with the centre that h has already moved.
    QTest::newRow("circle, r turns positive, after a move")
        << circle(0, 0, 0) << circle(2, 0, 1)
        << QStringList{u"h from 0 to 2: still nothing is drawn, since the radius is not positive"_s,
                       u"r from 0 to 1: the circle is drawn now: centre (2, 0), radius 1"_s};

    // Ellipse: a, b, h, k.
    QTest::newRow("ellipse, a grows past b")
        << ellipse(1, 2, 0, 0) << ellipse(3, 2, 0, 0)
        << QStringList{u"a from 1 to 3: the ellipse is wider, half-width 3 instead of 1; it is now wider than tall"_s};
    // The ellipse is taller than wide both before and after, so nothing is added about its
    // proportions. The row above adds it because 3 passes the half-height of 2.
    QTest::newRow("ellipse, a shrinks") << ellipse(1, 2, 0, 0) << ellipse(0.5, 2, 0, 0)
                                        << QStringList{u"a from 1 to 0.5: the ellipse is narrower, half-width 0.5 instead of 1"_s};
    QTest::newRow("ellipse, b grows") << ellipse(1, 2, 0, 0) << ellipse(1, 4, 0, 0)
                                      << QStringList{u"b from 2 to 4: the ellipse is taller, half-height 4 instead of 2"_s};
    // Equal half-width and half-height are a case of their own, so the ending says circle where
    // another change of proportion would say wider or taller.
    QTest::newRow("ellipse, b shrinks to a circle")
        << ellipse(1, 2, 0, 0) << ellipse(1, 1, 0, 0)
        << QStringList{u"b from 2 to 1: the ellipse is shorter, half-height 1 instead of 2; it is now a circle"_s};
    // Both parameters enter the equation squared, so a change of sign leaves the same curve. The
    // sentences still appear, as the typed numbers did change.
    QTest::newRow("ellipse, signs of a and b")
        << ellipse(1, 2, 0, 0) << ellipse(-1, -2, 0, 0)
        << QStringList{u"a from 1 to -1: no change on the plot: only the size of a counts"_s,
                       u"b from 2 to -2: no change on the plot: only the size of b counts"_s};
    QTest::newRow("ellipse, b to 0") << ellipse(1, 2, 0, 3) << ellipse(1, 0, 0, 3)
                                     << QStringList{u"b from 2 to 0: the ellipse flattens into a segment along y = 3"_s};
    QTest::newRow("ellipse, b from 0")
        << ellipse(1, 0, 0, 3) << ellipse(1, 2, 0, 3)
        << QStringList{u"b from 0 to 2: the segment opens out into an ellipse of half-height 2"_s};
    // With b = 0 there is just a length left to compare, so the words speak of a segment that is
    // longer and not of an ellipse that is wider.
    QTest::newRow("ellipse, a of a segment")
        << ellipse(1, 0, 0, 3) << ellipse(2, 0, 0, 3)
        << QStringList{u"a from 1 to 2: the segment is longer, half-width 2 instead of 1"_s};
    QTest::newRow("ellipse, a to 0") << ellipse(1, 2, 0, 0) << ellipse(0, 2, 0, 0)
                                     << QStringList{u"a from 1 to 0: now nothing is drawn, since a is 0"_s};
    // The second sentence starts from the centre the first one reached: h leads to (-2, 0), and k
    // then moves it to (-2, 0.5).
    QTest::newRow("ellipse, h and k")
        << ellipse(1, 2, 0, 0) << ellipse(1, 2, -2, 0.5)
        << QStringList{u"h from 0 to -2: the centre moves 2 to the left, to (-2, 0)"_s,
                       u"k from 0 to 0.5: the centre moves 0.5 up, to (-2, 0.5)"_s};

    // Hyperbola: a, b, h, k.
    QTest::newRow("hyperbola, b grows")
        << hyperbola(1, 2, 0, 0) << hyperbola(1, 4, 0, 0)
        << QStringList{u"b from 2 to 4: the hyperbola's asymptotes are steeper, slopes ±4 instead of ±2"_s};
    QTest::newRow("hyperbola, b shrinks")
        << hyperbola(1, 2, 0, 0) << hyperbola(1, 1, 0, 0)
        << QStringList{u"b from 2 to 1: the hyperbola's asymptotes are less steep, slopes ±1 instead of ±2"_s};
    // Changing a has two effects, and both are told. The vertices go to ±2, and the slope b/a
    // falls from 2/1 to 2/2.
    QTest::newRow("hyperbola, a grows")
        << hyperbola(1, 2, 0, 0) << hyperbola(2, 2, 0, 0)
        << QStringList{u"a from 1 to 2: the vertices move apart, to (-2, 0) and (2, 0); the asymptotes are less "
                       "steep, slopes ±1 instead of ±2"_s};
    // Dividing by a smaller a raises the slope: 2/0.5 = 4. The vertices and the steepness
    // therefore change in opposite senses.
    QTest::newRow("hyperbola, a shrinks")
        << hyperbola(1, 2, 0, 0) << hyperbola(0.5, 2, 0, 0)
        << QStringList{u"a from 1 to 0.5: the vertices move closer together, to (-0.5, 0) and (0.5, 0); the "
                       "asymptotes are steeper, slopes ±4 instead of ±2"_s};
    // Each sentence goes on from the curve the one before left.
    QTest::newRow("hyperbola, a and b")
        << hyperbola(1, 2, 0, 0) << hyperbola(2, 4, 0, 0)
        << QStringList{u"a from 1 to 2: the vertices move apart, to (-2, 0) and (2, 0); the asymptotes are less "
                       "steep, slopes ±1 instead of ±2"_s,
                       u"b from 2 to 4: the hyperbola's asymptotes are steeper, slopes ±2 instead of ±1"_s};
    QTest::newRow("hyperbola, signs of a and b")
        << hyperbola(1, 2, 0, 0) << hyperbola(-1, -2, 0, 0)
        << QStringList{u"a from 1 to -1: no change on the plot: only the size of a counts"_s,
                       u"b from 2 to -2: no change on the plot: only the size of b counts"_s};
    QTest::newRow("hyperbola, b to 0")
        << hyperbola(1, 2, 0, 1) << hyperbola(1, 0, 0, 1)
        << QStringList{u"b from 2 to 0: the hyperbola flattens into two rays along y = 1"_s};
    QTest::newRow("hyperbola, b from 0") << hyperbola(1, 0, 0, 1) << hyperbola(1, 3, 0, 1)
                                         << QStringList{u"b from 0 to 3: the rays open into a hyperbola, asymptote slopes ±3"_s};
    // With b = 0 the slope b/a is 0 before and after, so the part about the asymptotes is left out
    // and the move of the vertices stands alone.
    QTest::newRow("hyperbola, a of rays") << hyperbola(1, 0, 0, 1) << hyperbola(3, 0, 0, 1)
                                          << QStringList{u"a from 1 to 3: the vertices move apart, to (-3, 1) and (3, 1)"_s};
    QTest::newRow("hyperbola, a to 0") << hyperbola(1, 2, 0, 0) << hyperbola(0, 2, 0, 0)
                                       << QStringList{u"a from 1 to 0: now nothing is drawn, since a is 0"_s};
    // There was no curve to compare with before, so the hyperbola is introduced by its shape and
    // centre, not by how far the vertices moved.
    QTest::newRow("hyperbola, a from 0")
        << hyperbola(0, 2, 0, 0) << hyperbola(1, 2, 0, 0)
        << QStringList{u"a from 0 to 1: the hyperbola is drawn now: opens left and right, centre (0, 0)"_s};
    QTest::newRow("hyperbola, h and k")
        << hyperbola(1, 2, 0, 0) << hyperbola(1, 2, 4, -3)
        << QStringList{u"h from 0 to 4: the centre moves 4 to the right, to (4, 0)"_s,
                       u"k from 0 to -3: the centre moves 3 down, to (4, -3)"_s};
}

// Compares the complete list, so an extra sentence, a missing one or a different order fails. No
// plot is involved: the two curves are handed over directly.
void TestPlotDescription::changes()
{
    QFETCH(Curve, before);
    QFETCH(Curve, after);
    QFETCH(QStringList, sentences);

    QCOMPARE(changeSentences(before, after), sentences);
}

// Several curves in the order plotted, what the last press changed first,
// where they meet last.
void TestPlotDescription::wholePlot()
{
    PlottedCurves plot;
    plot.add(press(line(1, 0)));
    plot.add(press(parabola(1, 0, 0), u"red"_s));
    plot.add(press(circle(0, 5, 1), u"blue"_s));
    // This press differs from the one before it in r alone, which gives the opening sentence about
    // the radius. It also makes two blue circles, so both are numbered, the earlier one included.
    plot.add(press(circle(0, 5, 3), u"blue"_s));
    // Four curves make six pairs. Two of them meet and get a sentence each, and the other four are
    // covered by the closing line. Blank lines part the change, the count, each curve and the
    // meetings.
    QCOMPARE(describePlot(plot),
             lines({u"r from 1 to 3: the circle is larger, radius 3 instead of 1."_s, QString(),
                    u"4 curves on the plot, in the order plotted."_s, QString(), u"1. Black line: y = x"_s,
                    u"Rising, slope 1."_s, u"Passes through the origin."_s,
                    u"Enters the grid at (-12, -12) and leaves it at (11, 11)."_s, QString(),
                    u"2. Red parabola: y = x²"_s, u"Opens upward."_s,
                    u"Vertex (0, 0), its lowest point; axis of symmetry x = 0."_s, u"Focus (0, 0.25)."_s,
                    u"Passes through the origin, touching the x axis there."_s,
                    u"Enters the grid at (-3.32, 11) and leaves it at (3.32, 11)."_s, QString(),
                    u"3. Blue circle 1: x² + (y - 5)² = 1²"_s, u"Centre (0, 5), radius 1."_s,
                    u"Leftmost point (-1, 5); rightmost point (1, 5); highest point (0, 6); lowest point (0, 4)."_s,
                    u"Does not meet the x axis; crosses the y axis at (0, 4) and (0, 6)."_s,
                    u"Lies wholly on the grid."_s, QString(), u"4. Blue circle 2: x² + (y - 5)² = 3²"_s,
                    u"Centre (0, 5), radius 3."_s,
                    u"Leftmost point (-3, 5); rightmost point (3, 5); highest point (0, 8); lowest point (0, 2)."_s,
                    u"Does not meet the x axis; crosses the y axis at (0, 2) and (0, 8)."_s,
                    u"Lies wholly on the grid."_s, QString(),
                    // y = x² on x² + (y - 5)² = 9: y² - 9y + 16 = 0, y = (9 ± √17) / 2.
                    // The line misses both circles: x² - 5x + 8 = 0 has no root.
                    u"The black line and the red parabola meet at (0, 0) and (1, 1)."_s,
                    u"The red parabola and the blue circle 2 meet at (-2.56, 6.56), "
                    "(-1.56, 2.44), (1.56, 2.44) and (2.56, 6.56)."_s,
                    u"No other two curves meet on the grid."_s}));
}

// A second press of a curve in its colour draws over it: listed once, but
// still the latest press, so what it changed is said. In another colour it
// is listed again, and lies on top of the first.
void TestPlotDescription::samePressIsListedOnce()
{
    PlottedCurves plot;
    plot.add(press(line(1, 0)));
    plot.add(press(line(1, 2)));
    // Repeats the first press with another in between. The change is measured from y = x + 2, the
    // press just before, which is why b goes from 2 to 0 although the list of curves stays as it
    // was.
    plot.add(press(line(1, 0)));
    QCOMPARE(plot.curves().size(), 2u);
    QStringList described = describePlot(plot).split(u'\n');
    QCOMPARE(described.first(), u"b from 2 to 0: the line moves 2 down, crossing the y axis at (0, 0)."_s);
    // The count is at index 2 because the sentence on the change and a blank line come before it.
    QCOMPARE(described[2], u"2 curves on the plot, in the order plotted."_s);
    QCOMPARE(described.last(), u"The black line 1 and the black line 2 never meet: they are parallel."_s);

    // The numbers equal those of the latest press and just the colour is new. Nothing changed in
    // the equation, so the text now opens with the count.
    plot.add(press(line(1, 0), u"red"_s));
    QCOMPARE(plot.curves().size(), 3u);
    described = describePlot(plot).split(u'\n');
    QCOMPARE(described.first(), u"3 curves on the plot, in the order plotted."_s);
    QVERIFY(described.contains(u"The black line 1 and the red line lie on top of each other."_s));
}

// Clearing empties the list but keeps the latest press as the basis for the next comparison. While
// the plot is empty that memory stays out of the text. After the next press it gives k from 1 to
// -1 across the clearing.
void TestPlotDescription::whatChangedOutlivesClearPlot()
{
    PlottedCurves plot;
    plot.add(press(parabola(1, 0, 0)));
    plot.clear();
    QCOMPARE(describePlot(plot), u"Nothing plotted"_s);
    plot.add(press(parabola(-1, 0, 0)));
    QCOMPARE(describePlot(plot).split(u'\n').first(), u"k from 1 to -1: the parabola now opens downward."_s);
}

// A curve the window lost some of says so until it is pressed again.
void TestPlotDescription::erasedCurvesSaySo()
{
    PlottedCurves plot;
    PlottedCurve left = press(line(1, 0));
    // Real positions replace the one from press(), as the erased stretch is told by the x values
    // of the points that were lost.
    left.points = {{-5, -5}, {-4, -4}};
    PlottedCurve right = press(line(0, 3), u"red"_s);
    right.points = {{4, 3}, {5, 3}};
    plot.add(left);
    plot.add(right);
    const auto leftOfZero = [](QPointF point) { return point.x() < 0; };
    // The return value says whether the call marked anything new. Both points of the black line
    // have a negative x and neither of the red line's does, so one curve is affected. The same
    // call again finds nothing more and returns false.
    QVERIFY(plot.markErased(leftOfZero));
    QVERIFY(!plot.markErased(leftOfZero)); // nothing more to say
    const QString erased = u"Part of it erased between x = -5 and x = -4; plot again to restore."_s;
    QStringList described = describePlot(plot).split(u'\n');
    const qsizetype heading = described.indexOf(u"1. Black line: y = x"_s);
    // The notice has to stand directly under the heading, before the shape. The brackets around
    // the list keep the commas inside its braces from being read as further arguments of the
    // macro.
    QCOMPARE(described.mid(heading, 3), (QStringList{u"1. Black line: y = x"_s, erased, u"Rising, slope 1."_s}));
    QCOMPARE(described.count(erased), 1);
    // A band over the other curve is said with that curve, from its first dot lost to its last.
    QVERIFY(plot.markErased([](QPointF point) { return point.x() > 4.5; }));
    // Of all the points just (5, 3) lies beyond 4.5, so the stretch on the red line starts and
    // ends at x = 5. The black line's earlier notice has to remain beside it.
    described = describePlot(plot).split(u'\n');
    QVERIFY(described.contains(erased));
    QVERIFY(described.contains(u"Part of it erased between x = 5 and x = 5; plot again to restore."_s));

    // Pressing the black line again brings its points back and ends its notice. The check looks
    // for that line's wording alone, which names its own range of x.
    plot.add(left);
    QVERIFY(!describePlot(plot).contains(erased));
}

// The expected sentences are the last lines of the description. Two curves alone get a sentence
// about their pair, while with more curves the pairs that do not meet may be gathered into one.
void TestPlotDescription::whereCurvesMeet_data()
{
    QTest::addColumn<QList<PlottedCurve>>("pressed");
    QTest::addColumn<QStringList>("meetings");

    // Two horizontal lines have equal slopes, so the words can say they never meet anywhere and
    // give the reason, which is more than "do not meet on the grid".
    QTest::newRow("two that do not meet")
        << QList{press(line(0, 1)), press(line(0, 2), u"red"_s)}
        << QStringList{u"The black line and the red line never meet: they are parallel."_s};
    // The curves meet where x² = 2. Squaring the double nearest √2 does not give exactly 2, so
    // putting x back into an equation leaves a tiny height, which has to read as 0.
    QTest::newRow("two that meet on the x axis, said as on it")
        << QList{press(parabola(-1, 0, 2)), press(parabola(1, 0, -2), u"red"_s)}
        << QStringList{u"The black parabola and the red parabola meet at (-1.41, 0) and (1.41, 0)."_s};
    // Three pairs, all apart, share one sentence instead of three.
    QTest::newRow("none of three meet")
        << QList{press(line(0, -5)), press(circle(5, 5, 1), u"red"_s), press(circle(-5, 5, 1), u"blue"_s)}
        << QStringList{u"No two curves meet on the grid."_s};
    // All three pairs meet, so each has its own sentence, in the order first and second, first and
    // third, second and third, and no closing line about the rest follows.
    QTest::newRow("all meet")
        << QList{press(line(1, 0)), press(line(-1, 0), u"red"_s), press(line(0, 0), u"blue"_s)}
        << QStringList{u"The black line and the red line meet at (0, 0)."_s,
                       u"The black line and the blue line meet at (0, 0)."_s,
                       u"The red line and the blue line meet at (0, 0)."_s};
    // The shared part is a stretch and not a set of points, so its two ends are told. Both curves
    // are green but of different families, so neither is numbered.
    QTest::newRow("a segment along a line")
        << QList{press(ellipse(2, 0, 0, 8), u"green"_s), press(line(0, 8), u"green"_s)}
        << QStringList{u"The green ellipse and the green line run together from (-2, 8) to (2, 8)."_s};
    // The line y = 4 leaves x² = 0, a single double root. The circle stays on one side of the
    // line, so the word is touch and not meet.
    QTest::newRow("touching") << QList{press(circle(0, 0, 4)), press(line(0, 4), u"red"_s)}
                              << QStringList{u"The black circle and the red line touch at (0, 4)."_s};
    // y = x² on x² + (y - 1)² = 1: y = 0, where they touch, or y = 1.
    QTest::newRow("meeting and touching")
        << QList{press(parabola(1, 0, 0)), press(circle(0, 1, 1), u"red"_s)}
        << QStringList{u"The black parabola and the red circle meet at (-1, 1) and (1, 1) and touch at (0, 0)."_s};
    QTest::newRow("parallel") << QList{press(line(1, 0)), press(line(1, 2), u"red"_s)}
                              << QStringList{u"The black line and the red line never meet: they are parallel."_s};
    // The line y = 2x has exactly the slope b/a = 2 and passes through the centre. The sentence
    // names the line first, although the hyperbola was plotted first, because the reason is about
    // the line.
    QTest::newRow("a line on an asymptote")
        << QList{press(hyperbola(1, 2, 0, 0)), press(line(2, 0), u"red"_s)}
        << QStringList{u"The red line never meets the black hyperbola: the line is its asymptote."_s};
    // x² - (2x + 1)²/4 = 1: x = -1.25.
    QTest::newRow("a line beside an asymptote")
        << QList{press(line(2, 1)), press(hyperbola(1, 2, 0, 0), u"red"_s)}
        << QStringList{u"The black line and the red hyperbola meet at (-1.25, -1.5)."_s};
    // The meeting point (16, 16) is one unit beyond the right edge and five above the top. It is
    // close enough to be named, with a note that it cannot be seen.
    QTest::newRow("meeting just off the grid")
        << QList{press(line(1, 0)), press(line(0, 16), u"red"_s)}
        << QStringList{u"The black line and the red line do not meet on the grid: they meet at (16, 16), off the grid."_s};
    // These lines meet where x = 0.5x + 20, at (40, 40). That is too far out to be named, so the
    // sentence ends at the grid.
    QTest::newRow("meeting far off the grid")
        << QList{press(line(1, 0)), press(line(0.5, 20), u"red"_s)}
        << QStringList{u"The black line and the red line do not meet on the grid."_s};
    // y = -x on (x - 10)² + (y + 10)² = 1: x = 10 ± √½.
    QTest::newRow("three curves, exactly one pair apart")
        << QList{press(line(1, 0)), press(line(-1, 0), u"red"_s), press(circle(10, -10, 1), u"blue"_s)}
        << QStringList{u"The black line and the red line meet at (0, 0)."_s,
                       u"The red line and the blue circle meet at (9.29, -9.29) and (10.71, -10.71)."_s,
                       u"The black line and the blue circle do not meet on the grid."_s};
    // The slopes differ by a ten-millionth, which is still enough to make the lines cross at the
    // origin. They must not be called parallel or said to lie on top of each other.
    QTest::newRow("two curves that would read the same")
        << QList{press(line(1.0000001, 0)), press(line(1, 0))}
        << QStringList{u"The black line 1 and the black line 2 meet at (0, 0)."_s};
    // A curve with nothing drawn is still named as half of a pair, and no meeting point is
    // invented for it.
    QTest::newRow("a curve that draws nothing")
        << QList{press(circle(0, 0, -1), u"black"_s, false), press(line(1, 0), u"red"_s)}
        << QStringList{u"The black circle and the red line do not meet on the grid."_s};
}

void TestPlotDescription::whereCurvesMeet()
{
    QFETCH(QList<PlottedCurve>, pressed);
    QFETCH(QStringList, meetings);

    PlottedCurves plot;
    for (const PlottedCurve &curve : pressed)
        plot.add(curve);
    const QStringList described = describePlot(plot).split(u'\n');
    // Takes as many lines from the end as the row expects and compares them in order.
    QCOMPARE(described.mid(described.size() - meetings.size()), meetings);
    // The line before them has to be the blank one that sets the meetings apart. Without this
    // check an extra meeting sentence ahead of the expected ones would go unnoticed.
    QVERIFY(described[described.size() - meetings.size() - 1].isEmpty());
}

void TestPlotDescription::manyCurves_data()
{
    QTest::addColumn<QList<Curve>>("before");
    // The lines before the first curve told in full.
    QTest::addColumn<QStringList>("opening");
    QTest::addColumn<QStringList>("closing");

    // After those: ten black circles around the origin, radius 1 to 10,
    // none meeting another.
    const QStringList inFull{u"10 curves on the plot, in the order plotted."_s};
    // Exactly ten curves is the largest plot told in full, so the opening has no word on curves
    // left out. The next row adds one more and crosses the limit.
    QTest::newRow("ten, all in full") << QList<Curve>{} << inFull
                                      << QStringList{u"No two curves meet on the grid."_s};
    const QStringList latestOnly{u"No two of the latest 10 curves meet on the grid."_s,
                                 u"Where the curves plotted before them meet is not told."_s};
    QTest::newRow("eleven") << QList<Curve>{line(0, 20)}
                            << QStringList{u"11 curves on the plot, in the order plotted; the latest 10 told in full."_s,
                                           u"1 curve plotted before them: 1 line."_s}
                            << latestOnly;
    // Each line and parabola gets its own height, since a repeated press would be listed once and
    // spoil the count. 500 lines and 490 parabolas make 990, and the ten circles bring the plot to
    // 1000.
    QList<Curve> thousand;
    for (int i = 0; i < 500; ++i)
        thousand << line(0, 20 + i);
    for (int i = 0; i < 490; ++i)
        thousand << parabola(1, 0, 20 + i);
    QTest::newRow("a thousand")
        << thousand
        << QStringList{u"1000 curves on the plot, in the order plotted; the latest 10 told in full."_s,
                       u"990 curves plotted before them: 500 lines and 490 parabolas."_s}
        << latestOnly;
}

// Past ten curves, the latest ten are told in full, numbered as plotted,
// and the others only counted.
void TestPlotDescription::manyCurves()
{
    QFETCH(QList<Curve>, before);
    QFETCH(QStringList, opening);
    QFETCH(QStringList, closing);

    PlottedCurves plot;
    for (const Curve &curve : before)
        plot.add(press(curve));
    // The circles go in last, so they are the latest ten whatever the row put before them.
    for (int r = 1; r <= 10; ++r)
        plot.add(press(circle(0, 0, r)));
    const QStringList described = describePlot(plot).split(u'\n');
    // The last two presses are the circles of radius 9 and 10, so this sentence and a blank line
    // open the text in each row.
    const QStringList change{u"r from 9 to 10: the circle is larger, radius 10 instead of 9."_s, QString()};
    QCOMPARE(described.first(change.size() + opening.size()), change + opening);
    QCOMPARE(described[change.size() + opening.size()], QString());
    QCOMPARE(described.mid(described.size() - closing.size()), closing);
    // Keeps the lines that start with a number, a full stop and a space, which is how a heading
    // begins. The comparison below then also fails if an earlier curve has a heading.
    const QStringList headings = described.filter(QRegularExpression(u"^\\d+\\. "_s));
    QStringList expected;
    // The front number goes on from the curves before, while the circles are counted from 1, as
    // none of the earlier curves is a circle. With one line before them the first heading is "2.
    // Black circle 1", and with 990 curves it is "991. Black circle 1".
    for (int r = 1; r <= 10; ++r)
        expected << QString::number(before.size() + r) + u". Black circle "_s + QString::number(r) + u": x² + y² = "_s
                        + QString::number(r) + u"²"_s;
    QCOMPARE(headings, expected);
    // Of the curves before, nothing but their count: no features.
    const QString text = described.join(u'\n');
    // These are the words a horizontal line and a parabola would bring if told in full. Circles
    // use neither, so finding one would mean an earlier curve was described.
    QVERIFY(!text.contains(u"Horizontal"_s));
    QVERIFY(!text.contains(u"Opens"_s));
}

// Parameters at the ends of what a double holds, and beyond (typed numbers
// too large read as infinite), give words and numbers a learner can read:
// never "nan" or "inf", never a number of more than a few digits.
void TestPlotDescription::extremeNumbersReadAsNumbers()
{
    // The list mixes both zeros, values whose squares underflow or overflow, a 0.004 that two
    // decimals would turn into 0, and infinities. Written out in full, 1e15 already has 16 digits,
    // enough for longNumber to catch it.
    const QList<double> extremes{0, -0.0, 1e-300, -1e-300, 0.004, 1e15, -1e15, 1e300, -1e300, kLargest, -kLargest,
                                 kInf, -kInf};
    // The word boundaries matter: without them "inf" would be found in "Inflection point", which
    // the text for a cubic properly contains.
    const QRegularExpression notANumber(u"\\b(nan|inf|infinity)\\b"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression longNumber(u"\\d(\\.?\\d){15,}"_s); // more than 15 digits
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(18);
    const auto pick = [&] {
        // About one value in three is a whole number from -3 to 3, since the remainder by 7 runs
        // from 0 to 6. The rest come from the extremes, so ordinary and extreme parameters meet
        // within one curve and between successive ones.
        return random() % 3 == 0 ? double(int(random() % 7) - 3) : extremes[int(random() % extremes.size())];
    };
    int described = 0;
    for (Equation equation : {Equation::Line, Equation::Parabola, Equation::Cubic, Equation::Circle,
                              Equation::Ellipse, Equation::Hyperbola}) {
        // Each family starts a plot of its own, so successive presses share an equation and the
        // sentences on what changed are put to the test as well.
        PlottedCurves plot;
        for (int i = 0; i < 400; ++i) {
            // Four values are drawn even for a line, which uses two. The variables are initialised
            // from left to right, so the sequence does not depend on the compiler.
            const double p = pick(), q = pick(), r = pick(), s = pick();
            const Curve curve = equation == Equation::Line        ? line(p, q)
                                : equation == Equation::Parabola  ? parabola(p, q, r)
                                : equation == Equation::Cubic     ? cubic(p, q, r)
                                : equation == Equation::Circle    ? circle(p, q, r)
                                : equation == Equation::Ellipse   ? ellipse(p, q, r, s)
                                                                  : hyperbola(p, q, r, s);
            plot.add(press(curve));
            // Both kinds of text go into one string, so the two searches cover them together.
            // back() and the index size() - 1 refer to the same curve, and the add() just before
            // ensures that there is one.
            const QString text = describePlot(plot) + u'\n' + ::plottedSentence(plot.curves().back(), plottedCurveName(plot.curves(), plot.curves().size() - 1));
            QVERIFY2(!text.contains(notANumber), qPrintable(text));
            QVERIFY2(!text.contains(longNumber), qPrintable(text));
            // Keeps each description to at most three curves, enough for pairs and for curves that
            // need telling apart. The comparison with the previous press carries on across
            // clear().
            if (plot.curves().size() == 3)
                plot.clear();
            ++described;
        }
    }
    // Six families with 400 presses each. The total shows that no family was skipped and no loop
    // ended early.
    QCOMPARE(described, 2400);
}

// Supplies a main() with a QCoreApplication, so the tests need no display. The include after it
// brings in what moc generates for the class, which has to come after the class definition because
// the class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPlotDescription)
#include "tst_plotdescription.moc"
