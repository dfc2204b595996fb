/*
 * Checks which folder AppDirectory picks for reading and for writing a file. A portable copy uses
 * the program's folder for both. Once that folder holds a file named "installed", or cannot be
 * written, writing moves to the user's folder, and reading prefers a file there and falls back to
 * the shipped one. Some tests ask for the paths directly; others run Startup on a platform with
 * its directory exchanged and look at the files it leaves. The last one checks how the user's
 * folder is derived from the environment.
 */
#include "WindowFixtures.h"

#include "shell/frmAgree.h"
#include "shell/MDIForm1.h"
#include "shell/Startup.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// An installed copy: the program's folder holds its shipped files and may be
// made read-only; the user's folder does not exist yet.
struct Installation {
    // Must stay the first member: the initializers run in order of declaration, the two paths are
    // built from this folder, and the directory from the two paths.
    QTemporaryDir root;
    QString programFolder = root.filePath(u"program"_s);
    QString userFolder = root.filePath(u"home/.local/share/Kurvex"_s);
    AppDirectory directory{programFolder, userFolder};

    Installation()
    {
        QDir().mkpath(programFolder);
        writeFile(programFolder + u"/agree.dat"_s, "no\r\n");
        writeFile(programFolder + u"/license.txt"_s, "Terms.\r\n");
    }
    // Runs before the temporary folder is destroyed. Without write permission on the program's
    // folder, the files in it could not be deleted and would be left on the disk.
    ~Installation() { makeProgramFolderWritable(true); }

    void makeProgramFolderWritable(bool writable)
    {
        // Qt's permissions take one hexadecimal digit each for owner, current user, group and
        // others. 0x5555 leaves reading and entering but no writing, so that files in the folder
        // can still be read and none can be created.
        QFile::setPermissions(programFolder, writable ? QFile::Permissions(0x7755) : QFile::Permissions(0x5555));
    }
};

// Starts the program as a learner does the first time and accepts its terms.
void acceptTerms(Platform &platform)
{
    Startup startup(platform);
    startup.start();
    // A failed check in this helper leaves only the helper, not the test that called it. Callers
    // therefore ask QTest::currentTestFailed() before they go on.
    QVERIFY(startup.agreeWindow() && startup.agreeWindow()->isVisible());
    startup.agreeWindow()->Option1->setChecked(true);
    startup.agreeWindow()->Command1->click();
    QVERIFY(startup.frame());
}

// Sets an environment variable for the life of the object; "<unset>" unsets it.
class EnvironmentVariable {
public:
    // The old value is saved before the body changes it. Whether it was set is kept separately,
    // because qgetenv() returns an empty array both for an empty variable and for an unset one.
    EnvironmentVariable(const char *name, const QString &value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value == u"<unset>"_s)
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

// The user's home folder as the system's user database says, asked by
// another route than the program's.
QString homeInUserDatabase()
{
    QProcess getent;
    // The answer is one line with fields separated by colons, of which the sixth is the home
    // folder. In "learner:x:1000:1000::/home/learner:/bin/sh" the empty fifth field is kept by
    // split(), so index 5 gives "/home/learner".
    getent.start(u"getent"_s, {u"passwd"_s, QString::number(::getuid())});
    // Also reached if the tool cannot be started. The text returned matches no real path, so the
    // comparison fails and shows the reason.
    if (!getent.waitForFinished() || getent.exitCode() != 0)
        return u"<getent failed>"_s;
    return QString::fromLocal8Bit(getent.readAllStandardOutput()).trimmed().split(u':').value(5);
}

} // namespace

class TestAppDirectory : public QObject {
    Q_OBJECT
public:
    explicit TestAppDirectory(RecordingErrorReport &) {}

private slots:
    // No window of a test outlives it.
    void cleanup() { KURVEX_VERIFY_NO_WINDOW_LEFT(); }
    void portableCopyKeepsEverythingInItsFolder();
    void installedCopyNeverWritesItsFolder();
    void protectedCopyWritesToTheUserFolder();
    void acceptingTermsOfAProtectedCopy();
    void userFolderThatCannotBeMadeIsNamed();
    void userDataFolderInAnyEnvironment_data();
    void userDataFolderInAnyEnvironment();
};

