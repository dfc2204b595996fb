/*
 * Runs the real registry file reader and desktop against temporary files, scripts and a live
 * message box. Registry cases write registry.ini into a fresh AppFolder and read it back through
 * GetKeyValue, so the file's syntax and the value's conversion are checked together. Desktop cases
 * look at effects: a script leaves a file behind, a URL reaches a recorder, a timer reads the open
 * box. Whatever a case changes for the whole process, such as PATH, the working directory or the
 * URL handler, is put back before its first check, since a failed check leaves the function at
 * once.
 */
#include "TestSupport.h"

#include "info/core/SystemInfo.h"
#include "platform/core/TextFileRegistry.h"
#include "platform/SystemDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

using OptionalText = std::optional<QString>;

namespace {

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");

// Makes a file that runs as a program: it creates the file named in it.
void writeProgram(const QString &path, const QString &leavesBehind)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The quotes let the name hold blanks; a single quote in it would end the shell word early.
    file.write("#!/bin/sh\ntouch '" + QFile::encodeName(leavesBehind) + "'\n");
    // Closing writes the script out in full before anything can run it.
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

} // namespace

// Receives what the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept as a list, so that a URL opened twice would show.
    QList<QUrl> urls;
public slots:
    // Found by its name, as a string, through setUrlHandler; it must stay a slot that takes one
    // QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

class TestSystemLayer : public QObject {
    Q_OBJECT
public:
    explicit TestSystemLayer(RecordingErrorReport &) {}

private slots:
    void registryFile_data();
    void registryFile();
    void registryFileIsReadAtEachOpening();

    void startProgram();
    void onlyAPathFromTheRootIsStarted();
    void wholeValueIsOneProgramName();
    void fileTestTakesBackslashesAsSeparators();
    void openDocument();
    void messageBox();
};

void TestSystemLayer::registryFile_data()
{
    // The marks in angle brackets are looked at by registryFile(), which writes any other content
    // to the file as it stands.
    QTest::addColumn<QByteArray>("content"); // "<missing>" for no file, "<fifo>" or "<folder>" for those
    QTest::addColumn<OptionalText>("path");

    const QByteArray key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";
    QTest::newRow("no file") << QByteArray("<missing>") << OptionalText();
    QTest::newRow("empty file") << QByteArray() << OptionalText();
    QTest::newRow("value") << key + "PATH=/usr/bin/hardinfo\n" << OptionalText(u"/usr/bin/hardinfo"_s);
    QTest::newRow("any letter case") << QByteArray("[hkey_local_machine\\software\\microsoft\\shared tools\\msinfo]\n"
                                                   "path=/usr/bin/hardinfo\n")
                                     << OptionalText(u"/usr/bin/hardinfo"_s);
    // Blanks around the brackets, the name and the text are dropped along with the CR, while the
    // blank inside "sys info" stays.
    QTest::newRow("CR LF and blanks") << QByteArray(" [ HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO ] "
                                                    "\r\n  PATH = /opt/sys info/tool  \r\n")
                                      << OptionalText(u"/opt/sys info/tool"_s);
    // Only the first = parts name from text, and a ; further along the line starts no comment.
    QTest::newRow("text with = and ;") << key + "PATH=/opt/a=b;c\n" << OptionalText(u"/opt/a=b;c"_s);
    QTest::newRow("empty text") << key + "PATH=\n" << OptionalText(u""_s);
    QTest::newRow("comment") << key + "; PATH=/usr/bin/hardinfo\n" << OptionalText();
    QTest::newRow("key without the value") << key + "MSINFO=/usr/bin\n" << OptionalText();
    QTest::newRow("value under another key")
        << QByteArray("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\nPATH=/usr/bin/hardinfo\n")
        << OptionalText();
    QTest::newRow("key without its root") << QByteArray("[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                                                        "PATH=/usr/bin/hardinfo\n")
                                          << OptionalText();
    // A new heading ends the key before it, even when it names a parent of that key.
    QTest::newRow("value after the key ends") << key + "[HKEY_LOCAL_MACHINE\\SOFTWARE]\nPATH=/usr/bin/hardinfo\n"
                                              << OptionalText();
    // The file itself may hold such a line; it is the 1024 characters of text that GetKeyValue
    // turns down.
    QTest::newRow("too long for the buffer") << key + "PATH=" + QByteArray(1024, 'x') + "\n" << OptionalText();
    // Read without waiting, and never more than a few keys take.
    QTest::newRow("a FIFO") << QByteArray("<fifo>") << OptionalText();
    QTest::newRow("a folder") << QByteArray("<folder>") << OptionalText();
    const QByteArray value = key + "PATH=/usr/bin/hardinfo\n";
    const QByteArray comments = QByteArray(";\n").repeated((64 * 1024 - value.size()) / 2);
    QTest::newRow("64 KiB") << value + comments << OptionalText(u"/usr/bin/hardinfo"_s);
    // Two more bytes make 65537. The value stands at the very start, so nullopt shows that a file
    // over the limit is refused whole, not read up to the limit.
    QTest::newRow("more than 64 KiB") << value + comments + "\n\n" << OptionalText();
}

void TestSystemLayer::registryFile()
{
    QFETCH(QByteArray, content);
    QFETCH(OptionalText, path);

    AppFolder folder;
    // Nothing ever writes to the FIFO, so a reader that waited for data would hang here.
    if (content == "<fifo>")
        QCOMPARE(::mkfifo(QFile::encodeName(folder.path(u"registry.ini"_s)).constData(), 0600), 0);
    else if (content == "<folder>")
        QVERIFY(QDir().mkpath(folder.path(u"registry.ini"_s)));
    else if (content != "<missing>")
        folder.write(u"registry.ini"_s, content);
    TextFileRegistry registry(folder.path(u"registry.ini"_s));
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, u"PATH"_s), path);
}

