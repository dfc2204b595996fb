/*
 * Checks the geometry and the Braille of a tactile page set: dot positions, the clearances between
 * labels and lines, the scale of the grid and the key with its follow-on pages. Fixture curves are
 * plotted as the program does it, handed to TactileLayout::make, and the layout is measured in
 * millimetres or its cells are read back into print. Page 0 holds the grid and the curves as well
 * as the start of the key; later pages hold only key. Curves, their cut lines and their key
 * entries share one order, so an index into one serves for the others.
 */
#include "BrailleReader.h"
#include "CoreTestSupport.h"
#include "CurveFixtures.h"

#include "curves/core/PlottedCurves.h"
#include "curves/core/Sampling.h"
#include "pictures/core/TactileLayout.h"

#include <QLineF>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A curve as a press plots it, its points sampled through the point file.
PlottedCurve plotted(const Curve &curve)
{
    PlottedCurve press{curve, u"black"_s, 0, {}};
    if (curve.equation == Equation::Circle)
        press.points = SampleCircleHalves(std::get<CircleParameters>(curve.parameters));
    else
        press.points = pressed([&curve](FileChannel &files, const QString &path) { SampleCurve(files, path, curve); });
    return press;
}

// One curve of each kind. The order matters: curvesAreCutToTheGrid() picks the circle by its
// index, 1.
std::vector<PlottedCurve> sixCurves()
{
    return {plotted(line(2, 1)),         plotted(circle(0, 0, 5)),       plotted(ellipse(6, 3, 1, -1)),
            plotted(parabola(1, 0, -11)), plotted(hyperbola(2, 3, 0, 0)), plotted(cubic(1, 0, 0))};
}

// From a point to a segment, by the projection onto it.
double distanceTo(QPointF point, const QLineF &segment)
{
    const QPointF along = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(along, along);
    // t is the place of the foot along the segment, held to 0..1 so that it can't leave the ends.
    // For a segment from (0,0) to (10,0), the point (3,4) gives t = 0.3 and distance 4; (13,4)
    // gives 1.3, cut to 1, and distance 5. A segment of no length would divide by zero, so t is 0
    // there and the distance is to its one point.
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(point - segment.p1(), along) / length2, 0.0, 1.0);
    return QLineF(point, segment.p1() + t * along).length();
}

// The smallest gap between a label's dots and the edge of any line on its
// page, in millimetres.
double gapToLines(const BrailleLabel &label, const std::vector<std::pair<QLineF, double>> &lines)
{
    // Stays this large on a page without lines, which then passes any clearance.
    double gap = 1e9;
    for (const QPointF &dot : brailleDots(label)) {
        for (const auto &[segment, width] : lines)
            gap = std::min(gap, distanceTo(dot, segment) - kBrailleDotDiameter / 2 - width / 2);
    }
    return gap;
}

std::vector<std::pair<QLineF, double>> linesOnPage(const TactileLayout &layout, std::size_t page)
{
    std::vector<std::pair<QLineF, double>> lines;
    // Later pages have neither grid nor curves, only the samples in their key.
    if (page == 0) {
        for (const TactileGuide &guide : layout.guides())
            lines.emplace_back(guide.line, guide.width);
        for (const std::vector<Polyline> &curve : layout.curveLines()) {
            for (const Polyline &line : curve) {
                // Written as i + 1 < size because size() - 1 would wrap round for an empty line.
                for (std::size_t i = 0; i + 1 < line.size(); ++i)
                    lines.emplace_back(QLineF(line[i], line[i + 1]), kTactileCurveWidth);
                // A line of one point is still a mark on the paper; it goes in as a segment of no
                // length, which distanceTo() can take.
                if (line.size() == 1)
                    lines.emplace_back(QLineF(line[0], line[0]), kTactileCurveWidth);
            }
        }
    }
    for (const TactileKeyEntry &entry : layout.pages()[page].key) {
        // An entry without a sample, such as the one for an empty plot, has no line to keep clear
        // of.
        if (!entry.sample.isNull())
            lines.emplace_back(entry.sample, kTactileCurveWidth);
    }
    return lines;
}

