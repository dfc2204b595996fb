#include "FrameDriver.h"
#include "WindowFixtures.h"

#include "platform/core/Twips.h"
#include "plot/frmPlot2.h"
#include "shell/MDIForm1.h"
#include "shell/Startup.h"
#include "windows/ChildWindows.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>

#include <optional>

namespace {

// Stands in for the accessibility bridge while a screen reader listens for
// keys: it holds each key the window system delivers and posts it again once
// "the reader has seen it", as Qt's AT-SPI bridge does. The window system's
// shortcut override still arrives at once, and a filter installed after this
// one sees the keys before it.
class ScreenReaderBridge : public QObject {
public:
    ScreenReaderBridge() { qApp->installEventFilter(this); }
    ~ScreenReaderBridge() override
    {
        for (const auto &held : m_held)
            delete held.second;
    }

    // The reader answers: every key held is delivered again.
    void release()
    {
        for (auto &[target, key] : std::exchange(m_held, {}))
            QCoreApplication::postEvent(target, key);
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        m_held.append({target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                             key->nativeVirtualKey(), key->nativeModifiers(), key->text())});
        return true;
    }

private:
    QList<std::pair<QObject *, QKeyEvent *>> m_held;
};

} // namespace

class TestFrame : public QObject {
    Q_OBJECT
public:
    explicit TestFrame(RecordingErrorReport &) {}

private slots:
    void init();
    void cleanup();

    void startsWithTheWelcomeWindow();
    void restoredFrameHasItsDesignSize();
    void navigation_data();
    void navigation();
    void openingAnOpenWindowChangesNothing();
    void reopenedPlotWindowIsFresh();
    void exitEndsAtOnce();
    void closeBoxClosesEveryWindow();
    void altEntersTheMenu_data();
    void altEntersTheMenu();
    void keyboardItemIsHighlighted();

private:
    std::unique_ptr<AppFolder> m_folder;
    std::unique_ptr<MDIForm1> m_frame;
};

void TestFrame::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_frame = showFrame(m_folder->platform);
    QVERIFY(m_frame);
}

void TestFrame::cleanup()
{
    m_frame.reset();
    m_folder.reset();
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestFrame::startsWithTheWelcomeWindow()
{
    ChildWindows &windows = m_frame->windows();
    QVERIFY(windows.isOpen(Form::Welcome));
    QVERIFY(windows.window(Form::Welcome)->parentWidget()->isMaximized());
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kurvex - [Welcome]"));
    QCOMPARE(menuCaptions(*m_frame), kFrameMenu);
    auto *version = windows.window(Form::Welcome)->findChild<QLabel *>(u"Label5"_s);
    QCOMPARE(version->text(), QStringLiteral("Version 4.0.0"));
}

void TestFrame::restoredFrameHasItsDesignSize()
{
    // The frame opens maximized. Taken out of that state, it has its design
    // size where the window manager puts it, which keeps its title bar on
    // the screen.
    AppFolder folder;
    folder.write(u"agree.dat"_s, "yes\r\n");
    Startup startup(folder.platform);
    startup.start();
    MDIForm1 *frame = startup.frame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->frameGeometry(), frame->screen()->availableGeometry());
    QCOMPARE(frame->normalGeometry().size(), twipsRect(0, 0, 4680, 3195).size());
    QVERIFY(!frame->testAttribute(Qt::WA_Moved));
}

void TestFrame::navigation_data()
{
    // Menu commands chosen one after the other, and what shows afterwards.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("welcomeOpen");
    QTest::addColumn<bool>("plotOpen");

    QTest::newRow("Kurvex") << QStringList{u"Kurvex"_s} << kPlotMenu << u"Kurvex - [Plot]"_s << false << true;
    QTest::newRow("Kurvex, Exit") << QStringList{u"Kurvex"_s, u"Exit"_s} << kFrameMenu << u"Kurvex - [Welcome]"_s << true
                                  << false;
    QTest::newRow("Kurvex, Line Help") << QStringList{u"Kurvex"_s, u"Line Help"_s} << QStringList{u"Exit"_s}
                                       << "Kurvex - [Line Help]" << false << true;
    QTest::newRow("Kurvex, Line Help, Exit") << QStringList{u"Kurvex"_s, u"Line Help"_s, u"Exit"_s} << kPlotMenu
                                             << "Kurvex - [Plot]" << false << true;
    QTest::newRow("Kurvex, Cubic Help, Exit") << QStringList{u"Kurvex"_s, u"Cubic Help"_s, u"Exit"_s} << kPlotMenu
                                              << "Kurvex - [Plot]" << false << true;
    QTest::newRow("Help") << QStringList{u"Help"_s} << QStringList{u"Exit"_s} << u"Kurvex - [Help 1 -- General Information]"_s
                          << true << false;
    QTest::newRow("Help, Exit") << QStringList{u"Help"_s, u"Exit"_s} << kFrameMenu << u"Kurvex - [Welcome]"_s << true
                                << false;

    // Three windows open: the one that closes gives way to the one active
    // before it, not to the oldest, here the about window left behind.
    const QStringList curveHelp{u"Line Help"_s,    u"Hyberbola Help"_s, u"Cubic Help"_s,
                                u"Circle Help"_s, u"Ellipse Help"_s,   u"Parabola Help"_s};
    for (const QString &help : curveHelp) {
        QTest::addRow("About, Kurvex, %s, Exit", qPrintable(help))
            << QStringList{u"About"_s, u"Kurvex"_s, help, u"Exit"_s} << kPlotMenu << u"Kurvex - [Plot]"_s << false
            << true;
    }
    QTest::newRow("About, Kurvex, Exit") << QStringList{u"About"_s, u"Kurvex"_s, u"Exit"_s} << kFrameMenu
                                         << u"Kurvex - [Welcome]"_s << true << false;
    QTest::newRow("About, Kurvex, Exit, About, Help, Exit")
        << QStringList{u"About"_s, u"Kurvex"_s, u"Exit"_s, u"About"_s, u"Help"_s, u"Exit"_s} << kFrameMenu
        << u"Kurvex - [Welcome]"_s << true << false;
    // The about window comes back as it was, not maximized like the page that covered it.
    QTest::newRow("About, Help, Exit") << QStringList{u"About"_s, u"Help"_s, u"Exit"_s} << kFrameMenu << u"Kurvex"_s
                                       << false << false;
    QTest::newRow("Kurvex, Line Help, Exit, Exit")
        << QStringList{u"Kurvex"_s, u"Line Help"_s, u"Exit"_s, u"Exit"_s} << kFrameMenu << u"Kurvex - [Welcome]"_s
        << true << false;
}

