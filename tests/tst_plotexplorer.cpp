#include "SoundFakes.h"
#include "WindowFixtures.h"

#include "curves/core/PlottedCurves.h"
#include "platform/Announcer.h"
#include "platform/core/Twips.h"
#include "plot/CurveSoundCommands.h"
#include "plot/frmPlot2.h"
#include "words/core/LivePlotDescription.h"
#include "plot/PlotCanvas.h"
#include "plot/RedLines.h"
#include "sound/core/CurveSound.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace {

// The plot area's text: where the trace is in words, then the curve as a
// line of braille for a braille display.
QStringList linesOf(QAccessibleInterface *element)
{
    QAccessibleTextInterface *text = element->textInterface();
    return text ? text->text(0, text->characterCount()).split(u'\n') : QStringList{u"<no text>"_s};
}

QString textOf(QAccessibleInterface *element) { return linesOf(element).front(); }

} // namespace

class TestPlotExplorer : public QObject {
    Q_OBJECT
public:
    explicit TestPlotExplorer(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingPlotted();
    void startsOnTheLatestCurveSilently();
    void enteringSaysTheCurvesTheGridAndTheTrace();
    void movesAreHeardSaidAndShown_data();
    void movesAreHeardSaidAndShown();
    void brailleLineFollowsTheTrace();
    void commandsOnThePlotArea();
    void enterNamesAlikeCurvesByNumber();
    void heldKeyBuildsNoQueue();
    void markerLeavesThePlotWhole();
    void stepsRepaintWhatTheMarkerLeft();
    void clickNearACurve();
    void explorePlotFromAnywhere();
    void plotPressAndClearAreAnnounced();
    void enterInABoxPlotsAndTellsTheChangeFirst();
    void erasingIsDescribed();
    void redLineBarsSayWhereTheirLinesAre();
    void redLinesSayWhereTheyCrossTheCurves();
    void equationOptionsNamedWithTheirGroup();
    void textBoxesReadWhole();
    void editMenuCarriesThePlotCommands_data();
    void editMenuCarriesThePlotCommands();

private:
    template <typename Control = QWidget>
    Control *control(const char *name) const
    {
        return controlOf<Control>(*m_plot, name);
    }
    PlotCanvas *plotArea() const { return m_plot->canvas(); }
    QAccessibleInterface *accessiblePlot() const { return QAccessible::queryAccessibleInterface(plotArea()); }
    QString said() const { return m_plot->findChild<Announcer *>()->message(); }
    void plot(const char *button) const { QTest::mouseClick(control(button), Qt::LeftButton); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    void explore() const
    {
        plotArea()->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), plotArea());
    }

    RecordingErrorReport &m_report;
    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    SoundLog m_sound;
    std::unique_ptr<frmPlot2> m_plot;
};

void TestPlotExplorer::initTestCase()
{
    // A sound server that is not there: the device is the test's own.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kurvex-test/native");
}

void TestPlotExplorer::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_sound = {};
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    QVERIFY(m_plot);
    m_plot->findChild<CurveSoundCommands *>()->setOutput(std::make_unique<RecordingOutput>(m_sound, true));
    m_plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
}

