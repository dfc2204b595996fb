/*
 * Reads and writes text files through memory, in one of three modes: closed, input or output.
 * Opening closes first, which commits output still pending, so it can throw for the earlier file.
 * Input is loaded up to a limit, made readable and handed to a TextReader; output gathers in
 * m_pending until close() replaces the file. Reads and writes check the mode before they touch
 * either.
 */
#include "platform/core/DiskFileChannel.h"

#include "platform/core/RegularFile.h"
#include "platform/core/RuntimeError.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <utility>

namespace {

// Finds the error to report after a failed read by looking at the path afresh. A missing "a/b.txt"
// is PathNotFound without the folder "a" and FileNotFound with it. The file may have changed
// since, so the last line covers one that now looks readable.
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

} // namespace

// Only a reference is kept, so the calls must outlive the channel.
DiskFileChannel::DiskFileChannel(const ReplacementCalls &calls) : m_calls(calls) {}
DiskFileChannel::~DiskFileChannel() = default; // an unclosed output is discarded

void DiskFileChannel::close()
{
    // The channel counts as closed before the commit, so if that throws, a second close() does not
    // write again.
    const Mode mode = std::exchange(m_mode, Mode::Closed);
    m_reader = TextReader();
    m_inputGoesOn = false;
    if (mode == Mode::Output)
        commitOutput();
}

void DiskFileChannel::commitOutput()
{
    const std::error_code error = replaceFile(m_path, m_pending, m_calls);
    m_pending.resize(0); // keeps its room for the next file
    if (error)
        throw RuntimeError::fromSystemError(error, m_path);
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
    FileStart start = readFileStart(path, limit);
    if (start.error.category() == notRegularFileCategory())
        throw RuntimeError::fromSystemError(start.error, path);
    // A file with a size had been opened: reading it failed.
    if (start.error)
        throw RuntimeError(start.size > 0 ? int(RuntimeError::DeviceIoError) : openInputError(path), path);
    // A file of exactly the limit is accepted. openInputStart() does not refuse a longer one, but
    // notes below that the input goes on.
    if (whole && start.size > limit)
        throw RuntimeError(RuntimeError::FileTooLarge, path,
                           QStringLiteral("The program reads files of up to %1 bytes.").arg(limit));
    ReadableText text = readableText(std::move(start.bytes));
    m_reader = TextReader(std::move(text.bytes));
    m_encoding = text.encoding;
    m_inputGoesOn = start.size > limit;
    m_path = path;
    // Set last, so a throw above leaves the channel closed.
    m_mode = Mode::Input;
}

void DiskFileChannel::openReplacement(const QString &path)
{
    close();
    m_pending.resize(0);
    m_path = path;
    m_mode = Mode::Output;
}

FileLock DiskFileChannel::lockAgainstOtherCopies(const QString &path) { return FileLock::beside(path); }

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
    // With the first 10 bytes of "12,34,5678,9", 12 and 34 are given, but 5678 touches the end and
    // is refused, as more digits might follow.
    if (m_inputGoesOn && m_reader.atEnd())
        failPastEnd();
}

bool DiskFileChannel::atEnd() const
{
    requireMode(Mode::Input);
    // A cut-off input never reports its end, so a loop up to the end fails rather than taking the
    // part for the whole.
    return m_reader.atEnd() && !m_inputGoesOn;
}

QString DiskFileChannel::readField()
{
    requireMode(Mode::Input);
    const auto field = m_reader.readField();
    if (!field)
        failPastEnd();
    requireWholeRead();
    return textOf(*field, m_encoding);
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
    return textOf(*line, m_encoding);
}

void DiskFileChannel::writeLine(QByteArrayView line)
{
    requireMode(Mode::Output);
    // Copied in place: QByteArray::append() costs more than the copy itself.
    const qsizetype at = m_pending.size();
    m_pending.resize(at + line.size() + 2);
    // Fetched after the resize, which may move the buffer.
    char *const out = m_pending.data() + at;
    std::memcpy(out, line.data(), size_t(line.size()));
    std::memcpy(out + line.size(), "\r\n", 2);
}
