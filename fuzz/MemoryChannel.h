#pragma once

// A file channel on files kept in memory, for the fuzzers: what is written
// to a path reads back from it through the program's own reader.

#include "platform/core/FileChannel.h"
#include "platform/core/TextReader.h"

#include <QByteArray>
#include <QHash>

#include <cstdlib>
#include <optional>

class MemoryChannel : public FileChannel {
public:
    void close() override
    {
        m_output = nullptr;
        m_input.reset();
    }
    void openInput(const QString &path) override
    {
        close();
        m_input.emplace(files.value(path));
    }
    void openInputStart(const QString &, qint64) override { std::abort(); }
    void openReplacement(const QString &path) override
    {
        close();
        m_output = &files[path];
        m_output->resize(0); // keeps its room for the next file
    }

    bool atEnd() const override { return input().atEnd(); }
    QString readField() override { return QString::fromLatin1(require(input().readField())); }
    double readNumber() override { return require(input().readNumber()); }
    QString readLine() override { return QString::fromLatin1(require(input().readLine())); }

    void writeLine(QByteArrayView line) override
    {
        if (!m_output)
            std::abort();
        m_output->append(line);
        m_output->append("\r\n");
    }
    using FileChannel::writeLine;

    QHash<QString, QByteArray> files;

private:
    // The program never reads past the end or from a closed channel.
    template <typename T>
    static T require(std::optional<T> value)
    {
        if (!value)
            std::abort();
        return *value;
    }
    TextReader &input() const
    {
        if (!m_input)
            std::abort();
        return *m_input;
    }

    QByteArray *m_output = nullptr;
    mutable std::optional<TextReader> m_input;
};
