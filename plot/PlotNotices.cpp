#include "plot/PlotNotices.h"

#include "curves/core/PlotModel.h"
#include "platform/Announcer.h"
#include "words/core/PlotDescription.h"

PlotNotices::PlotNotices(const PlotModel &model, Announcer &announcer, QObject *parent)
    : QObject(parent), m_model(model), m_announcer(announcer)
{
    connect(&model, &PlotModel::changed, this, &PlotNotices::plotChanged);
}

void PlotNotices::plotChanged(PlotChange change)
{
    switch (change) {
    case PlotChange::Added:
        m_announcer.announce(plottedSentence(*m_model.curves().latest()));
        break;
    case PlotChange::Cleared:
        m_announcer.announce(QStringLiteral("Plot cleared"));
        break;
    case PlotChange::Erased:
        break;
    }
}
