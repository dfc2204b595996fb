#pragma once

#include "plot/PlotDialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <optional>

// What the plot window's dialogs were last answered, kept for the rest of
// the run: a plot window opened again offers the same.

// The folder and type a save dialog last saved with.
struct SaveMemory {
    QString folder; // empty until the first answer
    QString nameFilter;

    // Asks where to save a file named `name` (without its ending): in the
    // folder and type last saved with, the first time in `firstFolder` with
    // the first type; and remembers the answer. The type that comes back is
    // the one whose ending the chosen name has: a learner who types
    // "plot.svg" with PNG selected saves an SVG drawing.
    std::optional<ChosenFile> ask(PlotDialogs &dialogs, QWidget *parent, const QString &caption, const QString &name,
                                  const QStringList &nameFilters, const QString &firstFolder);
};

// The printer as the learner last set it up.
class PrinterSettings {
public:
    explicit PrinterSettings(const QPrinter &printer);
    void applyTo(QPrinter &printer) const;

private:
    QPrinter::OutputFormat m_format;
    QString m_printerName;
    QString m_outputFileName;
    QPageLayout m_pageLayout;
    QPrinter::ColorMode m_colorMode;
    int m_copies;
    bool m_collate;
    QPrinter::DuplexMode m_duplex;
};

struct DialogMemory {
    SaveMemory plotPicture;
    SaveMemory curveSound;
    SaveMemory brailleDescription;
    SaveMemory tactilePicture;
    std::optional<PrinterSettings> printer; // none until the first print
};

// The run's memory.
DialogMemory &dialogMemory();
