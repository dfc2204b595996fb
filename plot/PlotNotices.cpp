#include "plot/PlotNotices.h"

#include "curves/core/PlotModel.h"
#include "platform/Announcer.h"
#include "words/core/CurveNames.h"
#include "words/core/FeatureWords.h"
#include "words/core/PressNotice.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kErasedToldEvery = 1000; // milliseconds

} // namespace

PlotNotices::PlotNotices(const PlotModel &model, Announcer &announcer, QObject *parent)
    : QObject(parent), m_model(model), m_announcer(announcer)
{
    connect(&model, &PlotModel::changed, this, &PlotNotices::plotChanged);
}

void PlotNotices::plotChanged(PlotChange change)
{
    switch (change) {
    case PlotChange::Added:
        m_announcer.announce(pressNotice(m_model.curves()));
        break;
    case PlotChange::Cleared:
        m_announcer.announce(QStringLiteral("Plot cleared"));
        break;
    case PlotChange::Erased:
        tellErased();
        return;
    }
    m_erasedTold.clear();
    for (const PlottedCurve &curve : m_model.curves().curves())
        m_erasedTold.push_back(curve.erased);
}

void PlotNotices::tellErased()
{
    const std::vector<PlottedCurve> &curves = m_model.curves().curves();
    m_erasedTold.resize(curves.size());
    QStringList lost;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].erased && !m_erasedTold[i])
            lost << u"the "_s + plottedCurveName(curves, i);
    }
    // Said as a curve loses its first part; a drag of a red line, which
    // erases at every step, is told once. Curves that lose theirs within a
    // second of the last notice are told with the next one after it.
    if (lost.isEmpty() || (m_sinceErasedTold.isValid() && m_sinceErasedTold.elapsed() < kErasedToldEvery))
        return;
    for (std::size_t i = 0; i < curves.size(); ++i)
        m_erasedTold[i] = curves[i].erased;
    m_sinceErasedTold.start();
    m_announcer.announce(u"part of "_s + listed(lost) + u" erased"_s);
}
