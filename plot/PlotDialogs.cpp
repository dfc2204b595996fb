/*
 * Asks for a save path with its type, or for printer settings, through modal dialogs. The save
 * dialog's default suffix follows the selected filter, while the printer question is passed to a
 * function looked up by name in a separate module at each call.
 */
#include "plot/PlotDialogs.h"

#include "platform/core/LoadableModule.h"
#include "plot/PlotPrinting.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QString endingOfFilter(const QString &filter)
{
    // Captures the word characters after the first "*.", so "Images (*.png *.jpg)" gives "png" and
    // a filter without such a pattern gives an empty string.
    static const QRegularExpression ending(QStringLiteral("\\*\\.(\\w+)"));
    return ending.match(filter).captured(1);
}

std::optional<ChosenFile> StandardPlotDialogs::askSaveFile(QWidget *parent, const QString &caption,
                                                           const QString &suggestedPath,
                                                           const QStringList &nameFilters, const QString &nameFilter)
{
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilter);
    // Set by hand for the filter selected at the start; the connection below covers only later
    // choices.
    dialog.setDefaultSuffix(endingOfFilter(nameFilter));
    // Qt's dialog gives a name that has an ending the chosen type's ending;
    // one typed without gets it too.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(endingOfFilter(filter)); });
    const QFileInfo suggested(suggestedPath);
    dialog.setDirectory(suggested.absolutePath());
    dialog.selectFile(suggested.fileName());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ChosenFile{dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

bool StandardPlotDialogs::askPrinter(QWidget *parent, QPrinter &printer)
{
    // Asked only while printing, from the print module, which is loaded then.
    QString notLoaded;
    // The cast is unchecked: the module's function must have exactly the AskPrinter signature. A
    // null result ends in false, the same answer as a cancelled dialog.
    const auto ask = reinterpret_cast<AskPrinter>(
        moduleFunction(QCoreApplication::applicationDirPath(), kPrintModuleFileName, kAskPrinterSymbol, notLoaded));
    return ask && ask(parent, &printer);
}
