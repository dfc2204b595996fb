/*
 * Drives a real plot window through its buttons, boxes and menu commands, and checks how the
 * plotted curve is played or saved as sound. A fake output and fake dialogs are put into the
 * window's CurveSoundCommands, so a test presses a plot button, triggers a command, then reads the
 * sound log, the desktop's messages, the dialog offers and the files in a temporary folder. That
 * folder, log and window are made anew before each test and share the fixture's members. Most
 * expected sounds are synthesized in the test from points and compared sample for sample.
 */
#include "AnsweringDialogs.h"
#include "SoundFakes.h"
#include "WindowFixtures.h"

#include "curves/core/PlotModel.h"
#include "curves/core/PlottedCurves.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "plot/CurveSoundCommands.h"
#include "plot/DialogMemory.h"
#include "plot/frmPlot2.h"
#include "words/core/LivePlotDescription.h"
#include "plot/PlotCanvas.h"
#include "sound/core/CurveSound.h"
#include "sound/core/WavFile.h"
#include "sound/SoundModule.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Compared as a whole string by the tests that have no plot, so a change of wording in the program
// has to be made here too.
const QString kNothingPlottedMessage =
    u"Kurvex: Nothing has been plotted yet. Press a plot button first, then play or save its curve."_s;

} // namespace

