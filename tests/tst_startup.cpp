/*
 * Runs Startup against a folder prepared for each case and checks which window start() brings up:
 * the terms window, with the text of license.txt, or the main frame. The choice hangs on the first
 * field of agree.dat, so a test writes the files first, builds Startup on the folder's platform,
 * calls start() and then works the terms window through its controls. Results are read back from
 * the windows, the programEnded signal, agree.dat and the desktop's messages. Errors that reach
 * the program's report collect in one recorder shared by all the tests.
 */
#include "WindowFixtures.h"

#include "shell/frmAgree.h"
#include "shell/MDIForm1.h"
#include "shell/Startup.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBlock>

#include <algorithm>
#include <new>

// Qt Test runs cleanup() after each data row, when the row's local Startup is already destroyed. A
// Startup therefore has to take its windows with it, or the check there fails.
class TestStartup : public QObject {
    Q_OBJECT
public:
    // Keeps a reference, so the report must outlive the test object.
    explicit TestStartup(RecordingErrorReport &report) : m_report(report) {}

private slots:
    // No window of a test outlives it.
    void cleanup() { KURVEX_VERIFY_NO_WINDOW_LEFT(); }
    void decision_data();
    void decision();
    void termsTextKeepsEveryLine();
    void termsOfAnyShape_data();
    void termsOfAnyShape();
    void next_data();
    void next();
    void keys_data();
    void keys();
    void closeBoxEndsTheProgram();
    void licenseFailures_data();
    void licenseFailures();
    void writeProtectedAgreementIsRefused();
    void failureOfAnotherKindEndsTheProgram();

private:
    // What one test leaves in errors is still there for the next. decision() and
    // writeProtectedAgreementIsRefused() require it empty, so a test that provokes an error has to
    // clear it before it returns.
    RecordingErrorReport &m_report;
};

// The terms are shown for a first field of exactly "no" in lower case, once leading blanks,
// quotes, a byte-order mark and the encoding are dealt with, and also when there is no field to
// read. Other words count as acceptance.
void TestStartup::decision_data()
{
    QTest::addColumn<QByteArray>("agree"); // "<missing>" for no file at all
    QTest::addColumn<bool>("termsShown");
    QTest::addColumn<qint64>("size"); // NUL bytes up to this size, if larger

    QTest::newRow("no") << QByteArray("no\r\n") << true << qint64(0);
    QTest::newRow("no in quotes") << QByteArray("\"no\"\r\n") << true << qint64(0);
    QTest::newRow("no after blanks") << QByteArray("   no\r\n") << true << qint64(0);
    QTest::newRow("no without line end") << QByteArray("no") << true << qint64(0);
    // The comparison is case-sensitive: "NO" is not "no" and leads to the frame.
    QTest::newRow("NO") << QByteArray("NO\r\n") << false << qint64(0);
    QTest::newRow("yes") << QByteArray("yes\r\n") << false << qint64(0);
    QTest::newRow("another word") << QByteArray("maybe\r\n") << false << qint64(0);
    // The field is compared whole, not by its beginning.
    QTest::newRow("no as part of a longer field") << QByteArray("no thanks\r\n") << false << qint64(0);
    QTest::newRow("missing") << QByteArray("<missing>") << true << qint64(0);
    QTest::newRow("empty") << QByteArray() << true << qint64(0);
    // The first line alone decides. It is empty here, so the "yes" on the second line has no
    // effect.
    QTest::newRow("blank first line") << QByteArray("\r\nyes\r\n") << true << qint64(0);

    // Saved by an editor with a byte-order mark.
    QTest::newRow("no, UTF-8 with mark") << QByteArray("\xEF\xBB\xBFno\r\n") << true << qint64(0);
    // The length is passed because the bytes contain NULs; without it QByteArray would stop at the
    // first one. Here it is 2 bytes of mark and 4 characters of 2 bytes each, 10 in all.
    QTest::newRow("no, UTF-16 with mark") << QByteArray("\xFF\xFEn\0o\0\r\0\n\0", 10) << true << qint64(0);
    QTest::newRow("no, UTF-16 big-endian with mark") << QByteArray("\xFE\xFF\0n\0o\0\r\0\n", 10) << true << qint64(0);
    QTest::newRow("no, UTF-16 without mark") << QByteArray("n\0o\0", 4) << true << qint64(0);
    // Starts with a NUL, so without the length this would be an empty array and merely repeat the
    // "empty" row.
    QTest::newRow("no, UTF-16 big-endian without mark") << QByteArray("\0n\0o\0\r\0\n", 8) << true << qint64(0);
    QTest::newRow("yes, UTF-16 without mark") << QByteArray("y\0e\0s\0", 6) << false << qint64(0);
    QTest::newRow("yes, UTF-8 with mark") << QByteArray("\xEF\xBB\xBFyes\r\n") << false << qint64(0);

    // Decided from the start of the file, whatever its size: read whole,
    // these would not fit in memory.
    const qint64 terabyte = qint64(1) << 40;
    QTest::newRow("no, then a terabyte") << QByteArray("no\r\n") << true << terabyte;
    QTest::newRow("yes, then a terabyte") << QByteArray("yes\r\n") << false << terabyte;
    // NUL bytes give no field, so this ends like an empty file.
    QTest::newRow("a terabyte of NUL bytes") << QByteArray() << true << terabyte;
}

