#pragma once

#include "curves/core/Polyline.h"
#include "trace/core/PlotTrace.h"

#include <QObject>
#include <QPoint>

#include <optional>
#include <vector>

class Announcer;
class CurveSoundCommands;
class PlotCanvas;
class PlotModel;
enum class PlotChange;
struct TraceStep;

// Exploring the plot from the keyboard, on the focused plot area: the arrow
// keys and their companions move the trace along the curves as plotted, and
// each move is heard as a short tone at the point's pitch and balance (with a
// mark on a point of interest), told to the screen reader in words, and shown
// as the trace marker. Space says the point again, Enter the curve, P plays
// the curve and says so, Escape stops the sound; M and Shift+M go to the
// next and previous meeting of two curves.
class PlotExplorer : public QObject {
    Q_OBJECT
public:
    PlotExplorer(PlotCanvas *canvas, const PlotModel &model, CurveSoundCommands &sound, Announcer &announcer);

    // A click at a point of the plot window: within reach of a curve it puts
    // the trace on the nearest point and focuses the plot area. False when
    // no curve was near.
    bool clickAt(QPoint windowPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A press or "Clear Plot": the trace starts afresh when the plot area
    // next takes the focus. Erasing leaves it, as it walks the curves as
    // plotted.
    void plotChanged(PlotChange change);
    // What a screen reader says of the plot area as the focus comes to it:
    // the curves, the grid and where the trace stands, kept for the next entry.
    void describeArea();
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void present(const TraceStep &step);
    // Shows where the trace stands: the marker, and the plot area's text.
    void showPlace(const TraceStep &step);
    PlotTrace &trace();

    PlotCanvas *m_canvas;
    const PlottedCurves &m_plotted;
    CurveSoundCommands &m_sound;
    Announcer &m_announcer;
    std::optional<PlotTrace> m_trace; // made when first needed after a change
    // The branches of the curve the braille line draws, read once a curve.
    const PlottedCurve *m_brailleCurve = nullptr;
    std::vector<Polyline> m_brailleBranches;
};