// Reads an entry back as one text. A blank cell joins the lines, standing for the space at which
// the equation was broken.
QString keyText(const TactileKeyEntry &entry)
{
    QStringList cells;
    for (const BrailleLabel &line : entry.lines)
        cells << line.cells;
    return readUncontractedCells(cells.join(QChar(0x2800)));
}

} // namespace

// Lets a vector of curves be a column of test data; the paper goes through the table as an int and
// is cast back.
Q_DECLARE_METATYPE(std::vector<PlottedCurve>)

class TestTactileLayout : public QObject {
    Q_OBJECT

private slots:
    void dotsOfACell();
    void labelsKeepClearOfEveryLine_data();
    void labelsKeepClearOfEveryLine();
    void everythingLiesOnThePage_data();
    void everythingLiesOnThePage();
    void gridLabelsReadBack();
    void minusIsTheMinusSign();
    void unitsAreSquareAndTicksEveryFiveUnits();
    void curvesAreCutToTheGrid();
    void keyWrapsALongEquation();
    void keyGoesOnToMorePages();
    void curveWhollyOffTheGrid();
    void nothingPlotted();
    void lineStylesTakeTurns();
};

// "10" with its number sign, its dots worked out by hand from the cells'
// 2.5 mm dot spacing and 6 mm cell spacing.
void TestTactileLayout::dotsOfACell()
{
    // The label's top left is the corner of its outermost dots, not the centre of one. With dots
    // 1.5 mm across, the first column lies at 10 + 0.75 and the first row at 20 + 0.75.
    const BrailleLabel label{u"10"_s, u"⠼⠁⠚"_s, QPointF(10, 20)};
    const std::vector<QPointF> expected{
        {10.75, 25.75}, {13.25, 20.75}, {13.25, 23.25}, {13.25, 25.75}, // dots 3 4 5 6
        {16.75, 20.75},                                                 // dot 1
        {22.75, 23.25}, {25.25, 20.75}, {25.25, 23.25},                 // dots 2 4 5
    };
    QCOMPARE(brailleDots(label), expected);
    // Three cells are two cell steps apart, and a dot spacing and one dot's width are added: 12 +
    // 2.5 + 1.5 = 16 mm wide, 6.5 mm high.
    QCOMPARE(brailleBounds(label), QRectF(10, 20, 2 * 6 + 2.5 + 1.5, 2 * 2.5 + 1.5));
}

void TestTactileLayout::labelsKeepClearOfEveryLine_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<std::vector<PlottedCurve>>("curves");
    QTest::newRow("A4, six curves") << int(Paper::A4) << sixCurves();
    QTest::newRow("Letter, six curves") << int(Paper::Letter) << sixCurves();
    // Curves that run along the grid's edges, by the numbers and the axes' names.
    QTest::newRow("A4, along the edges") << int(Paper::A4)
                                         << std::vector{plotted(line(0, -12)), plotted(line(0, 11)),
                                                        plotted(circle(0, 0, 11)), plotted(line(0.001, 0))};
    // Slopes from 0 to 9.9 fan across the grid, and a hundred entries carry the key past the first
    // page.
    QTest::newRow("Letter, a hundred curves") << int(Paper::Letter) << [] {
        std::vector<PlottedCurve> curves;
        for (int i = 0; i < 100; ++i)
            curves.push_back(plotted(line(0.1 * i, -10 + 0.2 * i)));
        return curves;
    }();
}

void TestTactileLayout::labelsKeepClearOfEveryLine()
{
    QFETCH(int, paper);
    QFETCH(std::vector<PlottedCurve>, curves);
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper(paper), curves);
    QVERIFY(layout);
    for (std::size_t page = 0; page < layout->pages().size(); ++page) {
        const auto lines = linesOnPage(*layout, page);
        // A copy, since the key's lines are added to it and checked in the same way.
        std::vector<BrailleLabel> labels = layout->pages()[page].labels;
        for (const TactileKeyEntry &entry : layout->pages()[page].key)
            labels.insert(labels.end(), entry.lines.begin(), entry.lines.end());
        for (const BrailleLabel &label : labels) {
            const double gap = gapToLines(label, lines);
            QVERIFY2(gap >= kLabelClearance, qPrintable(u"%1 on page %2: %3 mm"_s.arg(label.print).arg(page + 1).arg(gap)));
        }
    }
}