void TestFrame::navigation()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, menu);
    QFETCH(QString, title);
    QFETCH(bool, welcomeOpen);
    QFETCH(bool, plotOpen);
    for (const QString &command : commands)
        QVERIFY(choose(*m_frame, command));
    QCOMPARE(menuCaptions(*m_frame), menu);
    QCOMPARE(m_frame->windowTitle(), title);
    QCOMPARE(m_frame->windows().isOpen(Form::Welcome), welcomeOpen);
    QCOMPARE(m_frame->windows().isOpen(Form::Plot), plotOpen);
    // The active window fills the frame when the title names it. The about
    // window, opened here over no maximized window, is never maximized.
    QCOMPARE(m_frame->area()->currentSubWindow()->isMaximized(), title.endsWith(u']'));
    if (ChildWindow *about = m_frame->windows().window(Form::About))
        QVERIFY(!frameOf(about)->isMaximized());
}

void TestFrame::openingAnOpenWindowChangesNothing()
{
    QVERIFY(choose(*m_frame, u"Kurvex"_s));
    ChildWindow *plot = m_frame->windows().window(Form::Plot);
    m_frame->windows().open(Form::Plot);
    QCOMPARE(m_frame->windows().window(Form::Plot), plot);
    QCOMPARE(m_frame->area()->subWindowList().size(), 1);
}

void TestFrame::reopenedPlotWindowIsFresh()
{
    QVERIFY(choose(*m_frame, u"Kurvex"_s));
    QPointer<ChildWindow> first = m_frame->windows().window(Form::Plot);
    first->setProperty("touched", true);
    QVERIFY(choose(*m_frame, u"Exit"_s));
    QVERIFY(first.isNull());
    QVERIFY(choose(*m_frame, u"Kurvex"_s));
    ChildWindow *second = m_frame->windows().window(Form::Plot);
    QVERIFY(second);
    QVERIFY(!second->property("touched").isValid());
}

void TestFrame::exitEndsAtOnce()
{
    QSignalSpy ended(m_frame.get(), &MDIForm1::programEnded);
    QVERIFY(choose(*m_frame, u"Exit"_s));
    QCOMPARE(ended.count(), 1);
}

void TestFrame::closeBoxClosesEveryWindow()
{
    QVERIFY(choose(*m_frame, u"Kurvex"_s));
    QVERIFY(choose(*m_frame, u"Line Help"_s));
    QSignalSpy ended(m_frame.get(), &MDIForm1::programEnded);
    m_frame->close();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_frame->windows().isOpen(Form::Plot));
    QVERIFY(!m_frame->windows().isOpen(Form::LineHelp));
}

void TestFrame::altEntersTheMenu_data()
{
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<bool>("answersAfterTheRelease");

    QTest::newRow("without a screen reader") << false << false;
    QTest::newRow("reader answers at once") << true << false;
    // A busy reader, just after a window opened or closed, or a quick tap.
    QTest::newRow("reader answers after the release") << true << true;
}

void TestFrame::altEntersTheMenu()
{
    QFETCH(bool, screenReader);
    QFETCH(bool, answersAfterTheRelease);

    QWindow *window = m_frame->windowHandle();
    std::optional<ScreenReaderBridge> bridge;
    if (screenReader)
        bridge.emplace();
    // As X11 reports them: Alt is down only once pressed.
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    if (bridge && !answersAfterTheRelease)
        bridge->release();
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    if (bridge)
        bridge->release();
    const QAction *highlighted = m_frame->menuBar()->activeAction();
    QVERIFY(highlighted);
    QCOMPARE(highlighted->text(), u"Help"_s);
    QVERIFY(m_frame->menuBar()->hasFocus());
}

void TestFrame::keyboardItemIsHighlighted()
{
    QMenuBar *bar = m_frame->menuBar();
    // Most of an item's box in the highlight colour.
    const auto highlighted = [bar](QAction *item) {
        const QImage picture = bar->grab(bar->actionGeometry(item)).toImage();
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        int inHighlight = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                inHighlight += picture.pixelColor(x, y) == highlight;
        }
        return inHighlight > picture.width() * picture.height() / 2;
    };
    const QList<QAction *> items = bar->actions();
    QVERIFY(items.size() >= 2);
    QVERIFY(!highlighted(items[0]));

    QWindow *window = m_frame->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(highlighted(items[0]));
    QVERIFY(!highlighted(items[1]));
    QTest::keyClick(bar, Qt::Key_Right);
    QVERIFY(!highlighted(items[0]));
    QVERIFY(highlighted(items[1]));
}

KURVEX_TEST_MAIN(TestFrame)
#include "tst_frame.moc"