// One registry object serves both calls and is made before the file exists. The second call finds
// the value only if nothing was kept from the first.
void TestSystemLayer::registryFileIsReadAtEachOpening()
{
    AppFolder folder;
    TextFileRegistry registry(folder.path(u"registry.ini"_s));
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, u"PATH"_s), OptionalText());
    folder.write(u"registry.ini"_s, "[HKEY_LOCAL_MACHINE\\" + kToolKey.toLatin1() + "]\nPATH=/usr/bin/hardinfo\n");
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, u"PATH"_s), OptionalText(u"/usr/bin/hardinfo"_s));
}

void TestSystemLayer::startProgram()
{
    AppFolder folder;
    QDir().mkpath(folder.path(u"Tools"_s));
    writeProgram(folder.path(u"Tools/tool"_s), folder.path(u"started"_s));

    SystemDesktop desktop;
    QVERIFY(!desktop.startProgram(QString()));
    QVERIFY(!desktop.startProgram(folder.path(u"Tools/missing"_s)));
    // Makes sure the script's mark isn't there already, or the wait below would pass without a
    // start.
    QVERIFY(!QFile::exists(folder.path(u"started"_s)));
    // The last separator is a backslash, as in a stored value, and has to be taken as a slash for
    // the script to be found.
    QVERIFY(desktop.startProgram(QDir::toNativeSeparators(folder.path(u"Tools"_s)) + u"\\tool"_s));
    // The program runs on its own after startProgram returns, so its file may turn up a little
    // later.
    QTRY_VERIFY(QFile::exists(folder.path(u"started"_s)));
}

