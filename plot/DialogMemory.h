#pragma once

#include "plot/PlotDialogs.h"

#include <QString>
#include <QStringList>

#include <memory>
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

// The printer as the learner last set it up, made and read by the print
// module (PlotPrinting.h).
class PrinterSettings;

struct DialogMemory {
    SaveMemory plotPicture;
    SaveMemory curveSound;
    SaveMemory brailleDescription;
    SaveMemory tactilePicture;
    std::shared_ptr<PrinterSettings> printer; // none until the first print
};

// The run's memory.
DialogMemory &dialogMemory();
