#pragma once

#include "platform/core/FileChannel.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/TextReader.h"

#include <QByteArray>

// The file channel on the local disk. Files are read as the text they hold
// (readableText): UTF-8 or UTF-16 where they are, and otherwise 8-bit text,
// every byte coming back unchanged as Latin-1. What is written is 8-bit text.
//
// A file opened for input is read into memory at once, so one larger than
// kLargestInputFile is refused as too large rather than read. What is written
// is kept in memory until the file is closed, and then replaces the file in
// one step (replaceFile).
class DiskFileChannel : public FileChannel {
public:
    // The largest terms text the program shows at once (see
    // bench/bench_termstext.cpp), and more than twice the largest point file.
    static constexpr qint64 kLargestInputFile = 1024 * 1024;

    // The system calls that replace a file are the system's own but in tests.
    explicit DiskFileChannel(const ReplacementCalls &calls = ReplacementCalls::system());
    ~DiskFileChannel() override;

    void close() override;
    void openInput(const QString &path) override;
    void openInputStart(const QString &path, qint64 bytes) override;
    void openReplacement(const QString &path) override;
    // The lock file is beside the file (FileLock::beside).
    FileLock lockAgainstOtherCopies(const QString &path) override;

    bool atEnd() const override;
    QString readField() override;
    double readNumber() override;
    QString readLine() override;

    void writeLine(QByteArrayView line) override;
    using FileChannel::writeLine;

private:
    enum class Mode { Closed, Input, Output };

    void startInput(const QString &path, qint64 limit, bool whole);
    void requireMode(Mode mode) const;
    [[noreturn]] void failPastEnd() const;
    // After a read: one that ran up to where reading stopped, short of the
    // end of the file, may have been cut short.
    void requireWholeRead() const;
    void commitOutput();

    const ReplacementCalls &m_calls;
    Mode m_mode = Mode::Closed;
    QString m_path;
    TextReader m_reader;
    QStringConverter::Encoding m_encoding = QStringConverter::Latin1;
    bool m_inputGoesOn = false; // the file is longer than what was read
    QByteArray m_pending;       // what has been written since the file was opened
};
