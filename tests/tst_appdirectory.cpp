#include "TestSupport.h"

#include "shell/MDIForm1.h"
#include "shell/Startup.h"
#include "shell/frmAgree.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// An installed copy: the program's folder holds its shipped files and may be
// made read-only; the user's folder does not exist yet.
struct Installation {
    QTemporaryDir root;
    QString programFolder = root.filePath("program");
    QString userFolder = root.filePath("home/.local/share/Kurvex");
    AppDirectory directory{programFolder, userFolder};

    Installation()
    {
        QDir().mkpath(programFolder);
        writeFile(programFolder + "/agree.dat", "no\r\n");
        writeFile(programFolder + "/license.txt", "Terms.\r\n");
    }
    ~Installation() { makeProgramFolderWritable(true); }

    void makeProgramFolderWritable(bool writable)
    {
        QFile::setPermissions(programFolder, writable ? QFile::Permissions(0x7755) : QFile::Permissions(0x5555));
    }
};

} // namespace

class TestAppDirectory : public QObject {
    Q_OBJECT
public:
    explicit TestAppDirectory(RecordingErrorReport &) {}

private slots:
    void portableCopyKeepsEverythingInItsFolder();
    void protectedCopyWritesToTheUserFolder();
    void acceptingTermsOfAProtectedCopy();
};

void TestAppDirectory::portableCopyKeepsEverythingInItsFolder()
{
    Installation installed;
    QCOMPARE(installed.directory.readPath("agree.dat"), installed.programFolder + "/agree.dat");
    QCOMPARE(installed.directory.writePath("plot.dat"), installed.programFolder + "/plot.dat");
    QVERIFY(!QFileInfo::exists(installed.userFolder));
}

void TestAppDirectory::protectedCopyWritesToTheUserFolder()
{
    if (geteuid() == 0)
        QSKIP("root writes anywhere; this case runs as an unprivileged user");
    Installation installed;
    installed.makeProgramFolderWritable(false);

    // Nothing of the user's yet: the installed file is read.
    QCOMPARE(installed.directory.readPath("agree.dat"), installed.programFolder + "/agree.dat");
    const QString plotFile = installed.directory.writePath("plot.dat");
    QCOMPARE(plotFile, installed.userFolder + "/plot.dat");

    DiskFileChannel files;
    files.openOutput(plotFile);
    files.writeLine(QByteArrayView("1 2"));
    files.close();
    // What the user wrote is read back in place of any installed copy.
    QCOMPARE(installed.directory.readPath("plot.dat"), plotFile);
    QCOMPARE(contentsOf(plotFile), QByteArray("1 2\r\n"));
    QCOMPARE(installed.directory.readPath("license.txt"), installed.programFolder + "/license.txt");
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

    {
        Startup startup(installedPlatform);
        startup.start();
        QVERIFY(startup.agreeWindow()->isVisible());
        startup.agreeWindow()->Option1->setChecked(true);
        startup.agreeWindow()->Command1->click();
        QVERIFY(startup.frame());
    }
    QCOMPARE(contentsOf(installed.userFolder + "/agree.dat"), QByteArray("yes\r\n"));
    QCOMPARE(contentsOf(installed.programFolder + "/agree.dat"), QByteArray("no\r\n"));

    Startup again(installedPlatform);
    again.start();
    QVERIFY(!again.agreeWindow());
    QVERIFY(again.frame());
}

KURVEX_TEST_MAIN(TestAppDirectory)
#include "tst_appdirectory.moc"
