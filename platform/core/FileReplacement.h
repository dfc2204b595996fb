#pragma once

#include <QByteArrayView>
#include <QString>

#include <system_error>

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
// would let replace it.
//
// The temporary file has no name while it is written where the file system
// allows, so a program stopped meanwhile leaves nothing behind. Where it must
// have one (".<name>.kurvex-XXXXXX"), a later replacement of the same file
// removes it, once whoever wrote it has gone.
std::error_code replaceFile(const QString &path, QByteArrayView bytes);

// The system's words for the error, as the message boxes show them.
QString systemErrorText(std::error_code error);