void TestPlotExplorer::cleanup()
{
    m_plot.reset();
    m_folder.reset();
    QVERIFY(m_report.errors.isEmpty());
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestPlotExplorer::nothingPlotted()
{
    QAccessibleInterface *area = accessiblePlot();
    QCOMPARE(area->text(QAccessible::Name), u"Plot"_s);
    QCOMPARE(area->text(QAccessible::Description), u"Nothing plotted; x from -15 to 15, y from -12 to 11"_s);
    explore();
    press(Qt::Key_Right);
    QCOMPARE(said(), u"Nothing plotted"_s);
    QVERIFY(m_sound.started.isEmpty());
    QVERIFY(!plotArea()->tracePoint());
}

// Placed as the plot area takes the focus, and shown; words then would cut
// off what the screen reader says of the plot area itself.
void TestPlotExplorer::startsOnTheLatestCurveSilently()
{
    plot("Command2");
    control<QLineEdit>("Text5")->setText(u"-1"_s);
    plot("Command2");
    const QString announced = said();
    explore();
    // The second of two black lines.
    QCOMPARE(textOf(accessiblePlot()), u"black line 2, enters the grid, x -11, y 11"_s);
    QCOMPARE(plotArea()->tracePoint(), QPointF(-11, 11));
    QCOMPARE(said(), announced);
    QVERIFY(m_sound.started.isEmpty());
}

// A braille display shows the line the caret is on: the curve, drawn in
// braille dots at four heights across the grid, the caret on the trace's cell.
void TestPlotExplorer::brailleLineFollowsTheTrace()
{
    plot("Command2");
    explore();
    // y = x on the grid from x = -12 to 11, rising through the four heights;
    // each cell spans 0.75 of x from x = -15.
    const QString rising = u"⠀⠀⠀⠀⣀⣀⣀⣀⣀⣀⣀⡠⠤⠤⠤⠤⠤⠤⠤⠔⠒⠒⠒⠒⠒⠒⠒⠉⠉⠉⠉⠉⠉⠉⠁⠀⠀⠀⠀⠀"_s;
    QAccessibleTextInterface *text = accessiblePlot()->textInterface();
    const auto caretCell = [&] {
        const QStringList lines = linesOf(accessiblePlot());
        return text->cursorPosition() - int(lines.front().size()) - 1;
    };
    QCOMPARE(linesOf(accessiblePlot()), (QStringList{u"black line, enters the grid, x -12, y -12"_s, rising}));
    QCOMPARE(caretCell(), 4); // x = -12
    press(Qt::Key_End);
    QCOMPARE(linesOf(accessiblePlot()).back(), rising);
    QCOMPARE(caretCell(), 34); // x = 11
}

void TestPlotExplorer::movesAreHeardSaidAndShown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QPointF>("point"); // where the marker and the tone go
    QTest::addColumn<bool>("mark");     // a point of interest

    // On y = x, from where it enters the grid at (-12, -12).
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << u"x -11.9, y -11.9"_s << QPointF(-11.9, -11.9) << false;
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << u"x -11, y -11"_s
                                 << QPointF(-11, -11) << false;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier)
                                << u"x-intercept, y-intercept, x 0, y 0"_s << QPointF(0, 0) << true;
    QTest::newRow("]") << int(Qt::Key_BracketRight) << 0 << u"x-intercept, y-intercept, x 0, y 0"_s << QPointF(0, 0)
                       << true;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << u"leaves the grid, x 11, y 11"_s << QPointF(11, 11) << true;
    // The tone of where the trace stays, without the mark: it arrived nowhere.
    QTest::newRow("Left at the end") << int(Qt::Key_Left) << 0 << u"end"_s << QPointF(-12, -12) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << u"black line, enters the grid, x -12, y -12"_s
                           << QPointF(-12, -12) << true;
}

void TestPlotExplorer::movesAreHeardSaidAndShown()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, words);
    QFETCH(QPointF, point);
    QFETCH(bool, mark);

    plot("Command2");
    explore();
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(said(), words);
    QCOMPARE(textOf(accessiblePlot()), words);
    const std::optional<QPointF> shown = plotArea()->tracePoint();
    QVERIFY(shown);
    QVERIFY2(std::abs(shown->x() - point.x()) < 1e-9 && std::abs(shown->y() - point.y()) < 1e-9,
             qPrintable(u"the marker stands at (%1, %2)"_s.arg(shown->x()).arg(shown->y())));
    // One tone, of the point shown, with the mark on a point of interest.
    QCOMPARE(m_sound.started.size(), 1);
    const Tone tone = toneAt(*shown);
    QVERIFY(m_sound.started.front()
            == (mark ? MixSounds(SynthesizeTone(tone), SynthesizeMark(tone.balance)) : SynthesizeTone(tone)));
}

void TestPlotExplorer::commandsOnThePlotArea()
{
    plot("Command2");
    explore();
    press(Qt::Key_Return);
    QVERIFY2(said().startsWith(u"Black line: y = x. Rising, slope 1."_s), qPrintable(said()));
    press(Qt::Key_P);
    QCOMPARE(m_sound.started.size(), 1);
    QVERIFY(m_sound.started.front() == SynthesizeCurveSound(m_plot->plotted().curves().back().points));
    QVERIFY(m_sound.playing);
    press(Qt::Key_Escape);
    QVERIFY(!m_sound.playing);
    // Keys the plot area does not use go on as before: Tab leaves it.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("Command2"));
}

// Each move cuts the tone before it: however fast the keys come, no sound
// waits its turn.
// Enter tells the curve under the trace by the name the trace gives it.
void TestPlotExplorer::enterNamesAlikeCurvesByNumber()
{
    plot("Command2");
    control<QLineEdit>("Text6")->setText(u"2"_s);
    plot("Command2");
    explore();
    press(Qt::Key_Return);
    QVERIFY2(said().startsWith(u"Black line 2: y = x + 2. Rising, slope 1."_s), qPrintable(said()));
}

