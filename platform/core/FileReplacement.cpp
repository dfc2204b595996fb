#include "platform/core/FileReplacement.h"

#include "platform/core/RegularFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

std::error_code systemError(int number) { return std::error_code(number, std::generic_category()); }

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes it and tells whether that worked: on a network file system,
    // closing is where a write may fail last.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

QByteArray temporaryPrefix(const QByteArray &name) { return '.' + name + ".kurvex-"; }

QByteArray temporaryName(const QByteArray &name)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary = temporaryPrefix(name);
    for (int i = 0; i < 6; ++i)
        temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return temporary;
}

// A file system that cannot make unnamed files says so in one of these ways.
bool unnamedFilesUnsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// The temporary file, open for writing and locked until it has taken the
// file's place or is gone: the lock tells a cleanup by another copy of the
// program that it is still in use. The lock is held by a second descriptor
// of its own, so that the file can be closed, and a failure to close it
// seen, before the rename.
struct Temporary {
    Descriptor file;
    Descriptor lock;
    QByteArray name; // empty while it has none
};

std::error_code createTemporary(int folder, const QByteArray &name, mode_t mode, const ReplacementCalls &calls,
                                Temporary &temporary)
{
    temporary.file.reset(calls.openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!temporary.file.isOpen()) {
        if (!unnamedFilesUnsupported(errno))
            return lastError();
        do {
            temporary.name = temporaryName(name);
            temporary.file.reset(calls.openat(folder, temporary.name.constData(),
                                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        } while (!temporary.file.isOpen() && errno == EEXIST);
        if (!temporary.file.isOpen())
            return lastError();
    }
    temporary.lock.reset(::fcntl(temporary.file.get(), F_DUPFD_CLOEXEC, 0));
    if (!temporary.lock.isOpen() || ::flock(temporary.lock.get(), LOCK_EX) != 0)
        return lastError();
    return {};
}

// Every byte, however many calls the system takes for them.
std::error_code writeAll(int file, QByteArrayView bytes, const ReplacementCalls &calls)
{
    const char *next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = calls.write(file, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        next += written;
        left -= written;
    }
    return {};
}

// Gives an unnamed temporary file a name beside the file it replaces, so that
// it can be renamed over it.
std::error_code nameTemporary(int folder, const QByteArray &name, const ReplacementCalls &calls, Temporary &temporary)
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", temporary.file.get());
    do {
        temporary.name = temporaryName(name);
        if (calls.linkat(AT_FDCWD, self, folder, temporary.name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return {};
    } while (errno == EEXIST);
    temporary.name.clear();
    return lastError();
}

// Removes what replacements of this file stopped before their rename left
// beside it: a file named as they name theirs, which nobody holds locked.
void removeLeftovers(const QString &folder, const QByteArray &name)
{
    const QString prefix = QFile::decodeName(temporaryPrefix(name));
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.startsWith(prefix) || entry.size() != prefix.size() + 6)
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        const Descriptor leftover(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (leftover.isOpen() && ::flock(leftover.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

} // namespace

const ReplacementCalls &ReplacementCalls::system()
{
    static constexpr ReplacementCalls calls{
        [](int folder, const char *name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); },
        ::write, ::fdatasync, ::linkat, ::renameat};
    return calls;
}

std::error_code replaceFile(const QString &path, QByteArrayView bytes)
{
    return replaceFile(path, bytes, ReplacementCalls::system());
}

std::error_code replaceFile(const QString &path, QByteArrayView bytes, const ReplacementCalls &calls)
{
    const QFileInfo target(path);
    const QByteArray name = QFile::encodeName(target.fileName());
    if (name.isEmpty())
        return systemError(EISDIR);
    const QString folderPath = target.absolutePath();
    const Descriptor folder(::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return lastError();

    // A new file gets what the user's umask leaves of read and write for
    // all; one that replaces another, that file's permissions.
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat old {};
    // Asked of the name itself, before anything opens it: a FIFO would keep
    // whoever opened it waiting for a reader, and a device would be written.
    if (::fstatat(folder.get(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISREG(old.st_mode)) {
            if (!(old.st_mode & S_IWUSR))
                return systemError(EACCES);
            // The user's own right to write it, as the system judges it for
            // this user (groups, access lists), not by its owner's bit.
            if (::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0)
                return lastError();
            mode = old.st_mode & 07777;
            keepMode = true;
        } else if (!S_ISLNK(old.st_mode)) {
            return notRegularFileError(old);
        }
    } else if (errno != ENOENT) {
        return lastError();
    }

    Temporary temporary;
    std::error_code error = createTemporary(folder.get(), name, keepMode ? 0600 : mode, calls, temporary);
    if (!error && keepMode && ::fchmod(temporary.file.get(), mode) != 0)
        error = lastError();
    if (!error)
        error = writeAll(temporary.file.get(), bytes, calls);
    // On the disk, not only in the system's cache: a full disk or a failing
    // device may show only here.
    if (!error && calls.fdatasync(temporary.file.get()) != 0)
        error = lastError();
    if (!error && temporary.name.isEmpty())
        error = nameTemporary(folder.get(), name, calls, temporary);
    if (!error && !temporary.file.close())
        error = lastError();
    if (!error && calls.renameat(folder.get(), temporary.name.constData(), folder.get(), name.constData()) != 0)
        error = lastError();
    if (error) {
        if (!temporary.name.isEmpty())
            ::unlinkat(folder.get(), temporary.name.constData(), 0);
        return error;
    }
    removeLeftovers(folderPath, name);
    return {};
}

QString systemErrorText(std::error_code error) { return QString::fromLocal8Bit(error.message()); }