void TestStartup::decision()
{
    QFETCH(QByteArray, agree);
    QFETCH(bool, termsShown);
    QFETCH(qint64, size);
    AppFolder folder;
    // A size above 0 takes precedence and pads the bytes with NULs. Otherwise "<missing>" writes
    // no file, while an empty array still writes an empty one, which keeps the "missing" and
    // "empty" rows apart.
    if (size > 0)
        writeSparseFile(folder.path(u"agree.dat"_s), agree, size);
    else if (agree != "<missing>")
        folder.write(u"agree.dat"_s, agree);
    folder.write(u"license.txt"_s, "Terms.\r\n");

    Startup startup(folder.platform);
    startup.start();
    QCOMPARE(startup.agreeWindow() && startup.agreeWindow()->isVisible(), termsShown);
    // The two windows exclude each other: the frame is not even created while the terms are
    // waiting for an answer.
    QCOMPARE(startup.frame() != nullptr, !termsShown);
    if (termsShown)
        QCOMPARE(startup.agreeWindow()->Text1->toPlainText(), QStringLiteral("Terms.\n"));
    else
        QCOMPARE(startup.frame()->windowTitle(), QStringLiteral("Kurvex - [Welcome]"));
    QVERIFY(m_report.errors.isEmpty());
}

void TestStartup::termsTextKeepsEveryLine()
{
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    // Holds CR LF, a lone CR, a lone LF, an empty line and a last line without an end, to cover
    // each way a line can stop.
    folder.write(u"license.txt"_s, "one\r\ntwo\rthree\nfour\r\n\r\nlast");
    Startup startup(folder.platform);
    startup.start();
    // Every line comes back followed by CR LF, the last one too; a lone LF
    // stays inside its line.
    frmAgree *agree = startup.agreeWindow();
    const QString text = agree->Text1->toPlainText();
    // "three\nfour" is read as one line with an LF inside, but the text box breaks at that LF too,
    // so it looks like two. The final "\n" comes from the line end added after "last".
    QCOMPARE(text, QStringLiteral("one\ntwo\nthree\nfour\n\nlast\n"));
    // The text box has the focus when the window shows.
    agree->activateWindow();
    // Qt reports no focus widget until the window is active, so the wait has to come before the
    // focus is checked.
    QVERIFY(QTest::qWaitForWindowActive(agree));
    QCOMPARE(QApplication::focusWidget(), agree->Text1);
}

