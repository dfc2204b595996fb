#include "platform/core/DiskFileChannel.h"

#include "platform/core/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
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

int writeError(const QFileDevice &file)
{
    return errno == ENOSPC || file.error() == QFileDevice::ResourceError ? RuntimeError::DiskFull
                                                                          : RuntimeError::DeviceIoError;
}

// A file an editor saved as UTF-16, with the byte-order mark that says so,
// is read as the text it holds, in 8-bit characters: one that has none
// becomes "?", as it does in the system's code page.
QByteArray asEightBitText(QByteArray bytes)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (!littleEndian && !bytes.startsWith("\xFE\xFF"))
        return bytes;
    QStringDecoder decode(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    const QString text = decode(bytes); // without the mark
    return text.toLatin1();
}

// QSaveFile writes "<name>.XXXXXX" beside the file and renames it when done;
// where it cannot write an unnamed file first, a program stopped in between
// leaves that file behind. One that holds the beginning of what has just been
// written is such a leftover: a file of the user's that merely has a name
// like it holds something else.
void removeLeftoverReplacements(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QLatin1Char('.');
    const auto isLeftoverName = [&prefix](const QString &name) {
        return name.size() == prefix.size() + 6 && name.startsWith(prefix) &&
               std::all_of(name.begin() + prefix.size(), name.end(),
                           [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; });
    };
    const QFileInfoList siblings = target.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &sibling : siblings) {
        if (!isLeftoverName(sibling.fileName()) || sibling.size() > content.size())
            continue;
        QFile leftover(sibling.filePath());
        if (leftover.open(QIODevice::ReadOnly) && content.startsWith(leftover.readAll())) {
            leftover.close();
            leftover.remove();
        }
    }
}

} // namespace

DiskFileChannel::DiskFileChannel() = default;
DiskFileChannel::~DiskFileChannel() = default; // an unclosed output is discarded

void DiskFileChannel::close()
{
    const Mode mode = std::exchange(m_mode, Mode::Closed);
    m_reader = TextReader();
    m_inputGoesOn = false;
    if (mode == Mode::Output)
        commitOutput();
}

void DiskFileChannel::commitOutput()
{
    // Whatever fails below, an unfinished replacement goes with `output`.
    const auto output = std::move(m_output);
    errno = 0;
    if (output->write(m_pending) < 0)
        throw RuntimeError(writeError(*output), m_path);
    if (auto *replacement = qobject_cast<QSaveFile *>(output.get())) {
        // Written, put on disk, then renamed over the old file in one step.
        if (!replacement->commit())
            throw RuntimeError(writeError(*replacement), m_path);
        removeLeftoverReplacements(m_path, m_pending);
    } else if (!output->flush()) {
        throw RuntimeError(writeError(*output), m_path);
    }
    m_pending.resize(0);
}

void DiskFileChannel::openInput(const QString &path)
{
    startInput(path, kLargestInputFile, true);
}

void DiskFileChannel::openInputStart(const QString &path, qint64 bytes)
{
    startInput(path, bytes, false);
}

void DiskFileChannel::startInput(const QString &path, qint64 limit, bool whole)
{
    close();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw RuntimeError(openInputError(path), path);
    const qint64 size = file.size();
    if (whole && size > limit)
        throw RuntimeError(RuntimeError::OutOfMemory, path);
    QByteArray bytes = file.read(std::min(size, limit));
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(RuntimeError::DeviceIoError, path);
    m_reader = TextReader(asEightBitText(std::move(bytes)));
    m_inputGoesOn = size > limit;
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
    const QFileInfo existing(path);
    if (existing.isDir())
        throw RuntimeError(RuntimeError::PathFileAccessError, path);
    // Write-protected means so for everyone: the system lets its
    // administrator replace such a file, the program does not.
    if (existing.exists() && !(existing.permissions() & QFile::WriteOwner))
        throw RuntimeError(RuntimeError::PermissionDenied, path);
    auto output = std::make_unique<QSaveFile>(path);
    if (!output->open(QIODevice::WriteOnly))
        throw RuntimeError(openOutputError(path), path);
    startOutput(path, std::move(output));
}

void DiskFileChannel::startOutput(const QString &path, std::unique_ptr<QFileDevice> output)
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

void DiskFileChannel::requireWholeRead() const
{
    if (m_inputGoesOn && m_reader.atEnd())
        failPastEnd();
}

bool DiskFileChannel::atEnd() const
{
    requireMode(Mode::Input);
    return m_reader.atEnd() && !m_inputGoesOn;
}

QString DiskFileChannel::readField()
{
    requireMode(Mode::Input);
    const auto field = m_reader.readField();
    if (!field)
        failPastEnd();
    requireWholeRead();
    return QString::fromLatin1(*field);
}

double DiskFileChannel::readNumber()
{
    requireMode(Mode::Input);
    const auto number = m_reader.readNumber();
    if (!number)
        failPastEnd();
    requireWholeRead();
    return *number;
}

QString DiskFileChannel::readLine()
{
    requireMode(Mode::Input);
    const auto line = m_reader.readLine();
    if (!line)
        failPastEnd();
    requireWholeRead();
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
    // A replacement keeps all it has written until it is closed, to know its
    // leftovers by.
    if (m_pending.size() >= kFlushThreshold && !qobject_cast<QSaveFile *>(m_output.get()))
        flushOutput();
}

void DiskFileChannel::flushOutput()
{
    errno = 0;
    if (m_output->write(m_pending) < 0) {
        // Give the file up, so the next operation starts on a closed channel.
        const int number = writeError(*m_output);
        m_output.reset();
        m_mode = Mode::Closed;
        throw RuntimeError(number, m_path);
    }
    m_pending.resize(0); // keeps its room for the next lines
}