void TestSystemLayer::onlyAPathFromTheRootIsStarted()
{
    // A bare name would be looked for along the user's PATH, a relative path
    // from wherever the program was started: either could start a program of
    // anyone's choosing.
    AppFolder folder;
    QDir().mkpath(folder.path(u"bin"_s));
    writeProgram(folder.path(u"bin/sysinfo"_s), folder.path(u"started"_s));
    const QByteArray path = qgetenv("PATH");
    const QString cwd = QDir::currentPath();
    // The folder goes first in PATH, with the old entries kept behind it. Both names below would
    // now lead to a program that exists, so a refusal can't come from a missing file.
    qputenv("PATH", QFile::encodeName(folder.path(u"bin"_s)) + ':' + path);
    QDir::setCurrent(folder.path(QString()));

    SystemDesktop desktop;
    const bool bare = desktop.startProgram(u"sysinfo"_s);
    const bool relative = desktop.startProgram(u"bin\\sysinfo"_s);
    // Restored before the checks, or a failure would leave the changed PATH and working directory
    // to the tests that follow.
    qputenv("PATH", path);
    QDir::setCurrent(cwd);
    QVERIFY(!bare);
    QVERIFY(!relative);
}

void TestSystemLayer::wholeValueIsOneProgramName()
{
    // A value that reads as a command line names no program at all.
    SystemDesktop desktop;
    // Cut at the blank, this would name a real program by its full path; taken whole, it names a
    // file that doesn't exist.
    QVERIFY(!desktop.startProgram(u"/usr/bin/touch /tmp/kurvex-touched"_s));
    QVERIFY(!desktop.startProgram(u"touch /tmp/kurvex-touched"_s));
    QVERIFY(!desktop.startProgram(u"/bin/sh -c 'touch /tmp/kurvex-touched'"_s));
}

void TestSystemLayer::fileTestTakesBackslashesAsSeparators()
{
    AppFolder folder;
    QDir().mkpath(folder.path(u"MSInfo"_s));
    // A folder with the tool's own name, for the last check.
    QDir().mkpath(folder.path(u"Folder/MSINFO32.EXE"_s));
    // The file is empty: the test is for existence, not content.
    folder.write(u"MSInfo/MSINFO32.EXE"_s, "");
    const QString msinfo = folder.path(u"MSInfo"_s) + u"\\MSINFO32.EXE"_s;

    SystemDesktop desktop;
    QVERIFY(desktop.fileExists(msinfo));
    QVERIFY(!desktop.fileExists(folder.path(u"Other"_s) + u"\\MSINFO32.EXE"_s));
    QVERIFY(!desktop.fileExists(folder.path(u"Folder"_s) + u"\\MSINFO32.EXE"_s)); // a folder is no file
}

void TestSystemLayer::openDocument()
{
    UrlRecorder recorder;
    // Sends http URLs to the recorder instead of a browser.
    QDesktopServices::setUrlHandler(u"http"_s, &recorder, "open");
    SystemDesktop desktop;
    desktop.openDocument(u"http://www.tolvane.example/qop/educat.php"_s);
    // Taken back before the comparison, as the recorder ends with this function and must not stay
    // registered.
    QDesktopServices::unsetUrlHandler(u"http"_s);
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl(u"http://www.tolvane.example/qop/educat.php"_s)});
}

void TestSystemLayer::messageBox()
{
    QString title;
    QString text;
    qsizetype buttons = 0;
    // Starts as something other than the expected NoIcon, so that the last check fails if no box
    // was ever seen.
    QMessageBox::Icon icon = QMessageBox::Critical;
    // Has to be set before showMessage, which returns only when the box is closed. The timer fires
    // inside the box's own event loop, copies what it shows and then accepts it, which lets
    // showMessage return.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->buttons().size();
            icon = box->icon();
            box->accept();
        }
    });
    SystemDesktop desktop;
    desktop.showMessage(u"Kurvex"_s, u"System Information Is Unavailable At This Time"_s);
    QCOMPARE(title, QStringLiteral("Kurvex"));
    QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
}

KURVEX_TEST_MAIN(TestSystemLayer)
#include "tst_systemlayer.moc"
