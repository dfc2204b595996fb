#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <span>

// What has been plotted on the plot window: a transparent layer of pixels
// over the grid. Plots are not kept anywhere else, so whatever is erased from
// the layer is gone until the learner plots again.
//
// Positions are logical pixels of the window; with a device pixel ratio
// above 1 each logical pixel covers a block of the image's pixels.
class PlotLayer {
public:
    // Grows or shrinks the layer to the window's size in logical pixels,
    // keeping what is drawn where the two overlap.
    void resize(QSize size, qreal devicePixelRatio);

    // Makes the rectangle transparent again.
    void erase(const QRect &area);

    // Sets the pixel nearest to each centre, skipping centres that are not
    // finite or lie outside the layer. Returns the rectangle that changed.
    QRect stampDots(std::span<const QPointF> centres, const QColor &color);

    // Draws a circle outline with a pen of the given width, as far as it
    // shows on the layer. Returns the rectangle that changed.
    QRect drawCircle(QPointF centre, double radius, int penWidth, const QColor &color);

    QSize size() const;
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};
