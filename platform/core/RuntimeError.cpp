#include "platform/core/RuntimeError.h"

#include <new>
#include <utility>

RuntimeError::RuntimeError(int number, QString fileName)
    : m_number(number), m_fileName(std::move(fileName))
{
}

RuntimeError RuntimeError::fromCurrentException()
{
    try {
        throw;
    } catch (const RuntimeError &error) {
        return error;
    } catch (const std::bad_alloc &) {
        return RuntimeError(OutOfMemory, {});
    } catch (...) {
        return RuntimeError(InternalError, {});
    }
}

QString RuntimeError::description() const
{
    switch (m_number) {
    case OutOfMemory: return QStringLiteral("Out of memory");
    case InternalError: return QStringLiteral("Internal error");
    case BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case FileNotFound: return QStringLiteral("File not found");
    case DeviceIoError: return QStringLiteral("Device I/O error");
    case DiskFull: return QStringLiteral("Disk full");
    case InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccessError: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    }
    return QStringLiteral("Application-defined or object-defined error");
}

QString RuntimeError::message() const
{
    QString text = QStringLiteral("Run-time error '%1':\n\n%2").arg(m_number).arg(description());
    if (!m_fileName.isEmpty())
        text += QStringLiteral("\n\n%1").arg(m_fileName);
    return text;
}