// Qt Test pairs a data function with its test by name, so sharing the rows takes this second
// function.
void TestTactileLayout::everythingLiesOnThePage_data()
{
    labelsKeepClearOfEveryLine_data();
}

// Within 10 mm of the paper's edges, and no two labels or key entries
// touching (their dots at least a cell's gap apart).
void TestTactileLayout::everythingLiesOnThePage()
{
    QFETCH(int, paper);
    QFETCH(std::vector<PlottedCurve>, curves);
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper(paper), curves);
    QVERIFY(layout);
    const QRectF inside = QRectF(QPointF(), layout->pageSize()).adjusted(10, 10, -10, -10);
    QVERIFY(inside.contains(layout->grid()));
    for (const TactilePage &page : layout->pages()) {
        std::vector<QRectF> boxes;
        for (const BrailleLabel &label : page.labels)
            boxes.push_back(brailleBounds(label));
        for (const TactileKeyEntry &entry : page.key) {
            // Starts as a null rectangle, which takes no part in a union; the box therefore grows
            // from the first line and not from the page's corner.
            QRectF box;
            for (const BrailleLabel &line : entry.lines)
                box |= brailleBounds(line);
            boxes.push_back(box);
            if (!entry.sample.isNull())
                QVERIFY(inside.contains(entry.sample.p1()) && inside.contains(entry.sample.p2()));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QVERIFY2(inside.contains(boxes[i]), qPrintable(u"box %1 of %2"_s.arg(i).arg(boxes.size())));
            // Only earlier boxes are looked at, so each pair is checked once. Only one of the two
            // is widened, which makes the least gap between them 3 mm, not 6.
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!boxes[i].adjusted(-3, -3, 3, 3).intersects(boxes[j]));
        }
    }
}

void TestTactileLayout::gridLabelsReadBack()
{
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper::A4, sixCurves());
    QVERIFY(layout);
    QStringList read;
    for (const BrailleLabel &label : layout->pages().front().labels) {
        QCOMPARE(readUncontractedCells(label.cells), label.print);
        read << label.print;
    }
    // Fixes the order that the indices below rely on: three x numbers, three y numbers, the axes'
    // names, then the key's heading.
    QCOMPARE(read, (QStringList{u"-10"_s, u"0"_s, u"10"_s, u"-10"_s, u"0"_s, u"10"_s, u"x"_s, u"y"_s, u"Key"_s}));
    // Each number sits by its place on the axis: the x numbers centred under
    // their x, the y numbers level with their y.
    const auto &labels = layout->pages().front().labels;
    QCOMPARE(brailleBounds(labels[2]).center().x(), layout->toPage({10, 0}).x());
    QCOMPARE(brailleBounds(labels[3]).center().y(), layout->toPage({0, -10}).y());
    // Page coordinates grow downwards, so being under the grid means a larger y.
    QVERIFY(brailleBounds(labels[0]).top() > layout->grid().bottom());
    QVERIFY(brailleBounds(labels[3]).right() < layout->grid().left());
}

