#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PlotDialogs;
class PrinterSettings;
class QPaintDevice;
class QPrinter;
class QWidget;

// Printing (Qt Print Support, the printer and its dialog) is a module of its
// own (platform/core/LoadableModule.h), loaded at the first "Print Plot...":
// a start-up or a plot never needs it.
inline const QString kPrintModuleFileName = QStringLiteral("kurvex-print.so");

// What printing the plot needs from the window. The module holds none of the
// program's code: what it needs of it comes in as functions.
struct PlotPrintJob {
    PlotDialogs *dialogs;
    QWidget *parent;
    // The printer as last set up, for the rest of the run; the module makes
    // it at the first print.
    std::shared_ptr<PrinterSettings> *remembered;
    // The picture's size, which decides the page's orientation at first.
    QSize pictureSize;
    // Paints the picture, in grey scale or not, into `target` on a device
    // just set up; a failure comes back as `failure`.
    std::function<std::optional<QString>(QPaintDevice &device, const QRectF &target, bool greyScale,
                                         const QString &failure)>
        paint;
    // Replaces the file at `path` with the document printed into memory, as
    // a saved picture is replaced; a failure comes back as its reason.
    std::function<std::optional<QString>(const QString &path, const QByteArray &printed)> keepPrintedFile;
};

// The module's entry points. Printing the plot as the learner sets it up:
// false when it failed, and `failure` then says why (a cancelled dialog is
// no failure).
inline constexpr char kPrintPlotSymbol[] = "kurvexPrintPlot";
using PrintPlot = bool (*)(const PlotPrintJob *job, QString *failure);
// Qt's print dialog on `printer`; false when cancelled.
inline constexpr char kAskPrinterSymbol[] = "kurvexAskPrinter";
using AskPrinter = bool (*)(QWidget *parent, QPrinter *printer);
