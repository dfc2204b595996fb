/*
 * Drives the plot window's two scroll bars and checks that the red lines, the readouts and the
 * plotted image follow them. Each test gets a fresh window from init(); setBars() or simulated
 * input moves the bars, and checkLinesAndReadouts() compares the result with positions given in
 * twips. The rows share one scale, 300 twips to a unit with the origin at X 5500, Y 3500, and Y
 * counts downwards. The erasing tests fill the canvas layer with an opaque colour after placing
 * the bars, so that transparent pixels show what the move itself erased.
 */
#include "WindowFixtures.h"

#include "platform/core/Twips.h"
#include "plot/frmPlot2.h"
#include "plot/LineShape.h"
#include "plot/PlotCanvas.h"
#include "plot/RedLines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QColor kRed(255, 0, 0);
// Opaque, so that an erased pixel, whose alpha is 0, stands out from one left alone at 255.
const QColor kPlotted(0, 0, 255);

// Where the bars stand, in twips: the vertical line's X and the horizontal line's Y.
using BarValues = QPoint;
// Both bars at their minimum: x = (1000 - 5500) / 300 = -15 and y = (3500 - 200) / 300 = 11.
const BarValues kStart(1000, 200);

enum class Top { RedLine, PlusFifteenTick, ScrollBar };

// The pixels a line covers over its full length at a position in twips.
QRect verticalLinePixels(int x)
{
    // Built from two corner points, a QRect includes both, so equal X gives a band one pixel wide
    // rather than an empty one.
    return QRect(twipsPoint(x, 120), twipsPoint(x, 8040));
}

QRect horizontalLinePixels(int y)
{
    return QRect(twipsPoint(960, y), twipsPoint(12240, y));
}

} // namespace

Q_DECLARE_METATYPE(Top)

class TestRedLines : public QObject {
    Q_OBJECT
public:
    explicit TestRedLines(RecordingErrorReport &) {}

private slots:
    void init();
    void cleanup();

    void opensWithLinesAtTheStartOfTheirBars();
    void barMovesItsLine_data();
    void barMovesItsLine();
    void arrowKeysMoveAFocusedBar();
    void pageKeysMoveAFocusedBarByAGridUnit_data();
    void pageKeysMoveAFocusedBarByAGridUnit();
    void unchangedValueRunsNoReaction();
    void dragMovesTheLineOnlyOnRelease();
    void reset_data();
    void reset();
    void moveErasesTheSweptBandOnly_data();
    void moveErasesTheSweptBandOnly();
    void typingIntoAReadoutChangesNothing();
    void stacking_data();
    void stacking();

private:
    RedLines &lines() { return *m_plot->redLines(); }
    void setBars(BarValues values);
    void checkLinesAndReadouts(BarValues values, const QString &x, const QString &y);
    // A reference to the layer's own image, not a copy: filling it changes what the canvas holds,
    // and later moves erase in it.
    QImage &plotted() { return m_plot->canvas()->layer().image(); }

    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    std::unique_ptr<frmPlot2> m_plot;
};

// Runs before each test function and each data row, so no bar position carries over. The folder
// comes first because the window is built on its platform; a failed check here makes Qt Test skip
// the test body.
void TestRedLines::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    QVERIFY(m_plot);
}