// The numbers' and the key's minus is UEB's minus sign (dots 5, 3 6), not the
// hyphen (3 6) alone, and the label is a cell wider for it.
void TestTactileLayout::minusIsTheMinusSign()
{
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper::A4, std::vector{plotted(line(1, -3))});
    QVERIFY(layout);
    const auto &labels = layout->pages().front().labels;
    // The x axis's -10 and the y axis's -10.
    for (const BrailleLabel &label : {labels[0], labels[3]}) {
        QCOMPARE(label.print, u"-10"_s);
        QCOMPARE(label.cells, u"⠐⠤⠼⠁⠚"_s);
        // Five cells, four steps apart: the minus takes two, the number sign one and the digits
        // two.
        QCOMPARE(brailleBounds(label).width(), 4 * 6 + 2.5 + 1.5);
    }
    const TactileKeyEntry &entry = layout->pages().front().key.front();
    QCOMPARE(entry.lines.front().print, u"y = x - 3"_s);
    // The cells of the whole equation are in the first line, so this one is short enough not to
    // wrap. The blanks around the signs are kept as empty cells.
    QCOMPARE(entry.lines.front().cells, u"⠽⠀⠐⠶⠀⠭⠀⠐⠤⠀⠼⠉"_s);
}

void TestTactileLayout::unitsAreSquareAndTicksEveryFiveUnits()
{
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper::A4, {});
    QVERIFY(layout);
    const QRectF grid = layout->grid();
    QCOMPARE(layout->toPage({-15, 11}), grid.topLeft());
    QCOMPARE(layout->toPage({15, -12}), grid.bottomRight());
    // The grid spans 30 units across and 23 up; equal millimetres per unit keep a circle round.
    QCOMPARE(grid.width() / 30, grid.height() / 23);
    // Ticks are short lines across an axis, as wide as it; guides are thin
    // and dotted, at every 5 units but the axes.
    QList<double> xTicks, yTicks, xGuides, yGuides;
    for (const TactileGuide &guide : layout->guides()) {
        // Dotted lines are guides, and solid ones under 5 mm are ticks. What is left, the two
        // axes, falls through both branches.
        if (guide.dotted) {
            QCOMPARE(guide.width, kTactileGuideWidth);
            // An upright line marks an x value. Its place is turned back into units by undoing
            // toPage: the grid's left edge gives 0 * 30 - 15 = -15, its middle 0.5 * 30 - 15 = 0.
            // Rounding takes off the floating-point error.
            if (guide.line.dx() == 0)
                xGuides << std::round((guide.line.x1() - grid.left()) / grid.width() * 30 - 15);
            else
                yGuides << std::round(11 - (guide.line.y1() - grid.top()) / grid.height() * 23);
        } else if (guide.line.length() < 5) {
            QCOMPARE(guide.width, kTactileAxisWidth);
            if (guide.line.dx() == 0)
                xTicks << std::round((guide.line.x1() - grid.left()) / grid.width() * 30 - 15);
            else
                yTicks << std::round(11 - (guide.line.y1() - grid.top()) / grid.height() * 23);
        }
    }
    QCOMPARE(xTicks, (QList<double>{-15, -10, -5, 0, 5, 10, 15}));
    // 15 and -15 are missing because the grid ends at 11 and -12.
    QCOMPARE(yTicks, (QList<double>{-10, -5, 0, 5, 10}));
    QCOMPARE(xGuides, (QList<double>{-15, -10, -5, 5, 10, 15}));
    QCOMPARE(yGuides, (QList<double>{-10, -5, 5, 10}));
}

void TestTactileLayout::curvesAreCutToTheGrid()
{
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper::A4, sixCurves());
    QVERIFY(layout);
    QCOMPARE(layout->curveLines().size(), 6u);
    for (const std::vector<Polyline> &curve : layout->curveLines()) {
        QVERIFY(!curve.empty());
        for (const Polyline &line : curve) {
            for (const QPointF &point : line)
                QVERIFY(layout->grid().adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(point));
        }
    }
    // The circle of radius 5 about the origin, whole: every point 5 units out.
    const double unit = layout->grid().width() / 30;
    // Only the circle's first line is measured. Its points went through sampling and scaling,
    // hence a tolerance instead of equality.
    for (const QPointF &point : layout->curveLines()[1].front())
        QVERIFY(std::abs(QLineF(point, layout->toPage({0, 0})).length() - 5 * unit) < 0.06);
}