void TestPlotExplorer::heldKeyBuildsNoQueue()
{
    plot("Command2");
    explore();
    for (int i = 0; i < 30; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(plotArea(), &repeat);
    }
    QCOMPARE(m_sound.started.size(), 30);
    QCOMPARE(m_sound.stops, 29);
    QVERIFY(m_sound.playing);
    QCOMPARE(said(), u"x -9, y -9"_s);
}

// The marker shows over the plot while the plot area has the focus; the
// plotted dots stay as they were, under it and after it.
void TestPlotExplorer::markerLeavesThePlotWhole()
{
    plot("Command2");
    const QImage plotted = plotArea()->layer().image().copy();
    const QImage before = m_plot->grab().toImage();
    explore();
    press(Qt::Key_End);
    const QImage exploring = m_plot->grab().toImage();
    const QColor highlight = plotArea()->palette().color(QPalette::Highlight);
    // The ring passes 5 pixels below where the line leaves the grid.
    const QPoint ring = pixelOf(11, 11) + QPoint(0, 5);
    QCOMPARE(exploring.pixelColor(ring), highlight);
    QCOMPARE(before.pixelColor(ring), kPlotWindowColorSeen);
    QCOMPARE(plotArea()->layer().image(), plotted);
    press(Qt::Key_Tab);
    const QRect area = PlotCanvas::plotArea();
    QCOMPARE(m_plot->grab(area).toImage(), before.copy(area));
    QCOMPARE(plotArea()->layer().image(), plotted);
}

// Each step repaints only the boxes the marker left and took. What the
// screen holds after steps across the axes must be what a whole repaint
// paints: the axes and ticks under the old boxes drawn again.
void TestPlotExplorer::stepsRepaintWhatTheMarkerLeft()
{
    plot("Command2");
    explore();
    const auto shown = [this] {
        return QGuiApplication::primaryScreen()->grabWindow(m_plot->winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    };
    const auto whole = [this] { return m_plot->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // To the origin, where both axes cross, along it and off the axes.
    const std::pair<int, Qt::KeyboardModifiers> steps[] = {{Qt::Key_Right, Qt::ControlModifier},
                                                           {Qt::Key_Right, Qt::NoModifier},
                                                           {Qt::Key_Right, Qt::NoModifier},
                                                           {Qt::Key_Left, Qt::ShiftModifier},
                                                           {Qt::Key_Right, Qt::ShiftModifier},
                                                           {Qt::Key_Right, Qt::ShiftModifier}};
    for (const auto &[key, modifiers] : steps) {
        press(key, modifiers);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), whole());
    }
}

void TestPlotExplorer::clickNearACurve()
{
    plot("Command2");
    // Across the line, 11 pixels away is too far; 6 is near enough. The
    // pixel of (3, 3) is (427, 173), a third of a pixel along the line from
    // the point: the nearest point to (431, 177) is (3.017, 3.017), and of
    // the points plotted every 0.01, (3.02, 3.02).
    QTest::mouseClick(m_plot.get(), Qt::LeftButton, {}, pixelOf(3, 3) + QPoint(8, 8));
    QVERIFY(QApplication::focusWidget() != plotArea());
    QTest::mouseClick(m_plot.get(), Qt::LeftButton, {}, pixelOf(3, 3) + QPoint(4, 4));
    QCOMPARE(QApplication::focusWidget(), plotArea());
    QCOMPARE(said(), u"black line, x 3.02, y 3.02"_s);
    QCOMPARE(m_sound.started.size(), 1);
}

void TestPlotExplorer::explorePlotFromAnywhere()
{
    QAction *explorePlot = control<QAction>("mnuExplorePlot");
    QCOMPARE(explorePlot->shortcut(), QKeySequence(Qt::Key_F6));
    for (const char *name : {"Text5", "HScroll1", "Option7", "Command1"}) {
        control(name)->setFocus();
        press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), plotArea());
    }
}