void TestRedLines::cleanup()
{
    m_plot.reset();
    m_folder.reset();
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

// Moves the bars one after the other, the horizontal one first. QScrollBar signals a change only
// when the value differs, so a bar already at its target causes no reaction.
void TestRedLines::setBars(BarValues values)
{
    lines().HScroll1->setValue(values.x());
    lines().VScroll1->setValue(values.y());
}

// Compares bars, lines and readouts in one go. A failing QCOMPARE returns from this helper only,
// so the calling test carries on with its next statement though it is already marked failed.
void TestRedLines::checkLinesAndReadouts(BarValues values, const QString &x, const QString &y)
{
    QCOMPARE(lines().HScroll1->value(), values.x());
    QCOMPARE(lines().VScroll1->value(), values.y());
    QCOMPARE(lines().Line44->ends(), twipsLine(values.x(), 8040, values.x(), 120));
    QCOMPARE(lines().Line61->ends(), twipsLine(960, values.y(), 12240, values.y()));
    QCOMPARE(lines().Text1->text(), x);
    QCOMPARE(lines().Text2->text(), y);
    // Numbers too long for their box show their start.
    QCOMPARE(lines().Text1->cursorPosition(), 0);
    QCOMPARE(lines().Text2->cursorPosition(), 0);
}

void TestRedLines::opensWithLinesAtTheStartOfTheirBars()
{
    checkLinesAndReadouts(kStart, u"-15"_s, u"11"_s);
    QCOMPARE(lines().Text1->accessibleName(), QStringLiteral("X"));
    QCOMPARE(lines().Text2->accessibleName(), QStringLiteral("Y"));
    QCOMPARE(m_plot->findChild<QLabel *>(u"Label40"_s)->text(), QStringLiteral("X"));
    QCOMPARE(m_plot->findChild<QLabel *>(u"Label15"_s)->text(), QStringLiteral("Y"));
    QCOMPARE(lines().Command1->text(), QStringLiteral("Reset Red Lines"));
    QVERIFY(lines().Label41->isVisible());
}

void TestRedLines::barMovesItsLine_data()
{
    // A bar, what moves it (SliderNoAction: the program sets the value), and
    // where both bars stand afterwards with the readouts.
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<BarValues>("after");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    const int set = QAbstractSlider::SliderNoAction;
    // One twip is 1/300 of a unit: (1001 - 5500) / 300 = -14.9966666666667.
    QTest::newRow("right arrow") << "HScroll1" << int(QAbstractSlider::SliderSingleStepAdd) << 0
                                 << BarValues(1001, 200) << "-14.9966666666667" << "11";
    // The page step action moves one twip as well, unlike the Page Down key, which moves 300 in
    // the page key rows.
    QTest::newRow("track right of the thumb")
        << "HScroll1" << int(QAbstractSlider::SliderPageStepAdd) << 0 << BarValues(1001, 200)
        << "-14.9966666666667" << "11";
    QTest::newRow("down arrow") << "VScroll1" << int(QAbstractSlider::SliderSingleStepAdd) << 0
                                << BarValues(1000, 201) << "-15" << "10.9966666666667";
    QTest::newRow("horizontal line on the x axis") << "VScroll1" << set << 3500 << BarValues(1000, 3500) << "-15"
                                                   << "0";
    QTest::newRow("vertical line on the y axis") << "HScroll1" << set << 5500 << BarValues(5500, 200) << "0"
                                                 << "11";
    QTest::newRow("half a unit") << "HScroll1" << set << 5650 << BarValues(5650, 200) << "0.5" << "11";
    QTest::newRow("right end") << "HScroll1" << set << 10000 << BarValues(10000, 200) << "15" << "11";
    QTest::newRow("bottom end") << "VScroll1" << set << 7100 << BarValues(1000, 7100) << "-15" << "-12";
    // QScrollBar clamps a value beyond its range: 9000 becomes the maximum 7100, and y = (3500 -
    // 7100) / 300 = -12.
    QTest::newRow("beyond the bottom stops at the end")
        << "VScroll1" << set << 9000 << BarValues(1000, 7100) << "-15" << "-12";
}

void TestRedLines::barMovesItsLine()
{
    QFETCH(QString, bar);
    QFETCH(int, action);
    QFETCH(int, value);
    QFETCH(BarValues, after);
    QFETCH(QString, x);
    QFETCH(QString, y);
    auto *scrollBar = m_plot->findChild<QScrollBar *>(bar);
    // SliderNoAction marks the rows that carry a value; in the others the 0 is a filler and the
    // bar works out the step itself.
    if (action == QAbstractSlider::SliderNoAction)
        scrollBar->setValue(value);
    else
        scrollBar->triggerAction(QAbstractSlider::SliderAction(action));
    checkLinesAndReadouts(after, x, y);
}

void TestRedLines::arrowKeysMoveAFocusedBar()
{
    // Each key moves its bar one twip, in the direction its arrow points.
    QScrollBar *horizontal = lines().HScroll1;
    QScrollBar *vertical = lines().VScroll1;
    // Tab focus is checked on its own because setFocus() below works without it.
    QVERIFY(horizontal->focusPolicy() & Qt::TabFocus);
    QVERIFY(vertical->focusPolicy() & Qt::TabFocus);
    horizontal->setFocus();
    // Three steps forward and one back leave the bar 2 twips on, 1000 + 3 - 1 = 1002, which shows
    // that both directions work: x = (1002 - 5500) / 300 = -14.9933333333333.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(horizontal, key);
    vertical->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
        QTest::keyClick(vertical, key);
    checkLinesAndReadouts(BarValues(1002, 202), u"-14.9933333333333"_s, u"10.9933333333333"_s);
}

void TestRedLines::pageKeysMoveAFocusedBarByAGridUnit_data()
{
    // Where the bars stand, the keys pressed on one of them, and where both
    // bars stand afterwards with the readouts.
    QTest::addColumn<BarValues>("before");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<BarValues>("after");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    const int down = Qt::Key_PageDown;
    const int up = Qt::Key_PageUp;
    QTest::newRow("Page Down moves the vertical line right")
        << kStart << "HScroll1" << QList{down} << BarValues(1300, 200) << "-14" << "11";
    // Page Up alone could not move a bar that stands at its start, so three presses down come
    // first: 1000 + 900 - 300 = 1600, x = -13.
    QTest::newRow("Page Up moves it back left")
        << kStart << "HScroll1" << QList{down, down, down, up} << BarValues(1600, 200) << "-13" << "11";
    QTest::newRow("to the y axis in fifteen presses")
        << kStart << "HScroll1" << QList<int>(15, down) << BarValues(5500, 200) << "0" << "11";
    // The step is added to where the bar stands, with no snapping to the grid: 1001 + 300 = 1301.
    QTest::newRow("from between two grid lines")
        << BarValues(1001, 200) << "HScroll1" << QList{down} << BarValues(1301, 200) << "-13.9966666666667"
        << "11";
    QTest::newRow("stops at the right end")
        << BarValues(9900, 200) << "HScroll1" << QList{down} << BarValues(10000, 200) << "15" << "11";
    QTest::newRow("Page Down moves the horizontal line down")
        << kStart << "VScroll1" << QList{down} << BarValues(1000, 500) << "-15" << "10";
    // Eleven presses cover 3500 - 11 * 300 = 200; the twelfth finds the bar at its top and changes
    // nothing.
    QTest::newRow("Page Up moves it up, and stops at the top")
        << BarValues(1000, 3500) << "VScroll1" << QList<int>(12, up) << BarValues(1000, 200) << "-15" << "11";
}

void TestRedLines::pageKeysMoveAFocusedBarByAGridUnit()
{
    QFETCH(BarValues, before);
    QFETCH(QString, bar);
    QFETCH(QList<int>, keys);
    QFETCH(BarValues, after);
    QFETCH(QString, x);
    QFETCH(QString, y);
    setBars(before);
    plotted().fill(kPlotted);

    auto *scrollBar = m_plot->findChild<QScrollBar *>(bar);
    scrollBar->setFocus();
    for (const int key : keys)
        QTest::keyClick(scrollBar, Qt::Key(key));
    checkLinesAndReadouts(after, x, y);
    // The change reaction ran: the band the line swept is erased, and only that.
    const bool vertical = bar == u"HScroll1"_s;
    const QRect band = vertical ? verticalLinePixels(before.x()).united(verticalLinePixels(after.x()))
                                : horizontalLinePixels(before.y()).united(horizontalLinePixels(after.y()));
    QCOMPARE(qAlpha(plotted().pixel(band.center())), 0);
    // Two pixels diagonally off the corner lie past the lines' own ends. A point merely to the
    // right would not do for three Page Downs and one Up, where the line passes through 1900
    // before it rests at 1600.
    const QPoint outside = band.bottomRight() + QPoint(2, 2);
    QCOMPARE(qAlpha(plotted().pixel(outside)), 255);
}

void TestRedLines::unchangedValueRunsNoReaction()
{
    // What the learner typed stays as long as no change reaction writes over it.
    lines().Text1->setText(u"typed"_s);
    // The bar already stands at its minimum, so the step back is clamped to 1000 and no change is
    // signalled.
    lines().HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    lines().HScroll1->setValue(1000);
    QCOMPARE(lines().Text1->text(), QStringLiteral("typed"));
}

void TestRedLines::dragMovesTheLineOnlyOnRelease()
{
    QScrollBar *bar = lines().HScroll1;
    // A slider held down with tracking off keeps value() as it was while its position goes to 6000
    // and 10000; releasing it commits the position in a single change.
    bar->setSliderDown(true);
    bar->setSliderPosition(6000);
    bar->setSliderPosition(10000);
    checkLinesAndReadouts(kStart, u"-15"_s, u"11"_s);
    bar->setSliderDown(false);
    checkLinesAndReadouts(BarValues(10000, 200), u"15"_s, u"11"_s);
}

void TestRedLines::reset_data()
{
    QTest::addColumn<BarValues>("before");

    QTest::newRow("right after opening") << kStart;
    QTest::newRow("after moving only the vertical bar") << BarValues(1000, 3500);
    QTest::newRow("after moving only the horizontal bar") << BarValues(4000, 200);
    QTest::newRow("after moving both") << BarValues(10000, 7100);
}

void TestRedLines::reset()
{
    QFETCH(BarValues, before);
    setBars(before);
    lines().Command1->click();
    checkLinesAndReadouts(kStart, u"-15"_s, u"11"_s);

    // Even a readout typed over while its bar stood at the start reads its line again.
    lines().Text1->setText(u"typed"_s);
    lines().Text2->setText(u"typed"_s);
    // Both bars already stand at their start, where setting their value signals no change, so
    // Reset has to write the readouts without relying on that.
    lines().Command1->click();
    checkLinesAndReadouts(kStart, u"-15"_s, u"11"_s);
}

void TestRedLines::moveErasesTheSweptBandOnly_data()
{
    // Bars before and after a move, or a press on "Reset Red Lines".
    QTest::addColumn<BarValues>("before");
    QTest::addColumn<BarValues>("after");
    QTest::addColumn<bool>("byReset");

    QTest::newRow("one arrow click") << kStart << BarValues(1001, 200) << false;
    QTest::newRow("vertical line across the grid") << kStart << BarValues(10000, 200) << false;
    QTest::newRow("vertical line back left") << BarValues(6000, 200) << BarValues(2000, 200) << false;
    QTest::newRow("horizontal line onto the x axis") << kStart << BarValues(1000, 3500) << false;
    QTest::newRow("horizontal line up") << BarValues(1000, 7100) << BarValues(1000, 6800) << false;
    // The bars move in turn, so two bands are erased, one across X 1000 to 3000 and one across Y
    // 200 to 3000, each over its line's full length.
    QTest::newRow("both lines") << kStart << BarValues(3000, 3000) << false;
    QTest::newRow("reset sweeps both bands") << BarValues(4000, 5000) << kStart << true;
    QTest::newRow("reset at the start erases nothing") << kStart << kStart << true;
}

void TestRedLines::moveErasesTheSweptBandOnly()
{
    QFETCH(BarValues, before);
    QFETCH(BarValues, after);
    QFETCH(bool, byReset);
    setBars(before);
    // A plot covering the whole window.
    plotted().fill(kPlotted);

    if (byReset)
        lines().Command1->click();
    else
        setBars(after);

    QImage expected(plotted().size(), plotted().format());
    expected.fill(kPlotted);
    QPainter painter(&expected);
    // Painting a transparent colour in the default mode would change nothing; Clear sets the alpha
    // to 0 whatever the brush.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // The twips decide, not the pixels: a move from 1000 to 1001 counts even where both fall on
    // the same pixel column. A bar that did not move leaves no band.
    if (before.x() != after.x())
        painter.fillRect(verticalLinePixels(before.x()).united(verticalLinePixels(after.x())), Qt::transparent);
    if (before.y() != after.y())
        painter.fillRect(horizontalLinePixels(before.y()).united(horizontalLinePixels(after.y())), Qt::transparent);
    painter.end();
    QVERIFY(plotted() == expected);
}

void TestRedLines::typingIntoAReadoutChangesNothing()
{
    plotted().fill(kPlotted);
    const QImage plot = plotted();
    // The cursor stands before the first character, so the 5 goes in front of -15 and gives 5-15,
    // which no reaction rewrites.
    QTest::keyClicks(lines().Text1, u"5"_s);
    QTest::keyClick(lines().Text1, Qt::Key_Return);
    lines().Text2->clear();
    QTest::keyClicks(lines().Text2, u"-3"_s);
    QTest::keyClick(lines().Text2, Qt::Key_Return);

    QCOMPARE(lines().Text1->text(), QStringLiteral("5-15"));
    QCOMPARE(lines().Text2->text(), QStringLiteral("-3"));
    QCOMPARE(lines().HScroll1->value(), kStart.x());
    QCOMPARE(lines().VScroll1->value(), kStart.y());
    QCOMPARE(lines().Line44->ends(), twipsLine(1000, 8040, 1000, 120));
    QCOMPARE(lines().Line61->ends(), twipsLine(960, 200, 12240, 200));
    QVERIFY(plotted() == plot);
}

void TestRedLines::stacking_data()
{
    // Bars placing the lines, a point in twips where a line crosses
    // something, and what shows there on top.
    QTest::addColumn<BarValues>("bars");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<Top>("top");

    QTest::newRow("vertical line over the x = -12 label") << BarValues(1900, 200) << QPoint(1900, 3960) << Top::RedLine;
    QTest::newRow("horizontal line over the y = 10 label")
        << BarValues(1000, 400) << QPoint(6000, 400) << Top::RedLine;
    QTest::newRow("horizontal line over the slope label")
        << BarValues(1000, 5250) << QPoint(12100, 5250) << Top::RedLine;
    QTest::newRow("vertical line over the x axis") << BarValues(1900, 200) << QPoint(1900, 3500) << Top::RedLine;
    QTest::newRow("horizontal line over the y axis") << BarValues(1000, 1000) << QPoint(5500, 1000) << Top::RedLine;
    QTest::newRow("horizontal line over a y tick") << BarValues(1000, 500) << QPoint(5350, 500) << Top::RedLine;
    QTest::newRow("vertical line over an x tick") << BarValues(1900, 200) << QPoint(1900, 3400) << Top::RedLine;
    QTest::newRow("x = +15 tick over the horizontal line")
        << BarValues(1000, 3400) << QPoint(10000, 3400) << Top::PlusFifteenTick;
    // x = 15 lies at 5500 + 15 * 300 = 10000, the bar's right end, so here the tick and the line
    // share one X.
    QTest::newRow("x = +15 tick over the vertical line")
        << BarValues(10000, 200) << QPoint(10000, 3450) << Top::PlusFifteenTick;
    QTest::newRow("horizontal bar over the vertical line")
        << BarValues(5500, 200) << QPoint(5500, 7560) << Top::ScrollBar;
    QTest::newRow("vertical bar over the horizontal line")
        << BarValues(1000, 7000) << QPoint(11640, 7000) << Top::ScrollBar;
}

void TestRedLines::stacking()
{
    QFETCH(BarValues, bars);
    QFETCH(QPoint, twips);
    QFETCH(Top, top);
    setBars(bars);
    // grab() paints the window with its children, so the pixel shows the real stacking order at
    // that point.
    const QColor pixel = m_plot->grab().toImage().pixelColor(twipsPoint(twips.x(), twips.y()));
    switch (top) {
    case Top::RedLine:
        QCOMPARE(pixel, kRed);
        break;
    case Top::PlusFifteenTick:
        QCOMPARE(pixel, m_plot->palette().color(QPalette::WindowText));
        break;
    case Top::ScrollBar:
        // The bar's own colours depend on the style, so it is enough that the line does not show
        // through.
        QVERIFY(pixel != kRed);
        break;
    }
}

KURVEX_TEST_MAIN(TestRedLines)
#include "tst_redlines.moc"
