// The real program started as a user starts it from a terminal, without a
// display: it answers or refuses its arguments, and says it has no display
// or cannot reach the one it is given, each in words and with the exit
// status a shell script can rely on; and it starts without the libraries
// that only later commands need. CTest names the program and the project's
// version in the environment.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void run_data();
    void run();
    void librariesAtStart_data();
    void librariesAtStart();
};

void TestCommandLine::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outputStart"); // what standard output begins with
    QTest::addColumn<QString>("complaint");   // in the one line on standard error, if any
    QTest::addColumn<QString>("display");     // DISPLAY, or none at all if empty

    const QString version = u"Kurvex Version "_s + qEnvironmentVariable("KURVEX_VERSION") + u'\n';
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString() << QString();
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << u"Usage: kurvex [--help | --version]\n"_s
                            << QString() << QString();
    QTest::newRow("unknown option")
        << QStringList{u"--verbose"_s} << 2 << QString() << u"'--verbose'"_s << QString();
    QTest::newRow("a file") << QStringList{u"plot.dat"_s} << 2 << QString() << u"'plot.dat'"_s << QString();
    QTest::newRow("empty argument") << QStringList{u""_s} << 2 << QString() << u"''"_s << QString();
    QTest::newRow("the toolkit's own option")
        << QStringList{u"-platform"_s, u"offscreen"_s} << 2 << QString() << u"'-platform'"_s << QString();
    QTest::newRow("--help with more") << QStringList{u"--help"_s, u"--version"_s} << 2 << QString()
                                      << u"'--version'"_s << QString();
    QTest::newRow("no display") << QStringList() << 1 << QString() << u"no display"_s << QString();
    QTest::newRow("a display that is not there")
        << QStringList() << 1 << QString() << u"cannot connect to display :97\n"_s << u":97"_s;
}

void TestCommandLine::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, outputStart);
    QFETCH(QString, complaint);
    QFETCH(QString, display);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    QProcess kurvex;
    kurvex.setProcessEnvironment(environment);
    kurvex.start(qEnvironmentVariable("KURVEX_PROGRAM"), arguments);
    QVERIFY(kurvex.waitForFinished());

    QCOMPARE(kurvex.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kurvex.exitCode(), exitCode);
    const QString output = QString::fromUtf8(kurvex.readAllStandardOutput());
    QVERIFY2(output.startsWith(outputStart), qPrintable(output));
    QCOMPARE(output.isEmpty(), outputStart.isEmpty());
    const QString errors = QString::fromUtf8(kurvex.readAllStandardError());
    if (complaint.isEmpty()) {
        QCOMPARE(errors, QString());
    } else {
        QVERIFY2(errors.startsWith(u"kurvex: "_s) && errors.count(u'\n') == 1 && errors.endsWith(u'\n'),
                 qPrintable(errors));
        QVERIFY2(errors.contains(complaint), qPrintable(errors));
    }
}

void TestCommandLine::librariesAtStart_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("mapped");

    // Qt Widgets is there, so that the listing is known to work.
    QTest::newRow("Qt Widgets") << u"libQt6Widgets.so"_s << true;
    QTest::newRow("Qt Print Support") << u"libQt6PrintSupport.so"_s << false;
    QTest::newRow("liblouis") << u"liblouis.so"_s << false;
    QTest::newRow("qpdf") << u"libqpdf.so"_s << false;
    QTest::newRow("PulseAudio's client") << u"libpulse.so"_s << false;
}

// The libraries the system's loader maps as the program starts, which it
// lists in place of starting it when asked to trace them.
void TestCommandLine::librariesAtStart()
{
    QFETCH(QString, library);
    QFETCH(bool, mapped);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LD_TRACE_LOADED_OBJECTS"_s, u"1"_s);
    QProcess kurvex;
    kurvex.setProcessEnvironment(environment);
    kurvex.start(qEnvironmentVariable("KURVEX_PROGRAM"), QStringList());
    QVERIFY(kurvex.waitForFinished());
    QCOMPARE(kurvex.exitCode(), 0);
    const QString listed = QString::fromUtf8(kurvex.readAllStandardOutput());
    QVERIFY2(listed.contains(library) == mapped, qPrintable(listed));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
