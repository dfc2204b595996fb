#pragma once

#include <QString>

// The folder the program runs from; all of its files live there.
class AppDirectory {
public:
    explicit AppDirectory(QString folder);

    // The folder holding the running executable.
    static AppDirectory ofExecutable();

    QString folder() const { return m_folder; }
    QString filePath(const QString &fileName) const;

private:
    QString m_folder;
};
