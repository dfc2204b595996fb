#include "plot/PlotExplorer.h"

#include "curves/core/PlotModel.h"
#include "curves/core/SampledBranches.h"
#include "platform/Announcer.h"
#include "plot/CurveSoundCommands.h"
#include "plot/PlotCanvas.h"
#include "sound/core/CurveSound.h"
#include "trace/core/BrailleGraphLine.h"
#include "words/core/PlotAreaSummary.h"
#include "words/core/PlotDescription.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

// How near a curve a click must be to put the trace on it, in pixels.
constexpr double kClickReach = 10;

const QString kNothingOnTheGrid = u"Nothing plotted on the grid"_s;

std::optional<TraceMove> moveFor(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Left:
        return modifiers == Qt::ShiftModifier     ? TraceMove::FarLeft
               : modifiers == Qt::ControlModifier ? TraceMove::PreviousFeature
                                                  : TraceMove::Left;
    case Qt::Key_Right:
        return modifiers == Qt::ShiftModifier     ? TraceMove::FarRight
               : modifiers == Qt::ControlModifier ? TraceMove::NextFeature
                                                  : TraceMove::Right;
    case Qt::Key_BracketLeft: return TraceMove::PreviousFeature;
    case Qt::Key_BracketRight: return TraceMove::NextFeature;
    case Qt::Key_Home: return TraceMove::First;
    case Qt::Key_End: return TraceMove::Last;
    case Qt::Key_Up: return TraceMove::Up;
    case Qt::Key_Down: return TraceMove::Down;
    case Qt::Key_M:
        return modifiers == Qt::ShiftModifier  ? std::optional(TraceMove::PreviousMeeting)
               : modifiers == Qt::NoModifier ? std::optional(TraceMove::NextMeeting)
                                             : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

PlotExplorer::PlotExplorer(PlotCanvas *canvas, const PlotModel &model, CurveSoundCommands &sound,
                           Announcer &announcer)
    : QObject(canvas), m_canvas(canvas), m_plotted(model.curves()), m_sound(sound), m_announcer(announcer)
{
    canvas->installEventFilter(this);
    connect(&model, &PlotModel::changed, this, &PlotExplorer::plotChanged);
    describeArea();
}

void PlotExplorer::describeArea()
{
    // Not while the plot area has the focus: a screen reader says a change
    // of the focused element's description at once, over the trace's words.
    if (m_canvas->hasFocus())
        return;
    std::optional<TraceStep> standsAt;
    if (m_trace && m_trace->isPlaced())
        standsAt = m_trace->here();
    else
        standsAt = PlotTrace(m_plotted).start();
    m_canvas->setAccessibleDescription(
        plotAreaSummary(m_plotted.curves().size(), standsAt ? standsAt->words : QString()));
}

void PlotExplorer::plotChanged(PlotChange change)
{
    if (change == PlotChange::Erased)
        return;
    m_trace.reset();
    m_brailleCurve = nullptr;
    if (m_canvas->hasFocus())
        trace();
    describeArea();
}

PlotTrace &PlotExplorer::trace()
{
    if (!m_trace) {
        m_trace.emplace(m_plotted);
        // Shown where it starts, and said when the learner moves it or asks:
        // words now would cut off what the screen reader says of the plot
        // area as it takes the focus.
        if (const std::optional<TraceStep> start = m_trace->start())
            showPlace(*start);
    }
    return *m_trace;
}

bool PlotExplorer::clickAt(QPoint windowPosition)
{
    const std::optional<TraceStep> step = trace().placeNear(windowPosition, kClickReach);
    if (!step)
        return false;
    m_canvas->setFocus(Qt::MouseFocusReason);
    present(*step);
    return true;
}

bool PlotExplorer::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        trace();
        return false;
    case QEvent::FocusOut:
        describeArea();
        return false;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        return keyPressed(key->key(), key->modifiers() & ~Qt::KeypadModifier);
    }
    default:
        return false;
    }
}

bool PlotExplorer::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    const std::optional<TraceMove> move = moveFor(key, modifiers);
    const bool command = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_P;
    if (key == Qt::Key_Escape) {
        m_sound.stop();
        return true;
    }
    if (!move && !command)
        return false;
    if (!trace().isPlaced()) {
        m_announcer.announce(m_plotted.empty() ? kNothingPlotted : kNothingOnTheGrid);
        return true;
    }
    if (move)
        present(m_trace->step(*move));
    else if (key == Qt::Key_Space)
        present(m_trace->here());
    else if (key == Qt::Key_P) {
        m_announcer.announce(u"Playing the "_s + m_trace->curveName());
        m_sound.playCurve(m_trace->curve().points);
    } else
        m_announcer.announce(describeCurve(m_trace->curve(), m_trace->curveName()));
    return true;
}

void PlotExplorer::present(const TraceStep &step)
{
    // The tone first: it is what must follow the key at once.
    m_sound.playTone(toneAt(step.point), step.pointOfInterest);
    showPlace(step);
    m_announcer.announce(step.words);
}

void PlotExplorer::showPlace(const TraceStep &step)
{
    m_canvas->showTracePoint(step.point);
    // For a braille display: the words, then the curve drawn in braille with
    // the caret on the trace's cell, the line a display shows.
    const PlottedCurve &curve = m_trace->curve();
    if (m_brailleCurve != &curve) {
        m_brailleCurve = &curve;
        m_brailleBranches = sampledBranches(curve.points);
    }
    const BrailleGraphLine braille = brailleGraphLine(m_brailleBranches, step.point.x());
    m_canvas->setTraceText(step.words + u'\n' + braille.cells, int(step.words.size()) + 1 + braille.traceCell);
}
