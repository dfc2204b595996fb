// Every file the program writes, replaced on a real full disk: a small file
// system in memory (tmpfs), mounted for this test alone and filled up. The
// window says which file could not be written and why, and the old file
// stays exactly as it was; with room again, the same command works. And a
// program killed while writing leaves nothing behind.
//
// Mounting needs the right to (root, or a user namespace of one's own); where
// there is none, the test is skipped, saying why (exit code 77).
#include "AnsweringDialogs.h"
#include "WindowFixtures.h"

#include "platform/core/FileReplacement.h"
#include "plot/CurveSoundCommands.h"
#include "plot/PlotPictureCommands.h"
#include "shell/frmAgree.h"
#include "shell/Startup.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kSkipped = 77;
constexpr qint64 kKiB = 1024;

QString whySystemCallFailed(const char *what)
{
    return u"%1: %2"_s.arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// In one write, as the kernel's files for user namespaces want it.
bool writeSystemFile(const char *path, const QByteArray &text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    const bool written = file >= 0 && write(file, text.constData(), size_t(text.size())) == text.size();
    if (file >= 0)
        close(file);
    return written;
}

// Mounts a small file system at `where` that only this process and the ones
// it starts see, gone with them. Says why not, if it cannot.
std::optional<QString> mountSmallDisk(const QByteArray &where)
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
        // Without the right to, a user namespace of the test's own gives it.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return whySystemCallFailed("unshare");
        if (!writeSystemFile("/proc/self/setgroups", "deny") ||
            !writeSystemFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !writeSystemFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return whySystemCallFailed("mapping the user");
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return whySystemCallFailed("making mounts private");
    if (mount("kurvex-full-disk", where.constData(), "tmpfs", 0, "size=4m,mode=0700") != 0)
        return whySystemCallFailed("mount");
    return std::nullopt;
}

// The small disk, filled up on request.
class SmallDisk {
public:
    explicit SmallDisk(QString root) : m_root(std::move(root)) {}

    QString path(const QString &name) const { return QDir(m_root).filePath(name); }

    // Fills the disk up, then frees `room` bytes of it.
    void fill(qint64 room) const
    {
        QFile filler(path(u".filler"_s));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        for (const qint64 block : {64 * kKiB, qint64(512), qint64(1)}) {
            const QByteArray bytes(block, 'f');
            while (filler.write(bytes) == block) {
            }
        }
        QVERIFY(filler.resize(filler.size() - room));
    }
    void empty() const
    {
        QDir dir(m_root);
        for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY(dir.remove(entry));
    }
    // Every file on the disk but the filler, by name, with what it holds.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> found;
        const QDir dir(m_root);
        for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (entry != u".filler"_s)
                found.insert(entry, contentsOf(dir.filePath(entry)));
        return found;
    }

private:
    QString m_root;
};

QString g_diskRoot;

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT
public:
    explicit TestFullDisk(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void init() { m_disk.empty(); }
    void cleanup();
    void replacingOnAFullDisk_data();
    void replacingOnAFullDisk();
    void killedWhileWritingLeavesNothing();

private:
    // A plot window with a line plotted, whose commands write to `path`.
    std::unique_ptr<frmPlot2> openPlotWindow(const QString &path);
    // Does what the learner does to write the file, in the plot window unless
    // it is the terms; what the desktop was asked to show comes back.
    QStringList write(const QString &what, frmPlot2 *plot);

    RecordingErrorReport &m_report;
    SmallDisk m_disk{g_diskRoot};
    FakeRegistry m_registry;
    FakeDesktop m_desktop;
    DiskFileChannel m_files;
    Platform m_platform{AppDirectory(g_diskRoot), m_files, m_registry, m_desktop};
    RecordingWindows m_windows;
};

