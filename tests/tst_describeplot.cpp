/*
 * Drives a whole frame with its plot window through simulated clicks and keys, and checks the
 * words that describe what is drawn. Each test starts from a new folder, frame and plot window set
 * up by init(), so the first press in a test gives curve number 1. The same text is read in two
 * places: from the plot window's own description, and from the separate description window, which
 * must agree with it. Tests select an equation, then a colour, fill the boxes and only then press
 * the plot button, because the press is what reads them.
 */
#include "FrameDriver.h"
#include "WindowFixtures.h"

#include "curves/core/PlottedCurves.h"
#include "plot/frmPlot2.h"
#include "plot/frmPlotDescription.h"
#include "plot/PlotContextMenu.h"
#include "words/core/LivePlotDescription.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The element inside the plot window a screen reader finds by its name.
QAccessibleInterface *accessibleNamed(QWidget *window, const QString &name)
{
    // Breadth-first walk: elements are taken from the front and their children added at the back,
    // so a match nearer the window is found before a deeper one.
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *element = pending.takeFirst();
        // The window itself is passed over because its caption is "Plot" too; without this test
        // the search for the plot area would stop at the window.
        if (element->object() != window && element->text(QAccessible::Name) == name)
            return element;
        for (int i = 0; i < element->childCount(); ++i)
            pending.append(element->child(i));
    }
    // Null means that the queue ran dry without a match.
    return nullptr;
}

// Expected from both the plot area and the description window, so one constant holds the two to
// the same wording.
const QString kSaidOfNothing = u"Nothing plotted"_s;

} // namespace

