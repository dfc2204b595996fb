#include "FrameDriver.h"
#include "WindowFixtures.h"

#include "curves/core/PointFile.h"
#include "platform/core/Twips.h"
#include "plot/frmPlot2.h"
#include "plot/PlotCanvas.h"
#include "shell/MDIForm1.h"
#include "windows/ChildWindows.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <stdexcept>

namespace {

// Every control of the six panels, in no particular order.
const QStringList kPanelControls{
    u"Command2"_s, u"Label10"_s, u"Text5"_s,   u"Label26"_s, u"Text6"_s,   u"Command4"_s, u"Label27"_s, u"Text7"_s,   u"Label28"_s, u"Text8"_s,
    u"Label29"_s,  u"Text9"_s,   u"Command5"_s, u"Label37"_s, u"Text10"_s, u"Label36"_s,  u"Text11"_s,  u"Label35"_s, u"Text12"_s,  u"Command9"_s,
    u"Label39"_s,  u"Text19"_s,  u"Label38"_s, u"Text20"_s,  u"Label30"_s, u"Text21"_s,   u"Command7"_s, u"Command8"_s, u"Label32"_s, u"Text15"_s,
    u"Label31"_s,  u"Text16"_s,  u"Label33"_s, u"Text17"_s,  u"Label34"_s, u"Text18"_s,
};

// Counts the pixels whose alpha is not zero, so black plots count as drawn and 0 means an empty
// layer. It reads the layer and not the window, so the background and the controls never add to
// the number.
int plottedPixels(const frmPlot2 &plot)
{
    const QImage &layer = plot.canvas()->layer().image();
    int count = 0;
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x)
            count += qAlpha(layer.pixel(x, y)) != 0;
    }
    return count;
}

// The alpha comes with the colour, so comparing with an opaque colour such as QColor(Qt::black)
// also proves that the pixel was drawn. For an undrawn pixel compare only alpha(), which is 0.
QColor plottedColor(const frmPlot2 &plot, QPoint pixel) { return plot.canvas()->layer().image().pixelColor(pixel); }

// A disk that fills up on request: writing a line then fails as a full disk
// does. (What the channel does afterwards is its own business, tested with it.)
class FillingDisk : public DiskFileChannel {
public:
    using DiskFileChannel::writeLine;
    void writeLine(QByteArrayView line) override
    {
        // Fails before the base class sees the line, so nothing of it is written.
        if (full)
            throw RuntimeError::fromSystemError(ENOSPC, path);
        DiskFileChannel::writeLine(line);
    }
    // Off at first, so that one channel can let a good plot through and then fail the next one.
    bool full = false;
    // Used only to name the file in the error. A test must set it before turning full on, because
    // the expected message contains this path.
    QString path;
};

// A channel that fails as nothing of the program's own does: as a bug would.
class BrokenChannel : public DiskFileChannel {
public:
    // Throws as the file is being opened, so no line is ever written through this channel.
    void openReplacement(const QString &) override { throw std::logic_error("a bug"); }
};

} // namespace

