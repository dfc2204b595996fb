#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// The standard dialogs the plot window's commands ask through. Tests put
// answers of their own in their place.
class PlotDialogs {
public:
    virtual ~PlotDialogs() = default;

    // The file to save to, starting at `suggestedPath` (its folder and name);
    // the name gets the ending of the chosen filter when it has none. Empty
    // when the learner cancels.
    virtual QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                const QStringList &nameFilters) = 0;

    // Lets the learner choose and set up the printer. False when cancelled.
    virtual bool askPrinter(QWidget *parent, QPrinter &printer) = 0;
};

// Qt's own file and print dialogs.
class StandardPlotDialogs : public PlotDialogs {
public:
    QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedPath,
                        const QStringList &nameFilters) override;
    bool askPrinter(QWidget *parent, QPrinter &printer) override;
};
