#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// What has been plotted on the plot window: a transparent layer of pixels
// over the grid. Plots are not kept anywhere else, so whatever is erased from
// the layer is gone until the learner plots again.
class PlotLayer {
public:
    // Grows or shrinks the layer to the window's size in logical pixels,
    // keeping what is drawn where the two overlap.
    void resize(QSize size, qreal devicePixelRatio);

    // Makes the rectangle (logical pixels) transparent again.
    void erase(const QRect &area);

    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};