// The _data slots fill the table for the slot of the same name, which then runs once for each row.
// Slots without a table run once.
class TestPlotWindow : public QObject {
    Q_OBJECT
public:
    // Only a reference is kept: the report must outlive the test object. Tests read and clear the
    // same list of errors the program's report adds to.
    explicit TestPlotWindow(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void init();
    void cleanup();

    void switching_data();
    void switching();
    void boxes_data();
    void boxes();
    void ellipseAndHyperbolaShareTheirBoxes();
    void boxesTakeLongPastedText();
    void switchingLeavesBoxTextsAlone();
    void focusAndTabOrder();
    void tabWalk_data();
    void tabWalk();
    void selectedOptionIsTheTabStop_data();
    void selectedOptionIsTheTabStop();
    void arrowsGoRoundTheOptions_data();
    void arrowsGoRoundTheOptions();
    void boxesDescribeWhatTheyHold_data();
    void boxesDescribeWhatTheyHold();
    void keyOnTheFocusedButtonPlots_data();
    void keyOnTheFocusedButtonPlots();
    void framesLookLikeFrames_data();
    void framesLookLikeFrames();
    void colourOptions_data();
    void colourOptions();
    void plotsAccumulateUntilCleared();
    void circlePlot();
    void switchingErasesWherePanelControlsComeAndGo();
    void pointFileFailure_data();
    void pointFileFailure();
    void failureOfAnotherKindEndsTheProgram();
    void helpPageOverThePlotErasesWhatItCovered();
    void reopenedPlotWindowIsBlackAgain();

private:
    // The default QWidget is enough for visibility, geometry, focus and clicks. Name the real type
    // where its text or checked state is needed.
    template <typename Control = QWidget>
    Control *control(const char *name) const
    {
        return controlOf<Control>(*m_plot, name);
    }
    // A real press and release at the middle of the control, so it moves the focus as a user's
    // click does. tabWalk() depends on that, while selectedOptionIsTheTabStop() avoids it on
    // purpose.
    void click(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Selecting all first makes the first key replace the old text: typing 2 over the default
    // slope 1 gives "2", not "12".
    void type(const char *box, const QString &text) const
    {
        auto *edit = control<QLineEdit>(box);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    RecordingErrorReport &m_report;
    // Declared before m_plot, so it is destroyed after it: the window is opened on the platform
    // that this folder holds.
    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    std::unique_ptr<frmPlot2> m_plot;
};

// The folder comes first because the window is opened on its platform. A new pair for each row
// keeps typed texts, colours and point files from leaking into the next one.
void TestPlotWindow::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    QVERIFY(m_plot);
}

void TestPlotWindow::cleanup()
{
    // The window goes before the folder whose platform it was given.
    m_plot.reset();
    m_folder.reset();
    // Whatever went wrong was reported by the window, not by the program.
    QVERIFY(m_report.errors.isEmpty());
    // Comes after m_plot is gone, as that window would otherwise still be open. A test that opens
    // windows of its own must have closed them by its end.
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestPlotWindow::switching_data()
{
    QTest::addColumn<QString>("option"); // empty: as opened
    QTest::addColumn<QStringList>("shown");

    // The same five controls as in the next row: the window opens on the Line panel.
    QTest::newRow("as opened") << "" << QStringList{u"Command2"_s, u"Label10"_s, u"Text5"_s, u"Label26"_s, u"Text6"_s};
    QTest::newRow("Line") << "Option1" << QStringList{u"Command2"_s, u"Label10"_s, u"Text5"_s, u"Label26"_s, u"Text6"_s};
    QTest::newRow("Circle") << "Option2"
                            << QStringList{u"Command4"_s, u"Label27"_s, u"Text7"_s, u"Label28"_s, u"Text8"_s, u"Label29"_s, u"Text9"_s};
    QTest::newRow("Ellipse") << "Option3"
                             << QStringList{u"Command7"_s, u"Label32"_s, u"Text15"_s, u"Label31"_s, u"Text16"_s, u"Label33"_s, u"Text17"_s,
                                            u"Label34"_s, u"Text18"_s};
    QTest::newRow("Parabola") << "Option4"
                              << QStringList{u"Command5"_s, u"Label37"_s, u"Text10"_s, u"Label36"_s, u"Text11"_s, u"Label35"_s,
                                             u"Text12"_s};
    // The same list as the ellipse's but for the button, Command8 in place of Command7.
    QTest::newRow("Hyperbola") << "Option5"
                               << QStringList{u"Command8"_s, u"Label32"_s, u"Text15"_s, u"Label31"_s, u"Text16"_s, u"Label33"_s,
                                              u"Text17"_s, u"Label34"_s, u"Text18"_s};
    QTest::newRow("Cubic") << "Option6"
                           << QStringList{u"Command9"_s, u"Label39"_s, u"Text19"_s, u"Label38"_s, u"Text20"_s, u"Label30"_s, u"Text21"_s};
}

void TestPlotWindow::switching()
{
    QFETCH(QString, option);
    QFETCH(QStringList, shown);

    // Start from another panel, so that every row really switches.
    click(option == u"Option6"_s ? "Option2" : "Option6");
    // The click above has already switched the first window, so the "as opened" row needs a new
    // one.
    if (option.isEmpty()) {
        m_plot = showPlotWindow(m_folder->platform, m_windows);
        QVERIFY(m_plot);
    } else {
        click(qPrintable(option));
        QVERIFY(control<QRadioButton>(qPrintable(option))->isChecked());
    }
    QStringList visible;
    // Asks about the controls of all six panels, so one left over from the previous panel is found
    // as well as one that is missing.
    for (const QString &name : kPanelControls) {
        if (control(qPrintable(name))->isVisible())
            visible << name;
    }
    // kPanelControls and the rows list the names in different orders, and comparing lists depends
    // on order, so both are sorted first.
    std::sort(visible.begin(), visible.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(visible, shown);
    // The clear button belongs to no panel and must stay whichever one is shown.
    QVERIFY(control("cmdClear")->isVisible());
    // Each checked option adds one, so this catches both two options checked at once and none at
    // all.
    int checked = 0;
    for (const char *name : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"})
        checked += control<QRadioButton>(name)->isChecked();
    QCOMPARE(checked, 1);
}

void TestPlotWindow::boxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    // Slope 1 and intercept 0 make y = x the default line. Several later tests press Command2
    // without typing and expect points such as (1, 1) and (-5, -5) on it.
    QTest::newRow("Text5") << "Text5" << "Slope:(m)" << "1";
    QTest::newRow("Text6") << "Text6" << "Y-Intercept (b)" << "0";
    QTest::newRow("Text7") << "Text7" << "X-Center (h)" << "0";
    QTest::newRow("Text8") << "Text8" << "Y-Center (k)" << "0";
    QTest::newRow("Text9") << "Text9" << "Radius (r)" << "1";
    QTest::newRow("Text10") << "Text10" << "Contour (k)" << "1";
    QTest::newRow("Text11") << "Text11" << "x -Intercept (a)" << "0";
    QTest::newRow("Text12") << "Text12" << "y-Intercept (b)" << "0";
    QTest::newRow("Text19") << "Text19" << "Contour (a)" << "1";
    QTest::newRow("Text20") << "Text20" << "X-Center (h)" << "0";
    QTest::newRow("Text21") << "Text21" << "Y-Center (k)" << "0";
    QTest::newRow("Text15") << "Text15" << "X-Axis (a)" << "1";
    QTest::newRow("Text16") << "Text16" << "Y-Axis (b)" << "2";
    QTest::newRow("Text17") << "Text17" << "X-Center (h)" << "0";
    QTest::newRow("Text18") << "Text18" << "Y-Center (k)" << "0";
}

// Each box starts with its text and is named by the label above it.
void TestPlotWindow::boxes()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    auto *edit = control<QLineEdit>(qPrintable(box));
    QCOMPARE(edit->text(), text);
    // Captions repeat between panels, "X-Center (h)" for one, so the label is found by the box it
    // is the buddy of and not by its text.
    const QLabel *label = nullptr;
    for (const QLabel *candidate : m_plot->findChildren<QLabel *>()) {
        if (candidate->buddy() == edit)
            label = candidate;
    }
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    // The label must start higher than the box and must not lie wholly to its right.
    QVERIFY(label->geometry().top() < edit->geometry().top());
    QVERIFY(label->geometry().left() < edit->geometry().right());
    // A screen reader must hear the caption as the box's name, so the label has to be tied to the
    // box and not merely stand near it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
}

void TestPlotWindow::ellipseAndHyperbolaShareTheirBoxes()
{
    // The 3 is typed while the ellipse is shown and must still be there under the hyperbola, as
    // both use the one box Text15.
    click("Option3");
    type("Text15", u"3"_s);
    click("Option5");
    QVERIFY(control("Text15")->isVisible());
    QCOMPARE(control<QLineEdit>("Text15")->text(), QStringLiteral("3"));
    QVERIFY(control("Command8")->isVisible());
    QVERIFY(!control("Command7")->isVisible());
    // The two buttons take the same place, which works only while one of them is hidden.
    QCOMPARE(control("Command8")->geometry(), control("Command7")->geometry());
    QCOMPARE(control<QPushButton>("Command8")->text(), QStringLiteral("Hyperbola Plot"));
}

void TestPlotWindow::boxesTakeLongPastedText()
{
    // The whole text is kept, so the reading rule sees the 7 after the blanks.
    const QString text = QString(102399, u' ') + u'7';
    // The text has 102400 characters with the only digit last. A QLineEdit holds 32767 by default,
    // so with that limit the 7 would be cut off and only blanks would be left.
    auto *slope = control<QLineEdit>("Text5");
    QGuiApplication::clipboard()->setText(text);
    slope->selectAll();
    QTest::keyClick(slope, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(slope->text(), text);
    click("Command2");
    // With slope 7 the line passes through (1, 7). The point (5, 0) would be drawn only if the
    // slope had been read as 0, so its transparency shows that the digit counted.
    QCOMPARE(plottedColor(*m_plot, pixelOf(1, 7)), QColor(Qt::black));
    QCOMPARE(plottedColor(*m_plot, pixelOf(5, 0)).alpha(), 0);
}

void TestPlotWindow::switchingLeavesBoxTextsAlone()
{
    // One box gets a number, one gets text that is no number, and Text20 is left at its default.
    // All three must survive the way to the line's panel and back, so switching neither resets nor
    // tidies what was typed.
    click("Option6");
    type("Text19", u"-2.5"_s);
    type("Text21", u"abc"_s);
    click("Option1");
    click("Option6");
    QCOMPARE(control<QLineEdit>("Text19")->text(), QStringLiteral("-2.5"));
    QCOMPARE(control<QLineEdit>("Text20")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLineEdit>("Text21")->text(), QStringLiteral("abc"));
}

void TestPlotWindow::focusAndTabOrder()
{
    m_plot->activateWindow();
    // Without an active window focusWidget() can be null, and the keys below would have no
    // receiver.
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    // The plot button has the focus from the start, which keyOnTheFocusedButtonPlots() relies on.
    QCOMPARE(QApplication::focusWidget(), control("Command2"));

    // Hidden panels are passed over.
    QStringList reached;
    // Four presses: the two boxes of the line's panel, the clear button, then the first equation
    // option. Each key goes to whichever control has the focus by then.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{u"Text5"_s, u"Text6"_s, u"cmdClear"_s, u"Option1"_s}));
}

// Tab from the selected equation option walks the red lines' controls, the
// colours, the shared buttons, the plot area and the shown panel, and comes
// back: hidden panels are passed over and each option group is one stop.
void TestPlotWindow::tabWalk_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("panel"); // after "Clear Plot", back to the option

    // The line's controls come before cmdClear in the tab order, those of the other panels after
    // it.
    QTest::newRow("Line") << u"Option1"_s << QStringList{u"Command2"_s, u"Text5"_s, u"Text6"_s, u"cmdClear"_s};
    QTest::newRow("Circle") << u"Option2"_s << QStringList{u"cmdClear"_s, u"Command4"_s, u"Text7"_s, u"Text8"_s, u"Text9"_s};
    QTest::newRow("Ellipse") << u"Option3"_s
                             << QStringList{u"cmdClear"_s, u"Command7"_s, u"Text15"_s, u"Text16"_s, u"Text17"_s, u"Text18"_s};
    QTest::newRow("Parabola") << u"Option4"_s
                              << QStringList{u"cmdClear"_s, u"Command5"_s, u"Text10"_s, u"Text11"_s, u"Text12"_s};
    // The hyperbola's button comes after its boxes, whereas the ellipse's comes before the same
    // boxes.
    QTest::newRow("Hyperbola") << u"Option5"_s
                               << QStringList{u"cmdClear"_s, u"Text15"_s, u"Text16"_s, u"Text17"_s, u"Text18"_s, u"Command8"_s};
    QTest::newRow("Cubic") << u"Option6"_s << QStringList{u"cmdClear"_s, u"Command9"_s, u"Text19"_s, u"Text20"_s, u"Text21"_s};
}

void TestPlotWindow::tabWalk()
{
    QFETCH(QString, option);
    QFETCH(QStringList, panel);

    m_plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    // The click both shows the panel and puts the focus on the option, where the walk begins and
    // must end.
    click(qPrintable(option));
    QCOMPARE(QApplication::focusWidget(), control(qPrintable(option)));

    // Seven stops are common to all rows. Option7 alone stands for the colour group because black
    // is the selected colour. For the circle the walk takes 7 + 5 + 1 = 13 presses.
    const QStringList expected = QStringList{u"VScroll1"_s, u"HScroll1"_s, u"Text1"_s,    u"Text2"_s,
                                             u"Option7"_s,  u"Command1"_s, u"plotCanvas"_s}
                                 + panel + QStringList{option};
    QStringList reached;
    // Runs for the expected number of presses and not until the option comes round, so a wrong tab
    // order ends in a failed comparison and not in an endless loop.
    while (reached.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, expected);
}

void TestPlotWindow::selectedOptionIsTheTabStop_data()
{
    // An option selected without the focus moving to it, the option of its
    // group that had the focus before (if any), and where Tab or Shift+Tab
    // starts to reach the group.
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("byScreenReader");
    QTest::addColumn<QString>("focusedBefore");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");

    QTest::newRow("Circle, by the program") << "Option2" << false << "" << "cmdClear" << false;
    QTest::newRow("Hyperbola, by a screen reader") << "Option5" << true << "" << "cmdClear" << false;
    QTest::newRow("Cubic, after Line had the focus") << "Option6" << true << "Option1" << "cmdClear" << false;
    // VScroll1 follows the equation options in the tab order and Command1 follows the colours, so
    // Shift+Tab from them enters the group from behind.
    QTest::newRow("Parabola, reached backwards") << "Option4" << true << "Option1" << "VScroll1" << true;
    QTest::newRow("Green, by the program") << "Option9" << false << "" << "Text2" << false;
    QTest::newRow("Magenta, after Black had the focus") << "Option11" << true << "Option7" << "Text2" << false;
    QTest::newRow("Cyan, reached backwards") << "Option12" << true << "Option7" << "Command1" << true;
}

void TestPlotWindow::selectedOptionIsTheTabStop()
{
    QFETCH(QString, option);
    QFETCH(bool, byScreenReader);
    QFETCH(QString, focusedBefore);
    QFETCH(QString, from);
    QFETCH(bool, backwards);

    m_plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    // Leaves the group with another option as its last focus, so the test can tell a tab stop that
    // follows the selection from one that follows the old focus.
    if (!focusedBefore.isEmpty()) {
        control(qPrintable(focusedBefore))->setFocus();
        QCOMPARE(QApplication::focusWidget(), control(qPrintable(focusedBefore)));
    }
    control(qPrintable(from))->setFocus();
    // Neither way of selecting is a click, because a click would move the focus and hide what is
    // tested here.
    auto *selected = control<QRadioButton>(qPrintable(option));
    if (byScreenReader)
        QAccessible::queryAccessibleInterface(selected)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
    else
        selected->setChecked(true);
    QVERIFY(selected->isChecked());
    // The focus must still be outside the group, or the walk below would not begin where the row
    // says.
    QCOMPARE(QApplication::focusWidget(), control(qPrintable(from)));

    // The first option of the group the keyboard reaches is the selected one.
    QWidget *reached = nullptr;
    // From cmdClear the walk first crosses the shown panel, so several presses may be needed. The
    // limit of 50 ends it if the group is never reached; reached is then null and the comparison
    // fails.
    for (int presses = 0; presses < 50 && !reached; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *focus = QApplication::focusWidget();
        // Options with the same parent form one group, so a radio button of the other group is
        // passed by.
        if (qobject_cast<QRadioButton *>(focus) && focus->parentWidget() == selected->parentWidget())
            reached = focus;
    }
    QCOMPARE(reached, selected);
}

void TestPlotWindow::arrowsGoRoundTheOptions_data()
{
    // The option that has the focus first, the arrow keys pressed, and the
    // option selected and focused after each.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("reached");

    // Six presses visit the five other colours and come back to Option7.
    QTest::newRow("colours down both columns and round")
        << "Option7" << QList<int>(6, Qt::Key_Down)
        << QStringList{u"Option8"_s, u"Option9"_s, u"Option10"_s, u"Option11"_s, u"Option12"_s, u"Option7"_s};
    // Up from the first colour goes round to the last, Left goes one back from there, and Right
    // returns to it.
    QTest::newRow("colours back by Up and Left")
        << "Option7" << QList<int>{Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}
        << QStringList{u"Option12"_s, u"Option11"_s, u"Option12"_s};
    // The equations stand in the order 1, 5, 6, 2, 3, 4, not that of their numbers. So Up from
    // Option1 reaches Option4, and Right from Option1 reaches Option5.
    QTest::newRow("equations round both ways")
        << "Option1" << QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Right}
        << QStringList{u"Option4"_s, u"Option1"_s, u"Option5"_s};
}

void TestPlotWindow::arrowsGoRoundTheOptions()
{
    QFETCH(QString, start);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, reached);

    m_plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    control(qPrintable(start))->setFocus();
    QStringList heard;
    for (int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // The selection has to move with the focus at each key, and the focus must not leave the
        // radio buttons.
        auto *focused = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        QVERIFY(focused);
        QVERIFY(focused->isChecked());
        heard << focused->objectName();
    }
    QCOMPARE(heard, reached);
}

void TestPlotWindow::boxesDescribeWhatTheyHold_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("described");

