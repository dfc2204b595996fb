/*
 * Checks that the plot window draws its axes, ticks and labels where the coordinate mapping puts
 * them. One window is shown and grabbed as an image before the other tests; the pixel test reads
 * that image, while the label and menu tests ask the live window. Expected places are in twips:
 * the origin lies at (5500, 3500), a unit is 300 twips and screen y grows downwards. What the menu
 * opens and closes is read back from the shared window recorder.
 */
#include "WindowFixtures.h"

#include "curves/core/PlotMapping.h"
#include "platform/core/Twips.h"
#include "plot/frmPlot2.h"

#include <QAction>
#include <QLabel>

namespace {


} // namespace

class TestPlotGrid : public QObject {
    Q_OBJECT
public:
    explicit TestPlotGrid(RecordingErrorReport &) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mapping_data();
    void mapping();
    void gridPixels_data();
    void gridPixels();
    void tickLabelsStandOverTheirTicks_data();
    void tickLabelsStandOverTheirTicks();
    void menu();

private:
    AppFolder m_folder;
    RecordingWindows m_windows;
    // Declared after the folder and the recorder it is shown with, so it is destroyed before them
    // even when cleanupTestCase has not reset it.
    std::unique_ptr<frmPlot2> m_plot;
    QImage m_shot;
};

void TestPlotGrid::initTestCase()
{
    m_plot = showPlotWindow(m_folder.platform, m_windows);
    // A failure here makes Qt Test skip the test functions, so they use the window and its image
    // without a null check.
    QVERIFY(m_plot);
    m_shot = m_plot->grab().toImage();
}

void TestPlotGrid::cleanupTestCase()
{
    // The window must be gone before the next check, which expects none to be left.
    m_plot.reset();
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestPlotGrid::mapping_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPointF>("screen");

    QTest::newRow("origin, where the axes cross") << 0.0 << 0.0 << QPointF(5500, 3500);
    QTest::newRow("x = -12, under the -12 label") << -12.0 << 0.0 << QPointF(1900, 3500);
    QTest::newRow("y = 10, level with the 10 label") << 0.0 << 10.0 << QPointF(5500, 500);
    QTest::newRow("beyond the window is no error") << 40.0 << 0.0 << QPointF(17500, 3500);
    // 5500 + 0.5 * 300 = 5650 and 3500 + 0.25 * 300 = 3575: a negative y lands below the axis, at
    // a larger screen y.
    QTest::newRow("fractions") << 0.5 << -0.25 << QPointF(5650, 3575);
}

void TestPlotGrid::mapping()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPointF, screen);
    QCOMPARE(MapPointToScreen(x, y), screen);
    // The way back must undo the mapping. QCOMPARE allows doubles a relative difference only, so a
    // zero has to come back as zero.
    QCOMPARE(screenXToPlot(screen.x()), x);
    QCOMPARE(screenYToPlot(screen.y()), y);
}

void TestPlotGrid::gridPixels_data()
{
    // Points in twips and whether a grid line passes through them.
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("onTheGrid");

    QTest::newRow("axes cross at (0, 0)") << QPoint(5500, 3500) << true;
    QTest::newRow("no tick beside the origin") << QPoint(5500 + 300, 3400) << true;
    QTest::newRow("x = -12 tick above the axis") << QPoint(1900, 3400) << true;
    QTest::newRow("x = -12 tick below the axis") << QPoint(1900, 3640) << true;
    // Halfway between the ticks at 1900 and 2200, and 100 twips above the axis so that the axis
    // line is not hit instead.
    QTest::newRow("between x = -12 and -11 ticks") << QPoint(2050, 3400) << false;
    QTest::newRow("x = +15 tick") << QPoint(10000, 3400) << true;
    // 150 twips left of the y axis, as the next row is 150 right of it: black here comes from the
    // tick, not the axis.
    QTest::newRow("y = 10 tick") << QPoint(5350, 500) << true;
    QTest::newRow("y = -12 tick") << QPoint(5650, 7100) << true;
    QTest::newRow("y axis top") << QPoint(5500, 255) << true;
    QTest::newRow("above the y axis") << QPoint(5500, 150) << false;
    QTest::newRow("x axis left end") << QPoint(855, 3500) << true;
    QTest::newRow("left of the x axis") << QPoint(780, 3500) << false;
    QTest::newRow("x axis right end") << QPoint(10185, 3500) << true;
    QTest::newRow("right of the x axis") << QPoint(10260, 3500) << false;
}

void TestPlotGrid::gridPixels()
{
    QFETCH(QPoint, twips);
    QFETCH(bool, onTheGrid);
    const QColor pixel = m_shot.pixelColor(twipsPoint(twips.x(), twips.y()));
    QCOMPARE(pixel, onTheGrid ? QColor(Qt::black) : kPlotWindowColorSeen);
}

void TestPlotGrid::tickLabelsStandOverTheirTicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("tick"); // in twips

    QTest::newRow("-12 on x") << "-12" << QPoint(1900, 3840);
    QTest::newRow("12 on x") << "12" << QPoint(9100, 3840);
    QTest::newRow("10 on y") << "10" << QPoint(5900, 500);
    QTest::newRow("-12 on y") << "-12" << QPoint(5900, 7100);
}

void TestPlotGrid::tickLabelsStandOverTheirTicks()
{
    QFETCH(QString, text);
    QFETCH(QPoint, tick);
    const QPoint at = twipsPoint(tick.x(), tick.y());
    bool found = false;
    for (const QLabel *label : m_plot->findChildren<QLabel *>()) {
        // "-12" stands on both axes, so the text alone does not pick the label; it must also cover
        // the expected point, give or take a pixel in height.
        if (label->text() == text && label->geometry().adjusted(0, -1, 0, 1).contains(at)) {
            found = true;
            QCOMPARE(label->palette().color(QPalette::Window), kPlotWindowColorSeen);
            QCOMPARE(label->height(), twipsToPixels(255));
        }
    }
    QVERIFY2(found, qPrintable(text));
}

void TestPlotGrid::menu()
{
    QStringList captions;
    for (const QAction *command : m_plot->menuCommands())
        captions << command->text();
    QCOMPARE(captions, kPlotMenu);
    m_plot->menuCommands().at(1)->trigger();
    m_plot->menuCommands().last()->trigger();
    // The second command opens the hyperbola help and leaves the plot open; the last one opens the
    // welcome window and closes the plot.
    QCOMPARE(m_windows.opened, (QList<Form>{Form::HyperbolaHelp, Form::Welcome}));
    QCOMPARE(m_windows.closed, QList<Form>{Form::Plot});
}

KURVEX_TEST_MAIN(TestPlotGrid)
#include "tst_plotgrid.moc"
