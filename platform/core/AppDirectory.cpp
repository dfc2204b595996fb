#include "platform/core/AppDirectory.h"

#include "platform/core/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#include <utility>

#include <pwd.h>
#include <unistd.h>

AppDirectory::AppDirectory(QString folder, QString userFolder)
    : m_folder(std::move(folder)), m_userFolder(std::move(userFolder))
{
}

AppDirectory AppDirectory::ofExecutable()
{
    return AppDirectory(QCoreApplication::applicationDirPath(), userDataFolder());
}

QString AppDirectory::userDataFolder()
{
    // The toolkit's own answer takes a relative XDG_DATA_HOME as it is, and
    // the root for a missing HOME.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isRelativePath(dataHome)) {
        QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) {
            const struct passwd *user = ::getpwuid(::getuid());
            if (!user || !user->pw_dir || !*user->pw_dir)
                return {};
            home = QFile::decodeName(user->pw_dir);
        }
        dataHome = home + QLatin1String("/.local/share");
    }
    return QDir::cleanPath(dataHome + u'/' + QCoreApplication::applicationName());
}

bool AppDirectory::redirected() const
{
    // Asked each time: a portable copy may be moved to a read-only medium.
    // Being writable says nothing of an installed copy, as root writes anywhere.
    return !m_userFolder.isEmpty() && (QFileInfo::exists(QDir(m_folder).filePath(QLatin1String(kInstalledMarker)))
                                       || !QFileInfo(m_folder).isWritable());
}

QString AppDirectory::readPath(const QString &fileName) const
{
    if (redirected()) {
        const QString userCopy = QDir(m_userFolder).filePath(fileName);
        if (QFileInfo::exists(userCopy))
            return userCopy;
    }
    return QDir(m_folder).filePath(fileName);
}

QString AppDirectory::writePath(const QString &fileName) const
{
    if (redirected()) {
        std::error_code error;
        std::filesystem::create_directories(QFile::encodeName(m_userFolder).toStdString(), error);
        if (error)
            throw RuntimeError::fromSystemError(error.value(), m_userFolder);
        return QDir(m_userFolder).filePath(fileName);
    }
    return QDir(m_folder).filePath(fileName);
}