    QTest::newRow("parabola's a") << "Option4" << "Text11" << "x -Intercept (a)"
                                  << u"a: the x of the vertex, in y = k(x - a)² + b"_s;
    QTest::newRow("line's m") << "Option1" << "Text5" << "Slope:(m)" << u"m: the slope, in y = mx + b"_s;
    QTest::newRow("circle's r") << "Option2" << "Text9" << "Radius (r)"
                                << u"r: the radius, in (x - h)² + (y - k)² = r²"_s;
    // The ellipse and the hyperbola share their boxes: each says its own.
    QTest::newRow("ellipse's b") << "Option3" << "Text16" << "Y-Axis (b)"
                                 << u"b: the half-axis along y, in (x - h)²/a² + (y - k)²/b² = 1"_s;
    QTest::newRow("hyperbola's b")
        << "Option5" << "Text16" << "Y-Axis (b)"
        << u"b: with a, the slopes of the asymptotes, ±b/a, in (x - h)²/a² - (y - k)²/b² = 1"_s;
}

void TestPlotWindow::boxesDescribeWhatTheyHold()
{
    QFETCH(QString, equation);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, described);

    // The equation is selected before the description is read, since for the shared boxes the text
    // depends on it.
    click(qPrintable(equation));
    QAccessibleInterface *boxSeen = QAccessible::queryAccessibleInterface(control(qPrintable(box)));
    QCOMPARE(boxSeen->text(QAccessible::Description), described);
    // The caption stays its name.
    QCOMPARE(boxSeen->text(QAccessible::Name), caption);
}

