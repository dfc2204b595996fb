#pragma once

#include "platform/core/FileLock.h"

#include <QByteArrayView>
#include <QString>

// The program's one channel to its files. Every operation closes it first,
// opens its file, and closes it again when done; nothing stays open between
// events. Failures are thrown as RuntimeError, for the reaction that started
// the operation to catch at its own edge.
class FileChannel {
public:
    virtual ~FileChannel() = default;

    // Harmless when nothing is open. Closing a file opened for writing is what
    // puts the written lines on disk, and where writing them can fail.
    virtual void close() = 0;
    // Reads the whole file, as the text it holds: UTF-8 and UTF-16 too (see
    // readableText).
    virtual void openInput(const QString &path) = 0;
    // Reads no further than the first `bytes` bytes of the file, for a file
    // of which only the start counts, however large it is. A read that
    // reaches the end of those bytes while the file goes on fails as a read
    // past the end of the file: what it would give is not known.
    virtual void openInputStart(const QString &path, qint64 bytes) = 0;
    // Writes the file anew. The old file stays as it was until the channel is
    // closed; then the new content, once all of it is on disk, takes its
    // place in one step, with the old file's permissions. A failure, a full
    // disk too, leaves the old file as it was. A write-protected file is
    // refused (Permission denied), and a link at the name is replaced, never
    // followed.
    virtual void openReplacement(const QString &path) = 0;

    // Keeps other copies of the program that ask for the same lock away from
    // the file at `path` while the lock returned is held: a file written and
    // read back under it is read back as this copy wrote it. Locks nothing
    // where no other copy can reach the files.
    virtual FileLock lockAgainstOtherCopies(const QString &path);

    virtual bool atEnd() const = 0;
    virtual QString readField() = 0;
    virtual double readNumber() = 0;
    virtual QString readLine() = 0;

    // Writes the bytes followed by CR LF.
    virtual void writeLine(QByteArrayView line) = 0;
    void writeLine(const QString &text) { writeLine(QByteArrayView(text.toLatin1())); }
};

inline FileLock FileChannel::lockAgainstOtherCopies(const QString &) { return {}; }