// Told once, and the focus stays on the button.
// In short, for the screen reader to say as the focus comes: the number of
// curves, the grid and where the trace stands, as it stood when the focus left.
void TestPlotExplorer::enteringSaysTheCurvesTheGridAndTheTrace()
{
    plot("Command2");
    const auto entry = [this] { return accessiblePlot()->text(QAccessible::Description); };
    QCOMPARE(entry(),
             u"1 curve; x from -15 to 15, y from -12 to 11; trace on black line, enters the grid, x -12, y -12"_s);
    explore();
    press(Qt::Key_Right);
    press(Qt::Key_P);
    QCOMPARE(said(), u"Playing the black line"_s);
    control("Command2")->setFocus();
    QCOMPARE(entry(), u"1 curve; x from -15 to 15, y from -12 to 11; trace on black line, x -11.9, y -11.9"_s);
    plot("Option9");
    plot("Command2");
    QCOMPARE(entry().section(u';', 0, 0), u"2 curves"_s);
    QVERIFY(entry().split(u' ').size() <= 40);
}

void TestPlotExplorer::plotPressAndClearAreAnnounced()
{
    control("Command2")->setFocus();
    press(Qt::Key_Space);
    QCOMPARE(said(), u"Black line plotted: rising, slope 1, crosses the y axis at (0, 0)"_s);
    QCOMPARE(QApplication::focusWidget(), control("Command2"));
    plot("cmdClear");
    QCOMPARE(said(), u"Plot cleared"_s);
    QCOMPARE(accessiblePlot()->text(QAccessible::Description),
             u"Nothing plotted; x from -15 to 15, y from -12 to 11"_s);
}

void TestPlotExplorer::enterInABoxPlotsAndTellsTheChangeFirst()
{
    plot("Command2");
    auto *b = control<QLineEdit>("Text6");
    b->setFocus();
    b->setText(u"2"_s);
    press(Qt::Key_Return);
    // The change, then as much of the shape as 25 words leave room for,
    // under the name the description gives the second black line.
    QCOMPARE(said(), u"b from 0 to 2: the line moves 2 up, crossing the y axis at (0, 2). Black line 2 plotted"_s);
    QCOMPARE(m_plot->plotted().curves().size(), 2u);
    QCOMPARE(QApplication::focusWidget(), b);
    QCOMPARE(b->text(), u"2"_s);
    // The ellipse and the hyperbola share their boxes: Enter presses the
    // button of the one shown.
    plot("Option5");
    control("Text16")->setFocus();
    press(Qt::Key_Enter);
    QVERIFY2(said().startsWith(u"Black hyperbola plotted"_s), qPrintable(said()));
}

void TestPlotExplorer::erasingIsDescribed()
{
    plot("Command2");
    const QString plotted = m_plot->description().text();
    // The vertical red line sweeps from x = -15 (1000 twips, pixel 67) to
    // x = -11.67 (2000 twips, pixel 133): y = x has dots there from x = -15
    // to -11.66, on the grid from x = -12.
    m_plot->redLines()->HScroll1->setValue(2000);
    QVERIFY2(m_plot->description().text().contains(
                 u"Part of it erased between x = -12 and x = -11.66; plot again to restore."_s),
             qPrintable(m_plot->description().text()));
    // Told as it happens.
    QCOMPARE(said(), u"part of the black line erased"_s);
    // The trace follows the line as plotted, through the part erased.
    explore();
    press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(said(), u"x -11, y -11"_s);
    // Once: erasing more of it is not told again.
    m_plot->redLines()->HScroll1->setValue(2300);
    QCOMPARE(said(), u"x -11, y -11"_s);
    plot("Command2");
    QCOMPARE(m_plot->description().text(), plotted);
}

void TestPlotExplorer::redLineBarsSayWhereTheirLinesAre()
{
    QScrollBar *bar = m_plot->redLines()->HScroll1;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(accessible->role(), QAccessible::ScrollBar);
    QCOMPARE(accessible->text(QAccessible::Name), u"Vertical red line, x = -15"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(m_plot->redLines()->VScroll1)->text(QAccessible::Name),
             u"Horizontal red line, y = 11"_s);
    // A program reads and sets the bar's value, in twips across its range.
    QAccessibleValueInterface *value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 1000);
    QCOMPARE(value->maximumValue().toInt(), 10000);
    QCOMPARE(value->currentValue().toInt(), 1000);
    value->setCurrentValue(6100);
    QCOMPARE(m_plot->redLines()->Text1->text(), u"2"_s);
    QCOMPARE(accessible->text(QAccessible::Name), u"Vertical red line, x = 2"_s);
    value->setCurrentValue(1000);
    bar->setFocus();
    press(Qt::Key_PageDown);
    QCOMPARE(accessible->text(QAccessible::Name), u"Vertical red line, x = -14"_s);
    QCOMPARE(said(), u"x = -14"_s);
    // Moved by "Reset Red Lines", not by the learner on the bar: not said.
    control("Command1")->setFocus();
    press(Qt::Key_Space);
    QCOMPARE(accessible->text(QAccessible::Name), u"Vertical red line, x = -15"_s);
    QCOMPARE(said(), u"x = -14"_s);
}