void TestPlotWindow::keyOnTheFocusedButtonPlots_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void TestPlotWindow::keyOnTheFocusedButtonPlots()
{
    QFETCH(int, key);
    m_plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    // Sent to whatever has the focus after opening, so this also fails if that is no longer the
    // plot button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // The default line: through the origin and on past the axes.
    for (const QPoint pixel : {pixelOf(0, 0), pixelOf(-12, -12), pixelOf(10, 10)})
        QCOMPARE(plottedColor(*m_plot, pixel), QColor(Qt::black));
    // A plotted line leaves 4000 lines in the point file. pointFileFailure() counts on the same
    // number.
    QCOMPARE(m_folder->read(kPointFileName).count('\n'), 4000);
}

void TestPlotWindow::framesLookLikeFrames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QStringList>("options"); // those standing inside it

    // This frame has the window's own colour, while the colour frame has the palette's button
    // colour. The options are listed in the order the arrow keys take.
    QTest::newRow("Select Equation")
        << "Frame1" << "Select Equation" << kPlotWindowColorSeen
        << QStringList{u"Option1"_s, u"Option5"_s, u"Option6"_s, u"Option2"_s, u"Option3"_s, u"Option4"_s};
    QTest::newRow("Plot Color") << "Frame2" << "Plot Color" << QApplication::palette().color(QPalette::Button)
                                << QStringList{u"Option7"_s, u"Option8"_s, u"Option9"_s, u"Option10"_s,
                                               u"Option11"_s, u"Option12"_s};
}

