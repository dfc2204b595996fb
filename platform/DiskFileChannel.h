#pragma once

#include "platform/FileChannel.h"
#include "platform/TextReader.h"

#include <QByteArray>
#include <QTemporaryFile>

#include <memory>

// The file channel on the local disk. Files are 8-bit text: every byte comes
// back unchanged (Latin-1 to and from QString).
//
// A file opened for input is read whole at once; output is buffered.
class DiskFileChannel : public FileChannel {
public:
    DiskFileChannel();
    ~DiskFileChannel() override;

    void close() override;
    void openInput(const QString &path) override;
    void openOutput(const QString &path) override;
    void openReplacement(const QString &path) override;

    bool atEnd() const override;
    QString readField() override;
    double readNumber() override;
    QString readLine() override;

    void writeLine(QByteArrayView line) override;
    using FileChannel::writeLine;

private:
    enum class Mode { Closed, Input, Output };

    void requireMode(Mode mode) const;
    [[noreturn]] void failPastEnd() const;
    void flushOutput();
    void commitOutput();
    void startOutput(const QString &path, std::unique_ptr<QFile> output);

    Mode m_mode = Mode::Closed;
    QString m_path;
    TextReader m_reader;
    std::unique_ptr<QFile> m_output; // a QTemporaryFile for a replacement
    QByteArray m_pending;
};
