#include "info/core/SystemInfo.h"

#include "platform/core/Desktop.h"
#include "platform/core/NumberText.h"

#include <QCoreApplication>

namespace {

// Everything but deleting the key or changing its permissions.
constexpr std::uint32_t kKeyAccess = 0x2003F;
constexpr qsizetype kValueRoom = 1024;

// The bytes last first, each in hex digits without leading zeros, behind
// "&h", read as a number and written in the usual way: bytes 78 56 34 12
// give "&h12345678", so "305419896"; bytes 0A 0B give "&hBA", so "186".
QString dwordText(const QByteArray &bytes)
{
    QString hex = QStringLiteral("&h");
    for (auto byte = bytes.crbegin(); byte != bytes.crend(); ++byte)
        hex += QString::number(quint8(*byte), 16).toUpper();
    return formatNumber(readLeadingNumber(hex));
}

} // namespace

std::optional<QString> GetKeyValue(Registry &registry, RegistryRoot root, const QString &keyPath,
                                   const QString &valueName)
{
    const std::optional<Registry::Key> key = registry.openKey(root, keyPath, kKeyAccess);
    if (!key)
        return std::nullopt;
    std::optional<RegistryValue> value = registry.queryValue(*key, valueName, kValueRoom);
    if (!value) {
        registry.closeKey(*key);
        return std::nullopt;
    }
    // What the value says ends at its first zero byte, whatever its type.
    QByteArray bytes = value->bytes;
    if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
        bytes.truncate(end);
    QString text;
    if (value->type == RegistryType::String)
        text = QString::fromLocal8Bit(bytes); // a path, in the encoding the system's file names use
    else if (value->type == RegistryType::DWord)
        text = dwordText(bytes);
    registry.closeKey(*key);
    return text;
}

void StartSysInfo(Registry &registry, Desktop &desktop)
{
    const RegistryRoot machine = RegistryRoot::LocalMachine;
    if (const auto path = GetKeyValue(registry, machine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                      QStringLiteral("PATH"))) {
        if (desktop.startProgram(*path))
            return;
    } else if (const auto folder = GetKeyValue(registry, machine,
                                               QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                                               QStringLiteral("MSINFO"))) {
        const QString program = *folder + QStringLiteral("\\MSINFO32.EXE");
        if (desktop.fileExists(program) && desktop.startProgram(program))
            return;
    }
    desktop.showMessage(QCoreApplication::applicationName(),
                        QStringLiteral("System Information Is Unavailable At This Time"));
}