// One colour over the whole rectangle, an etched border, and the caption set
// into its top edge.
void TestPlotWindow::framesLookLikeFrames()
{
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QFETCH(QColor, color);
    QFETCH(QStringList, options);

    auto *box = control<QGroupBox>(qPrintable(frame));
    QCOMPARE(box->title(), caption);
    const QRect area = box->geometry();
    // Only the frame's rectangle is grabbed, so (0, 0) in the shot is the frame's top left corner
    // and the coordinates below count from there.
    const QImage shot = m_plot->grab(area).toImage();
    const int width = shot.width();
    const int height = shot.height();
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor highlight(Qt::white);
    const auto pixel = [&shot](int x, int y) { return shot.pixelColor(x, y); };

    // The top edge of the border, found right of the caption.
    int top = 0;
    // Searches downwards in a column near the right end, which the caption does not reach, and
    // gives up at half the height.
    while (top < height / 2 && pixel(width - 4, top) != shadow)
        ++top;
    // The edge has to lie below row 0, because the upper half of the caption stands above it.
    QVERIFY2(top > 0 && top < height / 2, "no grey top edge");
    // Etched: each grey line has a white one below or right of it.
    QCOMPARE(pixel(width - 4, top + 1), highlight);
    // At half height the left edge fills columns 0 and 1 and the right edge the last two, each
    // grey first and then white. The bottom edge does the same in the last two rows.
    QCOMPARE(pixel(0, height / 2), shadow);
    QCOMPARE(pixel(1, height / 2), highlight);
    QCOMPARE(pixel(width - 2, height / 2), shadow);
    QCOMPARE(pixel(width - 1, height / 2), highlight);
    QCOMPARE(pixel(width / 2, height - 2), shadow);
    QCOMPARE(pixel(width / 2, height - 1), highlight);

    // The caption's letters reach above and below the top edge.
    int captionRight = 0;
    bool inkAbove = false;
    bool inkBelow = false;
    // The caption is centred on the edge, so it may take as many rows below as above. With the
    // edge at rows 6 and 7, rows 0 to 13 are searched: six above and six below.
    for (int y = 0; y <= 2 * top + 1; ++y) {
        for (int x = 2; x < width - 4; ++x) {
            // The border's grey has a lightness of exactly 128, so it does not count as ink; only
            // the dark letters do.
            if (pixel(x, y).lightness() < 128) {
                captionRight = std::max(captionRight, x);
                inkAbove = inkAbove || y < top;
                inkBelow = inkBelow || y > top + 1;
            }
        }
    }
    QVERIFY(inkAbove && inkBelow);

    // Everywhere else, the options' backgrounds included, the frame's colour.
    QList<QRect> optionAreas;
    for (const QString &name : options) {
        const QRect option = control(qPrintable(name))->geometry();
        // The options of Frame2 already have positions relative to their frame. Those of Frame1
        // are relative to the window and are moved by the frame's corner to fit the shot.
        optionAreas << (frame == u"Frame2"_s ? option : option.translated(-area.topLeft()));
        // The top right corner of an option is clear of both its button and its text, so it shows
        // the background.
        QCOMPARE(pixel(optionAreas.last().right(), optionAreas.last().top()), color);
    }
    // Counts the pixels of a wrong colour inside the border, leaving out the option rectangles and
    // the caption with two columns to spare.
    int other = 0;
    for (int y = top + 2; y < height - 2; ++y) {
        for (int x = 2; x < width - 2; ++x) {
            const bool onCaption = y <= 2 * top + 1 && x <= captionRight + 2;
            const bool onOption = std::ranges::any_of(optionAreas, [x, y](const QRect &r) { return r.contains(x, y); });
            other += !onCaption && !onOption && pixel(x, y) != color;
        }
    }
    // The strip above the top edge, right of the caption, belongs to the frame too and must have
    // its colour.
    for (int y = 0; y < top; ++y) {
        for (int x = captionRight + 3; x < width; ++x)
            other += pixel(x, y) != color;
    }
    QCOMPARE(other, 0);
}

