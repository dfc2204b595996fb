#include "plot/CurveSoundCommands.h"

#include "curves/core/PlotModel.h"
#include "platform/core/Desktop.h"
#include "plot/DialogMemory.h"
#include "plot/PlotDialogs.h"
#include "sound/core/CurveSound.h"
#include "sound/core/WavFile.h"
#include "sound/SoundModule.h"
#include "words/core/SuggestedFileName.h"

#include <QAction>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString kNothingPlottedMessage =
    QStringLiteral("Nothing has been plotted yet. Press a plot button first, then play or save its curve.");
const QString kNoSoundDevice = QStringLiteral(
    "There is no sound device to play the curve on. \"Save Curve Sound As...\" writes the sound to a file instead.");

// The sound module that plays on the desktop's device would not load (a
// copy without it, or the sound server's client library missing); %1 says why.
const QString kNoSoundModule = QStringLiteral(
    "Kurvex cannot play sound: its sound module could not be loaded (%1). \"Save Curve Sound As...\" writes the "
    "sound to a file instead.");

// Where there is nothing to play on: every sound is refused.
class NoSoundOutput : public SoundOutput {
public:
    bool start(const std::vector<std::int16_t> &) override { return false; }
    void stop() override {}
    bool isPlaying() const override { return false; }
};

const QString kWavFilter = QStringLiteral("WAV sound (*.wav)");

} // namespace

CurveSoundCommands::CurveSoundCommands(QWidget *window, const PlotModel &model, Desktop &desktop)
    : QObject(window),
      m_window(window),
      m_model(model),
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
    mnuSaveCurveSound->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuSaveCurveSound->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(mnuSaveCurveSound);
    connect(mnuSaveCurveSound, &QAction::triggered, this, &CurveSoundCommands::mnuSaveCurveSoundClicked);
    connect(&model, &PlotModel::changed, this, &CurveSoundCommands::plotChanged);
}

CurveSoundCommands::~CurveSoundCommands() = default;

void CurveSoundCommands::setDialogs(std::unique_ptr<PlotDialogs> dialogs) { m_dialogs = std::move(dialogs); }

void CurveSoundCommands::setOutput(std::unique_ptr<SoundOutput> output)
{
    m_output = std::move(output);
    m_noSoundMessage = kNoSoundDevice;
    // A curve no sound server took is said as where there is no device; a
    // tone says nothing, as a message at each key would take the focus.
    m_output->whenUnheard([this] {
        if (m_curveStarted)
            m_desktop.showMessage(QCoreApplication::applicationName(), m_noSoundMessage);
    });
}

SoundOutput &CurveSoundCommands::output()
{
    if (!m_output) {
        QString failure;
        if (std::unique_ptr<SoundOutput> loaded = loadSoundOutput(QCoreApplication::applicationDirPath(), failure)) {
            setOutput(std::move(loaded));
        } else {
            setOutput(std::make_unique<NoSoundOutput>());
            m_noSoundMessage = kNoSoundModule.arg(failure);
        }
    }
    return *m_output;
}

void CurveSoundCommands::plotChanged(PlotChange change)
{
    // The sound was of a curve as plotted before; erasing leaves the curve
    // to be heard whole.
    if (change != PlotChange::Erased)
        stop();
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
        m_desktop.showMessage(QCoreApplication::applicationName(), m_noSoundMessage);
}

void CurveSoundCommands::playTone(const Tone &tone, bool withMark)
{
    std::vector<std::int16_t> samples = SynthesizeTone(tone);
    if (withMark)
        samples = MixSounds(samples, SynthesizeMark(tone.balance));
    m_curveStarted = false;
    output().start(samples);
}

const PlottedCurve *CurveSoundCommands::pressedCurve()
{
    const PlottedCurve *pressed = m_model.curves().latest();
    if (!pressed)
        m_desktop.showMessage(QCoreApplication::applicationName(), kNothingPlottedMessage);
    return pressed;
}

void CurveSoundCommands::mnuPlayCurveClicked()
{
    if (const PlottedCurve *pressed = pressedCurve())
        playCurve(pressed->points);
}

void CurveSoundCommands::mnuSaveCurveSoundClicked()
{
    const PlottedCurve *pressed = pressedCurve();
    if (!pressed)
        return;
    // Named after the curve it is the sound of.
    const std::optional<ChosenFile> chosen = dialogMemory().curveSound.ask(
        *m_dialogs, m_window, QStringLiteral("Save Curve Sound As"), suggestedFileName({pressed->curve.equation}),
        {kWavFilter}, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!chosen)
        return;
    if (const auto error =
            writeWavFile(chosen->path, SynthesizeCurveSound(pressed->points), kSoundChannels, kSoundSampleRate))
        m_desktop.showMessage(QCoreApplication::applicationName(),
                              QStringLiteral("Could not write %1: %2").arg(chosen->path, *error));
}
