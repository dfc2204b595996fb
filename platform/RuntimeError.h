#pragma once

#include <QString>

#include <exception>

// A failure the program cannot go on from, as the platform reports it: an
// error number with its description, and the file it concerns. Thrown from
// deep inside an operation and caught in one place (KurvexApplication).
class RuntimeError : public std::exception {
public:
    enum Number {
        BadFileNameOrNumber = 52,
        FileNotFound = 53,
        DeviceIoError = 57,
        DiskFull = 61,
        InputPastEndOfFile = 62,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
    };

    RuntimeError(int number, QString fileName);

    int number() const { return m_number; }
    QString description() const;
    QString fileName() const { return m_fileName; }

    // The text of the message box that reports it.
    QString message() const;

    const char *what() const noexcept override { return "Kurvex run-time error"; }

private:
    int m_number;
    QString m_fileName;
};
