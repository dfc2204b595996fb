/*
 * Checks how a stored registry value is turned into text and how that text leads to a started tool
 * or a message. The stored values go into a fresh FakeRegistry, GetKeyValue or StartSysInfo runs
 * on it, and the result is compared with the returned text or with what FakeDesktop recorded. The
 * data tables hold one case per row, so a new case needs only a row. Every test body also checks
 * that no key is left open, on the paths that fail as well as on those that succeed.
 */
#include "CoreTestSupport.h"
#include "SystemFakes.h"

#include "info/core/SystemInfo.h"

#include <QTest>

using OptionalValue = std::optional<RegistryValue>;
using OptionalText = std::optional<QString>;

namespace {

// PATH under this key names the tool itself; MSINFO under the next key names only a folder, to
// which the file name is still added.
const QString kToolKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// The part before the colon is the box's title, the application name set in initTestCase.
const QString kUnavailable = QStringLiteral("Kurvex: System Information Is Unavailable At This Time");
// Spelled differently from kFolderTool, so a recorded start attempt shows which of the two keys
// its path came from.
const QString kTool = QStringLiteral("C:\\PROGRA~1\\COMMON~1\\MICROS~1\\MSInfo\\MSINFO32.EXE");
const QString kFolder = QStringLiteral("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo");
const QString kFolderTool = kFolder + QStringLiteral("\\MSINFO32.EXE");

} // namespace

class TestSystemInfo : public QObject {
    Q_OBJECT

private slots:
    // The program's application object carries this title; message boxes use it.
    void initTestCase() { QCoreApplication::setApplicationName(u"Kurvex"_s); }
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

    QTest::newRow("string") << FakeRegistry::string("C:\\Tools") << OptionalText(u"C:\\Tools"_s);
    // An empty text is still a value: it must come back as an empty string, not as nullopt, which
    // stands for nothing found.
    QTest::newRow("empty string") << FakeRegistry::string("") << OptionalText(u""_s);
    // The length 9 has to be given, because a QByteArray made from the bare literal would itself
    // stop at the zero byte and the row would prove nothing.
    QTest::newRow("string cut at its first zero byte")
        << FakeRegistry::string(QByteArray("C:\\A\0C:\\B", 9)) << OptionalText(u"C:\\A"_s);
    // 1023 characters are the longest text that comes back. One more, as in the next row, gives no
    // value at all rather than a shortened one.
    QTest::newRow("string filling the buffer") << FakeRegistry::string(QByteArray(1023, 'x'))
                                               << OptionalText(QString(1023, u'x'));
    QTest::newRow("string too long for the buffer") << FakeRegistry::string(QByteArray(1024, 'x')) << OptionalText();
    QTest::newRow("binary counts as found, empty") << FakeRegistry::binary("C:\\Tools") << OptionalText(u""_s);

    // 32-bit values: their bytes before the first zero byte, last first, each
    // in hex digits without leading zeros, read as a "&h" number.
    QTest::newRow("dword 1") << FakeRegistry::dword(1) << OptionalText(u"1"_s);                          // &h1
    // The first byte is already zero, so no digits are left and the bare "&h" reads as 0.
    QTest::newRow("dword 0") << FakeRegistry::dword(0) << OptionalText(u"0"_s);                          // &h
    QTest::newRow("dword 0x12345678") << FakeRegistry::dword(0x12345678) << OptionalText(u"305419896"_s); // &h12345678
    // Stored lowest byte first as 04 03 02 01. Taken last first they give 1, 2, 3 and 4, and
    // without their leading zeros these join to &h1234, which is 4660.
    QTest::newRow("dword 0x01020304") << FakeRegistry::dword(0x01020304) << OptionalText(u"4660"_s);     // &h1234
    QTest::newRow("dword 0x00007FFF") << FakeRegistry::dword(0x7FFF) << OptionalText(u"32767"_s);        // &h7FFF
    // Up to four hex digits are read as a signed 16-bit number: &hABCD is 43981, and 43981 - 65536
    // = -21555. The row above stays positive because 7FFF is the largest such number.
    QTest::newRow("dword 0x0000ABCD") << FakeRegistry::dword(0xABCD) << OptionalText(u"-21555"_s);       // &hABCD
    // Six digits no longer fit 16 bits, so the number is read as 32 bits wide and stays positive.
    QTest::newRow("dword 0x00123456") << FakeRegistry::dword(0x123456) << OptionalText(u"1193046"_s);    // &h123456
    QTest::newRow("dword 0xFFFFFFFF") << FakeRegistry::dword(0xFFFFFFFF) << OptionalText(u"-1"_s);       // &hFFFFFFFF
    // The bytes are 0C 0B 00 0A. Reading stops at the third, so 0A is lost and B and C join to
    // &hBC.
    QTest::newRow("dword 0x0A000B0C") << FakeRegistry::dword(0x0A000B0C) << OptionalText(u"188"_s);      // &hBC
    // The lowest byte is zero, so the 80 after it is never reached.
    QTest::newRow("dword 0x00008000") << FakeRegistry::dword(0x8000) << OptionalText(u"0"_s);            // &h
}

