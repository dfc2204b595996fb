#pragma once

#include "plot/PlotLayer.h"

#include <QWidget>

// Shows the plot layer over the whole plot window: above the grid, its labels
// and line shapes, below the window's buttons, boxes and bars.
class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlotCanvas(QWidget *window);

    // Tells assistive technology that the canvas is a picture; once per
    // process, before the first plot window.
    static void installAccessibility();

    PlotLayer &layer() { return m_layer; }

    // The one way to take plotted pixels away again (logical pixels).
    void erase(const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PlotLayer m_layer;
};
