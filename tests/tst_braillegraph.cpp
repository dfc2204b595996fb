// The curve under the trace as one line of braille cells for a braille
// display: dots at four heights, two columns a cell, the trace's cell.
#include "trace/core/BrailleGraphLine.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A branch as the press samples it: a point every 0.01 of x where y exists.
Polyline sampled(const std::function<double(double)> &f)
{
    Polyline branch;
    for (int i = -1500; i <= 1500; ++i)
        branch.emplace_back(i / 100.0, f(i / 100.0));
    return branch;
}

QString cells(std::initializer_list<std::pair<int, char16_t>> runs)
{
    QString line;
    for (const auto &[count, cell] : runs)
        line += QString(count, QChar(cell));
    return line;
}

using Branches = std::vector<Polyline>;

} // namespace

Q_DECLARE_METATYPE(Branches)

class TestBrailleGraph : public QObject {
    Q_OBJECT

private slots:
    void drawsTheCurve_data();
    void drawsTheCurve();
    void traceCell_data();
    void traceCell();
};

void TestBrailleGraph::drawsTheCurve_data()
{
    QTest::addColumn<Branches>("branches");
    QTest::addColumn<QString>("line");

    // The grid's y from -12 to 11 in four levels of 5.75: the lowest shows
    // as dots 7 and 8 (⣀), then 3 and 6 (⠤), 2 and 5 (⠒), 1 and 4 (⠉).
    QTest::newRow("low and level") << Branches{sampled([](double) { return -11; })} << cells({{40, u'⣀'}});
    QTest::newRow("high and level") << Branches{sampled([](double) { return 10.5; })} << cells({{40, u'⠉'}});
    QTest::newRow("two branches, a dot each")
        << Branches{sampled([](double) { return 10.5; }), sampled([](double) { return -11; })}
        << cells({{40, u'⣉'}});
    QTest::newRow("off the grid: no dots") << Branches{sampled([](double) { return 50; })} << cells({{40, u'⠀'}});
    // y = x enters the grid at x = -12 and leaves it at x = 11. Columns are
    // 0.375 wide from x = -15, sampled at their middles: the first on the
    // grid is column 8 (x -11.81); y passes -6.25 in column 23, -0.5 in 39,
    // 5.25 in 54, and the last on the grid is column 68 (x 10.69).
    QTest::newRow("rising line y = x")
        << Branches{sampled([](double x) { return x; })}
        << cells({{4, u'⠀'}, {7, u'⣀'}, {1, u'⡠'}, {7, u'⠤'}, {1, u'⠔'}, {7, u'⠒'}, {7, u'⠉'}, {1, u'⠁'},
                  {5, u'⠀'}});
}

void TestBrailleGraph::drawsTheCurve()
{
    QFETCH(Branches, branches);
    QFETCH(QString, line);
    QCOMPARE(brailleGraphLine(branches, 0).cells, line);
}

void TestBrailleGraph::traceCell_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("cell");
    // Each cell spans 0.75 of x.
    QTest::newRow("left edge") << -15.0 << 0;
    QTest::newRow("just inside the second cell") << -14.2 << 1;
    QTest::newRow("the origin") << 0.0 << 20;
    QTest::newRow("right edge") << 15.0 << 39;
    QTest::newRow("beyond the grid, kept on the line") << 40.0 << 39;
}

void TestBrailleGraph::traceCell()
{
    QFETCH(double, x);
    QFETCH(int, cell);
    QCOMPARE(brailleGraphLine({sampled([](double x) { return x; })}, x).traceCell, cell);
}

QTEST_GUILESS_MAIN(TestBrailleGraph)
#include "tst_braillegraph.moc"
