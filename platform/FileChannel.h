#pragma once

#include <QByteArrayView>
#include <QString>

// The program's one channel to its files. Every operation closes it first,
// opens its file, and closes it again when done; nothing stays open between
// events. Failures are thrown as RuntimeError.
class FileChannel {
public:
    virtual ~FileChannel() = default;

    // Harmless when nothing is open. Closing a file opened for output is what
    // puts the written lines on disk.
    virtual void close() = 0;
    virtual void openInput(const QString &path) = 0;
    // Creates the file afresh, replacing any old one at once, and writes it.
    virtual void openOutput(const QString &path) = 0;
    // For a file that must never be seen half-written: the new content is
    // written beside it and takes its place in one step when closed.
    virtual void openReplacement(const QString &path) = 0;

    virtual bool atEnd() const = 0;
    virtual QString readField() = 0;
    virtual double readNumber() = 0;
    virtual QString readLine() = 0;

    // Writes the bytes followed by CR LF.
    virtual void writeLine(QByteArrayView line) = 0;
    void writeLine(const QString &text) { writeLine(QByteArrayView(text.toLatin1())); }
};