class TestDescribePlot : public QObject {
    Q_OBJECT
public:
    explicit TestDescribePlot(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void init();
    void cleanup();

    void plotAreaIsDescribed_data();
    void plotAreaIsDescribed();
    void descriptionDoesNotInterrupt();
    void curvesPileUpUntilClearPlot();
    void whatAChangeDid();
    void whatTheRedLinesErased();
    void describePlotOnTheMenu();
    void describePlotFromAnyControl_data();
    void describePlotFromAnyControl();
    void windowRules();
    void followsThePlot();
    void followsAReopenedPlotWindow();
    void copy();
    void readLineByLine();
    void closingKeepsThePlotAndGivesTheFocusBack_data();
    void closingKeepsThePlotAndGivesTheFocusBack();

private:
    // Looked up in the frame on each call rather than kept, so a test that closes and reopens the
    // plot window gets the current one.
    frmPlot2 *plot() const { return plotWindowOf(*m_frame); }
    // The cast gives null when there is no window or one of another type, which lets tests check
    // for an open window with QVERIFY.
    frmPlotDescription *descriptionWindow() const
    {
        return qobject_cast<frmPlotDescription *>(m_frame->windows().window(Form::PlotDescription));
    }
    // Finds a control by its object name; the default QWidget is enough for clicks and focus,
    // while reading or setting a value needs the real type.
    template <typename Control = QWidget>
    Control *control(const char *name) const
    {
        return controlOf<Control>(*plot(), name);
    }
    void click(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Replaces the whole text at once instead of sending keys. QLineEdit then emits textChanged
    // but not textEdited.
    void type(const char *box, const QString &text) const { control<QLineEdit>(box)->setText(text); }
    QString plotArea() const
    {
        // The whole description, which the plot area gives in short.
        return plot()->description().text();
    }
    QStringList plotAreaLines() const { return plotArea().split(u'\n'); }
    QString shown() const { return descriptionWindow()->Text1->toPlainText(); }
    // Triggers the menu's action directly, so the focus need not be in the plot window; the
    // shortcut is tested on its own.
    void describePlot() const { controlOf<QAction>(*plot(), "mnuDescribePlot")->trigger(); }

    RecordingErrorReport &m_report;
    std::unique_ptr<AppFolder> m_folder;
    // Declared after the folder so that it is destroyed first: the frame is built on the folder's
    // platform object.
    std::unique_ptr<MDIForm1> m_frame;
};

void TestDescribePlot::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_frame = showFrame(m_folder->platform);
    QVERIFY(m_frame);
    // This menu choice is what opens the plot window. A failed check in init() keeps the test
    // function from running, so the tests can use plot() without checking it.
    QVERIFY(choose(*m_frame, u"Kurvex"_s));
    QVERIFY(plot());
}

void TestDescribePlot::cleanup()
{
    // The frame goes before the folder whose platform it was given; the other order would leave it
    // with a dangling reference while it closes.
    m_frame.reset();
    m_folder.reset();
    // Applies to each test: a run-time error reported along the way fails it even if its own
    // checks passed.
    QVERIFY(m_report.errors.isEmpty());
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestDescribePlot::plotAreaIsDescribed_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QStringList>("boxes"); // name, text, ...
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("lines"); // some of the lines said

    // With no boxes listed the window's initial values are used, here a = 1 and b = 2.
    QTest::newRow("default ellipse in blue")
        << "Option3" << "Option10" << QStringList() << "Command7"
        << QStringList{u"1. Blue ellipse: x²/1² + y²/2² = 1"_s,
                       u"Taller than wide: half-width 1, half-height 2; centre (0, 0)."_s};
    QTest::newRow("ellipse with a = 0") << "Option3" << "Option10" << QStringList{u"Text15"_s, u"0"_s} << "Command7"
                                        << QStringList{u"1. Blue ellipse: undefined, since a = 0"_s,
                                                       u"Nothing is drawn, since a is 0."_s};
    // "0.5x" is read as 0.5 and "1e1" as 10. At the left edge x = -15 gives y = -7.5 + 10 = 2.5;
    // the line reaches the top edge y = 11 where 0.5x = 1, at x = 2.
    QTest::newRow("line as typed, read by the leading-number rule")
        << "Option1" << "Option8" << QStringList{u"Text5"_s, u"0.5x"_s, u"Text6"_s, u"1e1"_s} << "Command2"
        << QStringList{u"1. Red line: y = 0.5x + 10"_s, u"Enters the grid at (-15, 2.5) and leaves it at (2, 11)."_s};
    // The asymptote slopes are ±b/a, here ±2/1.
    QTest::newRow("default hyperbola")
        << "Option5" << "Option12" << QStringList() << "Command8"
        << QStringList{u"1. Cyan hyperbola: x²/1² - y²/2² = 1"_s, u"Asymptotes y = 2x and y = -2x."_s};
    QTest::newRow("parabola") << "Option4" << "Option11" << QStringList{u"Text10"_s, u"-0.5"_s} << "Command5"
                              << QStringList{u"1. Magenta parabola: y = -0.5x²"_s, u"Opens downward."_s};
    QTest::newRow("cubic") << "Option6" << "Option9" << QStringList{u"Text20"_s, u"1"_s} << "Command9"
                           << QStringList{u"1. Green cubic: y = (x - 1)³"_s,
                                          u"Inflection point (1, 0), its centre of symmetry."_s};
    QTest::newRow("default circle") << "Option2" << "Option7" << QStringList() << "Command4"
                                    << QStringList{u"1. Black circle: x² + y² = 1²"_s, u"Centre (0, 0), radius 1."_s};
}

// The plot area is an element named "Plot" whose description says what is
// on the plot: the curve the press read from its boxes, in its colour.
void TestDescribePlot::plotAreaIsDescribed()
{
    QFETCH(QString, equation);
    QFETCH(QString, color);
    QFETCH(QStringList, boxes);
    QFETCH(QString, button);
    QFETCH(QStringList, lines);

    // Checked before the press, so that the lines found later must come from it.
    QCOMPARE(plotArea(), kSaidOfNothing);
    click(qPrintable(equation));
    click(qPrintable(color));
    // Steps through name and text pairs; the i + 1 bound keeps a name without a text from reading
    // past the end.
    for (qsizetype i = 0; i + 1 < boxes.size(); i += 2)
        type(qPrintable(boxes[i]), boxes[i + 1]);
    click(qPrintable(button));
    const QStringList said = plotAreaLines();
    QCOMPARE(said.first(), u"1 curve on the plot."_s);
    // The listed lines may stand anywhere among others; on failure the full description is
    // printed.
    for (const QString &line : lines)
        QVERIFY2(said.contains(line), qPrintable(plotArea()));
}

// Said when a screen reader asks for it: the focus stays on the button
// pressed. The plot area is a chart, a tab stop of its own.
void TestDescribePlot::descriptionDoesNotInterrupt()
{
    // Keyboard focus is given only to a control of the active window, so the frame has to be
    // active before setFocus() can be seen to work.
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    control("Command2")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control("Command2"));
    // Space presses the focused button, as a keyboard user would; a mouse click could itself move
    // the focus and blur what is tested.
    QTest::keyClick(control("Command2"), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), control("Command2"));
    QVERIFY(plotAreaLines().contains(u"1. Black line: y = x"_s));
    QAccessibleInterface *area = accessibleNamed(plot(), u"Plot"_s);
    QCOMPARE(area->role(), QAccessible::Chart);
    QVERIFY(area->state().focusable);
}

