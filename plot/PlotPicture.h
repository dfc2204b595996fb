#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QRectF>
#include <QSize>

#include <vector>

class QPainter;

// A window pixel is a 96th of an inch: pictures keep the size they have on
// the screen.
constexpr double kWindowPixelsPerInch = 96;

// A line shape that lies over the tick labels: a red line or the x = +15 tick.
struct SceneLine {
    QLine ends; // window pixels
    QColor color;
};

// What the plot window shows on its grid at one moment.
struct PlotScene {
    QColor background;
    QColor ink; // axes, ticks and tick label text
    QFont tickFont;
    std::vector<SceneLine> linesOverLabels; // lowest first
    QImage plotLayer; // the plotted dots and circles, over the whole window
};

// Paints the axes and ticks in window pixels, one pixel wide through the
// pixels' centres. The plot window paints its grid with it too.
void paintGridLines(QPainter &painter, const QColor &ink);

// A picture of the plot as the learner sees it: the grid, its labels, the red
// lines and everything on the plot layer, stacked as on the window, cropped
// to plotPictureArea(). One painting serves every device: images, PDF, SVG
// and printers. Images get the plotted pixels as they are; drawings get them
// as filled squares at the same places, so they stay sharp when enlarged.
class PlotPicture {
public:
    explicit PlotPicture(PlotScene scene);

    // In window pixels.
    QSize size() const;

    // Paints the whole picture scaled to fill `target`, in the painter's
    // coordinates.
    void paint(QPainter &painter, const QRectF &target) const;

    // `scale` image pixels to a window pixel. The image's resolution is set to
    // match, so that a document it is pasted into shows it at the size it has
    // on a screen.
    QImage toImage(double scale) const;

private:
    void paintTickLabels(QPainter &painter) const;
    void paintPlotLayer(QPainter &painter) const;

    PlotScene m_scene;
};
