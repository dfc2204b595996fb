#pragma once

#include <QByteArray>
#include <QString>

#include <system_error>

#include <sys/stat.h>

// The start of a regular file, read without ever waiting: a FIFO, a device or
// a folder at its name (or at the end of the links from it) is refused, not
// opened for reading, where it could block or never end.
struct FileStart {
    std::error_code error; // what kept it from being read; nothing else is set then
    QByteArray bytes;      // at most the limit's worth, from the start
    qint64 size = 0;       // the whole file's
};

FileStart readFileStart(const QString &path, qint64 limit);

// The error for a file of the given status that is not a regular file, which
// says what it is instead: "It is not a regular file but a FIFO (named pipe)."
// Its category is notRegularFileCategory().
std::error_code notRegularFileError(const struct stat &status);
const std::error_category &notRegularFileCategory();
