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

// "Play Curve" (Ctrl+Shift+P anywhere in the plot window) and "Save Curve
// Sound As...": the curve of the last plot press as sound, played or written
// to a WAV file. The window tells them about each press; they keep the
// points that press drew.
class CurveSoundCommands : public QObject {
    Q_OBJECT
public:
    // The commands are the window's; `plotted` names the sound's file.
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
    // A plot press that failed: what was plotted before stays, the sound stops.
    void stop();

    // In place of Qt's own file dialog.
    void setDialogs(std::unique_ptr<PlotDialogs> dialogs);
    // The desktop's sound device, unless a test puts its own in.
    std::unique_ptr<SoundOutput> output;

private:
    void mnuPlayCurveClicked();
    void mnuSaveCurveSoundClicked();
    // False, after saying so, when no press has plotted anything.
    bool havePlot();

    QWidget *m_window;
    const PlottedCurves &m_curves;
    Desktop &m_desktop;
    std::unique_ptr<PlotDialogs> m_dialogs;
    std::vector<QPointF> m_points;
    bool m_plotted = false;
};