void TestTactileLayout::keyWrapsALongEquation()
{
    const std::optional<TactileLayout> layout =
        TactileLayout::make(Paper::A4, std::vector{plotted(parabola(1.23456, -5.55555, 4.44444))});
    QVERIFY(layout);
    const TactileKeyEntry &entry = layout->pages().front().key.front();
    // The first line's print holds the whole equation, even where its cells go on below. The
    // centre -5.55555 appears as + 5.55555.
    QCOMPARE(entry.lines.front().print, u"y = 1.23456(x + 5.55555)² + 4.44444"_s);
    QVERIFY(entry.lines.size() >= 2);
    QCOMPARE(keyText(entry), entry.lines.front().print);
    // Each further line starts at the same left edge, exactly one line spacing lower.
    for (std::size_t i = 1; i < entry.lines.size(); ++i)
        QCOMPARE(entry.lines[i].topLeft - entry.lines[i - 1].topLeft, QPointF(0, kBrailleLineSpacing));
}

void TestTactileLayout::keyGoesOnToMorePages()
{
    std::vector<PlottedCurve> curves;
    for (int i = 0; i < 100; ++i)
        curves.push_back(plotted(line(1, i % 20 - 10)));
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper::A4, curves);
    QVERIFY(layout);
    QVERIFY(layout->pages().size() >= 3);
    // Runs on across the pages, so an entry that is lost, doubled or out of order at a page break
    // shows up.
    std::size_t next = 0;
    for (const TactilePage &page : layout->pages()) {
        QVERIFY(!page.key.empty());
        // The heading is repeated on every page, as its last label.
        QCOMPARE(readUncontractedCells(page.labels.back().cells), u"Key"_s);
        for (const TactileKeyEntry &entry : page.key) {
            QCOMPARE(entry.curve, next);
            // The remainder becomes an int before 10 is taken off, as an unsigned one would wrap
            // round. Entry 0 gives "y = x + -10", turned into "y = x - 10"; entry 10 gives "y = x
            // + 0", turned into "y = x".
            QCOMPARE(keyText(entry), u"y = x + %1"_s.arg(int(next % 20) - 10).replace(u"+ -"_s, u"- "_s).replace(u" + 0"_s, QString()));
            ++next;
        }
    }
    QCOMPARE(next, 100u);
}

void TestTactileLayout::curveWhollyOffTheGrid()
{
    const std::optional<TactileLayout> layout =
        TactileLayout::make(Paper::A4, std::vector{plotted(line(0, 20)), plotted(line(1, 0))});
    QVERIFY(layout);
    // A curve above the grid's top, 11, keeps its place with no lines, so the next one is still
    // found at index 1.
    QVERIFY(layout->curveLines()[0].empty());
    QVERIFY(!layout->curveLines()[1].empty());
    QCOMPARE(keyText(layout->pages().front().key[0]), u"y = 20, off the grid"_s);
    QCOMPARE(keyText(layout->pages().front().key[1]), u"y = x"_s);
}

void TestTactileLayout::nothingPlotted()
{
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper::Letter, {});
    QVERIFY(layout);
    // Even an empty plot has its page and a key with one entry, which says so in words and has no
    // line sample.
    QCOMPARE(layout->pages().size(), 1u);
    QVERIFY(layout->curveLines().empty());
    const auto &key = layout->pages().front().key;
    QCOMPARE(key.size(), 1u);
    QVERIFY(key.front().sample.isNull());
    QCOMPARE(keyText(key.front()), u"Nothing plotted"_s);
}

void TestTactileLayout::lineStylesTakeTurns()
{
    // Four styles in turn: the fifth curve, index 4, begins again with the first.
    const QList<TactileLineStyle> expected{TactileLineStyle::Solid, TactileLineStyle::Dashed, TactileLineStyle::Dotted,
                                           TactileLineStyle::DashDot, TactileLineStyle::Solid};
    for (std::size_t i = 0; i < 5; ++i)
        QCOMPARE(tactileLineStyle(i), expected[qsizetype(i)]);
}

// The layout is only computed and never drawn, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestTactileLayout)
#include "tst_tactilelayout.moc"
