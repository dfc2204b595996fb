#pragma once

#include <QObject>

class Announcer;
class PlotModel;
enum class PlotChange;

// What a screen reader is told as the plot changes, without the focus
// moving: one sentence after each press ("Black line plotted: rising, slope
// 1, ..."), "Plot cleared" after "Clear Plot".
class PlotNotices : public QObject {
    Q_OBJECT
public:
    PlotNotices(const PlotModel &model, Announcer &announcer, QObject *parent);

private:
    void plotChanged(PlotChange change);

    const PlotModel &m_model;
    Announcer &m_announcer;
};
