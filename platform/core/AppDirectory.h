#pragma once

#include <QString>

// The folder the program runs from, where its files live. An installed copy
// (its folder holds the file named by kInstalledMarker, which the package
// ships beside the program) never writes there, whoever runs it, root
// included: the files it writes go to the user's own data folder instead, and
// a file found there is read in place of the installed one, the redirection
// the classic desktop platform applies to programs in protected folders. A
// portable copy keeps its files beside itself, unless its folder is
// read-only: then it is redirected in the same way.
class AppDirectory {
public:
    static constexpr const char *kInstalledMarker = "installed";

    // Without a user folder, nothing is redirected.
    explicit AppDirectory(QString folder, QString userFolder = {});

    // The running executable's folder, redirected to the user's data folder
    // for Kurvex.
    static AppDirectory ofExecutable();

    // The user's data folder for Kurvex, as the XDG base directory rules
    // give it: under XDG_DATA_HOME when that is an absolute path (a relative
    // one is ignored), else under ~/.local/share, the home folder being HOME
    // or, when HOME is empty or unset, the user's home in the password
    // database. Empty when there is no home folder at all.
    static QString userDataFolder();

    // Where to read the named file from, and where to write it. The user's
    // folder is made when it is first written to; one that cannot be made
    // is a RuntimeError naming it.
    QString readPath(const QString &fileName) const;
    QString writePath(const QString &fileName) const;

private:
    bool redirected() const;

    QString m_folder;
    QString m_userFolder;
};