// Every curve since the last "Clear Plot", a second press of one in its
// colour not listed twice.
void TestDescribePlot::curvesPileUpUntilClearPlot()
{
    click("Command2");
    click("Option4");
    click("Option8");
    click("Command5");
    // Back to the line in black, the same equation and colour as the first press, so the third
    // press must leave the list at two curves.
    click("Option1");
    click("Option7");
    click("Command2");
    QStringList said = plotAreaLines();
    QCOMPARE(said.first(), u"2 curves on the plot, in the order plotted."_s);
    QVERIFY(said.contains(u"1. Black line: y = x"_s));
    QVERIFY(said.contains(u"2. Red parabola: y = x²"_s));
    // The meeting points solve x = x²: x = 0 and x = 1.
    QCOMPARE(said.last(), u"The black line and the red parabola meet at (0, 0) and (1, 1)."_s);
    QCOMPARE(plot()->plotted().curves().size(), 2u);

    click("cmdClear");
    QCOMPARE(plotArea(), kSaidOfNothing);
    QVERIFY(plot()->plotted().empty());
}

void TestDescribePlot::whatAChangeDid()
{
    // The first press has a = 1 and b = 2, slopes ±2. With b = 4 the slopes become ±4, and the
    // sentence about the change comes ahead of the curve count.
    click("Option5");
    click("Command8");
    type("Text16", u"4"_s);
    click("Command8");
    QCOMPARE(plotAreaLines().first(),
             u"b from 2 to 4: the hyperbola's asymptotes are steeper, slopes ±4 instead of ±2."_s);
}

// A red line that sweeps over a curve takes it off the window: the curve
// says so, and the curve elsewhere does not, until the press is repeated.
void TestDescribePlot::whatTheRedLinesErased()
{
    // The vertical red line from x = -15 (pixel 67) to x = 0 (pixel 367):
    // y = x has dots there from x = -15 to 0.04, whose dot is set on pixel
    // 367 too; on the grid from x = -12.
    const QString erased = u"Part of it erased between x = -12 and x = 0.04; plot again to restore."_s;
    click("Command2");
    click("Option2");
    type("Text7", u"10"_s);
    type("Text8", u"5"_s);
    click("Command4");
    QVERIFY(!plotArea().contains(erased));
    // Changing the value moves the red line as a drag of the bar would, through the bar's
    // valueChanged signal.
    control<QScrollBar>("HScroll1")->setValue(5500);
    QStringList said = plotAreaLines();
    QCOMPARE(said.count(erased), 1);
    // The erased sentence must directly follow the heading of its own curve; the count of 1 above
    // shows that the circle has none.
    QCOMPARE(said[said.indexOf(u"1. Black line: y = x"_s) + 1], erased);
    // The circle's option is still selected, so the line is chosen again before its button is
    // pressed.
    click("Option1");
    click("Command2");
    QVERIFY(!plotArea().contains(erased));
}

