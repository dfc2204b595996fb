/*
 * Ties an exclusive flock on a lock file to one open descriptor, which the object owns and closes
 * to release the lock.
 */
#include "platform/core/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock FileLock::beside(const QString &path)
{
    const QFileInfo file(path);
    const QByteArray lockPath = QFile::encodeName(file.dir().filePath(QStringLiteral(".%1.lock").arg(file.fileName())));
    // Read-only is enough to lock it, so a lock file another user made serves too.
    const int lockFile = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (lockFile < 0)
        return {};
    int locked;
    do
        locked = ::flock(lockFile, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    // An interrupted wait has been resumed above; other failures return an object that holds
    // nothing.
    if (locked != 0) {
        ::close(lockFile);
        return {};
    }
    return FileLock(lockFile);
}

FileLock::FileLock(FileLock &&other) noexcept : m_file(std::exchange(other.m_file, -1)) {}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    // The lock held until now passes to the other object and lasts until that one is destroyed or
    // gives it away.
    std::swap(m_file, other.m_file);
    return *this;
}

FileLock::~FileLock()
{
    if (m_file >= 0)
        ::close(m_file);
}
