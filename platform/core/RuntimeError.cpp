/*
 * Turns failures into numbered errors and into the text that reports them. An errno, an error code
 * or the exception in flight is mapped to one of the class's numbers, and description() derives
 * the fixed wording from that number alone. message() then joins the number, that wording, the
 * file name and the reason, leaving out the last two when they are empty.
 */
#include "platform/core/RuntimeError.h"

#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

RuntimeError::RuntimeError(int number, QString fileName, QString reason)
    : m_number(number), m_fileName(std::move(fileName)), m_reason(std::move(reason))
{
    // Needs m_number, which is initialised before the body runs. EACCES brings the system's
    // "Permission denied", the same as the description, so the reason is emptied and the message
    // says it once.
    if (m_reason.compare(description(), Qt::CaseInsensitive) == 0)
        m_reason.clear();
}

RuntimeError RuntimeError::fromSystemError(int systemError, QString fileName)
{
    // Stands for every errno not listed below, EIO for instance.
    int number = DeviceIoError;
    switch (systemError) {
    case ENOSPC:
    case EDQUOT: number = DiskFull; break;
    case EACCES:
    case EPERM:
    case EROFS: number = PermissionDenied; break;
    case ENOENT:
    case ENOTDIR: number = PathNotFound; break;
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG: number = PathFileAccessError; break;
    }
    return RuntimeError(number, std::move(fileName),
                        QString::fromLocal8Bit(std::generic_category().message(systemError)));
}

RuntimeError RuntimeError::fromSystemError(std::error_code error, QString fileName)
{
    // Only in these two categories is the value taken as an errno. The type bits of a file that is
    // not regular would otherwise be looked up as an unrelated system error, so other categories
    // contribute just their message.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return fromSystemError(error.value(), std::move(fileName));
    return RuntimeError(PathFileAccessError, std::move(fileName), QString::fromLocal8Bit(error.message()));
}

RuntimeError RuntimeError::fromCurrentException()
{
    // Rethrowing lets the handlers sort the exception by type; with none in flight, the bare throw
    // would end the program through std::terminate.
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
    case FileTooLarge: return QStringLiteral("File too large");
    }
    // Reached for a number outside the enum, which the constructor accepts because it takes a
    // plain int.
    return QStringLiteral("Application-defined or object-defined error");
}

QString RuntimeError::message() const
{
    QString text = QStringLiteral("Run-time error '%1':\n\n%2").arg(m_number).arg(description());
    if (!m_fileName.isEmpty())
        text += QStringLiteral("\n\n%1").arg(m_fileName);
    if (!m_reason.isEmpty())
        text += QStringLiteral("\n\n%1").arg(m_reason);
    return text;
}