void TestPlotWindow::colourOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QColor>("color");

    QTest::newRow("Black") << "Option7" << QColor(0, 0, 0);
    QTest::newRow("Red") << "Option8" << QColor(255, 0, 0);
    QTest::newRow("Green") << "Option9" << QColor(0, 255, 0);
    QTest::newRow("Blue") << "Option10" << QColor(0, 0, 255);
    QTest::newRow("Magenta") << "Option11" << QColor(255, 0, 255);
    QTest::newRow("Cyan") << "Option12" << QColor(0, 255, 255);
}

void TestPlotWindow::colourOptions()
{
    QFETCH(QString, option);
    QFETCH(QColor, color);

    QCOMPARE(m_plot->PlotColor, QColor(Qt::black));
    QVERIFY(control<QRadioButton>("Option7")->isChecked());
    click("Option9"); // away from black first, so that Black is a change too
    click(qPrintable(option));
    QCOMPARE(m_plot->PlotColor, color);
    QVERIFY(control<QRadioButton>("Option1")->isChecked()); // a group of its own
    // The default line passes through (1, 1), so that pixel shows the chosen colour.
    click("Command2");
    QCOMPARE(plottedColor(*m_plot, pixelOf(1, 1)), color);
}

void TestPlotWindow::plotsAccumulateUntilCleared()
{
    // The black line y = x and then the red parabola y = x², both from default texts. (-5, -5)
    // lies only on the line and (2, 4) only on the parabola, so each pixel vouches for one plot.
    click("Command2");
    click("Option8");
    click("Option4");
    click("Command5");
    QCOMPARE(plottedColor(*m_plot, pixelOf(-5, -5)), QColor(Qt::black));
    QCOMPARE(plottedColor(*m_plot, pixelOf(2, 4)), QColor(Qt::red));

    click("cmdClear");
    QCOMPARE(plottedPixels(*m_plot), 0);
    // An empty layer is not enough: the window must also have been repainted in its own colour
    // where the plots were.
    const QImage shot = m_plot->grab().toImage();
    QCOMPARE(shot.pixelColor(pixelOf(2, 4)), kPlotWindowColorSeen);
    QCOMPARE(shot.pixelColor(pixelOf(-5, -5)), kPlotWindowColorSeen);
}

