/*
 * Joins file names to one stored folder; a name that is already an absolute path comes back
 * unchanged.
 */
#include "platform/AppDirectory.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

AppDirectory::AppDirectory(QString folder) : m_folder(std::move(folder)) {}

AppDirectory AppDirectory::ofExecutable()
{
    return AppDirectory(QCoreApplication::applicationDirPath());
}

QString AppDirectory::filePath(const QString &fileName) const
{
    return QDir(m_folder).filePath(fileName);
}
