#include "platform/core/AppDirectory.h"

#include "platform/core/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <utility>

AppDirectory::AppDirectory(QString folder, QString userFolder)
    : m_folder(std::move(folder)), m_userFolder(std::move(userFolder))
{
}

AppDirectory AppDirectory::ofExecutable()
{
    return AppDirectory(QCoreApplication::applicationDirPath(),
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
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
