#pragma once

#include "platform/core/Desktop.h"
#include "platform/core/Registry.h"

#include <QMap>
#include <QStringList>

// Registry keys and values held in memory. Counts the keys left open and
// records the access each opening asks for.
class FakeRegistry : public Registry {
public:
    static RegistryValue string(const QByteArray &text) { return {RegistryType::String, text + '\0'}; }
    static RegistryValue dword(std::uint32_t number)
    {
        QByteArray bytes;
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((number >> shift) & 0xFF); // lowest byte first
        return {RegistryType::DWord, bytes};
    }
    static RegistryValue binary(const QByteArray &bytes) { return {RegistryType::Binary, bytes}; }

    // A key under HKEY_LOCAL_MACHINE, with or without values.
    void set(const QString &keyPath, const QString &valueName, const RegistryValue &value)
    {
        m_keys[keyPath][valueName] = value;
    }
    void addKey(const QString &keyPath) { m_keys[keyPath]; }

    std::optional<Key> openKey(RegistryRoot, const QString &path, std::uint32_t accessMask) override
    {
        askedAccess.append(accessMask);
        if (!m_keys.contains(path))
            return std::nullopt;
        m_open.insert(m_nextKey, path);
        return m_nextKey++;
    }

    std::optional<RegistryValue> queryValue(Key key, const QString &valueName, qsizetype room) override
    {
        const QMap<QString, RegistryValue> values = m_keys.value(m_open.value(key));
        const auto value = values.constFind(valueName);
        if (!m_open.contains(key) || value == values.cend() || value->bytes.size() > room)
            return std::nullopt;
        return *value;
    }

    void closeKey(Key key) override { m_open.remove(key); }

    qsizetype openKeys() const { return m_open.size(); }
    QList<std::uint32_t> askedAccess;

private:
    QMap<QString, QMap<QString, RegistryValue>> m_keys;
    QMap<Key, QString> m_open;
    Key m_nextKey = 1;
};

// A desktop that records what it is asked to do and shows nothing.
class FakeDesktop : public Desktop {
public:
    void openDocument(const QString &text) override { openedDocuments.append(text); }
    bool startProgram(const QString &path) override
    {
        startAttempts.append(path);
        return programs.contains(path);
    }
    bool fileExists(const QString &path) const override { return files.contains(path); }
    void showMessage(const QString &title, const QString &text) override { messages.append(title + QStringLiteral(": ") + text); }

    QStringList programs; // those that start
    QStringList files;    // those that exist

    QStringList openedDocuments;
    QStringList startAttempts;
    QStringList messages; // "title: text"
};
