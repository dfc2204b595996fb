#pragma once

#include <QString>

#include <exception>
#include <system_error>

// A failure the program cannot go on from, as the platform reports it: an
// error number with its description, and the file it concerns. Thrown from
// deep inside an operation and caught at the edge of the reaction to an
// event that started it, never later: it must not pass through the toolkit.
class RuntimeError : public std::exception {
public:
    enum Number {
        OutOfMemory = 7,
        InternalError = 51,
        BadFileNameOrNumber = 52,
        FileNotFound = 53,
        DeviceIoError = 57,
        DiskFull = 61,
        InputPastEndOfFile = 62,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        // The program's own: the platform has no number for a file larger
        // than the program takes.
        FileTooLarge = 31,
    };

    // The reason, when given, is what the system or the program says went
    // wrong in words of its own ("No space left on device").
    RuntimeError(int number, QString fileName, QString reason = {});

    // A failed system call on the file, by the error number it set (errno):
    // the platform's number that comes nearest, with the system's words.
    static RuntimeError fromSystemError(int systemError, QString fileName);
    // The same for an error of the system's or of the program's own making
    // (a file that is not a regular file), with its words.
    static RuntimeError fromSystemError(std::error_code error, QString fileName);

    // The exception being handled, as the platform would report it: a
    // RuntimeError as it is, running out of memory as "Out of memory", and
    // anything else as "Internal error". Only inside a catch block.
    static RuntimeError fromCurrentException();

    int number() const { return m_number; }
    QString description() const;
    QString fileName() const { return m_fileName; }
    // Empty when it would only repeat the description.
    QString reason() const { return m_reason; }

    // The text of the message box that reports it.
    QString message() const;

    const char *what() const noexcept override { return "Kurvex run-time error"; }

private:
    int m_number;
    QString m_fileName;
    QString m_reason;
};
