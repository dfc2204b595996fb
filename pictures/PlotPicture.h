#pragma once

#include "curves/core/Polyline.h"
#include "pictures/PlotLegend.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <optional>
#include <span>
#include <vector>

class QPainter;
struct PlottedCurve;

// A window pixel is a 96th of an inch: pictures keep the size they have on
// the screen.
constexpr double kWindowPixelsPerInch = 96;

// Paints the axes and ticks in window pixels, one pixel wide through the
// pixels' centres. The plot window paints its grid with it too, only the
// lines that cross `within` when that is given (a small repaint).
void paintGridLines(QPainter &painter, const QColor &ink, const QRect &within = QRect());

// How a picture tells its curves apart: each in its own colour, or, for
// black-and-white printers, all in black, each with a dash pattern of its own.
enum class CurveInk { Colour, BlackAndWhite };

// A picture of the plot for paper and documents: on white, the grid and its
// tick labels where the window has them (over the curves), the curves
// plotted since the last "Clear Plot" in the order plotted, and under the
// grid a legend that gives the equations of the latest kCurvesInFull curves
// and counts those before them by family. Each curve is drawn whole, as
// smooth lines through its points cut to the grid (the circle as a true
// circle), from what was plotted rather than from the window's pixels: a
// band a red line erased on the screen is whole here, and the red lines are
// not in it.
//
// On paper each curve stands out from the white by at least 3:1: a colour
// too light (green, cyan) is drawn in a darker shade of its hue
// (PaperColours.h). The screen keeps the layout's colours.
//
// One painting serves every device: images, PDF, SVG and printers. Lines
// have widths in window pixels that scale with the picture, so they look
// the same in any program that shows it.
class PlotPicture {
public:
    explicit PlotPicture(std::span<const PlottedCurve> curves, CurveInk ink = CurveInk::Colour);

    // In window pixels.
    QSize size() const;

    // What is plotted, for a drawing's title: "Plot of y = 2x + 1; x² + y² = 1²".
    // The title and the legend name the latest kCurvesInFull curves, as the
    // plot's description tells them, and count those before by family: a
    // picture of a thousand curves keeps the size of one of ten.
    const QString &title() const { return m_title; }
    // The plot in words, for a drawing's description; none unless given.
    const QString &description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    // Paints the whole picture scaled to fill `target`, in the painter's
    // coordinates.
    void paint(QPainter &painter, const QRectF &target) const;

    // `scale` image pixels to a window pixel. The image's resolution is set to
    // match, so that a document it is pasted into shows it at the size it has
    // on a screen.
    QImage toImage(double scale) const;

private:
    // Names the curves from `firstNamed` on in the title and the legend.
    PlotPicture(std::span<const PlottedCurve> curves, CurveInk ink, std::size_t firstNamed);

    // A curve as the picture draws it, in window pixels.
    struct DrawnCurve {
        QPen pen;
        std::vector<Polyline> lines; // a line of one point is a dot
        std::optional<QRectF> circle; // the bounds of a circle that shows whole
    };

    static DrawnCurve drawnCurve(const PlottedCurve &plotted, QPen pen);
    void paintCurve(QPainter &painter, const DrawnCurve &curve) const;
    QRect area() const;

    QString m_title;
    QString m_description;
    std::vector<DrawnCurve> m_curves;
    PlotLegend m_legend;
};
