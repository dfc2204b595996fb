// A file replaced while one of the system's calls fails: the old file stays
// byte for byte, nothing is left beside it, and the failure comes back
// naming the file. And a replacement by another copy of the program that
// finishes meanwhile neither removes this one's temporary file nor mixes the
// two.
#include "CoreTestSupport.h"

#include "platform/core/DiskFileChannel.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/RuntimeError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Each failing call sets its own error number, to show it is the one given
// back. The write fails as a disk does that fills up: part of the bytes
// first, then none.
bool g_diskFilled = false;
ssize_t failingWrite(int file, const void *bytes, size_t count)
{
    if (!std::exchange(g_diskFilled, true))
        return ::write(file, bytes, count / 2);
    errno = ENOSPC;
    return -1;
}
int failingFdatasync(int)
{
    errno = EIO;
    return -1;
}
int failingLinkat(int, const char *, int, const char *, int)
{
    errno = EMLINK;
    return -1;
}
int failingRenameat(int, const char *, int, const char *)
{
    errno = EBUSY;
    return -1;
}

// A file system that cannot make unnamed files, as some network ones.
int openatWithoutUnnamedFiles(int folder, const char *name, int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::openat(folder, name, flags, mode);
}

// Another copy of the program replaces the same file, start to end, just
// before this one's rename; its cleanup looks for temporary files nobody holds.
QString g_otherCopysPath;
int renameatAfterAnotherCopy(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (const QString path = std::exchange(g_otherCopysPath, QString()); !path.isEmpty()) {
        DiskFileChannel otherCopy;
        otherCopy.openReplacement(path);
        otherCopy.writeLine(QByteArrayView("the other copy's"));
        otherCopy.close();
    }
    return ::renameat(fromFolder, from, toFolder, to);
}

ReplacementCalls withTemporary(ReplacementCalls calls, const QString &temporary)
{
    if (temporary == u"named"_s)
        calls.openat = openatWithoutUnnamedFiles;
    return calls;
}

} // namespace

class TestFileReplacement : public QObject {
    Q_OBJECT

private slots:
    void failedCallLeavesTheOldFile_data();
    void failedCallLeavesTheOldFile();
    void anotherCopyFinishingMeanwhile_data();
    void anotherCopyFinishingMeanwhile();
    void targetsThatAreNotToBeWritten_data();
    void targetsThatAreNotToBeWritten();
};

void TestFileReplacement::failedCallLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("temporary"); // "unnamed" while written, or "named" from the start
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("number"); // in the report

    for (const QString &temporary : {u"unnamed"_s, u"named"_s}) {
        const auto row = [&temporary](const char *call) -> QTestData & {
            return QTest::addRow("%s fails, %s temporary file", call, qPrintable(temporary)) << temporary
                                                                                             << QString::fromLatin1(call);
        };
        row("write") << ENOSPC << int(RuntimeError::DiskFull);
        row("fdatasync") << EIO << int(RuntimeError::DeviceIoError);
        if (temporary == u"unnamed"_s) // the named one needs no link
            row("linkat") << EMLINK << int(RuntimeError::DeviceIoError);
        row("renameat") << EBUSY << int(RuntimeError::DeviceIoError);
    }
}

void TestFileReplacement::failedCallLeavesTheOldFile()
{
    QFETCH(QString, temporary);
    QFETCH(QString, call);
    QFETCH(int, error);
    QFETCH(int, number);
    ReplacementCalls calls = withTemporary(ReplacementCalls::system(), temporary);
    g_diskFilled = false;
    if (call == u"write"_s)
        calls.write = failingWrite;
    else if (call == u"fdatasync"_s)
        calls.fdatasync = failingFdatasync;
    else if (call == u"linkat"_s)
        calls.linkat = failingLinkat;
    else
        calls.renameat = failingRenameat;

    const QTemporaryDir dir;
    const QString path = dir.filePath(u"agree.dat"_s);
    const QByteArray old("no\r\n\xE9\x00 kept\r\n", 12);
    writeFile(path, old);
    DiskFileChannel channel(calls);
    channel.openReplacement(path);
    for (int i = 0; i < 1000; ++i)
        channel.writeLine(QByteArrayView("yes"));
    try {
        channel.close();
        QFAIL("the replacement was said to have worked");
    } catch (const RuntimeError &failure) {
        QCOMPARE(failure.number(), number);
        QCOMPARE(failure.fileName(), path);
        QVERIFY(failure.message().contains(path));
        QCOMPARE(failure.reason(), QString::fromLocal8Bit(std::strerror(error)));
    }
    QCOMPARE(contentsOf(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"agree.dat"_s});
}