void TestPlotWindow::circlePlot()
{
    click("Option12");
    click("Option2");
    click("Command4");
    // Radius 300 twips, 20 pixels, with a pen two pixels wide.
    const QPoint centre = pixelOf(0, 0);
    // One unit is 20 pixels, so the default radius 1 puts the circle 20 pixels right of the centre
    // and 20 above it. The two transparent pixels below show that it is not filled.
    QCOMPARE(plottedColor(*m_plot, centre + QPoint(20, 0)), QColor(Qt::cyan));
    QCOMPARE(plottedColor(*m_plot, centre + QPoint(0, -20)), QColor(Qt::cyan));
    QCOMPARE(qAlpha(m_plot->canvas()->layer().image().pixel(centre)), 0);
    QCOMPARE(qAlpha(m_plot->canvas()->layer().image().pixel(centre + QPoint(10, 0))), 0);
}

void TestPlotWindow::switchingErasesWherePanelControlsComeAndGo()
{
    // A level line through the circle panel's labels at Y = 8100 twips.
    type("Text5", u"0"_s);
    // At 300 twips to a unit this is 4600 twips below the x axis. With slope 0 the line keeps that
    // height over the whole width.
    type("Text6", u"-15.3333333333333"_s);
    click("Command2");
    // At 15 twips to a pixel this is row 540.
    const int row = twipsToPixels(8100);
    const QRect label = control("Label27")->geometry();
    // The label is still hidden but already has its place, so the line can be drawn straight
    // through it. This makes sure there is something to erase.
    QCOMPARE(plottedColor(*m_plot, {label.center().x(), row}), QColor(Qt::black));

    click("Option2"); // the circle's labels appear
    for (int x = label.left(); x <= label.right(); ++x)
        QCOMPARE(qAlpha(m_plot->canvas()->layer().image().pixel(x, row)), 0);
    // Elsewhere on the line nothing changed.
    QCOMPARE(plottedColor(*m_plot, {50, row}), QColor(Qt::black));
    QCOMPARE(plottedColor(*m_plot, {700, row}), QColor(Qt::black));

    // The line is plotted again because the first switch cut a gap into it. Only a whole line can
    // show that the next switch leaves this place alone.
    click("Option1");
    click("Command2");
    click("Option6"); // the circle's labels stay hidden: nothing to erase there
    QCOMPARE(plottedColor(*m_plot, {label.center().x(), row}), QColor(Qt::black));
}

void TestPlotWindow::pointFileFailure_data()
{
    QTest::addColumn<bool>("folderIsAFile");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("reason");

    // Here the application folder's path leads to a regular file, so no point file can be made
    // under it. The other row uses the real folder and lets FillingDisk fail.
    QTest::newRow("application folder is a regular file") << true << 76 << u"Path not found"_s << u"Not a directory"_s;
    QTest::newRow("disk full while writing") << false << 61 << u"Disk full"_s << u"No space left on device"_s;
}

