#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <optional>
#include <utility>
#include <vector>

class Announcer;
class PlotModel;
enum class PlotChange;

// What a screen reader is told as the plot changes, without the focus
// moving: after each press what a change of parameter did and the shape
// ("b from 0 to 2: the line moves 2 up. Black line plotted: rising, ..."),
// "Plot cleared" after "Clear Plot", and, at most once a second, when a red
// line or a covering window erased part of a curve ("part of the black line
// erased").
class PlotNotices : public QObject {
    Q_OBJECT
public:
    PlotNotices(const PlotModel &model, Announcer &announcer, QObject *parent);

private:
    void plotChanged(PlotChange change);
    void tellErased();

    const PlotModel &m_model;
    Announcer &m_announcer;
    // What was erased of each curve when the last notice was given.
    std::vector<std::optional<std::pair<double, double>>> m_erasedTold;
    QElapsedTimer m_sinceErasedTold;
};
