/*
 * Reads the start of a file, up to a limit, and only if the file is regular. The path is checked
 * with stat, opened, then checked again through the descriptor, so the bytes come from the same
 * file that passed the second check. Errors from system calls carry errno in the generic category;
 * a wrong kind of file gets a category of its own, numbered by the file's type bits.
 */
#include "platform/core/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// Its error numbers are the file's type bits (S_IFIFO, S_IFDIR, ...).
class NotRegularFileCategory : public std::error_category {
public:
    const char *name() const noexcept override { return "kurvex-file-kind"; }
    std::string message(int type) const override
    {
        const char *kind = "some other kind of file";
        switch (mode_t(type)) {
        case S_IFDIR: kind = "a folder"; break;
        case S_IFIFO: kind = "a FIFO (named pipe)"; break;
        case S_IFCHR:
        case S_IFBLK: kind = "a device"; break;
        case S_IFSOCK: kind = "a socket"; break;
        case S_IFLNK: kind = "a symbolic link"; break;
        }
        return std::string("It is not a regular file but ") + kind + '.';
    }
};

} // namespace

const std::error_category &notRegularFileCategory()
{
    static const NotRegularFileCategory category;
    return category;
}

std::error_code notRegularFileError(const struct stat &status)
{
    // Masking drops the permission bits: mode 010644 becomes 010000, which is S_IFIFO, a value
    // message() can switch on.
    return std::error_code(int(status.st_mode & S_IFMT), notRegularFileCategory());
}

FileStart readFileStart(const QString &path, qint64 limit)
{
    FileStart start;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // Asked before opening, since opening some devices already does something.
    if (::stat(name.constData(), &status) != 0) {
        start.error = lastError();
        return start;
    }
    if (!S_ISREG(status.st_mode)) {
        start.error = notRegularFileError(status);
        return start;
    }
    // And asked again of what was opened, which may have been put there since.
    const int file = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // fstat describes the open descriptor, which a rename at the path can no longer change.
    if (file < 0 || ::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        start.error = file < 0 ? lastError() : notRegularFileError(status);
        if (file >= 0)
            ::close(file);
        return start;
    }
    start.size = status.st_size;
    // Only the bytes are capped: a file of 100000 bytes with a limit of 65536 still reports size
    // 100000, so a caller can tell that it got just a part.
    start.bytes.resize(std::min<qint64>(start.size, limit));
    qsizetype filled = 0;
    while (filled < start.bytes.size()) {
        const ssize_t got = ::read(file, start.bytes.data() + filled, size_t(start.bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            start.error = lastError();
            break;
        }
        if (got == 0) // cut short while being read
            break;
        filled += got;
    }
    ::close(file);
    // resize() leaves new bytes uninitialised, so whatever no read filled is cut off.
    start.bytes.truncate(filled);
    return start;
}
