/*
 * Repeats each kind of plot and the red-line moves many times on one plot window, and compares the
 * results and the heap with what they were before. One warm-up round comes before the heap is
 * first measured, so that one-time allocations are not counted as growth. The window is shown
 * directly, without a frame.
 */
#include "ControlNames.h"
#include "WindowFixtures.h"

#include "plot/frmPlot2.h"
#include "plot/PlotCanvas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <malloc.h>

namespace {

constexpr int kRepeats = 1000;

// Bytes the program holds on the heap right now.
qint64 heapInUse()
{
    // Blocks that malloc maps separately, as it does for large ones such as images, are not part
    // of uordblks, so hblkhd is added.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

struct CurveControls {
    const char *option;
    const char *button;
};

using namespace plotControls;

constexpr CurveControls kCurves[] = {
    {kLineOption, kLinePlot},       {kHyperbolaOption, kHyperbolaPlot}, {kCubicOption, kCubicPlot},
    {kCircleOption, kCirclePlot},   {kEllipseOption, kEllipsePlot},     {kParabolaOption, kParabolaPlot},
};

} // namespace

// Long use leaves the program as it was: memory stays flat and repeating a
// plot or a red-line move changes nothing a repetition should not.
class TestEndurance : public QObject {
    Q_OBJECT
public:
    explicit TestEndurance(RecordingErrorReport &) {}

private slots:
    void init();
    void cleanup();
    void repeatedPlotsAndMoves();

private:
    template <typename Control> Control *control(const char *name) { return controlOf<Control>(*m_plot, name); }
    void press(const CurveControls &curve);
    void moveRedLinesThereAndBack();
    QByteArray pointFile() const { return m_folder.read(u"plot.dat"_s); }
    QImage layer() const { return m_plot->canvas()->layer().image(); }

    AppFolder m_folder;
    RecordingWindows m_windows;
    // Last member, so it is destroyed before the folder and the windows object it was given.
    std::unique_ptr<frmPlot2> m_plot;
};

void TestEndurance::init()
{
    m_plot = showPlotWindow(m_folder.platform, m_windows);
    QVERIFY(m_plot);
}

void TestEndurance::cleanup()
{
    m_plot.reset();
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestEndurance::press(const CurveControls &curve)
{
    control<QRadioButton>(curve.option)->click();
    control<QPushButton>(curve.button)->click();
    QCoreApplication::processEvents(); // the repaint is part of every press
}

void TestEndurance::moveRedLinesThereAndBack()
{
    // The variables are named after the bars, the constants after the lines they move: a
    // horizontal bar moves the vertical line.
    auto *horizontal = control<QScrollBar>(kVerticalRedLineBar);
    auto *vertical = control<QScrollBar>(kHorizontalRedLineBar);
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Lets the outward step be painted before the way back starts.
    QCoreApplication::processEvents();
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
    vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCoreApplication::processEvents();
}

void TestEndurance::repeatedPlotsAndMoves()
{
    // Warm-up: every curve once, and the red lines once, fill the caches.
    for (const CurveControls &curve : kCurves)
        press(curve);
    moveRedLinesThereAndBack();
    const qint64 heapBefore = heapInUse();

    for (const CurveControls &curve : kCurves) {
        // One press before the snapshots, so that they show this curve and not the previous one.
        press(curve);
        const QByteArray points = pointFile();
        const QImage drawn = layer();
        for (int i = 0; i < kRepeats; ++i)
            press(curve);
        QCOMPARE(pointFile(), points);
        QVERIFY2(layer() == drawn, curve.button);
    }

    control<QPushButton>(kClearPlot)->click();
    const QString readoutX = control<QLineEdit>(kReadoutX)->text();
    const QString readoutY = control<QLineEdit>(kReadoutY)->text();
    // 500 rounds of two bars with two steps each make the 2000 moves reported below.
    for (int i = 0; i < kRepeats / 2; ++i)
        moveRedLinesThereAndBack();
    QCOMPARE(control<QLineEdit>(kReadoutX)->text(), readoutX);
    QCOMPARE(control<QLineEdit>(kReadoutY)->text(), readoutY);

    const qint64 growth = heapInUse() - heapBefore;
    qInfo("heap growth over %d presses of each curve and %d red-line moves: %lld bytes", kRepeats, 2 * kRepeats,
          growth);
    // With 6000 repeated presses, a leak of 175 bytes a press would come to 1,050,000 bytes and
    // exceed this limit of 1,048,576.
    QVERIFY2(growth < 1024 * 1024, qPrintable(QString::number(growth)));
    QCOMPARE(m_plot->PlotColor, QColor(Qt::black));
}

KURVEX_TEST_MAIN(TestEndurance)
#include "tst_endurance.moc"
