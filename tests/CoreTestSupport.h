#pragma once

// What tests of the window-free core share: files on disk and an application
// directory of a test's own.

#include "curves/core/PointFile.h"
#include "platform/core/DiskFileChannel.h"
#include "platform/core/Platform.h"
#include "SystemFakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

// A file's bytes, or "<missing>".
inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file of `size` bytes that begins with `head` and holds NUL bytes after
// it, without taking that room on disk: far larger than memory, if need be.
inline void writeSparseFile(const QString &path, const QByteArray &head, qint64 size)
{
    writeFile(path, head);
    if (!QFile::resize(path, size))
        qFatal("cannot grow %s", qPrintable(path));
}

// An application directory of the test's own, on the real disk.
struct AppFolder {
    QTemporaryDir dir;
    DiskFileChannel files;
    FakeRegistry registry;
    FakeDesktop desktop;
    Platform platform{AppDirectory(dir.path()), files, registry, desktop};

    QString path(const QString &name) const { return dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const { writeFile(path(name), bytes); }
    QByteArray read(const QString &name) const { return contentsOf(path(name)); }
};

// One of the sampling operations, writing the point file at the path given.
using Sample = std::function<void(FileChannel &, const QString &)>;

// The points a press reads back from the point file after sampling.
inline std::vector<QPointF> pressed(const Sample &sample)
{
    AppFolder folder;
    sample(folder.files, folder.path(kPointFileName));
    return readPointFile(folder.files, folder.path(kPointFileName));
}