void TestFullDisk::cleanup()
{
    m_disk.empty();
    QVERIFY(m_report.errors.isEmpty());
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

std::unique_ptr<frmPlot2> TestFullDisk::openPlotWindow(const QString &path)
{
    std::unique_ptr<frmPlot2> plot = showPlotWindow(m_platform, m_windows);
    if (!plot)
        return nullptr;
    // The file dialogs choose the test's file; the print dialog prints into it.
    const auto answering = [&path] {
        auto dialogs = std::make_unique<AnsweringDialogs>();
        dialogs->savePath = path;
        dialogs->setUpPrinter = AnsweringDialogs::printInto(path);
        return dialogs;
    };
    plot->pictureCommands()->setDialogs(answering());
    plot->findChild<CurveSoundCommands *>()->setDialogs(answering());
    controlOf<QPushButton>(*plot, "Command2")->click();
    return plot;
}

QStringList TestFullDisk::write(const QString &what, frmPlot2 *plot)
{
    m_desktop.messages.clear();
    if (what == u"terms"_s) {
        Startup startup(m_platform);
        startup.start();
        if (!startup.agreeWindow())
            return {u"<the terms were not shown>"_s};
        startup.agreeWindow()->Option1->setChecked(true);
        startup.agreeWindow()->Command1->click();
    } else if (what == u"press"_s) {
        controlOf<QPushButton>(*plot, "Command2")->click();
    } else if (what == u"sound"_s) {
        plot->findChild<CurveSoundCommands *>()->mnuSaveCurveSound->trigger();
    } else if (what == u"braille"_s) {
        controlOf<QAction>(*plot, "mnuSaveBraille")->trigger();
    } else if (what == u"tactile"_s) {
        controlOf<QAction>(*plot, "mnuSaveTactile")->trigger();
    } else {
        controlOf<QAction>(*plot, what == u"print"_s ? "mnuPrintPlot" : "mnuSavePlot")->trigger();
    }
    return m_desktop.messages;
}

void TestFullDisk::replacingOnAFullDisk_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("room");        // left free on the disk
    QTest::addColumn<QByteArray>("written"); // how the new file begins

    QTest::newRow("agree.dat, accepting the terms") << u"terms"_s << u"agree.dat"_s << qint64(0) << QByteArray("yes\r\n");
    QTest::newRow("plot.dat, a press") << u"press"_s << u"plot.dat"_s << qint64(0) << QByteArray("-20 -20\r\n");
    QTest::newRow("plot.dat, a press, 16 KiB free") << u"press"_s << u"plot.dat"_s << 16 * kKiB
                                                    << QByteArray("-20 -20\r\n");
    QTest::newRow("PNG") << u"save"_s << u"plot.png"_s << 4 * kKiB << QByteArray("\x89PNG");
    QTest::newRow("PDF") << u"save"_s << u"plot.pdf"_s << 4 * kKiB << QByteArray("%PDF");
    QTest::newRow("SVG") << u"save"_s << u"plot.svg"_s << 4 * kKiB << QByteArray("<?xml");
    QTest::newRow("WAV") << u"sound"_s << u"curve.wav"_s << 16 * kKiB << QByteArray("RIFF");
    QTest::newRow("printed to a file") << u"print"_s << u"printed.pdf"_s << 4 * kKiB << QByteArray("%PDF");
    QTest::newRow("braille, no room at all") << u"braille"_s << u"plot.brf"_s << qint64(0) << QByteArray("#A CURVE ON ! PLOT");
    QTest::newRow("tactile PDF") << u"tactile"_s << u"tactile.pdf"_s << 4 * kKiB << QByteArray("%PDF");
    QTest::newRow("tactile SVG") << u"tactile"_s << u"tactile.svg"_s << 4 * kKiB << QByteArray("<?xml");
    QTest::newRow("printed to a file, no room at all") << u"print"_s << u"printed.pdf"_s << qint64(0)
                                                       << QByteArray("%PDF");
}

void TestFullDisk::replacingOnAFullDisk()
{
    QFETCH(QString, what);
    QFETCH(QString, file);
    QFETCH(qint64, room);
    QFETCH(QByteArray, written);
    const QString path = m_disk.path(file);
    const bool terms = what == u"terms"_s;
    writeFile(m_disk.path(u"agree.dat"_s), terms ? "no\r\n" : "yes\r\n");
    writeFile(m_disk.path(u"license.txt"_s), "Terms.\r\n");
    const QByteArray old = terms ? QByteArray("no\r\n") : QByteArray("the old file, still good\r\n");
    const std::unique_ptr<frmPlot2> plot = terms ? nullptr : openPlotWindow(path);
    writeFile(path, old);

    m_disk.fill(room);
    const QMap<QString, QByteArray> before = m_disk.files();
    const QStringList messages = write(what, plot.get());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QDir::toNativeSeparators(path)), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(u"No space left on device"_s), qPrintable(messages.first()));
    // The old file as it was; nothing else written, nothing left behind.
    QCOMPARE(contentsOf(path), old);
    QCOMPARE(m_disk.files(), before);

    // With room again, the same command replaces the file.
    QVERIFY(QFile::remove(m_disk.path(u".filler"_s)));
    QCOMPARE(write(what, plot.get()), QStringList());
    QVERIFY2(contentsOf(path).startsWith(written), contentsOf(path).left(16).constData());
}

void TestFullDisk::killedWhileWritingLeavesNothing()
{
    // Stopped by the system half way through writing (a file size limit
    // does it at a known point): the old file stays, and nothing else is left.
    const QString path = m_disk.path(u"plot.png"_s);
    writeFile(path, "the old picture");
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {u"--replace-until-stopped"_s, path});
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    QCOMPARE(m_disk.files(), (QMap<QString, QByteArray>{{u"plot.png"_s, "the old picture"}}));
}

int main(int argc, char *argv[])
{
    // The writer the kill test starts: it replaces the file with a megabyte
    // while it may write no more than 64 KiB, which stops it on the way.
    if (argc == 3 && std::strcmp(argv[1], "--replace-until-stopped") == 0) {
        const rlimit noCore{0, 0};
        const rlimit fileSize{64 * kKiB, 64 * kKiB};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        replaceFile(QFile::decodeName(argv[2]), QByteArray(1024 * kKiB, 'x'));
        return 0;
    }

    // Before anything starts a thread, which a new user namespace forbids.
    char where[] = "/tmp/kurvex-full-disk-XXXXXX";
    if (!mkdtemp(where)) {
        std::perror("mkdtemp");
        return 1;
    }
    if (const std::optional<QString> why = mountSmallDisk(where)) {
        rmdir(where);
        std::printf("SKIP: no small disk can be mounted here (%s)\n", qPrintable(*why));
        return kSkipped;
    }
    g_diskRoot = QFile::decodeName(where);

    int status = 0;
    {
        RecordingErrorReport report;
        KurvexApplication app(argc, argv, report);
        installFontSubstitutes();
        TestFullDisk test(report);
        status = QTest::qExec(&test, argc, argv);
    }
    umount2(where, MNT_DETACH);
    rmdir(where);
    return status;
}

#include "tst_fulldisk.moc"