void TestFileReplacement::anotherCopyFinishingMeanwhile_data()
{
    QTest::addColumn<QString>("temporary");
    QTest::newRow("unnamed temporary file, named before its rename") << u"unnamed"_s;
    QTest::newRow("named temporary file") << u"named"_s;
}

void TestFileReplacement::anotherCopyFinishingMeanwhile()
{
    QFETCH(QString, temporary);
    ReplacementCalls calls = withTemporary(ReplacementCalls::system(), temporary);
    calls.renameat = renameatAfterAnotherCopy;
    const QTemporaryDir dir;
    const QString path = dir.filePath(u"plot.dat"_s);
    writeFile(path, "old\r\n");
    g_otherCopysPath = path;

    // Finishing first, the other copy must not take this one's temporary
    // file for a leftover: this one's rename then had nothing to rename.
    DiskFileChannel channel(calls);
    channel.openReplacement(path);
    channel.writeLine(QByteArrayView("this copy's"));
    try {
        channel.close();
    } catch (const RuntimeError &failure) {
        QFAIL(qPrintable(failure.message()));
    }
    QCOMPARE(contentsOf(path), QByteArray("this copy's\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"plot.dat"_s});
}

void TestFileReplacement::targetsThatAreNotToBeWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty when the file is written

    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    QTest::newRow("FIFO without a reader") << u"fifo"_s << u"It is not a regular file but a FIFO (named pipe)."_s;
    QTest::newRow("folder") << u"folder"_s << u"It is not a regular file but a folder."_s;
    QTest::newRow("device") << u"device"_s << u"It is not a regular file but a device."_s;
    QTest::newRow("dangling link, replaced and not followed") << u"dangling link"_s << QString();
    QTest::newRow("write-protected file") << u"write-protected"_s << denied;
    QTest::newRow("file only its owner may write, for another user") << u"owner's"_s << denied;
}

void TestFileReplacement::targetsThatAreNotToBeWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"plot.pdf"_s);
    const QByteArray name = QFile::encodeName(path);
    const QString linked = dir.filePath(u"linked.pdf"_s);
    if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(name.constData(), 0666), 0);
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"plot.pdf"_s));
    } else if (kind == u"device"_s) {
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) // as /dev/null
            QSKIP("making a device node needs the right to");
    } else if (kind == u"dangling link"_s) {
        QVERIFY(QFile::link(linked, path));
    } else if (kind == u"write-protected"_s) {
        writeFile(path, "old");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else {
        // A folder anyone may write to, and in it a file that only its
        // owner may: the system lets another user rename over it, and the
        // program must not.
        if (::geteuid() != 0)
            QSKIP("the file of another user is made by the administrator");
        writeFile(path, "old");
        QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7777)));
        QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x6444)));
    }

    std::error_code error;
    if (kind == u"owner's"_s) {
        constexpr uid_t kNobody = 65534;
        QCOMPARE(::seteuid(kNobody), 0);
        error = replaceFile(path, "new");
        QCOMPARE(::seteuid(0), 0);
    } else {
        error = replaceFile(path, "new");
    }

    QCOMPARE(error ? systemErrorText(error) : QString(), reason);
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    if (kind == u"dangling link"_s) {
        QCOMPARE(contentsOf(path), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(linked));
    } else if (kind == u"fifo"_s) {
        QVERIFY(S_ISFIFO(after.st_mode));
    } else if (kind == u"folder"_s) {
        QVERIFY(S_ISDIR(after.st_mode));
    } else if (kind == u"device"_s) {
        QVERIFY(S_ISCHR(after.st_mode));
    } else {
        QCOMPARE(contentsOf(path), QByteArray("old"));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"plot.pdf"_s});
}

QTEST_GUILESS_MAIN(TestFileReplacement)
#include "tst_filereplacement.moc"
