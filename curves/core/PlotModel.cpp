#include "curves/core/PlotModel.h"

#include "curves/core/CurveFeatures.h"

PlotModel::PlotModel(QObject *parent) : QObject(parent) {}

void PlotModel::add(PlottedCurve curve)
{
    m_curves.add(std::move(curve));
    emit changed(PlotChange::Added);
}

void PlotModel::clear()
{
    m_curves.clear();
    emit changed(PlotChange::Cleared);
}

void PlotModel::markErased(const std::function<bool(QPointF)> &lostAt)
{
    // What the window shows beyond the grid is not part of the plot a
    // learner reads: the spans erased lie on the grid.
    if (m_curves.markErased([&](QPointF point) { return isOnGrid(point) && lostAt(point); }))
        emit changed(PlotChange::Erased);
}