void TestStartup::termsOfAnyShape_data()
{
    QTest::addColumn<QByteArray>("license");
    QTest::addColumn<QString>("shown"); // as a screen reader is told it, but for breaks of long lines

    QByteArray words;
    // 200000 times 5 characters makes 1000000, which stays under the limit of 1048576 bytes for an
    // input file.
    for (int i = 0; i < 200000; ++i)
        words += "word ";
    QTest::newRow("a line of a million characters") << words << QString::fromLatin1(words + '\n');
    const QByteArray letters(100000, 'x');
    QTest::newRow("a long line without blanks") << letters << QString::fromLatin1(letters + '\n');
    // Each NUL is shown as a blank. The one after the CR LF forms a second line of its own, hence
    // the " \n" at the end.
    QTest::newRow("NUL bytes") << QByteArray("before\0after\r\n\0", 15) << u"before after\n \n"_s;
    // CR LF and CR end a line, LF does not: the lines read are "a", "b", "c\nd\n" and "e". The LF
    // before the CR stays in the third line and appears as an empty line before "e".
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\rc\nd\n\re") << u"a\nb\nc\nd\n\ne\n"_s;
    // Exactly at the limit; licenseFailures_data() has the same text with one line more, which is
    // refused.
    QTest::newRow("as many empty lines as are shown") << QByteArray("\r\n").repeated(20000)
                                                      << QString(20000, QLatin1Char('\n'));
}

void TestStartup::termsOfAnyShape()
{
    QFETCH(QByteArray, license);
    QFETCH(QString, shown);
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, license);
    Startup startup(folder.platform);
    startup.start();
    QVERIFY(startup.agreeWindow()->isVisible());
    QPlainTextEdit *box = startup.agreeWindow()->Text1;

    // A screen reader is told the whole text.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
    QVERIFY(reader && reader->textInterface());
    // The interface is asked for the full range of characters, so a text cut short for the reader
    // would differ from the box's own below.
    const QString told = reader->textInterface()->text(0, reader->textInterface()->characterCount());
    QVERIFY(!told.contains(QChar(u'\0')));
    QCOMPARE(told, box->toPlainText());

    // Long lines are shown in pieces the box lays out at once, broken after
    // a blank where there is one; nothing else changes.
    qsizetype longest = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        longest = std::max(longest, qsizetype(block.length()));
        // Applies to the row of words. A block followed by an empty one or by none is left out,
        // because it ends where the text ends and not where a long line was broken.
        if (shown.startsWith(u"word"_s) && block.next().isValid() && block.next().length() > 1)
            QVERIFY(block.text().endsWith(QLatin1Char(' ')));
    }
    // QTextBlock::length() counts the block separator, so 4097 means at most 4096 characters of
    // text. The line of a million characters thus needs at least 245 blocks.
    QVERIFY2(longest <= 4097, qPrintable(QString::number(longest)));
    // Breaking long lines adds line ends that are not in the expected text, so they are removed
    // from both sides and the remaining characters must match in order. remove() changes its
    // string in place, hence the copy of shown.
    QCOMPARE(box->toPlainText().remove(QLatin1Char('\n')), QString(shown).remove(QLatin1Char('\n')));
}

void TestStartup::next_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("agreeAfter");
    QTest::addColumn<bool>("frameOpens");

    // Next without a choice is treated like Option2: the program ends and agree.dat keeps its
    // "no".
    QTest::newRow("no option") << "" << QByteArray("no\r\n") << false;
    QTest::newRow("Option2") << "Option2" << QByteArray("no\r\n") << false;
    QTest::newRow("Option1") << "Option1" << QByteArray("yes\r\n") << true;
}

