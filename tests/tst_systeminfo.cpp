#include "SystemFakes.h"
#include "TestSupport.h"

#include "info/SystemInfo.h"

#include <QTest>

using OptionalValue = std::optional<RegistryValue>;
using OptionalText = std::optional<QString>;

namespace {

const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("Kurvex: System Information Is Unavailable At This Time");
const QString kTool = QStringLiteral("C:\\PROGRA~1\\COMMON~1\\MICROS~1\\MSInfo\\MSINFO32.EXE");
const QString kFolder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
const QString kFolderTool = kFolder + QStringLiteral("\\MSINFO32.EXE");

} // namespace

class TestSystemInfo : public QObject {
    Q_OBJECT
public:
    explicit TestSystemInfo(RecordingErrorReport &) {}

private slots:
    void getKeyValue_data();
    void getKeyValue();
    void missingKeyOrValue();
    void startSysInfo_data();
    void startSysInfo();
};

void TestSystemInfo::getKeyValue_data()
{
    QTest::addColumn<RegistryValue>("stored");
    QTest::addColumn<OptionalText>("text");

    QTest::newRow("string") << FakeRegistry::string("C:\\Tools") << OptionalText("C:\\Tools");
    QTest::newRow("empty string") << FakeRegistry::string("") << OptionalText("");
    QTest::newRow("string cut at its first zero byte")
        << FakeRegistry::string(QByteArray("C:\\A\0C:\\B", 9)) << OptionalText("C:\\A");
    QTest::newRow("string filling the buffer") << FakeRegistry::string(QByteArray(1023, 'x'))
                                               << OptionalText(QString(1023, 'x'));
    QTest::newRow("string too long for the buffer") << FakeRegistry::string(QByteArray(1024, 'x')) << OptionalText();
    QTest::newRow("binary counts as found, empty") << FakeRegistry::binary("C:\\Tools") << OptionalText("");

    // 32-bit values: their bytes before the first zero byte, last first, each
    // in hex digits without leading zeros, read as a "&h" number.
    QTest::newRow("dword 1") << FakeRegistry::dword(1) << OptionalText("1");                          // &h1
    QTest::newRow("dword 0") << FakeRegistry::dword(0) << OptionalText("0");                          // &h
    QTest::newRow("dword 0x12345678") << FakeRegistry::dword(0x12345678) << OptionalText("305419896"); // &h12345678
    QTest::newRow("dword 0x01020304") << FakeRegistry::dword(0x01020304) << OptionalText("4660");     // &h1234
    QTest::newRow("dword 0x00007FFF") << FakeRegistry::dword(0x7FFF) << OptionalText("32767");        // &h7FFF
    QTest::newRow("dword 0x0000ABCD") << FakeRegistry::dword(0xABCD) << OptionalText("-21555");       // &hABCD
    QTest::newRow("dword 0x00123456") << FakeRegistry::dword(0x123456) << OptionalText("1193046");    // &h123456
    QTest::newRow("dword 0xFFFFFFFF") << FakeRegistry::dword(0xFFFFFFFF) << OptionalText("-1");       // &hFFFFFFFF
    QTest::newRow("dword 0x0A000B0C") << FakeRegistry::dword(0x0A000B0C) << OptionalText("188");      // &hBC
    QTest::newRow("dword 0x00008000") << FakeRegistry::dword(0x8000) << OptionalText("0");            // &h
}

void TestSystemInfo::getKeyValue()
{
    QFETCH(RegistryValue, stored);
    QFETCH(OptionalText, text);

    FakeRegistry registry;
    registry.set(kToolKey, "PATH", stored);
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, "PATH"), text);
    QCOMPARE(registry.openKeys(), 0);
    QCOMPARE(registry.askedAccess, QList<std::uint32_t>{0x2003F});
}

void TestSystemInfo::missingKeyOrValue()
{
    FakeRegistry registry;
    registry.addKey(kToolKey);
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kLocationKey, "MSINFO"), OptionalText());
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, "PATH"), OptionalText());
    QCOMPARE(registry.openKeys(), 0);
}

void TestSystemInfo::startSysInfo_data()
{
    QTest::addColumn<OptionalValue>("toolPath");     // PATH of the first key
    QTest::addColumn<OptionalValue>("toolLocation"); // MSINFO of the second key
    QTest::addColumn<QStringList>("files");          // files that exist
    QTest::addColumn<QStringList>("programs");       // programs that start
    QTest::addColumn<QStringList>("startAttempts");
    QTest::addColumn<QStringList>("messages");

    const OptionalValue none;
    const OptionalValue tool = FakeRegistry::string(kTool.toLatin1());
    const OptionalValue folder = FakeRegistry::string(kFolder.toLatin1());

    QTest::newRow("first key") << tool << folder << QStringList{kFolderTool} << QStringList{kTool, kFolderTool}
                               << QStringList{kTool} << QStringList{};
    QTest::newRow("first key, tool does not start")
        << tool << folder << QStringList{kFolderTool} << QStringList{kFolderTool} << QStringList{kTool}
        << QStringList{kUnavailable};
    QTest::newRow("second key with the file") << none << folder << QStringList{kFolderTool}
                                              << QStringList{kFolderTool} << QStringList{kFolderTool}
                                              << QStringList{};
    QTest::newRow("second key without the file") << none << folder << QStringList{} << QStringList{kFolderTool}
                                                 << QStringList{} << QStringList{kUnavailable};
    QTest::newRow("second key, file does not start") << none << folder << QStringList{kFolderTool} << QStringList{}
                                                     << QStringList{kFolderTool} << QStringList{kUnavailable};
    QTest::newRow("neither key") << none << none << QStringList{} << QStringList{} << QStringList{}
                                 << QStringList{kUnavailable};
    QTest::newRow("first key a dword") << OptionalValue(FakeRegistry::dword(0x12345678)) << folder
                                       << QStringList{kFolderTool} << QStringList{kFolderTool}
                                       << QStringList{"305419896"} << QStringList{kUnavailable};
    QTest::newRow("first key binary") << OptionalValue(FakeRegistry::binary("MSINFO32.EXE")) << none
                                      << QStringList{} << QStringList{} << QStringList{""}
                                      << QStringList{kUnavailable};
    QTest::newRow("second key a dword") << none << OptionalValue(FakeRegistry::dword(7))
                                        << QStringList{"7\\MSINFO32.EXE"} << QStringList{"7\\MSINFO32.EXE"}
                                        << QStringList{"7\\MSINFO32.EXE"} << QStringList{};
}

void TestSystemInfo::startSysInfo()
{
    QFETCH(OptionalValue, toolPath);
    QFETCH(OptionalValue, toolLocation);
    QFETCH(QStringList, files);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, startAttempts);
    QFETCH(QStringList, messages);

    FakeRegistry registry;
    if (toolPath)
        registry.set(kToolKey, "PATH", *toolPath);
    if (toolLocation)
        registry.set(kLocationKey, "MSINFO", *toolLocation);
    FakeDesktop desktop;
    desktop.files = files;
    desktop.programs = programs;

    StartSysInfo(registry, desktop);
    QCOMPARE(desktop.startAttempts, startAttempts);
    QCOMPARE(desktop.messages, messages);
    QCOMPARE(registry.openKeys(), 0);
}

KURVEX_TEST_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
