#include "plot/CurveSoundCommands.h"

#include "platform/core/Desktop.h"
#include "plot/core/CurveSound.h"
#include "plot/core/WavFile.h"
#include "plot/SoundOutput.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString kNothingPlottedMessage =
    QStringLiteral("Nothing has been plotted yet. Press a plot button first, then play or save its curve.");
const QString kNoSoundDevice = QStringLiteral(
    "There is no sound device to play the curve on. \"Save Curve Sound As...\" writes the sound to a file instead.");

QString askForSoundFile(QWidget *window)
{
    QFileDialog dialog(window, QStringLiteral("Save Curve Sound As"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QStringLiteral("WAV sound (*.wav)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.selectFile(QStringLiteral("curve.wav"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

CurveSoundCommands::CurveSoundCommands(QWidget *window, Desktop &desktop)
    : QObject(window),
      chooseSoundFile([window] { return askForSoundFile(window); }),
      m_desktop(desktop)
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
    mnuSaveCurveSound->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuSaveCurveSound->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(mnuSaveCurveSound);
    connect(mnuSaveCurveSound, &QAction::triggered, this, &CurveSoundCommands::mnuSaveCurveSoundClicked);
}

CurveSoundCommands::~CurveSoundCommands() = default;

void CurveSoundCommands::setOutput(std::unique_ptr<SoundOutput> output) { m_output = std::move(output); }

SoundOutput &CurveSoundCommands::output()
{
    if (!m_output)
        m_output = std::make_unique<AudioSinkOutput>();
    return *m_output;
}

void CurveSoundCommands::plotted(std::vector<QPointF> points)
{
    stop();
    m_points = std::move(points);
    m_plotted = true;
}

void CurveSoundCommands::cleared()
{
    stop();
    m_points.clear();
    m_plotted = false;
}

void CurveSoundCommands::stop()
{
    // A device never made has nothing to stop.
    if (m_output)
        m_output->stop();
}

void CurveSoundCommands::playCurve(const std::vector<QPointF> &points)
{
    if (m_curveStarted && output().isPlaying()) {
        stop();
        return;
    }
    m_curveStarted = true;
    if (!output().start(SynthesizeCurveSound(points)))
        m_desktop.showMessage(QCoreApplication::applicationName(), kNoSoundDevice);
}

void CurveSoundCommands::playTone(const Tone &tone, bool withMark)
{
    std::vector<std::int16_t> samples = SynthesizeTone(tone);
    if (withMark)
        samples = MixSounds(samples, SynthesizeMark(tone.balance));
    m_curveStarted = false;
    output().start(samples);
}

bool CurveSoundCommands::havePlot()
{
    if (!m_plotted)
        m_desktop.showMessage(QCoreApplication::applicationName(), kNothingPlottedMessage);
    return m_plotted;
}

void CurveSoundCommands::mnuPlayCurveClicked()
{
    if (havePlot())
        playCurve(m_points);
}

void CurveSoundCommands::mnuSaveCurveSoundClicked()
{
    if (!havePlot())
        return;
    const QString path = chooseSoundFile();
    if (path.isEmpty())
        return;
    if (const auto error = writeWavFile(path, SynthesizeCurveSound(m_points), kSoundChannels, kSoundSampleRate))
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("Could not write %1: %2").arg(path, *error));
}
