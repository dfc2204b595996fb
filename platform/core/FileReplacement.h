#pragma once

#include <QByteArrayView>
#include <QString>

#include <system_error>

#include <sys/types.h>

// Writes `bytes` as the whole new content of the file at `path`, in one step:
// the bytes go to a temporary file beside it, every one of them is checked to
// have reached the disk, and only then does the new file take the old one's
// name, with the old one's permissions. Anything that goes wrong, a full disk
// included, leaves the old file exactly as it was and is given back as the
// system's error; nothing is given back when the file was replaced.
//
// The name is never followed: a symbolic link there is replaced by the file,
// and the file it points to is left alone. A write-protected file is refused
// (Permission denied), even for the system's administrator, whom the system
// would let replace it, and so is a file this user may not write, whoever
// may write the folder. Anything there that is not a regular file (a FIFO,
// a device, a folder) is refused as not a regular file (see
// notRegularFileError), before anything is opened.
//
// The temporary file has no name while it is written where the file system
// allows, so a program stopped meanwhile leaves nothing behind. Where it must
// have one (".<name>.kurvex-XXXXXX"), a later replacement of the same file
// removes it, once whoever wrote it has gone.
std::error_code replaceFile(const QString &path, QByteArrayView bytes);

// The system calls of a replacement that make and fill its temporary file
// and put it in place, the system's own by default. Tests put others in their place to see
// each failure handled.
struct ReplacementCalls {
    int (*openat)(int folder, const char *name, int flags, mode_t mode);
    ssize_t (*write)(int file, const void *bytes, size_t count);
    int (*fdatasync)(int file);
    int (*linkat)(int fromFolder, const char *from, int toFolder, const char *to, int flags);
    int (*renameat)(int fromFolder, const char *from, int toFolder, const char *to);

    static const ReplacementCalls &system();
};

std::error_code replaceFile(const QString &path, QByteArrayView bytes, const ReplacementCalls &calls);

// The system's words for the error, as the message boxes show them.
QString systemErrorText(std::error_code error);
