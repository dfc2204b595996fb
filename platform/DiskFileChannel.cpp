#include "platform/DiskFileChannel.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype kFlushThreshold = 64 * 1024;

int openInputError(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return info.dir().exists() ? RuntimeError::FileNotFound : RuntimeError::PathNotFound;
    if (!info.isFile())
        return RuntimeError::PathFileAccessError;
    if (!info.isReadable())
        return RuntimeError::PermissionDenied;
    return RuntimeError::PathFileAccessError;
}

int openOutputError(const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return RuntimeError::PathNotFound;
    if (info.isDir())
        return RuntimeError::PathFileAccessError;
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return RuntimeError::PermissionDenied;
    return RuntimeError::PathFileAccessError;
}

int writeError() { return errno == ENOSPC ? RuntimeError::DiskFull : RuntimeError::DeviceIoError; }

} // namespace

DiskFileChannel::DiskFileChannel() = default;
DiskFileChannel::~DiskFileChannel() = default; // an unclosed output is discarded

void DiskFileChannel::close()
{
    const Mode mode = std::exchange(m_mode, Mode::Closed);
    m_reader = TextReader();
    if (mode == Mode::Output)
        commitOutput();
}

void DiskFileChannel::commitOutput()
{
    // Whatever fails below, a replacement's temporary file goes with `output`.
    const auto output = std::move(m_output);
    errno = 0;
    if (output->write(m_pending) < 0 || !output->flush())
        throw RuntimeError(writeError(), m_path);
    m_pending.resize(0);
    auto *replacement = qobject_cast<QTemporaryFile *>(output.get());
    if (!replacement)
        return;
    // Renaming over the old file is one step: it is never missing or partly written.
    if (std::rename(QFile::encodeName(replacement->fileName()).constData(),
                    QFile::encodeName(m_path).constData()) != 0)
        throw RuntimeError(openOutputError(m_path), m_path);
    replacement->setAutoRemove(false);
}

void DiskFileChannel::openInput(const QString &path)
{
    close();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw RuntimeError(openInputError(path), path);
    m_reader = TextReader(file.readAll());
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(RuntimeError::DeviceIoError, path);
    m_path = path;
    m_mode = Mode::Input;
}

void DiskFileChannel::openOutput(const QString &path)
{
    close();
    if (QFileInfo(path).isDir())
        throw RuntimeError(RuntimeError::PathFileAccessError, path);
    // A fresh file rather than the old one emptied: a file emptied and written
    // again is forced out to disk when closed (ext4 guards files replaced that
    // way), which costs more than writing a whole point file.
    QFile::remove(path);
    auto output = std::make_unique<QFile>(path);
    if (!output->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RuntimeError(openOutputError(path), path);
    startOutput(path, std::move(output));
}

void DiskFileChannel::openReplacement(const QString &path)
{
    close();
    if (QFileInfo(path).isDir())
        throw RuntimeError(RuntimeError::PathFileAccessError, path);
    auto output = std::make_unique<QTemporaryFile>(path + QStringLiteral(".XXXXXX"));
    if (!output->open())
        throw RuntimeError(openOutputError(path), path);
    // Keep the permissions an existing file had; a new one gets the usual ones.
    if (QFileInfo::exists(path))
        output->setPermissions(QFile::permissions(path));
    else
        output->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    startOutput(path, std::move(output));
}

void DiskFileChannel::startOutput(const QString &path, std::unique_ptr<QFile> output)
{
    m_output = std::move(output);
    m_pending.resize(0);
    m_path = path;
    m_mode = Mode::Output;
}

void DiskFileChannel::requireMode(Mode mode) const
{
    if (m_mode != mode)
        throw RuntimeError(RuntimeError::BadFileNameOrNumber, m_path);
}

void DiskFileChannel::failPastEnd() const
{
    throw RuntimeError(RuntimeError::InputPastEndOfFile, m_path);
}

bool DiskFileChannel::atEnd() const
{
    requireMode(Mode::Input);
    return m_reader.atEnd();
}

QString DiskFileChannel::readField()
{
    requireMode(Mode::Input);
    const auto field = m_reader.readField();
    if (!field)
        failPastEnd();
    return QString::fromLatin1(*field);
}

double DiskFileChannel::readNumber()
{
    requireMode(Mode::Input);
    const auto number = m_reader.readNumber();
    if (!number)
        failPastEnd();
    return *number;
}

QString DiskFileChannel::readLine()
{
    requireMode(Mode::Input);
    const auto line = m_reader.readLine();
    if (!line)
        failPastEnd();
    return QString::fromLatin1(*line);
}

void DiskFileChannel::writeLine(QByteArrayView line)
{
    requireMode(Mode::Output);
    // Copied in place: QByteArray::append() costs more than the copy itself.
    const qsizetype at = m_pending.size();
    m_pending.resize(at + line.size() + 2);
    char *const out = m_pending.data() + at;
    std::memcpy(out, line.data(), size_t(line.size()));
    std::memcpy(out + line.size(), "\r\n", 2);
    if (m_pending.size() >= kFlushThreshold)
        flushOutput();
}

void DiskFileChannel::flushOutput()
{
    errno = 0;
    if (m_output->write(m_pending) < 0) {
        // Give the file up, so the next operation starts on a closed channel.
        m_output.reset();
        m_mode = Mode::Closed;
        throw RuntimeError(writeError(), m_path);
    }
    m_pending.resize(0); // keeps its room for the next lines
}
