#include "words/core/LivePlotDescription.h"

#include "curves/core/PlotModel.h"
#include "words/core/PlotDescription.h"

LivePlotDescription::LivePlotDescription(const PlotModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_text(describePlot(model.curves()))
{
    connect(&model, &PlotModel::changed, this, &LivePlotDescription::describe);
}

void LivePlotDescription::describe()
{
    m_text = describePlot(m_model.curves());
    emit changed(m_text);
}