void TestStartup::next()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, agreeAfter);
    QFETCH(bool, frameOpens);
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    Startup startup(folder.platform);
    // The spy has to be connected before start(), so that no signal is missed.
    QSignalSpy ended(&startup, &Startup::programEnded);
    startup.start();
    frmAgree *agree = startup.agreeWindow();
    if (!option.isEmpty())
        QTest::mouseClick(agree->findChild<QRadioButton *>(option), Qt::LeftButton);
    QTest::mouseClick(agree->Command1, Qt::LeftButton);

    QCOMPARE(folder.read(u"agree.dat"_s), agreeAfter);
    QCOMPARE(ended.count(), frameOpens ? 0 : 1);
    QCOMPARE(startup.frame() != nullptr, frameOpens);
    // Declining emits programEnded but leaves the terms window visible; accepting hides it. The
    // pointer is still used here, so the window must not be deleted when the frame opens.
    QCOMPARE(agree->isVisible(), !frameOpens);

    if (frameOpens) {
        // The next start goes straight to the frame.
        Startup again(folder.platform);
        again.start();
        // On an accepted start the terms window is not created at all, rather than created and
        // hidden.
        QVERIFY(!again.agreeWindow());
        QVERIFY(again.frame());
    }
}

void TestStartup::keys_data()
{
    QTest::addColumn<QString>("focus"); // the control with the focus, after Option1 is chosen
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("frameOpens");
    QTest::addColumn<bool>("ended");

    // Enter presses the button that has the focus and no other; Esc presses
    // nothing. No button is default, and none cancels.
    QTest::newRow("Enter on Next") << "Command1" << int(Qt::Key_Return) << true << false;
    // The main Enter key and the one on the keypad have different key codes in Qt, so each needs
    // its row.
    QTest::newRow("keypad Enter on Next") << "Command1" << int(Qt::Key_Enter) << true << false;
    // Cancel ends the program even though Option1 is chosen.
    QTest::newRow("Enter on Cancel") << "Command2" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter on the option") << "Option1" << int(Qt::Key_Return) << false << false;
    QTest::newRow("Esc on the text") << "Text1" << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Esc on Next") << "Command1" << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Esc on Cancel") << "Command2" << int(Qt::Key_Escape) << false << false;
}

void TestStartup::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, frameOpens);
    QFETCH(bool, ended);
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    Startup startup(folder.platform);
    QSignalSpy programEnded(&startup, &Startup::programEnded);
    startup.start();
    frmAgree *agree = startup.agreeWindow();
    agree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(agree));
    // With Option1 chosen, a stray press of Next would open the frame, so a key that wrongly
    // reaches that button shows up in the checks below.
    agree->Option1->setChecked(true);
    QWidget *control = agree->findChild<QWidget *>(focus);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(startup.frame() != nullptr, frameOpens);
    QCOMPARE(programEnded.count(), ended ? 1 : 0);
    QCOMPARE(agree->isVisible(), !frameOpens);
}

void TestStartup::closeBoxEndsTheProgram()
{
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    Startup startup(folder.platform);
    QSignalSpy ended(&startup, &Startup::programEnded);
    startup.start();
    // Closing counts as declining: the program ends once and agree.dat is left alone.
    startup.agreeWindow()->close();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(folder.read(u"agree.dat"_s), QByteArray("no\r\n"));
}

void TestStartup::licenseFailures_data()
{
    QTest::addColumn<QByteArray>("license"); // "<missing>" for no license.txt at all
    QTest::addColumn<qint64>("size");        // NUL bytes up to this size, if larger
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << QByteArray("<missing>") << qint64(0) << int(RuntimeError::FileNotFound) << u""_s;
    // Far more than anyone reads, and more than the box shows at once.
    QTest::newRow("too large to show") << QByteArray("Terms.\r\n") << DiskFileChannel::kLargestInputFile + 1
                                       << int(RuntimeError::FileTooLarge)
                                       << u"The program reads files of up to 1048576 bytes."_s;
    // 20001 lines of 2 bytes are 40002 bytes, far below the size limit, so it is the count of
    // lines that refuses this text.
    QTest::newRow("too many lines to show") << QByteArray("\r\n").repeated(20001) << qint64(0)
                                            << int(RuntimeError::FileTooLarge)
                                            << u"The terms text may have up to 20000 lines."_s;
}