class TestCurveSoundCommands : public QObject {
    Q_OBJECT
public:
    // Only a reference is kept, so the report has to outlive this object.
    explicit TestCurveSoundCommands(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsForTheMenus();
    void clearPlotForgetsThePlot();
    void playsWhatThePressReadBack();
    void playsTheCircleAsItsHalves();
    void playCurveShortcutFromAnyControl_data();
    void playCurveShortcutFromAnyControl();
    void whatStopsTheSound_data();
    void whatStopsTheSound();
    void playsTheCurveAsked();
    void tones_data();
    void tones();
    void curveAfterATone();
    void toneWithoutASoundDevice();
    void nothingPlottedYet_data();
    void nothingPlottedYet();
    void noSoundDevice();
    void noSoundDeviceOnThisMachine();
    void noSoundModule();
    void soundServerGoneMidSound_data();
    void soundServerGoneMidSound();
    void saveCurveSound();
    void saveCurveSoundCancelled();
    void saveCurveSoundFails();
    void saveCurveSoundOffersANameAndTheLastFolder();

private:
    template <typename Control = QWidget>
    Control *control(const char *name) const
    {
        // Needs an open window: after m_plot.reset() there is nothing to search until
        // openPlotWindow() runs again.
        return controlOf<Control>(*m_plot, name);
    }
    // Sends a real mouse press and release to the middle of the control, so the control must be
    // visible and enabled to react.
    void click(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Replaces the whole text at once. No key events are sent, so shortcuts and key handling are
    // not exercised by this.
    void type(const char *box, const QString &text) const { control<QLineEdit>(box)->setText(text); }
    // The commands object is a child of the window. The reference is good only until m_plot is
    // reset or replaced, so it is fetched anew for each use.
    CurveSoundCommands &sound() const { return *m_plot->findChild<CurveSoundCommands *>(); }
    QString description() const
    {
        return m_plot->description().text();
    }
    // Never returns null: an unknown caption ends the whole test run with qFatal, so callers can
    // use the result directly.
    QAction *command(const QString &text) const
    {
        // The caption, before the shortcut the menu shows beside it.
        for (QAction *action : m_plot->soundCommands()) {
            // "Play Curve\tCtrl+Shift+P" is cut at the tab and compared as "Play Curve".
            if (action->text().section(u'\t', 0, 0) == text)
                return action;
        }
        qFatal("no command %s", qPrintable(text));
    }
    void choosePlayCurve() const { command(u"Play Curve"_s)->trigger(); }
    void chooseSaveCurveSound() const { command(u"Save Curve Sound As..."_s)->trigger(); }
    // Builds the window with a sound device of the test's own.
    void openPlotWindow(bool soundDevice = true);

    RecordingErrorReport &m_report;
    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    // Declared before m_plot, so it is destroyed after it. The window's output writes here, even
    // while the window is being closed.
    SoundLog m_sound;
    // Not owned: the window's CurveSoundCommands holds the dialogs. Each openPlotWindow() points
    // this at a new object, and it dangles once that window is gone.
    AnsweringDialogs *m_dialogs = nullptr;
    std::unique_ptr<frmPlot2> m_plot;
};

// Set before any test can load the real sound module, and kept for the whole process. Only the
// test that plays through the machine's own device depends on it.
void TestCurveSoundCommands::initTestCase()
{
    // A sound server that is not there: the machine has no sound device, as on CI.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kurvex-test/native");
}

// May be called again inside a test to swap the window. The folder and the sound log stay as they
// are, so files and counts carry over. A failed QVERIFY here leaves only this helper, not the
// calling test.
void TestCurveSoundCommands::openPlotWindow(bool soundDevice)
{
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    QVERIFY(m_plot);
    sound().setOutput(std::make_unique<RecordingOutput>(m_sound, soundDevice));
    auto dialogs = std::make_unique<AnsweringDialogs>();
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
    m_dialogs = dialogs.get();
    sound().setDialogs(std::move(dialogs));
}

// The folder comes first because the window is built on its platform object.
void TestCurveSoundCommands::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_sound = {};
    // This memory outlives windows, so without the reset a folder saved to in one test would be
    // offered in the next.
    dialogMemory() = {};
    openPlotWindow();
}

void TestCurveSoundCommands::cleanup()
{
    // The window goes before the folder whose platform object it was given. Where a test has
    // already closed the window, this does nothing. The errors are checked last, so those raised
    // while closing count too.
    m_plot.reset();
    m_folder.reset();
    QVERIFY(m_report.errors.isEmpty());
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

// For the window's menus: both commands, on Ctrl+Shift+P and Ctrl+Shift+S.
void TestCurveSoundCommands::commandsForTheMenus()
{
    const QList<QAction *> commands = m_plot->soundCommands();
    QCOMPARE(commands.size(), 2);
    // The caption carries its shortcut as text after a tab, and the action holds the same keys as
    // a real shortcut, so both are checked.
    QCOMPARE(commands[0]->text(), u"Play Curve\tCtrl+Shift+P"_s);
    QCOMPARE(commands[0]->shortcut(), QKeySequence(u"Ctrl+Shift+P"_s));
    QCOMPARE(commands[1]->text(), u"Save Curve Sound As...\tCtrl+Shift+S"_s);
    QCOMPARE(commands[1]->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
}

void TestCurveSoundCommands::clearPlotForgetsThePlot()
{
    // Something has to be plotted first: in a fresh window the same message would appear without
    // Clear Plot having done anything.
    click("Command2");
    click("cmdClear");
    QCOMPARE(description(), u"Nothing plotted"_s);
    choosePlayCurve();
    QCOMPARE(m_folder->desktop.messages, QStringList{kNothingPlottedMessage});
    QVERIFY(m_sound.started.isEmpty());
}

// The sound of the points the press read back from the point file.
void TestCurveSoundCommands::playsWhatThePressReadBack()
{
    click("Option3");
    type("Text17", u"2"_s);
    click("Command7");
    choosePlayCurve();
    QCOMPARE(m_sound.started.size(), 1);
    // The expected sound is made from the file the press wrote, not from a formula, so any
    // rounding in the file is part of what is compared.
    const std::vector<QPointF> points = readPointFile(m_folder->files, m_folder->path(kPointFileName));
    QCOMPARE(points.size(), std::size_t(400));
    QVERIFY(m_sound.started[0] == SynthesizeCurveSound(points));
    QVERIFY(m_folder->desktop.messages.isEmpty());
}

void TestCurveSoundCommands::playsTheCircleAsItsHalves()
{
    click("Option2");
    type("Text9", u"3"_s);
    click("Command4");
    choosePlayCurve();
    QCOMPARE(m_sound.started.size(), 1);
    // The 3 typed into Text9 is the last number here; the two zeros match what the window starts
    // with.
    QVERIFY(m_sound.started[0] == SynthesizeCurveSound(SampleCircleHalves({0, 0, 3})));
}

void TestCurveSoundCommands::playCurveShortcutFromAnyControl_data()
{
    // Each value is the object name of the control that holds the focus when the keys are pressed.
    QTest::addColumn<QString>("focus");
    QTest::newRow("plot button") << "Command2";
    QTest::newRow("parameter box") << "Text5";
    QTest::newRow("colour option") << "Option7";
    QTest::newRow("red line bar") << "HScroll1";
    QTest::newRow("red line readout") << "Text1";
}

void TestCurveSoundCommands::playCurveShortcutFromAnyControl()
{
    QFETCH(QString, focus);
    click("Command2");
    m_plot->activateWindow();
    // Key events and focus need an active window; until then QApplication::focusWidget() may be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    control(qPrintable(focus))->setFocus();
    // Makes sure the control really took the focus, so that a row cannot pass with the keys sent
    // elsewhere.
    QCOMPARE(QApplication::focusWidget(), control(qPrintable(focus)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_sound.started.size(), 1);
    QCOMPARE(control<QLineEdit>("Text5")->text(), u"1"_s); // typed into no box
    // The same keys a second time stop the curve, as the menu command does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!m_sound.playing);
}

void TestCurveSoundCommands::whatStopsTheSound_data()
{
    // "Play Curve", "close" and "failing press" have branches of their own in the test; any other
    // value is taken as the name of a button to press.
    QTest::addColumn<QString>("what");
    QTest::newRow("a second Play Curve") << "Play Curve";
    QTest::newRow("a new plot press") << "Command2";
    QTest::newRow("a circle press") << "Command4";
    QTest::newRow("Clear Plot") << "cmdClear";
    QTest::newRow("closing the window") << "close";
    QTest::newRow("a press that fails") << "failing press";
}

void TestCurveSoundCommands::whatStopsTheSound()
{
    QFETCH(QString, what);
    click("Command2");
    choosePlayCurve();
    QVERIFY(m_sound.playing);
    if (what == u"Play Curve"_s) {
        choosePlayCurve();
    } else if (what == u"close"_s) {
        // The log belongs to the test, so the stop made while the window is destroyed can still be
        // read below.
        m_plot.reset();
    } else if (what == u"failing press"_s) {
        // The point file cannot be written where a folder stands in its place.
        QVERIFY(QFile::remove(m_folder->path(kPointFileName)));
        // A folder with the point file's name makes the next write fail. The press then reports
        // one message, and the old curve must be silent all the same.
        QVERIFY(QDir(m_folder->dir.path()).mkdir(kPointFileName));
        click("Command2");
        QCOMPARE(m_folder->desktop.messages.size(), 1);
    } else {
        control<QPushButton>(qPrintable(what))->click();
    }
    QVERIFY(!m_sound.playing);
    // Exactly one stop: the sound is neither left running nor stopped twice.
    QCOMPARE(m_sound.stops, 1);
    QCOMPARE(m_sound.started.size(), 1); // the second Play Curve did not start it again
}

// Any curve's points, not only the last press's, as Play Curve plays them:
// a second call stops the curve.
void TestCurveSoundCommands::playsTheCurveAsked()
{
    // The plotted line differs from the circle asked for, so playing the last press by mistake
    // would fail the comparison.
    click("Command2");
    const std::vector<QPointF> circle = SampleCircleHalves({2, 1, 4});
    sound().playCurve(circle);
    QCOMPARE(m_sound.started.size(), 1);
    QVERIFY(m_sound.started[0] == SynthesizeCurveSound(circle));
    sound().playCurve(circle);
    QVERIFY(!m_sound.playing);
    QCOMPARE(m_sound.started.size(), 1);
    QVERIFY(m_folder->desktop.messages.isEmpty());
}

void TestCurveSoundCommands::tones_data()
{
    QTest::addColumn<bool>("withMark");
    QTest::newRow("tone") << false;
    QTest::newRow("tone with the mark") << true;
}

// Each call plays at once, cutting the sound before it, a curve or a tone,
// however fast they come.
void TestCurveSoundCommands::tones()
{
    QFETCH(bool, withMark);
    const Tone tone = toneAt({-6, -3});
    // The expected samples are built by hand. The mark is laid over the start of the tone, with
    // the tone's own balance, and each sum is held to 16 bits: 30000 + 5000 = 35000 becomes 32767.
    Samples expected = SynthesizeTone(tone);
    if (withMark) {
        const Samples mark = SynthesizeMark(tone.balance);
        // The loop below writes into expected by the mark's index, so the mark must be the shorter
        // of the two.
        QVERIFY(mark.size() < expected.size());
        for (std::size_t i = 0; i < mark.size(); ++i)
            expected[i] = std::int16_t(std::clamp(expected[i] + mark[i], -32768, 32767));
    }

    click("Command2");
    choosePlayCurve();
    for (int i = 0; i < 30; ++i)
        sound().playTone(tone, withMark);
    // One curve and 30 tones make 31 starts.
    QCOMPARE(m_sound.started.size(), 31);
    QCOMPARE(m_sound.stops, 30); // the curve, then each tone but the last
    QVERIFY(m_sound.playing);
    QVERIFY(m_sound.started.last() == expected);
    QVERIFY(m_folder->desktop.messages.isEmpty());
}

// A tone sounding is no curve: Play Curve plays the curve rather than stop.
void TestCurveSoundCommands::curveAfterATone()
{
    click("Command2");
    sound().playTone(toneAt({1, 1}), false);
    choosePlayCurve();
    QCOMPARE(m_sound.started.size(), 2);
    QVERIFY(m_sound.playing);
    // Entry 0 of the log is the tone, entry 1 the curve. Only one curve is plotted, so back() is
    // the one that should be heard.
    QVERIFY(m_sound.started[1] == SynthesizeCurveSound(m_plot->plotted().curves().back().points));
}

// A tone without a device is silent, with no message to take the focus.
void TestCurveSoundCommands::toneWithoutASoundDevice()
{
    // Replaces the window from init() with one whose output reports no device.
    openPlotWindow(false);
    sound().playTone(toneAt({1, 1}), true);
    QVERIFY(m_folder->desktop.messages.isEmpty());
    QVERIFY(m_sound.started.isEmpty());
}

void TestCurveSoundCommands::nothingPlottedYet_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Play Curve") << "Play Curve";
    QTest::newRow("Save Curve Sound As...") << "Save Curve Sound As...";
}

void TestCurveSoundCommands::nothingPlottedYet()
{
    QFETCH(QString, command);
    // With a path ready, a dialog opened by mistake would be accepted. The empty saveOffers below
    // shows that none was opened at all.
    m_dialogs->savePath = m_folder->path(u"curve.wav"_s);
    // The fetched variable hides the member function of the same name, hence this->.
    this->command(command)->trigger();
    QCOMPARE(m_folder->desktop.messages, QStringList{kNothingPlottedMessage});
    QVERIFY(m_sound.started.isEmpty());
    QVERIFY(m_dialogs->saveOffers.isEmpty());
    QCOMPARE(description(), u"Nothing plotted"_s);
}

// One clear message, and nothing else changes: Save still works.
void TestCurveSoundCommands::noSoundDevice()
{
    openPlotWindow(false);
    click("Option3");
    click("Command7");
    const QString before = description();
    choosePlayCurve();
    QCOMPARE(m_folder->desktop.messages,
             QStringList{u"Kurvex: There is no sound device to play the curve on. \"Save Curve Sound As...\" "
                         "writes the sound to a file instead."_s});
    QCOMPARE(description(), before);
    m_dialogs->savePath = m_folder->path(u"ellipse.wav"_s);
    chooseSaveCurveSound();
    QCOMPARE(m_folder->desktop.messages.size(), 1);
    // A WAV header of 44 bytes, then 4 bytes a frame: two channels of 16-bit samples.
    QCOMPARE(m_folder->read(u"ellipse.wav"_s).size(), 44 + kSoundFrames * 4);
}

// The window's own device, on a machine without one (as in CI): the same
// one message, however often it is asked.
void TestCurveSoundCommands::noSoundDeviceOnThisMachine()
{
    // Loaded as the program loads it, from the folder it is built into.
    QString failure;
    std::unique_ptr<SoundOutput> device = loadSoundOutput(QStringLiteral(KURVEX_MODULE_DIR), failure);
    QVERIFY2(device, qPrintable(failure));
    // The commands take over the device in the next line. This reference stays good as long as
    // they keep it, and allows the check at the end.
    const SoundOutput &output = *device;
    sound().setOutput(std::move(device));
    click("Command2");
    // Whether a server answers is known a moment later, before the learner
    // can press again.
    choosePlayCurve();
    // QTRY_COMPARE runs the event loop while it waits, which lets the late answer about the server
    // arrive.
    QTRY_COMPARE(m_folder->desktop.messages.size(), 1);
    choosePlayCurve();
    const QString message = u"Kurvex: There is no sound device to play the curve on. \"Save Curve Sound As...\" "
                            "writes the sound to a file instead."_s;
    // The second request brings a second message. Had the failed curve still counted as playing,
    // the press would have stopped it without a word.
    QTRY_COMPARE(m_folder->desktop.messages, (QStringList{message, message}));
    QVERIFY(!output.isPlaying());
}

// A copy without its sound module, as this test's own folder is: the curve
// says so each time it is asked, a tone says nothing, and Save still works.
void TestCurveSoundCommands::noSoundModule()
{
    // The test means something only if the module is not beside the test program, so that is
    // checked first.
    QVERIFY(!QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(kSoundModuleFileName)));
    QWidget window;
    PlotModel model;
    // A separate object that is given no output, unlike the one in the fixture's window, so it has
    // to look for the module itself.
    CurveSoundCommands commands(&window, model, m_folder->desktop);
    commands.playTone(toneAt({1, 1}), true);
    QVERIFY(m_folder->desktop.messages.isEmpty());
    commands.playCurve({{-1, 1}, {0, 0}, {1, 1}});
    // The same call again must fail again with its own message, not be taken as a request to stop.
    commands.playCurve({{-1, 1}, {0, 0}, {1, 1}});
    QCOMPARE(m_folder->desktop.messages.size(), 2);
    for (const QString &message : std::as_const(m_folder->desktop.messages)) {
        QVERIFY2(message.startsWith(u"Kurvex: Kurvex cannot play sound: its sound module could not be loaded ("_s),
                 qPrintable(message));
        QVERIFY2(message.contains(kSoundModuleFileName), qPrintable(message));
        QVERIFY(message.endsWith(u"). \"Save Curve Sound As...\" writes the sound to a file instead."_s));
    }
    // From here the fixture's window is used. Emptying the list lets the next check see only what
    // saving says.
    m_folder->desktop.messages.clear();
    click("Command2");
    m_dialogs->savePath = m_folder->path(u"line.wav"_s);
    chooseSaveCurveSound();
    QVERIFY(m_folder->desktop.messages.isEmpty());
    QCOMPARE(m_folder->read(u"line.wav"_s).size(), 44 + kSoundFrames * 4);
}

void TestCurveSoundCommands::soundServerGoneMidSound_data()
{
    // The second column is how many messages are expected once the sound is lost.
    QTest::addColumn<bool>("curve");
    QTest::addColumn<int>("messages");
    QTest::newRow("the curve: said once, as without a device") << true << 1;
    // A message at each key would take the focus from the keys.
    QTest::newRow("a trace tone: nothing said") << false << 0;
}

void TestCurveSoundCommands::soundServerGoneMidSound()
{
    QFETCH(bool, curve);
    QFETCH(int, messages);
    click("Command2");
    if (curve)
        choosePlayCurve();
    else
        sound().playTone(toneAt({1, 1}), false);
    // Makes the fake output report that its device has gone while the sound is still playing.
    m_sound.loseSound();
    QCOMPARE(m_folder->desktop.messages.size(), messages);
    if (messages)
        QVERIFY(m_folder->desktop.messages.front().contains(u"There is no sound device"_s));
}

void TestCurveSoundCommands::saveCurveSound()
{
    click("Option5");
    click("Command8");
    m_dialogs->savePath = m_folder->path(u"hyperbola.wav"_s);
    chooseSaveCurveSound();
    QCOMPARE(m_dialogs->saveOffers.size(), 1);
    QVERIFY(m_folder->desktop.messages.isEmpty());
    const std::vector<QPointF> points = readPointFile(m_folder->files, m_folder->path(kPointFileName));
    // Compares the whole file byte for byte, header included, with the sound of the points in the
    // point file.
    QCOMPARE(m_folder->read(u"hyperbola.wav"_s),
             wavFileBytes(SynthesizeCurveSound(points), kSoundChannels, kSoundSampleRate));
    QVERIFY(m_sound.started.isEmpty()); // saving plays nothing
}

void TestCurveSoundCommands::saveCurveSoundCancelled()
{
    click("Command2");
    chooseSaveCurveSound(); // the dialog gives no path
    QCOMPARE(m_dialogs->saveOffers.size(), 1);
    QVERIFY(m_folder->desktop.messages.isEmpty());
    // Only the point file is left in the folder, so a cancelled save does not leave even an empty
    // file behind.
    QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files), QStringList{kPointFileName});
}

