/*
 * Puts five commands on the plot's context menu that copy, save, print or describe the curves.
 * Each command reads the curves afresh when it runs, so nothing drawn is kept between commands.
 * The saving commands share one path: ask for a file through the replaceable dialogs, stop if none
 * was chosen, then make the output and show a message if writing it fails. Printing instead loads
 * a separate module and hands it a job of pointers and functions, which the module calls back
 * before it returns.
 */
#include "plot/PlotPictureCommands.h"

#include "curves/core/PlottedCurves.h"
#include "pictures/PlotExport.h"
#include "pictures/PlotPicture.h"
#include "pictures/TactilePicture.h"
#include "platform/core/Desktop.h"
#include "platform/core/LoadableModule.h"
#include "plot/DialogMemory.h"
#include "plot/PlotContextMenu.h"
#include "plot/PlotDialogs.h"
#include "plot/PlotPrinting.h"
#include "words/core/BrailleFile.h"
#include "words/core/PlotDescription.h"
#include "words/core/SuggestedFileName.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Multiplied by the window's device pixel ratio in pixelScale().
constexpr double kPictureDensity = 2.0;

// The learner's pictures folder, or the home folder when there is none.
QString pictureFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The empty test has to stay: QDir takes an empty path for the current directory, which
    // exists, so an empty folder would be returned instead of the home folder.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// The learner's documents folder, or the home folder when there is none.
QString documentFolder()
{
    // The system may name a folder that was never created, hence the test for existence as well.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The name comes from the equations alone, in the order in which the curves are held; with nothing
// plotted, suggestedFileName() gets an empty list.
QString suggestedName(const PlottedCurves &plotted)
{
    std::vector<Equation> equations;
    for (const PlottedCurve &curve : plotted.curves())
        equations.push_back(curve.curve.equation);
    return suggestedFileName(equations);
}

} // namespace

