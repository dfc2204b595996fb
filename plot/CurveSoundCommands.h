#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class Desktop;
class PlotDialogs;
class PlotModel;
class QAction;
class QWidget;
class SoundOutput;
struct PlottedCurve;
struct Tone;
enum class PlotChange;

// "Play Curve" (Ctrl+Shift+P anywhere in the plot window) and "Save Curve
// Sound As..." (Ctrl+Shift+S): the curve of the last plot press as sound,
// played or written to a WAV file, read from the plot's model. A change of
// the plot (a press, "Clear Plot") stops what sounds.
class CurveSoundCommands : public QObject {
    Q_OBJECT
public:
    // The commands are the window's; the last press in `model` is the
    // curve they sound, and names the sound's file.
    CurveSoundCommands(QWidget *window, const PlotModel &model, Desktop &desktop);
    ~CurveSoundCommands() override;

    QAction *mnuPlayCurve;
    QAction *mnuSaveCurveSound;
    QList<QAction *> actions() const { return {mnuPlayCurve, mnuSaveCurveSound}; }

    // Stops any sound: a plot press that failed leaves what was plotted
    // before, silent.
    void stop();

    // Plays a curve's points as "Play Curve" plays the last press's: a
    // second call while a curve sounds stops it instead.
    void playCurve(const std::vector<QPointF> &points);
    // Plays a short tone at once, with the mark of a point of interest over
    // its start if asked, cutting whatever sounds (a tone or a curve). Calls
    // as fast as a held key never queue up: each cuts the one before. Where
    // there is no sound device it plays nothing and says nothing, as a
    // message at each key would take the focus from the keys.
    void playTone(const Tone &tone, bool withMark);

    // In place of Qt's own file dialog.
    void setDialogs(std::unique_ptr<PlotDialogs> dialogs);
    // Plays on the given device instead of the desktop's default one.
    void setOutput(std::unique_ptr<SoundOutput> output);

private:
    void plotChanged(PlotChange change);
    void mnuPlayCurveClicked();
    void mnuSaveCurveSoundClicked();
    // The latest press's curve; nullptr, after saying so, when no press
    // has plotted anything since the plot was last cleared.
    const PlottedCurve *pressedCurve();
    // The device, made at the first sound: the desktop's, from the sound
    // module, unless a test gave one.
    SoundOutput &output();

    QWidget *m_window;
    const PlotModel &m_model;
    Desktop &m_desktop;
    std::unique_ptr<PlotDialogs> m_dialogs;
    std::unique_ptr<SoundOutput> m_output;
    // What the device plays or last played is a curve, not a tone.
    bool m_curveStarted = false;
    // What a curve that cannot be heard says: no device, or no sound module.
    QString m_noSoundMessage;
};
