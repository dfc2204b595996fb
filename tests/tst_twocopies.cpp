// Two copies of the program started in one folder write the same file and
// read it back, over and over, at the same time: each reads back what it
// wrote itself, never the other's, and neither meets a failure. The copies
// are this test program, started twice more with the folder and a letter.
#include "CoreTestSupport.h"

#include "platform/core/DiskFileChannel.h"
#include "platform/core/RuntimeError.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kRounds = 100;
constexpr int kLines = 4000; // as many as a plotted line has points
const QString kCopyArgument = u"--copy"_s;

// One copy's part: its letter written on every line, and read back under
// the lock. Says what went wrong, if anything did.
int runCopy(const QString &folder, const QString &letter)
{
    const QString path = QDir(folder).filePath(kPointFileName);
    DiskFileChannel files;
    const QByteArray line = letter.toLatin1().repeated(20);
    try {
        for (int round = 0; round < kRounds; ++round) {
            const FileLock lock = files.lockAgainstOtherCopies(path);
            files.openReplacement(path);
            for (int i = 0; i < kLines; ++i)
                files.writeLine(QByteArrayView(line));
            files.close();
            files.openInput(path);
            int lines = 0;
            for (; !files.atEnd(); ++lines) {
                const QString read = files.readLine();
                if (read != QLatin1String(line)) {
                    std::fprintf(stderr, "copy %s read back \"%s\" in round %d\n", qPrintable(letter), qPrintable(read),
                                 round);
                    return 1;
                }
            }
            files.close();
            if (lines != kLines) {
                std::fprintf(stderr, "copy %s read back %d lines in round %d\n", qPrintable(letter), lines, round);
                return 1;
            }
        }
    } catch (const RuntimeError &error) {
        std::fprintf(stderr, "copy %s: %s\n", qPrintable(letter), qPrintable(error.message()));
        return 1;
    }
    return 0;
}

} // namespace

class TestTwoCopies : public QObject {
    Q_OBJECT

private slots:
    void eachReadsBackWhatItWrote();
};

void TestTwoCopies::eachReadsBackWhatItWrote()
{
    const QTemporaryDir folder;
    QProcess copies[2];
    const QString letters[2] = {u"A"_s, u"B"_s};
    for (int i = 0; i < 2; ++i) {
        copies[i].setProcessChannelMode(QProcess::ForwardedChannels);
        copies[i].start(QCoreApplication::applicationFilePath(), {kCopyArgument, folder.path(), letters[i]});
    }
    for (QProcess &copy : copies) {
        QVERIFY(copy.waitForFinished(-1));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
    }
    // The lock file stays; no temporary file does.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{u".plot.dat.lock"_s, u"plot.dat"_s}));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == kCopyArgument)
        return runCopy(arguments.at(2), arguments.at(3));
    TestTwoCopies test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twocopies.moc"
