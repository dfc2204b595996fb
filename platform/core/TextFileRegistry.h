#pragma once

#include "platform/core/Registry.h"

#include <QHash>
#include <QString>

#include <map>

// Registry values for a system that has no registry: a text file the system's
// administrator writes, read each time a key is opened, never written.
//
//     ; comment
//     [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]
//     PATH=/usr/bin/hardinfo
//
// A section names a key by its root and path; each "name=text" line below it
// is a string value. Key paths and value names match in any letter case, as
// in the registry; blanks around names and texts do not count. A missing file
// holds no keys, and so does anything but a regular file of at most 64 KiB:
// nothing there can keep the program waiting or fill its memory. Keys open
// for reading whatever access they ask for.
class TextFileRegistry : public Registry {
public:
    // The file the program reads.
    static QString systemFile() { return QStringLiteral("/etc/kurvex/registry.ini"); }

    explicit TextFileRegistry(QString filePath);

    std::optional<Key> openKey(RegistryRoot root, const QString &path, std::uint32_t accessMask) override;
    std::optional<RegistryValue> queryValue(Key key, const QString &valueName, qsizetype room) override;
    void closeKey(Key key) override;

private:
    using Values = QHash<QString, QByteArray>; // by value name in lower case

    QString m_filePath;
    Key m_nextKey = 1;
    std::map<Key, Values> m_openKeys;
};
