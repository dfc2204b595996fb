#include "curves/core/PlotModel.h"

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
    if (m_curves.markErased(lostAt))
        emit changed(PlotChange::Erased);
}
