#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class Desktop;
class PlotDialogs;
class PlottedCurves;
class QAction;
class QWidget;
class SoundOutput;
struct Tone;

// "Play Curve" (Ctrl+Shift+P anywhere in the plot window) and "Save Curve
// Sound As..." (Ctrl+Shift+S): the curve of the last plot press as sound, played or written
// to a WAV file. The window tells them about each press; they keep the
// points that press drew.
class CurveSoundCommands : public QObject {
    Q_OBJECT
public:
    // The commands are the window's; the last press in `plotted` names the
    // sound's file.
    CurveSoundCommands(QWidget *window, const PlottedCurves &plotted, Desktop &desktop);
    ~CurveSoundCommands() override;

    QAction *mnuPlayCurve;
    QAction *mnuSaveCurveSound;
    QList<QAction *> actions() const { return {mnuPlayCurve, mnuSaveCurveSound}; }

    // A plot press drew these points, in plot units as read back (the
    // circle: its two halves). Whatever was playing stops.
    void plotted(std::vector<QPointF> points);
    // "Clear Plot": nothing is plotted any more, and the sound stops.
    void cleared();
    // A plot press that failed: what was plotted before stays, the sound
    // stops. Stops any sound.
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
    void mnuPlayCurveClicked();
    void mnuSaveCurveSoundClicked();
    // False, after saying so, when no press has plotted anything.
    bool havePlot();
    // The device, made at the first sound.
    SoundOutput &output();

    QWidget *m_window;
    const PlottedCurves &m_curves;
    Desktop &m_desktop;
    std::unique_ptr<PlotDialogs> m_dialogs;
    std::unique_ptr<SoundOutput> m_output;
    std::vector<QPointF> m_points;
    bool m_plotted = false;
    // What the device plays or last played is a curve, not a tone.
    bool m_curveStarted = false;
};