void TestCurveSoundCommands::saveCurveSoundFails()
{
    click("Command2");
    m_dialogs->savePath = m_folder->path(u"no such folder/line.wav"_s);
    chooseSaveCurveSound();
    QCOMPARE(m_folder->desktop.messages.size(), 1);
    // Checks the text only up to the colon; the reason after it comes from the system and may
    // differ between machines.
    QVERIFY2(m_folder->desktop.messages[0].startsWith(u"Kurvex: Could not write "_s + m_dialogs->savePath + u": "_s),
             qPrintable(m_folder->desktop.messages[0]));
    // The failed save leaves the plot and its description in place.
    QVERIFY(description().contains(u"1. Black line: y = x"_s));
}

// Named after the curve heard; the first time in the documents folder, then
// in the folder saved in last, for the rest of the run.
void TestCurveSoundCommands::saveCurveSoundOffersANameAndTheLastFolder()
{
    const QByteArray home = qgetenv("HOME");
    const QTemporaryDir otherHome;
    // The documents folder is looked up under HOME, so a temporary one keeps the real home out of
    // the test and makes the expected paths known. The old value is put back after the last save.
    qputenv("HOME", QFile::encodeName(otherHome.path()));
    QDir(otherHome.path()).mkdir(u"Documents"_s);
    QDir(m_folder->dir.path()).mkdir(u"sounds"_s);
    QStringList offered;
    // Sets the dialog's answer, saves, and notes which path was offered. An empty path stands for
    // cancelling. A failed QCOMPARE leaves only the lambda.
    const auto save = [&](const QString &path) {
        m_dialogs->savePath = path;
        chooseSaveCurveSound();
        offered << m_dialogs->saveOffers.last().suggestedPath;
        QCOMPARE(m_dialogs->saveOffers.last().nameFilters, QStringList{u"WAV sound (*.wav)"_s});
    };

    click("Option5");
    click("Command8");
    save({}); // cancelled: nothing to remember
    click("Option2");
    click("Command4");
    // Still offered in Documents, since the cancelled save changed nothing. This is the first one
    // accepted, so "sounds" is the folder offered from now on.
    save(m_folder->path(u"sounds/mine.wav"_s));
    click("Option5");
    click("Command8"); // heard now, though the plot's curves end with the circle
    save({});
    // A new window shows that the folder is remembered outside the window.
    m_plot.reset();
    openPlotWindow();
    click("Command2");
    save({});
    qputenv("HOME", home);

    // One path for each save, in order. Only the folder of mine.wav is remembered, not its name:
    // the third offer is sounds/hyperbola.wav.
    QCOMPARE(offered, (QStringList{otherHome.filePath(u"Documents/hyperbola.wav"_s),
                                   otherHome.filePath(u"Documents/circle.wav"_s),
                                   m_folder->path(u"sounds/hyperbola.wav"_s), m_folder->path(u"sounds/line.wav"_s)}));
    QVERIFY(QFileInfo::exists(m_folder->path(u"sounds/mine.wav"_s)));
}

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after it, or the program would not link.
KURVEX_TEST_MAIN(TestCurveSoundCommands)
#include "tst_curvesoundcommands.moc"