void TestStartup::licenseFailures()
{
    QFETCH(QByteArray, license);
    QFETCH(qint64, size);
    QFETCH(int, number);
    QFETCH(QString, reason);
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    // The "missing" row writes nothing. For the others the size is raised to at least the length
    // of the text, so a row with size 0 gets its bytes without padding.
    if (license != "<missing>")
        writeSparseFile(folder.path(u"license.txt"_s), license, std::max(size, qint64(license.size())));
    Startup startup(folder.platform);
    try {
        // The failure comes out of start() itself as an exception, naming the full path of the
        // file.
        startup.start();
        QFAIL("the terms were shown without their text");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), number);
        QCOMPARE(error.fileName(), folder.path(u"license.txt"_s));
        QCOMPARE(error.reason(), reason);
    }
    // A terms text that cannot be shown must not let the user through to the frame.
    QVERIFY(!startup.frame());
}

void TestStartup::writeProtectedAgreementIsRefused()
{
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(folder.path(u"agree.dat"_s), readOnly);
    Startup startup(folder.platform);
    startup.start();
    QVERIFY(startup.agreeWindow()->isVisible());

    startup.agreeWindow()->Option1->setChecked(true);
    startup.agreeWindow()->Command1->click();
    // Told why, through the desktop like any message; the terms come again next time.
    QCOMPARE(folder.desktop.messages,
             QStringList{u"Kurvex: The acceptance of the terms could not be saved to %1:\nPermission denied"_s.arg(
                 folder.path(u"agree.dat"_s))});
    // A failed save does not withdraw the acceptance: the frame opens for this run, while
    // agree.dat still says "no".
    QVERIFY(startup.frame());
    QVERIFY(startup.frame()->isVisible());
    QCOMPARE(folder.read(u"agree.dat"_s), QByteArray("no\r\n"));
    // Qt may also report what the current user can do, as ReadUser and WriteUser. Those flags are
    // not in readOnly, so they are masked out before comparing. The protection itself must be
    // unchanged.
    QCOMPARE(QFile::permissions(folder.path(u"agree.dat"_s)) & ~(QFile::ReadUser | QFile::WriteUser), readOnly);
    QVERIFY(m_report.errors.isEmpty());
}

void TestStartup::failureOfAnotherKindEndsTheProgram()
{
    // Running out of memory while accepting is caught by the terms window
    // itself, never thrown on into the toolkit (click() would throw it
    // here), and reported once by the program's one report, which then ends
    // it: the frame does not open.
    struct ExhaustedChannel : DiskFileChannel {
        // Fails at the point where accepting starts to write agree.dat. The rest is inherited, so
        // start() can still read both files and show the terms.
        void openReplacement(const QString &) override { throw std::bad_alloc(); }
    };
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    // Declared before platform and startup, so it is destroyed after them.
    ExhaustedChannel exhausted;
    // The same surroundings as the folder's own platform, with just the file channel exchanged.
    Platform platform{folder.platform.appDirectory, exhausted, folder.registry, folder.desktop};
    Startup startup(platform);
    startup.start();
    startup.agreeWindow()->Option1->setChecked(true);
    startup.agreeWindow()->Command1->click();
    // Waits with the event loop running, since the report need not have arrived when click()
    // returns.
    QTRY_COMPARE(m_report.errors.size(), 1);
    QCOMPARE(m_report.errors.first().message(), u"Run-time error '7':\n\nOut of memory"_s);
    QVERIFY(!startup.frame());
    // Unlike a refused save, this is not told through a desktop message; the error report is the
    // one place it appears.
    QVERIFY(folder.desktop.messages.isEmpty());
    QCOMPARE(folder.read(u"agree.dat"_s), QByteArray("no\r\n"));
    m_report.errors.clear(); // as expected here
}

KURVEX_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
