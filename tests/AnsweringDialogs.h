#pragma once

// Dialogs that answer as the test's learner would, in place of Qt's own, and
// note what each was offered.

#include "plot/PlotDialogs.h"

#include <QPageLayout>
#include <QPrinter>

#include <functional>

struct AnsweringDialogs : PlotDialogs {
    struct SaveOffer {
        QString suggestedPath;
        QStringList nameFilters;
        QString nameFilter;
    };
    // The printer as the print dialog showed it.
    struct PrinterOffer {
        QPageLayout pageLayout;
        QPrinter::ColorMode colorMode;
        QString outputFileName;
    };

    std::optional<ChosenFile> askSaveFile(QWidget *, const QString &, const QString &suggestedPath,
                                          const QStringList &nameFilters, const QString &nameFilter) override
    {
        saveOffers.append({suggestedPath, nameFilters, nameFilter});
        if (savePath.isEmpty())
            return std::nullopt;
        return ChosenFile{savePath, saveFilter.isEmpty() ? nameFilter : saveFilter};
    }

    bool askPrinter(QWidget *, QPrinter &printer) override
    {
        printerOffers.append({printer.pageLayout(), printer.colorMode(), printer.outputFileName()});
        return setUpPrinter && setUpPrinter(printer);
    }

    // Prints into a PDF file, the rest as offered.
    static std::function<bool(QPrinter &)> printInto(const QString &path)
    {
        return [path](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
    }

    QString savePath;   // empty: the learner cancels
    QString saveFilter; // empty: the type offered
    std::function<bool(QPrinter &)> setUpPrinter; // none: the learner cancels
    QList<SaveOffer> saveOffers;
    QList<PrinterOffer> printerOffers;
};