// The press shows one message, naming the file and why, and draws nothing;
// the program, what was typed, what was drawn before and the point file it
// was drawn from all stay.
void TestPlotWindow::pointFileFailure()
{
    QFETCH(bool, folderIsAFile);
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, reason);

    m_folder->write(u"file"_s, "not a folder");
    FillingDisk disk;
    Platform platform{AppDirectory(folderIsAFile ? m_folder->path(u"file"_s) : m_folder->dir.path()), disk,
                      m_folder->registry, m_folder->desktop};
    const QString pointFile = platform.appDirectory.writePath(kPointFileName);
    // Set before anything can fail, since the expected message names the file by this path.
    disk.path = pointFile;
    // Replaces the window from init(), which was opened on the ordinary platform.
    m_plot = showPlotWindow(platform, m_windows);
    QVERIFY(m_plot);

    // Only the disk row can plot successfully first. This black y = x and its point file are what
    // the later failure must leave untouched.
    if (!folderIsAFile)
        click("Command2");
    disk.full = !folderIsAFile;
    click("Option8");
    // Slope 2 sets the failing plot apart from the first: (2, 4) lies on y = 2x but not on y = x.
    type("Text5", u"2"_s);
    click("Command2");

    // The list has one entry, so a second message would fail too. The three texts go in with one
    // arg() call, so a % sequence inside the path is not taken for a placeholder.
    QCOMPARE(m_folder->desktop.messages,
             QStringList{u"Kurvex: Run-time error '%1':\n\n%2\n\n%3\n\n%4"_s.arg(number).arg(description, pointFile,
                                                                                         reason)});
    QCOMPARE(control<QLineEdit>("Text5")->text(), QStringLiteral("2"));
    QCOMPARE(m_plot->PlotColor, QColor(Qt::red));
    // With a folder that is a file nothing was ever drawn. With the full disk the first line must
    // still be there.
    QCOMPARE(plottedPixels(*m_plot) > 0, !folderIsAFile);
    QCOMPARE(plottedColor(*m_plot, pixelOf(2, 4)).alpha(), 0); // y = 2x never drawn
    // The failed write must not have shortened or replaced the point file of the first plot.
    if (!folderIsAFile)
        QCOMPARE(m_folder->read(kPointFileName).count('\n'), 4000); // the first line's points
}

void TestPlotWindow::failureOfAnotherKindEndsTheProgram()
{
    // Not the file's fault: reported once by the program's one report, which
    // then ends it, and caught by the press itself, never thrown on into
    // the toolkit (click() would throw it here).
    BrokenChannel broken;
    Platform platform{AppDirectory(m_folder->dir.path()), broken, m_folder->registry, m_folder->desktop};
    m_plot = showPlotWindow(platform, m_windows);
    QVERIFY(m_plot);
    control<QPushButton>("Command2")->click();
    // Keeps processing events until the report has arrived, as it need not be there when click()
    // returns.
    QTRY_COMPARE(m_report.errors.size(), 1);
    QCOMPARE(m_report.errors.first().message(), u"Run-time error '51':\n\nInternal error"_s);
    // Unlike a failure of the file, this one must not also show a message on the desktop.
    QVERIFY(m_folder->desktop.messages.isEmpty());
    QCOMPARE(plottedPixels(*m_plot), 0);
    // The window goes while the local channel and platform it was opened on still exist.
    m_plot.reset();
    m_report.errors.clear(); // as expected here
}

void TestPlotWindow::helpPageOverThePlotErasesWhatItCovered()
{
    const std::unique_ptr<MDIForm1> shown = showFrame(m_folder->platform);
    QVERIFY(shown);
    MDIForm1 &frame = *shown;
    QVERIFY(choose(frame, u"Kurvex"_s));
    frmPlot2 *plot = plotWindowOf(frame);
    // Text and click are set directly on the widgets of the frame's own plot window, which is a
    // different window from m_plot.
    plot->findChild<QLineEdit *>(u"Text5"_s)->setText(u"-1"_s);
    plot->findChild<QPushButton *>(u"Command2"_s)->click();
    QVERIFY(plottedPixels(*plot) > 0);

    QVERIFY(choose(frame, u"Line Help"_s));
    // This leaves the help page and not the plot: the next line finds the same plot window object
    // still there.
    QVERIFY(choose(frame, u"Exit"_s));
    QCOMPARE(plotWindowOf(frame), plot);
    // The drawing is gone where the page covered it, but the typed slope is kept, so the window
    // was neither redrawn nor opened anew.
    QCOMPARE(plottedPixels(*plot), 0);
    QCOMPARE(plot->findChild<QLineEdit *>(u"Text5"_s)->text(), QStringLiteral("-1"));
}

void TestPlotWindow::reopenedPlotWindowIsBlackAgain()
{
    const std::unique_ptr<MDIForm1> shown = showFrame(m_folder->platform);
    QVERIFY(shown);
    MDIForm1 &frame = *shown;
    QVERIFY(choose(frame, u"Kurvex"_s));
    // Red is chosen first so that black afterwards must come from opening anew and not from never
    // having changed.
    plotWindowOf(frame)->findChild<QRadioButton *>(u"Option8"_s)->click();
    QCOMPARE(plotWindowOf(frame)->PlotColor, QColor(Qt::red));
    QVERIFY(choose(frame, u"Exit"_s));
    QVERIFY(choose(frame, u"Kurvex"_s));
    // The window is looked up again after reopening, as a pointer from before Exit may no longer
    // be valid. Colour and selected option are both checked because they must agree.
    QCOMPARE(plotWindowOf(frame)->PlotColor, QColor(Qt::black));
    QVERIFY(plotWindowOf(frame)->findChild<QRadioButton *>(u"Option7"_s)->isChecked());
}

KURVEX_TEST_MAIN(TestPlotWindow)
#include "tst_plotwindow.moc"
