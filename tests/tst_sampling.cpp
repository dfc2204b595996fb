/*
 * Checks the samplers that write a curve's points to a text file, one point to a line with CR LF,
 * and the reader that turns such a file back into points. Each curve is wrapped in a callable so
 * that one test body can run through a table of curves and parameters. The samples of x start at
 * -20 and step by 0.01 to just under 20; points that do not exist or overflow are left out. One
 * folder serves the whole run, so each test writes the point file before it reads it.
 */
#include "CoreTestSupport.h"

#include "curves/core/Curve.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "platform/core/NumberText.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

Sample line(double m, double b)
{
    // Captures by copy, because the data table keeps the callable long after this function and its
    // arguments are gone.
    return [=](FileChannel &files, const QString &path) { SampleLine(files, path, {m, b}); };
}
Sample parabola(double k, double a, double b)
{
    return [=](FileChannel &files, const QString &path) { SampleParabola(files, path, {k, a, b}); };
}
Sample cubic(double a, double h, double k)
{
    return [=](FileChannel &files, const QString &path) { SampleCubic(files, path, {a, h, k}); };
}
Sample ellipse(double a, double b, double h, double k)
{
    return [=](FileChannel &files, const QString &path) { SampleEllipse(files, path, {a, b, h, k}); };
}
Sample hyperbola(double a, double b, double h, double k)
{
    return [=](FileChannel &files, const QString &path) { SampleHyperbola(files, path, {a, b, h, k}); };
}

// Gives the lines without their endings. A file ending in LF splits into one empty piece too many,
// which is dropped, so an empty file gives no lines. A line lacking its CR ends the whole run
// through qFatal.
QByteArrayList linesOf(const QByteArray &file)
{
    QByteArrayList lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (!line.endsWith('\r'))
            qFatal("line without CR LF: %s", line.constData());
        line.chop(1);
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Sample)

class TestSampling : public QObject {
    Q_OBJECT

private slots:
    void pointFile_data();
    void pointFile();
    void everyPointReadsBackAsWritten_data();
    void everyPointReadsBackAsWritten();
    void ellipsePointsComeInPairsUpperFirst();
    void parabolaWithoutContourIsFlat();
    void existingPointFileIsReplaced();
    void readPointFileTakesCommasAndBlanks();
    void circleHalves_data();
    void circleHalves();

private:
    AppFolder m_folder;
};

void TestSampling::pointFile_data()
{
    QTest::addColumn<Sample>("sample");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("last");

    // The running sum of 0.01 stops short of 20 and never hits 0 exactly.
    QTest::newRow("default line") << line(1, 0) << 4000 << QByteArray("-20 -20")
                                  << QByteArray("19.9900000000007 19.9900000000007");
    // x lies within -1 to 1, 2 / 0.01 = 200 values, and each gives an upper and a lower point.
    QTest::newRow("default ellipse: 200 values of x, two lines each")
        << ellipse(1, 2, 0, 0) << 400 << QByteArray("-0.999999999999674 1.6153848448834E-06")
        << QByteArray("0.990000000000328 -0.282134719588719");
    // The gap between the branches, |x| < 1, takes 200 of the 4000 values, leaving 3800 with two
    // lines each.
    QTest::newRow("default hyperbola: 3800 values of x")
        << hyperbola(1, 2, 0, 0) << 7600 << QByteArray("-20 39.9499687108764")
        << QByteArray("19.9900000000007 -39.9299436513515");
    QTest::newRow("default parabola") << parabola(1, 0, 0) << 4000 << QByteArray("-20 400")
                                      << QByteArray("19.9900000000007 399.600100000026");
    QTest::newRow("default cubic") << cubic(1, 0, 0) << 4000 << QByteArray("-20 -8000")
                                   << QByteArray("19.9900000000007 7988.00599900079");
    QTest::newRow("ellipse that exists nowhere") << ellipse(1, 2, 100, 0) << 0 << QByteArray() << QByteArray();
    QTest::newRow("hyperbola that exists nowhere") << hyperbola(100, 2, 0, 0) << 0 << QByteArray() << QByteArray();
    // b/a is infinite: s*(b/a) is infinite or, where s = 0, not a number.
    QTest::newRow("hyperbola with X-Axis 0") << hyperbola(0, 2, 0, 0) << 0 << QByteArray() << QByteArray();
    // The first sample is exactly -20, so x - h is 0 there, the case that comes out as not a
    // number.
    QTest::newRow("ellipse with X-Axis 0, centred on a sample")
        << ellipse(0, 2, -20, 0) << 0 << QByteArray() << QByteArray();
    QTest::newRow("slope beyond any window is still written")
        << line(1e300, 0) << 4000 << QByteArray("-20 -2E+301") << QByteArray("19.9900000000007 1.99900000000007E+301");
    // Only |x| < 1.8 stays below the largest double.
    QTest::newRow("overflowing points are left out")
        << line(1e308, 0) << 359 << QByteArray("-1.78999999999967 -1.78999999999967E+308")
        << QByteArray("1.79000000000033 1.79000000000033E+308");
}

void TestSampling::pointFile()
{
    QFETCH(Sample, sample);
    QFETCH(int, lines);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);

    sample(m_folder.files, m_folder.path(kPointFileName));
    const QByteArray file = m_folder.read(kPointFileName);
    const QByteArrayList written = linesOf(file);
    QCOMPARE(written.size(), lines);
    // value() gives an empty array for an index out of range, here 0 and -1, so the rows with no
    // points need no case of their own.
    QCOMPARE(written.value(0), first);
    QCOMPARE(written.value(written.size() - 1), last);
    QCOMPARE(readPointFile(m_folder.files, m_folder.path(kPointFileName)).size(), std::size_t(lines));
}