void TestAppDirectory::portableCopyKeepsEverythingInItsFolder()
{
    Installation installed;
    QCOMPARE(installed.directory.readPath(u"agree.dat"_s), installed.programFolder + u"/agree.dat"_s);
    QCOMPARE(installed.directory.writePath(u"plot.dat"_s), installed.programFolder + u"/plot.dat"_s);
    // Asking for paths has not created the user's folder as a side effect.
    QVERIFY(!QFileInfo::exists(installed.userFolder));
}

void TestAppDirectory::installedCopyNeverWritesItsFolder()
{
    // Its folder stays writable, as it is for root.
    Installation installed;
    // The presence of this file alone switches writing to the user's folder; the permissions are
    // unchanged.
    writeFile(installed.programFolder + u"/installed"_s, "Installed.\n");
    AppFolder fakes; // for the platform's other pieces
    // A copy with only the directory replaced: the desktop and the other pieces remain those of
    // the fakes, which are therefore declared first and outlive it.
    Platform installedPlatform = fakes.platform;
    installedPlatform.appDirectory = installed.directory;

    QCOMPARE(installed.directory.readPath(u"agree.dat"_s), installed.programFolder + u"/agree.dat"_s);
    QCOMPARE(installed.directory.writePath(u"plot.dat"_s), installed.userFolder + u"/plot.dat"_s);
    acceptTerms(installedPlatform);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(contentsOf(installed.userFolder + u"/agree.dat"_s), QByteArray("yes\r\n"));
    // Had anything been written to the program's folder, an additional name would appear here. The
    // list is in QDir's default order, by name.
    QCOMPARE(QDir(installed.programFolder).entryList(QDir::Files),
             QStringList({u"agree.dat"_s, u"installed"_s, u"license.txt"_s}));
    QCOMPARE(contentsOf(installed.programFolder + u"/agree.dat"_s), QByteArray("no\r\n"));
    // The same question was answered with the program's folder above. The user's own copy exists
    // now and takes precedence.
    QCOMPARE(installed.directory.readPath(u"agree.dat"_s), installed.userFolder + u"/agree.dat"_s);
}

void TestAppDirectory::protectedCopyWritesToTheUserFolder()
{
    // Permission bits do not hold root back, so the folder would still be writable and the case
    // would prove nothing.
    if (geteuid() == 0)
        QSKIP("root writes anywhere; this case runs as an unprivileged user");
    Installation installed;
    installed.makeProgramFolderWritable(false);

    // Nothing of the user's yet: the installed file is read.
    QCOMPARE(installed.directory.readPath(u"agree.dat"_s), installed.programFolder + u"/agree.dat"_s);
    // Asking for a path to write also makes the user's folder, so the file can be opened right
    // away.
    const QString plotFile = installed.directory.writePath(u"plot.dat"_s);
    QCOMPARE(plotFile, installed.userFolder + u"/plot.dat"_s);

    DiskFileChannel files;
    files.openReplacement(plotFile);
    files.writeLine(QByteArrayView("1 2"));
    files.close();
    // What the user wrote is read back in place of any installed copy.
    QCOMPARE(installed.directory.readPath(u"plot.dat"_s), plotFile);
    QCOMPARE(contentsOf(plotFile), QByteArray("1 2\r\n"));
    // The choice is made for each file, not once for the folder: the user has no copy of this one,
    // so the shipped file is read.
    QCOMPARE(installed.directory.readPath(u"license.txt"_s), installed.programFolder + u"/license.txt"_s);
}