// On the plot window's context menu, after a separator, with its shortcut.
void TestDescribePlot::describePlotOnTheMenu()
{
    const QList<QAction *> items = plot()->contextMenu()->menu()->actions();
    // Searches by the action's text, in which a tab separates the caption from the shortcut. No
    // match gives an index equal to the size, and the check for at > 0 makes the look at the item
    // before it valid.
    const qsizetype at = std::ranges::find(items, u"Describe Plot\tCtrl+Shift+D"_s, &QAction::text) - items.begin();
    QVERIFY(at > 0 && at < items.size());
    QVERIFY(items[at - 1]->isSeparator());
    QCOMPARE(items[at]->shortcut(), QKeySequence(u"Ctrl+Shift+D"_s));

    click("Command2");
    items[at]->trigger();
    settle();
    QVERIFY(descriptionWindow());
    QCOMPARE(activeCaption(*m_frame), u"Plot Description"_s);
    QCOMPARE(shown(), plotArea());
}

void TestDescribePlot::describePlotFromAnyControl_data()
{
    QTest::addColumn<QString>("focus");
    // Covers buttons, a text box, option buttons for equation and colour, and a scroll bar, since
    // controls that handle keys themselves must still let the shortcut through.
    for (const char *name : {"Command2", "Text5", "Option1", "Option7", "HScroll1", "cmdClear"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDescribePlot::describePlotFromAnyControl()
{
    QFETCH(QString, focus);
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    QWidget *focused = control(qPrintable(focus));
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    QVERIFY(descriptionWindow());
}

// A window of the frame: opening it again changes nothing, and its own
// "Exit" closes it and gives the plot window back.
void TestDescribePlot::windowRules()
{
    click("Command2");
    describePlot();
    // A QPointer turns null when the window is deleted, which is how the end of this test tells
    // closed from merely hidden.
    QPointer<frmPlotDescription> opened = descriptionWindow();
    QVERIFY(opened);
    QVERIFY(frameOf(opened));
    QCOMPARE(menuCaptions(*m_frame), QStringList{u"Exit"_s});
    QTRY_COMPARE(QApplication::focusWidget(), opened->Text1);
    // Characters 3 to 8 of "1 curve on the plot." are "urve ". The selection serves as a mark:
    // refilling the text or building a new window would lose it.
    QTextCursor selection = opened->Text1->textCursor();
    selection.setPosition(3);
    selection.setPosition(8, QTextCursor::KeepAnchor);
    opened->Text1->setTextCursor(selection);

    describePlot();
    QCOMPARE(descriptionWindow(), opened.data());
    // The plot window and one description window; a second description would make it 3.
    QCOMPARE(m_frame->area()->subWindowList().size(), 2);
    QCOMPARE(opened->Text1->textCursor().selectedText(), u"urve "_s);

    QVERIFY(choose(*m_frame, u"Exit"_s));
    QVERIFY(opened.isNull());
    QCOMPARE(activeCaption(*m_frame), u"Plot"_s);
    QCOMPARE(menuCaptions(*m_frame), kPlotMenu);
}

// While it is open it shows what the plot window says after each press and
// "Clear Plot"; when the plot window closes, that nothing is plotted.
void TestDescribePlot::followsThePlot()
{
    // Opened before anything is plotted, so each later text must have arrived by an update and not
    // when the window was opened.
    describePlot();
    QCOMPARE(shown(), kSaidOfNothing);
    click("Command2");
    QVERIFY(shown().contains(u"1. Black line: y = x"_s));
    click("Option2");
    click("Command4");
    QVERIFY(shown().startsWith(u"2 curves on the plot, in the order plotted."_s));
    QCOMPARE(shown(), plotArea());
    click("cmdClear");
    QCOMPARE(shown(), kSaidOfNothing);
    // Clearing removes the curves but leaves the circle selected, so its button works at once, and
    // the numbering starts again at 1.
    click("Command4");
    QVERIFY(shown().contains(u"1. Black circle: x² + y² = 1²"_s));
    m_frame->windows().close(Form::Plot);
    settle();
    // Compared with the constant because there is no plot window left to ask.
    QCOMPARE(shown(), kSaidOfNothing);
}

void TestDescribePlot::followsAReopenedPlotWindow()
{
    click("Command2");
    describePlot();
    m_frame->windows().close(Form::Plot);
    settle();
    // The description window outlives the plot window it was opened from, and has to pick up the
    // new one for the next press to show.
    m_frame->windows().open(Form::Plot);
    QCOMPARE(shown(), kSaidOfNothing);
    click("Option3");
    click("Command7");
    // No colour was chosen here: the reopened window plots in black.
    QVERIFY(shown().contains(u"1. Black ellipse: x²/1² + y²/2² = 1"_s));
}

void TestDescribePlot::copy()
{
    click("Option5");
    click("Command8");
    describePlot();
    // Emptied first so that text found afterwards can only come from the button.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(descriptionWindow()->cmdCopy, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    // Line breaks have to survive the copy: the count, an empty line, then the first curve.
    QVERIFY(copied.startsWith(u"1 curve on the plot.\n\n1. Black hyperbola: x²/1² - y²/2² = 1\n"_s));
    QCOMPARE(copied, plotArea());
}

// The text offers a screen reader its lines, one at a time, and a caret to
// move among them; it cannot be changed.
void TestDescribePlot::closingKeepsThePlotAndGivesTheFocusBack_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Close") << false;
}

// Opened over the plot, read and closed, it erases nothing of the curves,
// and the focus goes back to the control it came from.
void TestDescribePlot::closingKeepsThePlotAndGivesTheFocusBack()
{
    QFETCH(bool, byEscape);
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    click("Command2");
    QWidget *from = control("Text5");
    from->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), from);
    // The shortcut is sent to the text box, which makes that box the control the focus must return
    // to.
    QTest::keyClick(from, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    QPointer<frmPlotDescription> opened = descriptionWindow();
    QVERIFY(opened);
    QTRY_COMPARE(QApplication::focusWidget(), opened->Text1);
    // Moves the caret, so that the window has been used for reading before it closes.
    QTest::keyClick(opened->Text1, Qt::Key_Down);
    if (byEscape)
        QTest::keyClick(opened->Text1, Qt::Key_Escape);
    else
        QTest::mouseClick(opened->cmdClose, Qt::LeftButton);
    settle();
    QVERIFY(opened.isNull());
    QTRY_COMPARE(QApplication::focusWidget(), from);
    // Checks the recorded state as well as the words: being covered by another window must not
    // count as being erased by a red line.
    QVERIFY(!plot()->plotted().curves().front().erased);
    QVERIFY(!plotArea().contains(u"erased"_s));
}

// Reads the text through the accessibility interface as a screen reader does, and moves the caret
// with real keys to see that the interface follows it.
void TestDescribePlot::readLineByLine()
{
    click("Command2");
    describePlot();
    QPlainTextEdit *text = descriptionWindow()->Text1;
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(text);
    QCOMPARE(element->text(QAccessible::Name), u"Plot description"_s);
    QAccessibleTextInterface *lines = element->textInterface();
    QVERIFY(lines);
    int start = 0;
    int end = 0;
    // A line may be returned with its line break, hence trimmed().
    QCOMPARE(lines->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), u"1 curve on the plot."_s);
    // Two steps down: from the count past the empty line to the heading of the first curve.
    QTest::keyClick(text, Qt::Key_Down);
    QTest::keyClick(text, Qt::Key_Down);
    const int caret = lines->cursorPosition();
    QCOMPARE(lines->textAtOffset(caret, QAccessible::LineBoundary, &start, &end).trimmed(),
             u"1. Black line: y = x"_s);
    // Typed letters must leave the text as it was.
    QTest::keyClicks(text, u"abc"_s);
    QCOMPARE(text->toPlainText(), plotArea());
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp file.
KURVEX_TEST_MAIN(TestDescribePlot)
#include "tst_describeplot.moc"