void TestSampling::everyPointReadsBackAsWritten_data()
{
    QTest::addColumn<Sample>("sample");
    QTest::newRow("line with a tiny slope") << line(1e-9, 1e-7);
    QTest::newRow("cubic with a huge contour") << cubic(1e20, 0.5, -3);
    QTest::newRow("hyperbola") << hyperbola(1.5, 0.25, -2, 7);
}

void TestSampling::everyPointReadsBackAsWritten()
{
    QFETCH(Sample, sample);
    const QString path = m_folder.path(kPointFileName);
    sample(m_folder.files, path);
    const QByteArrayList written = linesOf(m_folder.read(kPointFileName));
    const std::vector<QPointF> points = readPointFile(m_folder.files, path);
    QCOMPARE(points.size(), std::size_t(written.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Formatting the value that was read must give the very text it came from, so reading
        // loses no digit that was written.
        const QString again = formatNumber(points[i].x()) + u' ' + formatNumber(points[i].y());
        QCOMPARE(again.toLatin1(), written[qsizetype(i)]);
    }
}

void TestSampling::ellipsePointsComeInPairsUpperFirst()
{
    const QString path = m_folder.path(kPointFileName);
    SampleEllipse(m_folder.files, path, {2, 3, 1, 5});
    const std::vector<QPointF> points = readPointFile(m_folder.files, path);
    QVERIFY(!points.empty());
    double highest = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < points.size(); i += 2) {
        const QPointF upper = points[i];
        const QPointF lower = points[i + 1];
        QCOMPARE(upper.x(), lower.x());
        QVERIFY(upper.y() >= lower.y());
        // Symmetric about y = k, on the ellipse ((x-h)/a)^2 + ((y-k)/b)^2 = 1.
        QVERIFY(qAbs((upper.y() - 5) + (lower.y() - 5)) < 1e-12);
        const double u = (upper.x() - 1) / 2;
        const double v = (upper.y() - 5) / 3;
        QVERIFY2(qAbs(u * u + v * v - 1) < 1e-12, qPrintable(QString::number(upper.x())));
        highest = std::max(highest, upper.y());
    }
    // The top is k + b = 5 + 3 = 8, at x = 1. The summed x misses 1 by a tiny amount, which
    // QCOMPARE's tolerance for doubles absorbs.
    QCOMPARE(highest, 8.0);
}

void TestSampling::parabolaWithoutContourIsFlat()
{
    const QString path = m_folder.path(kPointFileName);
    SampleParabola(m_folder.files, path, {0, 3, -2.5});
    const std::vector<QPointF> points = readPointFile(m_folder.files, path);
    QCOMPARE(points.size(), std::size_t(4000));
    // With k = 0 only the constant is left, and -2.5 is exact in binary, so a plain == holds.
    QVERIFY(std::all_of(points.begin(), points.end(), [](QPointF p) { return p.y() == -2.5; }));
}

void TestSampling::existingPointFileIsReplaced()
{
    // The old content is far longer than the new, and the ellipse has no point in range, so the
    // file must come out empty: the write clears the old file even when it adds no line.
    m_folder.write(kPointFileName, QByteArray(100'000, '7'));
    SampleEllipse(m_folder.files, m_folder.path(kPointFileName), {1, 2, 100, 0});
    QCOMPARE(m_folder.read(kPointFileName), QByteArray());
}

void TestSampling::readPointFileTakesCommasAndBlanks()
{
    // One line each for a bare comma, runs of blanks including at both ends, and a comma between
    // blanks after an exponent: 5E-3 reads as 0.005.
    m_folder.write(kPointFileName, "1,2\r\n  -3   4.5  \r\n5E-3 , 6\r\n");
    const std::vector<QPointF> points = readPointFile(m_folder.files, m_folder.path(kPointFileName));
    QCOMPARE(points, (std::vector<QPointF>{{1, 2}, {-3, 4.5}, {0.005, 6}}));
}

void TestSampling::circleHalves_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("r");

    QTest::newRow("default circle") << 0.0 << 0.0 << 1.0;
    QTest::newRow("off the centre") << -5.0 << 2.0 << 3.0;
    QTest::newRow("radius 0: nothing drawn") << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative radius: nothing drawn") << 0.0 << 0.0 << -1.0;
}

// The circle's halves are the ellipse with both semi-axes r, point for point,
// upper half first.
void TestSampling::circleHalves()
{
    QFETCH(double, h);
    QFETCH(double, k);
    QFETCH(double, r);

    const std::vector<QPointF> halves = SampleCircleHalves({h, k, r});
    const QString path = m_folder.path(kPointFileName);
    SampleEllipse(m_folder.files, path, {r, r, h, k});
    // For r of 0 or less the expected list is empty whatever SampleEllipse() wrote, since such a
    // circle has no points.
    const std::vector<QPointF> ellipse = r > 0 ? readPointFile(m_folder.files, path) : std::vector<QPointF>();
    QCOMPARE(halves.size(), ellipse.size());
    for (std::size_t i = 0; i < halves.size(); ++i) {
        // The ellipse went through text and lost digits beyond those written, while the halves
        // come straight from the calculation, so they agree only to a tolerance.
        QVERIFY(qAbs(halves[i].x() - ellipse[i].x()) < 1e-12);
        QVERIFY(qAbs(halves[i].y() - ellipse[i].y()) < 1e-12);
    }
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestSampling)
#include "tst_sampling.moc"