void TestPlotExplorer::redLinesSayWhereTheyCrossTheCurves()
{
    plot("Command2"); // y = x
    plot("Option9");  // green
    plot("Option4");
    plot("Command5"); // y = x²
    plot("Option7");
    plot("Option1");
    for (const QString &b : {u"1"_s, u"2"_s, u"3"_s}) {
        control<QLineEdit>("Text6")->setText(b);
        plot("Command2");
    }
    QScrollBar *vertical = m_plot->redLines()->HScroll1;
    vertical->setFocus();
    vertical->setValue(6100);
    QCOMPARE(said(), u"x = 2: black line 1 y = 2; green parabola y = 4; black line 2 y = 3; and 2 more"_s);
    QScrollBar *horizontal = m_plot->redLines()->VScroll1;
    horizontal->setFocus();
    horizontal->setValue(3500 - 300 * 4);
    QCOMPARE(said(), u"y = 4: black line 1 x = 4; green parabola x = -2 and 2; black line 2 x = 3; and 2 more"_s);
}

void TestPlotExplorer::equationOptionsNamedWithTheirGroup()
{
    for (const char *name : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"}) {
        QAccessibleInterface *option = QAccessible::queryAccessibleInterface(control(name));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        const auto labels = option->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), u"Select Equation"_s);
    }
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(control("Option1"));
    QCOMPARE(line->text(QAccessible::Name), u"Line"_s);
    QVERIFY(line->state().checkable && line->state().checked);
}

// One run of text without formatting: a screen reader reads "-15", not "-1".
void TestPlotExplorer::textBoxesReadWhole()
{
    for (const char *name : {"Text1", "Text2", "Text5", "Text6"}) {
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(control(name))->textInterface();
        QVERIFY(text);
        const int length = text->characterCount();
        QCOMPARE(length, int(control<QLineEdit>(name)->text().size()));
        for (int offset = 0; offset < length; ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE((std::pair{start, end}), (std::pair{0, length}));
        }
    }
}

void TestPlotExplorer::editMenuCarriesThePlotCommands_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<bool>("editMenu"); // the box's own edit menu comes first

    QTest::newRow("a parameter box") << u"Text5"_s << true;
    QTest::newRow("a readout") << u"Text2"_s << true;
    QTest::newRow("a red line's bar") << u"HScroll1"_s << false;
}

void TestPlotExplorer::editMenuCarriesThePlotCommands()
{
    QFETCH(QString, on);
    QFETCH(bool, editMenu);

    QStringList items;
    const QAction *firstEnabled = nullptr;
    const QAction *active = nullptr;
    QTimer::singleShot(0, this, [&] {
        auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!opened)
            return;
        for (const QAction *item : opened->actions()) {
            items << item->text().section(u'\t', 0, 0);
            if (!firstEnabled && !item->isSeparator() && item->isEnabled())
                firstEnabled = item;
        }
        active = opened->activeAction();
        opened->close();
    });
    control(qPrintable(on))->setFocus();
    press(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!items.isEmpty());
    const QStringList plotCommands{u"Copy Plot"_s, u"Save Plot As..."_s, u"Print Plot..."_s,
                                   u"Save Description as Braille (BRF)..."_s, u"Save Tactile Picture..."_s, QString(),
                                   u"Play Curve"_s, u"Save Curve Sound As..."_s, QString(), u"Describe Plot"_s,
                                   u"Explore Plot"_s};
    QCOMPARE(items.mid(items.size() - plotCommands.size()), plotCommands);
    if (editMenu) {
        QVERIFY2(items.size() > plotCommands.size() + 1, qPrintable(items.join(u", ")));
        QCOMPARE(items[items.size() - plotCommands.size() - 1], QString()); // a separator
        QVERIFY(items.contains(u"&Copy"_s));
    } else {
        QCOMPARE(items.size(), plotCommands.size());
    }
    // Opened from the keyboard, the menu starts on its first item it can do.
    QVERIFY(active);
    QCOMPARE(active, firstEnabled);
}

KURVEX_TEST_MAIN(TestPlotExplorer)
#include "tst_plotexplorer.moc"
