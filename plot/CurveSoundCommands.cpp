#include "plot/CurveSoundCommands.h"

#include "platform/core/Desktop.h"
#include "plot/core/CurveSound.h"
#include "plot/core/PlottedCurves.h"
#include "plot/core/SuggestedFileName.h"
#include "plot/core/WavFile.h"
#include "plot/DialogMemory.h"
#include "plot/PlotDialogs.h"
#include "plot/SoundOutput.h"

#include <QAction>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString kNothingPlottedMessage =
    QStringLiteral("Nothing has been plotted yet. Press a plot button first, then play or save its curve.");
const QString kNoSoundDevice = QStringLiteral(
    "There is no sound device to play the curve on. \"Save Curve Sound As...\" writes the sound to a file instead.");

const QString kWavFilter = QStringLiteral("WAV sound (*.wav)");

} // namespace

CurveSoundCommands::CurveSoundCommands(QWidget *window, const PlottedCurves &plotted, Desktop &desktop)
    : QObject(window),
      output(std::make_unique<AudioSinkOutput>()),
      m_window(window),
      m_curves(plotted),
      m_desktop(desktop),
      m_dialogs(std::make_unique<StandardPlotDialogs>())
{
    setObjectName(QStringLiteral("curveSound"));
    mnuPlayCurve = new QAction(QStringLiteral("Play Curve"), window);
    mnuPlayCurve->setObjectName(QStringLiteral("mnuPlayCurve"));
    mnuPlayCurve->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Heard whichever control of the window has the focus, and only there.
    mnuPlayCurve->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(mnuPlayCurve);
    connect(mnuPlayCurve, &QAction::triggered, this, &CurveSoundCommands::mnuPlayCurveClicked);

    mnuSaveCurveSound = new QAction(QStringLiteral("Save Curve Sound As..."), window);
    mnuSaveCurveSound->setObjectName(QStringLiteral("mnuSaveCurveSound"));
    connect(mnuSaveCurveSound, &QAction::triggered, this, &CurveSoundCommands::mnuSaveCurveSoundClicked);
}

CurveSoundCommands::~CurveSoundCommands() = default;

void CurveSoundCommands::setDialogs(std::unique_ptr<PlotDialogs> dialogs) { m_dialogs = std::move(dialogs); }

void CurveSoundCommands::plotted(std::vector<QPointF> points)
{
    output->stop();
    m_points = std::move(points);
    m_plotted = true;
}

void CurveSoundCommands::cleared()
{
    output->stop();
    m_points.clear();
    m_plotted = false;
}

void CurveSoundCommands::stop() { output->stop(); }

bool CurveSoundCommands::havePlot()
{
    if (!m_plotted)
        m_desktop.showMessage(QCoreApplication::applicationName(), kNothingPlottedMessage);
    return m_plotted;
}

void CurveSoundCommands::mnuPlayCurveClicked()
{
    // A second Play Curve stops the first.
    if (output->isPlaying()) {
        output->stop();
        return;
    }
    if (havePlot() && !output->start(SynthesizeCurveSound(m_points)))
        m_desktop.showMessage(QCoreApplication::applicationName(), kNoSoundDevice);
}

void CurveSoundCommands::mnuSaveCurveSoundClicked()
{
    if (!havePlot())
        return;
    // Named after the curve it is the sound of: the last one plotted.
    const std::span<const PlottedCurve> curves = m_curves.curves();
    const std::optional<ChosenFile> chosen = dialogMemory().curveSound.ask(
        *m_dialogs, m_window, QStringLiteral("Save Curve Sound As"),
        suggestedFileName(curves.last(std::min<std::size_t>(curves.size(), 1))), {kWavFilter},
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!chosen)
        return;
    if (const auto error =
            writeWavFile(chosen->path, SynthesizeCurveSound(m_points), kSoundChannels, kSoundSampleRate))
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("Could not write %1: %2").arg(chosen->path, *error));
}
