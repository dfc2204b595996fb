/*
 * Answers registry lookups from a text file. openKey() reads the file afresh and keeps the
 * matching section's values in a map under a new key number. queryValue() looks only in that copy,
 * so a key already open does not see later edits to the file, and closeKey() discards the copy.
 */
#include "platform/core/TextFileRegistry.h"

#include "platform/core/RegularFile.h"

#include <utility>

namespace {

QString rootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    Q_UNREACHABLE();
}

bool sameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Far more than a few keys take.
constexpr qint64 kLargestFile = 64 * 1024;

} // namespace

TextFileRegistry::TextFileRegistry(QString filePath) : m_filePath(std::move(filePath)) {}

std::optional<Registry::Key> TextFileRegistry::openKey(RegistryRoot root, const QString &path, std::uint32_t)
{
    const FileStart file = readFileStart(m_filePath, kLargestFile);
    // A size above the limit means the bytes are only a part, so the file is refused whole instead
    // of losing its last sections unnoticed.
    if (file.error || file.size > kLargestFile)
        return std::nullopt;

    const QString wanted = rootName(root) + QLatin1Char('\\') + path;
    bool found = false;
    bool inKey = false;
    Values values;
    for (const QByteArray &rawLine : file.bytes.split('\n')) {
        const QByteArray line = rawLine.trimmed(); // also takes off the CR of a CR LF
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // Each header switches this on or off again, so a key whose section appears twice
            // collects the values of both, the later one winning where names repeat.
            inKey = sameName(QString::fromLocal8Bit(line.mid(1, line.size() - 2).trimmed()), wanted);
            // Kept apart from inKey so that a section without values, or one followed by others,
            // still counts as found.
            found = found || inKey;
        } else if (const qsizetype equals = line.indexOf('='); inKey && equals > 0) {
            // Stored as the registry stores a string: with its zero byte.
            values.insert(QString::fromLocal8Bit(line.first(equals).trimmed()).toLower(),
                          line.sliced(equals + 1).trimmed() + '\0');
        }
    }
    if (!found)
        return std::nullopt;
    const Key key = m_nextKey++;
    m_openKeys.emplace(key, std::move(values));
    return key;
}

std::optional<RegistryValue> TextFileRegistry::queryValue(Key key, const QString &valueName, qsizetype room)
{
    const auto open = m_openKeys.find(key);
    if (open == m_openKeys.end())
        return std::nullopt;
    const auto value = open->second.constFind(valueName.toLower());
    // The size includes the zero byte: "/usr/bin/hardinfo" needs room for 18 bytes, not 17.
    if (value == open->second.cend() || value->size() > room)
        return std::nullopt;
    return RegistryValue{RegistryType::String, *value};
}

void TextFileRegistry::closeKey(Key key) { m_openKeys.erase(key); }
