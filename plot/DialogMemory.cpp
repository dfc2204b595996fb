#include "plot/DialogMemory.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The type a file of that name is saved as: the chosen one if the name has
// its ending, else the first with the name's ending. An ending no type has
// keeps the chosen type, and the save then says what it cannot write.
QString typeSaved(const ChosenFile &chosen, const QStringList &nameFilters)
{
    const QString ending = QFileInfo(chosen.path).suffix().toLower();
    if (endingOfFilter(chosen.nameFilter) == ending)
        return chosen.nameFilter;
    for (const QString &filter : nameFilters) {
        if (endingOfFilter(filter) == ending)
            return filter;
    }
    return chosen.nameFilter;
}

} // namespace

std::optional<ChosenFile> SaveMemory::ask(PlotDialogs &dialogs, QWidget *parent, const QString &caption,
                                          const QString &name, const QStringList &nameFilters,
                                          const QString &firstFolder)
{
    const QString filter = nameFilters.contains(nameFilter) ? nameFilter : nameFilters.value(0);
    const QString path = QDir(folder.isEmpty() ? firstFolder : folder).filePath(name + u'.' + endingOfFilter(filter));
    std::optional<ChosenFile> chosen = dialogs.askSaveFile(parent, caption, path, nameFilters, filter);
    if (!chosen)
        return std::nullopt;
    chosen->nameFilter = typeSaved(*chosen, nameFilters);
    folder = QFileInfo(chosen->path).absolutePath();
    nameFilter = chosen->nameFilter;
    return chosen;
}

DialogMemory &dialogMemory()
{
    static DialogMemory memory;
    return memory;
}
