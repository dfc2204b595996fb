#include "TestSupport.h"

#include "info/SystemInfo.h"
#include "platform/SystemDesktop.h"
#include "platform/TextFileRegistry.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

using OptionalText = std::optional<QString>;

namespace {

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");

// Makes a file that runs as a program: it creates the file named in it.
void writeProgram(const QString &path, const QString &leavesBehind)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\ntouch '" + QFile::encodeName(leavesBehind) + "'\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

} // namespace

// Receives what the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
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
    void wholeValueIsOneProgramName();
    void fileTestTakesBackslashesAsSeparators();
    void openDocument();
    void messageBox();
};

void TestSystemLayer::registryFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "<missing>" for no file
    QTest::addColumn<OptionalText>("path");

    const QByteArray key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";
    QTest::newRow("no file") << QByteArray("<missing>") << OptionalText();
    QTest::newRow("empty file") << QByteArray() << OptionalText();
    QTest::newRow("value") << key + "PATH=/usr/bin/hardinfo\n" << OptionalText("/usr/bin/hardinfo");
    QTest::newRow("any letter case") << QByteArray("[hkey_local_machine\\software\\microsoft\\shared tools\\msinfo]\n"
                                                   "path=/usr/bin/hardinfo\n")
                                     << OptionalText("/usr/bin/hardinfo");
    QTest::newRow("CR LF and blanks") << QByteArray(" [ HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO ] "
                                                    "\r\n  PATH = /opt/sys info/tool  \r\n")
                                      << OptionalText("/opt/sys info/tool");
    QTest::newRow("text with = and ;") << key + "PATH=/opt/a=b;c\n" << OptionalText("/opt/a=b;c");
    QTest::newRow("empty text") << key + "PATH=\n" << OptionalText("");
    QTest::newRow("comment") << key + "; PATH=/usr/bin/hardinfo\n" << OptionalText();
    QTest::newRow("key without the value") << key + "MSINFO=/usr/bin\n" << OptionalText();
    QTest::newRow("value under another key")
        << QByteArray("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\nPATH=/usr/bin/hardinfo\n")
        << OptionalText();
    QTest::newRow("key without its root") << QByteArray("[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                                                        "PATH=/usr/bin/hardinfo\n")
                                          << OptionalText();
    QTest::newRow("value after the key ends") << key + "[HKEY_LOCAL_MACHINE\\SOFTWARE]\nPATH=/usr/bin/hardinfo\n"
                                              << OptionalText();
    QTest::newRow("too long for the buffer") << key + "PATH=" + QByteArray(1024, 'x') + "\n" << OptionalText();
}

void TestSystemLayer::registryFile()
{
    QFETCH(QByteArray, content);
    QFETCH(OptionalText, path);

    AppFolder folder;
    if (content != "<missing>")
        folder.write("registry.ini", content);
    TextFileRegistry registry(folder.path("registry.ini"));
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, "PATH"), path);
}

void TestSystemLayer::registryFileIsReadAtEachOpening()
{
    AppFolder folder;
    TextFileRegistry registry(folder.path("registry.ini"));
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, "PATH"), OptionalText());
    folder.write("registry.ini", "[HKEY_LOCAL_MACHINE\\" + kToolKey.toLatin1() + "]\nPATH=/usr/bin/hardinfo\n");
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, "PATH"), OptionalText("/usr/bin/hardinfo"));
}

void TestSystemLayer::startProgram()
{
    AppFolder folder;
    QDir().mkpath(folder.path("Tools"));
    writeProgram(folder.path("Tools/tool"), folder.path("started"));

    SystemDesktop desktop;
    QVERIFY(!desktop.startProgram(QString()));
    QVERIFY(!desktop.startProgram(folder.path("Tools/missing")));
    QVERIFY(!QFile::exists(folder.path("started")));
    QVERIFY(desktop.startProgram(QDir::toNativeSeparators(folder.path("Tools")) + "\\tool"));
    QTRY_VERIFY(QFile::exists(folder.path("started")));
}

void TestSystemLayer::wholeValueIsOneProgramName()
{
    // A value that reads as a command line names no program at all.
    SystemDesktop desktop;
    QVERIFY(!desktop.startProgram("/usr/bin/touch /tmp/kurvex-touched"));
    QVERIFY(!desktop.startProgram("touch /tmp/kurvex-touched"));
    QVERIFY(!desktop.startProgram("/bin/sh -c 'touch /tmp/kurvex-touched'"));
}

void TestSystemLayer::fileTestTakesBackslashesAsSeparators()
{
    AppFolder folder;
    QDir().mkpath(folder.path("MSInfo"));
    QDir().mkpath(folder.path("Folder/MSINFO32.EXE"));
    folder.write("MSInfo/MSINFO32.EXE", "");
    const QString msinfo = folder.path("MSInfo") + "\\MSINFO32.EXE";

    SystemDesktop desktop;
    QVERIFY(desktop.fileExists(msinfo));
    QVERIFY(!desktop.fileExists(folder.path("Other") + "\\MSINFO32.EXE"));
    QVERIFY(!desktop.fileExists(folder.path("Folder") + "\\MSINFO32.EXE")); // a folder is no file
}

void TestSystemLayer::openDocument()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    SystemDesktop desktop;
    desktop.openDocument("http://www.tolvane.example/qop/educat.php");
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl("http://www.tolvane.example/qop/educat.php")});
}

void TestSystemLayer::messageBox()
{
    QString title;
    QString text;
    qsizetype buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Critical;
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
    desktop.showMessage("Kurvex", "System Information Is Unavailable At This Time");
    QCOMPARE(title, QStringLiteral("Kurvex"));
    QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
}

KURVEX_TEST_MAIN(TestSystemLayer)
#include "tst_systemlayer.moc"
