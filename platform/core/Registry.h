#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The system registry as the program uses it: a key is opened, one value is
// read from it, and the key is closed again. Nothing is ever written.

enum class RegistryRoot {
    LocalMachine, // HKEY_LOCAL_MACHINE
};

// Value types as the registry numbers them.
enum class RegistryType : std::uint32_t {
    String = 1,
    Binary = 3,
    DWord = 4, // 32 bits, lowest byte first
};

struct RegistryValue {
    RegistryType type;
    QByteArray bytes; // as stored: a string ends in its zero byte
};

class Registry {
public:
    using Key = std::uint32_t;

    virtual ~Registry() = default;

    // Opens the key at the path ("SOFTWARE\\Vendor\\Product") under the root,
    // asking for the access rights in the mask. Nothing when it cannot be opened.
    virtual std::optional<Key> openKey(RegistryRoot root, const QString &path, std::uint32_t accessMask) = 0;

    // The named value of an open key. Nothing when the key has no such value
    // or the value takes more than `room` bytes.
    virtual std::optional<RegistryValue> queryValue(Key key, const QString &valueName, qsizetype room) = 0;

    virtual void closeKey(Key key) = 0;
};