void TestAppDirectory::acceptingTermsOfAProtectedCopy()
{
    if (geteuid() == 0)
        QSKIP("root writes anywhere; this case runs as an unprivileged user");
    Installation installed;
    installed.makeProgramFolderWritable(false);
    AppFolder fakes; // for the platform's other pieces
    Platform installedPlatform = fakes.platform;
    installedPlatform.appDirectory = installed.directory;

    acceptTerms(installedPlatform);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(contentsOf(installed.userFolder + u"/agree.dat"_s), QByteArray("yes\r\n"));
    QCOMPARE(contentsOf(installed.programFolder + u"/agree.dat"_s), QByteArray("no\r\n"));

    // The second start finds "yes" in the user's folder, although the shipped file still says
    // "no", and goes straight to the frame without asking.
    Startup again(installedPlatform);
    again.start();
    QVERIFY(!again.agreeWindow());
    QVERIFY(again.frame());
}

void TestAppDirectory::userFolderThatCannotBeMadeIsNamed()
{
    if (geteuid() == 0)
        QSKIP("root writes anywhere; this case runs as an unprivileged user");
    Installation installed;
    installed.makeProgramFolderWritable(false);
    // A plain file in place of a parent folder makes creating ".local/share/Kurvex" below it fail
    // with "Not a directory", whatever the permissions are.
    writeFile(installed.root.filePath(u"home"_s), "a file where the home folder should be");
    try {
        installed.directory.writePath(u"plot.dat"_s);
        // Reached only if no error was thrown.
        QFAIL("a path in a folder that cannot be made");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::PathNotFound));
        QCOMPARE(error.fileName(), installed.userFolder);
        QCOMPARE(error.reason(), u"Not a directory"_s);
    }

    // Accepting the terms then says which folder could not be made, and why.
    AppFolder fakes;
    Platform installedPlatform = fakes.platform;
    installedPlatform.appDirectory = installed.directory;
    Startup startup(installedPlatform);
    startup.start();
    startup.agreeWindow()->Option1->setChecked(true);
    startup.agreeWindow()->Command1->click();
    QCOMPARE(fakes.desktop.messages,
             QStringList{u"Kurvex: The acceptance of the terms could not be saved to %1:\nPath not found\nNot a directory"_s
                             .arg(installed.userFolder)});
    // Failing to save the acceptance is reported but does not keep the learner out: the frame
    // opens all the same.
    QVERIFY(startup.frame());
}

void TestAppDirectory::userDataFolderInAnyEnvironment_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME
    QTest::addColumn<QString>("folder");   // "<database>/..." under the home of the user database

    QTest::newRow("HOME") << u"/home/learner"_s << u"<unset>"_s << u"/home/learner/.local/share/Kurvex"_s;
    // An empty HOME counts as unset. Both cases fall back on the user database rather than giving
    // a path that starts at the root.
    QTest::newRow("HOME empty") << u""_s << u"<unset>"_s << u"<database>/.local/share/Kurvex"_s;
    QTest::newRow("HOME unset") << u"<unset>"_s << u"<unset>"_s << u"<database>/.local/share/Kurvex"_s;
    QTest::newRow("XDG_DATA_HOME") << u"/home/learner"_s << u"/data/learner"_s << u"/data/learner/Kurvex"_s;
    QTest::newRow("XDG_DATA_HOME empty") << u"/home/learner"_s << u""_s << u"/home/learner/.local/share/Kurvex"_s;
    // The XDG rules accept absolute paths only, so a relative one is treated as if it were not
    // set.
    QTest::newRow("XDG_DATA_HOME relative, ignored")
        << u"/home/learner"_s << u"data"_s << u"/home/learner/.local/share/Kurvex"_s;
    QTest::newRow("XDG_DATA_HOME relative, HOME unset")
        << u"<unset>"_s << u"./data"_s << u"<database>/.local/share/Kurvex"_s;
}

void TestAppDirectory::userDataFolderInAnyEnvironment()
{
    QFETCH(QString, home);
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);
    // Done before the variables are changed, so that the lookup runs in the test's original
    // environment.
    folder.replace(u"<database>"_s, homeInUserDatabase());
    // The two objects restore the environment when the function is left, even after a failed
    // comparison, so no row affects the next.
    const EnvironmentVariable homeVariable("HOME", home);
    const EnvironmentVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
    QCOMPARE(AppDirectory::userDataFolder(), folder);
}

KURVEX_TEST_MAIN(TestAppDirectory)
#include "tst_appdirectory.moc"