void TestSystemInfo::getKeyValue()
{
    QFETCH(RegistryValue, stored);
    QFETCH(OptionalText, text);

    FakeRegistry registry;
    registry.set(kToolKey, u"PATH"_s, stored);
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, u"PATH"_s), text);
    QCOMPARE(registry.openKeys(), 0);
    // A list of exactly one entry also shows that one call opens the key once.
    QCOMPARE(registry.askedAccess, QList<std::uint32_t>{0x2003F});
}

// The first call asks for a key that isn't there, the second for a value missing from a key that
// is. Both must give nullopt, and the second must still close the key it opened.
void TestSystemInfo::missingKeyOrValue()
{
    FakeRegistry registry;
    registry.addKey(kToolKey);
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kLocationKey, u"MSINFO"_s), OptionalText());
    QCOMPARE(GetKeyValue(registry, RegistryRoot::LocalMachine, kToolKey, u"PATH"_s), OptionalText());
    QCOMPARE(registry.openKeys(), 0);
}

// In the rows below, files and programs are set apart on purpose: a file may exist and not start,
// or could start but not be found.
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

    // kTool is not among the files that exist and is started all the same: a path from the first
    // key isn't tested beforehand.
    QTest::newRow("first key") << tool << folder << QStringList{kFolderTool} << QStringList{kTool, kFolderTool}
                               << QStringList{kTool} << QStringList{};
    // Once the first key gave a path, a failed start leads straight to the message; the second
    // key's tool isn't tried, although it would start.
    QTest::newRow("first key, tool does not start")
        << tool << folder << QStringList{kFolderTool} << QStringList{kFolderTool} << QStringList{kTool}
        << QStringList{kUnavailable};
    QTest::newRow("second key with the file") << none << folder << QStringList{kFolderTool}
                                              << QStringList{kFolderTool} << QStringList{kFolderTool}
                                              << QStringList{};
    // Here the file test decides: the tool could start, but no attempt is made.
    QTest::newRow("second key without the file") << none << folder << QStringList{} << QStringList{kFolderTool}
                                                 << QStringList{} << QStringList{kUnavailable};
    QTest::newRow("second key, file does not start") << none << folder << QStringList{kFolderTool} << QStringList{}
                                                     << QStringList{kFolderTool} << QStringList{kUnavailable};
    QTest::newRow("neither key") << none << none << QStringList{} << QStringList{} << QStringList{}
                                 << QStringList{kUnavailable};
    // A number counts as a path like any other text, so its decimal digits are what is started.
    QTest::newRow("first key a dword") << OptionalValue(FakeRegistry::dword(0x12345678)) << folder
                                       << QStringList{kFolderTool} << QStringList{kFolderTool}
                                       << QStringList{u"305419896"_s} << QStringList{kUnavailable};
    // Binary data reads as an empty text, which still counts as found, so the empty name is tried.
    QTest::newRow("first key binary") << OptionalValue(FakeRegistry::binary("MSINFO32.EXE")) << none
                                      << QStringList{} << QStringList{} << QStringList{u""_s}
                                      << QStringList{kUnavailable};
    QTest::newRow("second key a dword") << none << OptionalValue(FakeRegistry::dword(7))
                                        << QStringList{u"7\\MSINFO32.EXE"_s} << QStringList{u"7\\MSINFO32.EXE"_s}
                                        << QStringList{u"7\\MSINFO32.EXE"_s} << QStringList{};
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
    // An empty optional leaves the key out of the registry altogether.
    if (toolPath)
        registry.set(kToolKey, u"PATH"_s, *toolPath);
    if (toolLocation)
        registry.set(kLocationKey, u"MSINFO"_s, *toolLocation);
    FakeDesktop desktop;
    desktop.files = files;
    desktop.programs = programs;

    StartSysInfo(registry, desktop);
    QCOMPARE(desktop.startAttempts, startAttempts);
    QCOMPARE(desktop.messages, messages);
    QCOMPARE(registry.openKeys(), 0);
}

QTEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