// The window becomes the QObject parent and deletes this object. The window, curves and desktop
// are held by reference, so they must outlive it.
PlotPictureCommands::PlotPictureCommands(QWidget &window, const PlottedCurves &plotted, PlotContextMenu &menu,
                                         Desktop &desktop)
    : QObject(&window),
      m_window(window),
      m_plotted(plotted),
      m_desktop(desktop),
      m_dialogs(std::make_unique<StandardPlotDialogs>())
{
    // The reactions capture a bare `this`, so the menu must not run one after this object is gone.
    menu.addCommand("mnuCopyPlot", QStringLiteral("Copy Plot"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                    [this] { mnuCopyPlotClicked(); });
    menu.addCommand("mnuSavePlot", QStringLiteral("Save Plot As..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                    [this] { mnuSavePlotClicked(); });
    menu.addCommand("mnuPrintPlot", QStringLiteral("Print Plot..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                    [this] { mnuPrintPlotClicked(); });
    menu.addCommand("mnuSaveBraille", QStringLiteral("Save Description as Braille (BRF)..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), [this] { mnuSaveBrailleClicked(); });
    menu.addCommand("mnuSaveTactile", QStringLiteral("Save Tactile Picture..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), [this] { mnuSaveTactileClicked(); });
}

// Defined here because the header only declares PlotDialogs, and deleting it through the
// unique_ptr needs the full type.
PlotPictureCommands::~PlotPictureCommands() = default;

// Takes ownership and destroys the previous dialogs. It must not be given null, since the commands
// dereference m_dialogs unchecked, nor be called while a print job holds the old pointer.
void PlotPictureCommands::setDialogs(std::unique_ptr<PlotDialogs> dialogs) { m_dialogs = std::move(dialogs); }

// Read anew at each use, so a window moved to another screen is followed: a device pixel ratio of
// 1.5 gives a scale of 3.
double PlotPictureCommands::pixelScale() const { return kPictureDensity * m_window.devicePixelRatioF(); }

void PlotPictureCommands::mnuCopyPlotClicked()
{
    // Unlike a saved picture, the copied one is given no description.
    QGuiApplication::clipboard()->setImage(PlotPicture(m_plotted.curves()).toImage(pixelScale()));
}

void PlotPictureCommands::mnuSavePlotClicked()
{
    std::vector<Equation> equations;
    for (const PlottedCurve &plotted : m_plotted.curves())
        equations.push_back(plotted.curve.equation);
    const std::optional<ChosenFile> chosen =
        dialogMemory().plotPicture.ask(*m_dialogs, &m_window, QStringLiteral("Save Plot As"),
                                       suggestedFileName(equations), plotPictureNameFilters(), pictureFolder());
    if (!chosen)
        return;
    // The chosen name filter, not the file's extension, decides the ink; every filter but the
    // black and white PDF one gives colour.
    const CurveInk ink = chosen->nameFilter == kBlackAndWhitePdfFilter ? CurveInk::BlackAndWhite : CurveInk::Colour;
    PlotPicture picture(m_plotted.curves(), ink);
    picture.setDescription(describePlot(m_plotted));
    // A value here means failure and holds the reason. Both texts go into one arg() call, so a
    // "%2" within the path is left alone, where chained calls would replace it.
    if (const std::optional<QString> failure = savePlotPicture(picture, chosen->path, pixelScale()))
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("The plot could not be saved as %1.\n\n%2")
                                  .arg(QDir::toNativeSeparators(chosen->path), *failure));
}

void PlotPictureCommands::mnuPrintPlotClicked()
{
    QString notLoaded;
    // The cast is unchecked here; the module asserts at compile time that its function has the
    // type PrintPlot, so both sides must be built from the same PlotPrinting.h.
    const auto print = reinterpret_cast<PrintPlot>(
        moduleFunction(QCoreApplication::applicationDirPath(), kPrintModuleFileName, kPrintPlotSymbol, notLoaded));
    if (!print) {
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("Kurvex cannot print: its print module could not be loaded (%1).")
                                  .arg(notLoaded));
        return;
    }
    // Must outlive the print call, because keepPrintedFile captures it by reference.
    const QString description = describePlot(m_plotted);
    // `remembered` points into the dialog memory: the module stores the printer's settings there
    // once the dialog is accepted and applies them at the next print. Until then a picture wider
    // than it is high starts out as landscape, any other as portrait.
    PlotPrintJob job{
        .dialogs = m_dialogs.get(),
        .parent = &m_window,
        .remembered = &dialogMemory().printer,
        .pictureSize = PlotPicture(m_plotted.curves()).size(),
        .paint =
            [this](QPaintDevice &device, const QRectF &target, bool greyScale, const QString &failure) {
                // The picture is made only now because the choice between grey and colour is known
                // only after the printer dialog.
                const PlotPicture picture(m_plotted.curves(), greyScale ? CurveInk::BlackAndWhite : CurveInk::Colour);
                return paintPlotPicture(device, picture, target, failure);
            },
        .keepPrintedFile =
            [&description](const QString &path, const QByteArray &printed) {
                // Reached only when the printer prints to a file; paper output never calls it.
                return keepPrintedPdf(path, printed, description);
            },
    };
    QString failure;
    // A cancelled dialog also returns true, so it shows no message.
    if (!print(&job, &failure))
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("The plot could not be printed.\n\n%1").arg(failure));
}

void PlotPictureCommands::mnuSaveBrailleClicked()
{
    // Each kind of file has its own entry in the dialog memory, so this one is separate from those
    // of the pictures.
    const std::optional<ChosenFile> chosen = dialogMemory().brailleDescription.ask(
        *m_dialogs, &m_window, QStringLiteral("Save Description as Braille"), suggestedName(m_plotted),
        {QStringLiteral("Braille ready file (*.brf)")}, documentFolder());
    if (!chosen)
        return;
    if (const std::optional<QString> failure = saveBrailleReadyFile(describePlot(m_plotted), chosen->path))
        showFailure(QStringLiteral("The description could not be saved as %1.\n\n%2")
                        .arg(QDir::toNativeSeparators(chosen->path), *failure));
}

void PlotPictureCommands::mnuSaveTactileClicked()
{
    // The suffix keeps the suggested name apart from that of "Save Plot As...", which starts from
    // the same equations and the same default folder.
    const std::optional<ChosenFile> chosen = dialogMemory().tactilePicture.ask(
        *m_dialogs, &m_window, QStringLiteral("Save Tactile Picture"), suggestedName(m_plotted) + QStringLiteral("-tactile"),
        tactilePictureNameFilters(), pictureFolder());
    if (!chosen)
        return;
    // The paper is taken from the chosen name filter, so the filters offered above must be ones
    // that paperOfFilter() understands.
    if (const std::optional<QString> failure = saveTactilePicture(
            m_plotted.curves(), describePlot(m_plotted), paperOfFilter(chosen->nameFilter), chosen->path))
        showFailure(QStringLiteral("The tactile picture could not be saved as %1.\n\n%2")
                        .arg(QDir::toNativeSeparators(chosen->path), *failure));
}

void PlotPictureCommands::showFailure(const QString &failure) const
{
    m_desktop.showMessage(QCoreApplication::applicationName(), failure);
}
