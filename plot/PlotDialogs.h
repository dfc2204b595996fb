#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

// A file the learner chose to save into, and its type as the dialog lists it
// ("PNG image (*.png)").
struct ChosenFile {
    QString path;
    QString nameFilter;
};

// The standard dialogs the plot window's commands ask through: the file
// dialog of "Save Plot As..." and "Save Curve Sound As...", and the print
// dialog. Each command makes Qt's own, unless a test hands it others.
class PlotDialogs {
public:
    virtual ~PlotDialogs() = default;

    // The file to save into, starting at `suggestedPath` (its folder and name)
    // with `nameFilter`, one of `nameFilters`, selected; the name gets the
    // ending of the chosen type when it has none. Nothing when the learner
    // cancels.
    virtual std::optional<ChosenFile> askSaveFile(QWidget *parent, const QString &caption,
                                                  const QString &suggestedPath, const QStringList &nameFilters,
                                                  const QString &nameFilter) = 0;

    // Lets the learner choose and set up the printer. False when cancelled.
    virtual bool askPrinter(QWidget *parent, QPrinter &printer) = 0;
};

// Qt's own file and print dialogs.
class StandardPlotDialogs : public PlotDialogs {
public:
    std::optional<ChosenFile> askSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                          const QStringList &nameFilters, const QString &nameFilter) override;
    bool askPrinter(QWidget *parent, QPrinter &printer) override;
};

// "PNG image (*.png)" gives "png".
QString endingOfFilter(const QString &filter);
