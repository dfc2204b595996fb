#include "plot/PlotPictureCommands.h"

#include "platform/core/Desktop.h"
#include "plot/core/PlotGrid.h"
#include "plot/frmPlot2.h"
#include "plot/LineShape.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotContextMenu.h"
#include "plot/PlotDialogs.h"
#include "plot/PlotExport.h"
#include "plot/PlotPicture.h"
#include "plot/RedLines.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QStandardPaths>

namespace {

constexpr double kPictureDensity = 2.0;

SceneLine sceneLine(const LineShape *line) { return {line->ends(), line->color()}; }

// The learner's pictures folder, or the home folder when there is none.
QString pictureFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

PlotPictureCommands::PlotPictureCommands(frmPlot2 &window, PlotContextMenu &menu, Desktop &desktop)
    : QObject(&window), m_window(window), m_desktop(desktop), m_dialogs(std::make_unique<StandardPlotDialogs>())
{
    menu.addCommand("mnuCopyPlot", QStringLiteral("Copy Plot"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                    [this] { mnuCopyPlotClicked(); });
    menu.addCommand("mnuSavePlot", QStringLiteral("Save Plot As..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                    [this] { mnuSavePlotClicked(); });
    menu.addCommand("mnuPrintPlot", QStringLiteral("Print Plot..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                    [this] { mnuPrintPlotClicked(); });
}

PlotPictureCommands::~PlotPictureCommands() = default;

void PlotPictureCommands::setDialogs(std::unique_ptr<PlotDialogs> dialogs) { m_dialogs = std::move(dialogs); }

PlotPicture PlotPictureCommands::picture() const
{
    const RedLines &redLines = *m_window.redLines();
    const auto *plusFifteenTick = m_window.findChild<const LineShape *>(QStringLiteral("Line30"));
    return PlotPicture({
        .background = m_window.palette().color(QPalette::Window),
        .ink = m_window.palette().color(QPalette::WindowText),
        .tickFont = m_window.findChild<const QLabel *>(QLatin1String(tickLabels().front().name))->font(),
        // From the bottom: the vertical red line, the horizontal one, the x = +15 tick.
        .linesOverLabels = {sceneLine(redLines.Line44), sceneLine(redLines.Line61), sceneLine(plusFifteenTick)},
        .plotLayer = m_window.canvas()->layer().image(),
    });
}

double PlotPictureCommands::pixelScale() const { return kPictureDensity * m_window.devicePixelRatioF(); }

void PlotPictureCommands::mnuCopyPlotClicked()
{
    QGuiApplication::clipboard()->setImage(picture().toImage(pixelScale()));
}

void PlotPictureCommands::mnuSavePlotClicked()
{
    const QString path = m_dialogs->askSavePath(&m_window, QStringLiteral("Save Plot As"),
                                                QDir(pictureFolder()).filePath(QStringLiteral("plot.png")),
                                                plotPictureNameFilters());
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = savePlotPicture(picture(), path, pixelScale()))
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("The plot could not be saved as %1.\n\n%2")
                                  .arg(QDir::toNativeSeparators(path), *failure));
}

void PlotPictureCommands::mnuPrintPlotClicked()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(QStringLiteral("Plot"));
    if (!m_dialogs->askPrinter(&m_window, printer))
        return;
    if (const std::optional<QString> failure = printPlotPicture(picture(), printer))
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("The plot could not be printed.\n\n%1").arg(*failure));
}
