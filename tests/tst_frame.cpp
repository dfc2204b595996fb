#include "FrameDriver.h"
#include "TestSupport.h"

#include "plot/frmPlot2.h"
#include "shell/ChildWindows.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

const QStringList kFrameMenu{"Help", "Kurvex", "About", "Exit"};
const QStringList kPlotMenu{"Line Help",    "Hyberbola Help", "Cubic Help", "Circle Help",
                            "Ellipse Help", "Parabola Help",  "Exit"};

} // namespace

class TestFrame : public QObject {
    Q_OBJECT
public:
    explicit TestFrame(RecordingErrorReport &) {}

private slots:
    void init();
    void cleanup();

    void startsWithTheWelcomeWindow();
    void navigation_data();
    void navigation();
    void openingAnOpenWindowChangesNothing();
    void reopenedPlotWindowIsFresh();
    void exitEndsAtOnce();
    void closeBoxClosesEveryWindow();

private:
    std::unique_ptr<AppFolder> m_folder;
    std::unique_ptr<MDIForm1> m_frame;
};

void TestFrame::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_frame = std::make_unique<MDIForm1>(m_folder->platform);
    m_frame->resize(1100, 800);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
}

void TestFrame::cleanup()
{
    m_frame.reset();
    m_folder.reset();
    QCoreApplication::processEvents();
    QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
            std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                         [](QWidget *w) { return w->isVisible(); }));
}

void TestFrame::startsWithTheWelcomeWindow()
{
    ChildWindows &windows = m_frame->windows();
    QVERIFY(windows.isOpen(Form::Welcome));
    QVERIFY(windows.window(Form::Welcome)->parentWidget()->isMaximized());
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kurvex - [Welcome]"));
    QCOMPARE(menuCaptions(*m_frame), kFrameMenu);
    auto *version = windows.window(Form::Welcome)->findChild<QLabel *>("Label5");
    QCOMPARE(version->text(), QStringLiteral("Version 4.0.0"));
}

void TestFrame::navigation_data()
{
    // Menu commands chosen one after the other, and what shows afterwards.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("welcomeOpen");
    QTest::addColumn<bool>("plotOpen");

    QTest::newRow("Kurvex") << QStringList{"Kurvex"} << kPlotMenu << "Kurvex - [Plot]" << false << true;
    QTest::newRow("Kurvex, Exit") << QStringList{"Kurvex", "Exit"} << kFrameMenu << "Kurvex - [Welcome]" << true
                                  << false;
    QTest::newRow("Kurvex, Line Help") << QStringList{"Kurvex", "Line Help"} << QStringList{"Exit"}
                                       << "Kurvex - [Line Help]" << false << true;
    QTest::newRow("Kurvex, Line Help, Exit") << QStringList{"Kurvex", "Line Help", "Exit"} << kPlotMenu
                                             << "Kurvex - [Plot]" << false << true;
    QTest::newRow("Kurvex, Cubic Help, Exit") << QStringList{"Kurvex", "Cubic Help", "Exit"} << kPlotMenu
                                              << "Kurvex - [Plot]" << false << true;
    QTest::newRow("Help") << QStringList{"Help"} << QStringList{"Exit"} << "Kurvex - [Help 1 -- General Information]"
                          << true << false;
    QTest::newRow("Help, Exit") << QStringList{"Help", "Exit"} << kFrameMenu << "Kurvex - [Welcome]" << true
                                << false;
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
}

void TestFrame::openingAnOpenWindowChangesNothing()
{
    QVERIFY(choose(*m_frame, "Kurvex"));
    ChildWindow *plot = m_frame->windows().window(Form::Plot);
    m_frame->windows().open(Form::Plot);
    QCOMPARE(m_frame->windows().window(Form::Plot), plot);
    QCOMPARE(m_frame->area()->subWindowList().size(), 1);
}

void TestFrame::reopenedPlotWindowIsFresh()
{
    QVERIFY(choose(*m_frame, "Kurvex"));
    QPointer<ChildWindow> first = m_frame->windows().window(Form::Plot);
    first->setProperty("touched", true);
    QVERIFY(choose(*m_frame, "Exit"));
    QVERIFY(first.isNull());
    QVERIFY(choose(*m_frame, "Kurvex"));
    ChildWindow *second = m_frame->windows().window(Form::Plot);
    QVERIFY(second);
    QVERIFY(!second->property("touched").isValid());
}

void TestFrame::exitEndsAtOnce()
{
    QSignalSpy ended(m_frame.get(), &MDIForm1::programEnded);
    QVERIFY(choose(*m_frame, "Exit"));
    QCOMPARE(ended.count(), 1);
}

void TestFrame::closeBoxClosesEveryWindow()
{
    QVERIFY(choose(*m_frame, "Kurvex"));
    QVERIFY(choose(*m_frame, "Line Help"));
    QSignalSpy ended(m_frame.get(), &MDIForm1::programEnded);
    m_frame->close();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_frame->windows().isOpen(Form::Plot));
    QVERIFY(!m_frame->windows().isOpen(Form::LineHelp));
}

KURVEX_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
