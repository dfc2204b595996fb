/*
 * Writes the text at construction and again on each change signal, storing it before emitting so
 * that text() already agrees.
 */
#include "words/core/LivePlotDescription.h"

#include "curves/core/PlotModel.h"

LivePlotDescription::LivePlotDescription(const PlotModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_text(m_describer.describe(model.curves()))
{
    connect(&model, &PlotModel::changed, this, &LivePlotDescription::describe);
}

void LivePlotDescription::describe()
{
    m_text = m_describer.describe(m_model.curves());
    emit changed(m_text);
}
