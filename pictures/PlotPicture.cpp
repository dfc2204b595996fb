#include "pictures/PlotPicture.h"

#include "curves/core/CurvePieces.h"
#include "curves/core/PlotGrid.h"
#include "curves/core/PlotMapping.h"
#include "curves/core/PlottedCurves.h"
#include "curves/core/VisibleCircle.h"
#include "pictures/core/CurveLines.h"
#include "pictures/core/PaperColours.h"
#include "platform/ClassicControls.h"
#include "platform/core/Twips.h"
#include "words/core/PlotDescription.h"
#include "words/core/WrittenEquation.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kMetresPerInch = 0.0254;

// Curves are as wide as the window's circle, and no wider on paper than a
// pencil line.
constexpr double kCurveWidth = 2;

// Lines through a curve's points stay this close to them, in window pixels:
// a tenth of a pixel in an image at twice the screen's density. The points
// are far denser than that asks for, and drawing them all would make files
// large for nothing.
constexpr double kTolerance = 0.05;

// Dash patterns for black and white, in curve widths, one for each curve in
// the order plotted; a ninth curve takes the first again. Each repeats
// within the legend's short line.
const QList<qreal> kDashPatterns[] = {
    {},                 // solid
    {4, 2},             // dashes
    {1, 2},             // dots
    {4, 2, 1, 2},       // dash and dot
    {8, 3},             // long dashes
    {4, 2, 1, 2, 1, 2}, // dash and two dots
    {2, 2},             // short dashes
    {8, 2, 2, 2},       // long and short
};

// Tick labels are laid out as the window's labels lay out their text.
constexpr int kLabelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The middle of the window pixel a point of the plot lies in, as the window
// draws its dots and grid lines there.
QPointF windowPixelOf(QPointF point)
{
    return twipsPointF(MapPointToScreen(point.x(), point.y())) + QPointF(kPixelCentre, kPixelCentre);
}

void paintLines(QPainter &painter, std::span<const QLine> lines, const QColor &ink)
{
    painter.save();
    painter.setPen(QPen(ink, 1));
    painter.translate(kPixelCentre, kPixelCentre);
    painter.drawLines(lines.data(), int(lines.size()));
    painter.restore();
}

void paintTickLabels(QPainter &painter)
{
    // Named by the font the text really shows in, so that a drawing read by
    // another program shows it in the same font.
    QFont font = sansSerif(8.25);
    font.setFamily(QFontInfo(font).family());
    painter.setFont(font);
    painter.setPen(Qt::black);
    const std::span<const TickLabel> labels = tickLabels();
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        // The window's labels are opaque: where one lies over a label before
        // it (the y axis's "-2" over the edge of the x axis's "2"), it hides
        // what it covers.
        const QRect rect = tickLabelRect(*label);
        if (std::any_of(labels.begin(), label, [&rect](const TickLabel &below) {
                return tickLabelRect(below).intersects(rect);
            }))
            painter.fillRect(rect, Qt::white);
        // A curve under the number is covered where the text is.
        const QString text = QString::fromLatin1(label->text);
        painter.fillRect(painter.boundingRect(rect, kLabelTextFlags, text), Qt::white);
        painter.drawText(rect, kLabelTextFlags, text);
    }
}

QPen curvePen(const PlottedCurve &plotted, std::size_t index, CurveInk ink)
{
    QPen pen(QColor::fromRgb(paperColour(plotted.rgb)), kCurveWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (ink == CurveInk::BlackAndWhite) {
        pen.setColor(Qt::black);
        const QList<qreal> &dashes = kDashPatterns[index % std::size(kDashPatterns)];
        if (!dashes.isEmpty())
            pen.setDashPattern(dashes);
    }
    return pen;
}

// The whole circle as a polyline whose sides stay within the tolerance of it.
Polyline circleLine(QPointF centre, double radius)
{
    const double side = std::sqrt(8 * radius * kTolerance);
    const int sides = std::max(8, int(std::ceil(2 * std::numbers::pi * radius / side)));
    Polyline line;
    line.reserve(std::size_t(sides) + 1);
    for (int i = 0; i <= sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        line.emplace_back(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    return line;
}

// The parts of a line inside the grid, thinned to what shows.
void addClipped(const Polyline &line, std::vector<Polyline> &lines)
{
    for (const Polyline &part : clipPolyline(line, QRectF(gridArea())))
        lines.push_back(simplifyPolyline(part, kTolerance));
}

} // namespace

void paintGridLines(QPainter &painter, const QColor &ink, const QRect &within)
{
    std::vector<QLine> lines = gridLines();
    if (!within.isNull()) {
        // A line's pixels lie within its end points' box.
        std::erase_if(lines, [&within](const QLine &line) {
            return !QRect(line.p1(), line.p2()).normalized().intersects(within);
        });
    }
    paintLines(painter, lines, ink);
}

PlotPicture::PlotPicture(std::span<const PlottedCurve> curves, CurveInk ink)
    : PlotPicture(curves, ink, curves.size() - std::min(curves.size(), kCurvesInFull))
{
}

PlotPicture::PlotPicture(std::span<const PlottedCurve> curves, CurveInk ink, std::size_t firstNamed)
    : m_title([&] {
          QStringList equations;
          for (const PlottedCurve &plotted : curves.subspan(firstNamed))
              equations.append(writtenEquation(plotted.curve));
          if (equations.isEmpty())
              return QStringLiteral("Plot: nothing plotted");
          const QString title = QStringLiteral("Plot of ") + equations.join(QStringLiteral("; "));
          return firstNamed == 0 ? title : title + QStringLiteral(". ") + plottedBefore(curves.first(firstNamed));
      }()),
      m_legend(
          [&] {
              std::vector<PlotLegend::Entry> entries;
              for (std::size_t i = firstNamed; i < curves.size(); ++i)
                  entries.push_back({curvePen(curves[i], i, ink), writtenEquation(curves[i].curve),
                                     !curvePieces(curves[i].curve).empty()});
              return entries;
          }(),
          gridArea().width(), firstNamed == 0 ? QString() : plottedBefore(curves.first(firstNamed)))
{
    for (std::size_t i = 0; i < curves.size(); ++i)
        m_curves.push_back(drawnCurve(curves[i], curvePen(curves[i], i, ink)));
}

PlotPicture::DrawnCurve PlotPicture::drawnCurve(const PlottedCurve &plotted, QPen pen)
{
    DrawnCurve drawn{std::move(pen), {}, {}};
    if (plotted.curve.equation != Equation::Circle) {
        for (const Polyline &line : linesThroughPoints(plotted)) {
            Polyline pixels;
            pixels.reserve(line.size());
            for (const QPointF &point : line)
                pixels.push_back(windowPixelOf(point));
            addClipped(pixels, drawn.lines);
        }
        return drawn;
    }
    const auto &circle = std::get<CircleParameters>(plotted.curve.parameters);
    const QPointF centre = windowPixelOf({circle.h, circle.k});
    const double radius = twipsToPixelsF(kTwipsPerUnit * circle.r);
    const QRectF grid(gridArea());
    const VisibleCircle visible = visiblePartOfCircle(centre, radius, grid);
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (visible.kind == VisibleCircle::Kind::Whole && grid.contains(bounds))
        drawn.circle = bounds;
    else if (visible.kind == VisibleCircle::Kind::Whole)
        addClipped(circleLine(centre, radius), drawn.lines);
    else if (visible.kind == VisibleCircle::Kind::Arc)
        addClipped(visible.arc, drawn.lines);
    return drawn;
}

QRect PlotPicture::area() const
{
    const QRect grid = plotPictureArea();
    // A whole number of points (three quarters of a pixel) high, as PDF pages
    // measure, like the grid's part.
    const int legend = int(std::ceil(m_legend.height() / 4)) * 4;
    return grid.adjusted(0, 0, 0, legend);
}

QSize PlotPicture::size() const { return area().size(); }

void PlotPicture::paint(QPainter &painter, const QRectF &target) const
{
    const QRect picture = area();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.width(), target.height() / picture.height());
    painter.translate(-picture.topLeft());

    painter.fillRect(picture, Qt::white);
    paintGridLines(painter, Qt::black);
    const QLine tick = plusFifteenTick();
    paintLines(painter, {&tick, 1}, Qt::black);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawnCurve &curve : m_curves)
        paintCurve(painter, curve);
    painter.restore();
    // Over the curves, so that a curve never hides a number.
    paintTickLabels(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    m_legend.paint(painter, QPointF(gridArea().left(), plotPictureArea().bottom() + 1));
    painter.restore();
}

void PlotPicture::paintCurve(QPainter &painter, const DrawnCurve &curve) const
{
    painter.setPen(curve.pen);
    painter.setBrush(Qt::NoBrush);
    if (curve.circle)
        painter.drawEllipse(*curve.circle);
    for (const Polyline &line : curve.lines) {
        if (line.size() > 1) {
            painter.drawPolyline(line.data(), int(line.size()));
            continue;
        }
        // A point with no neighbour on the curve: a dot as wide as the line.
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(curve.pen.color());
        painter.drawEllipse(line.front(), kCurveWidth / 2, kCurveWidth / 2);
        painter.restore();
    }
}

QImage PlotPicture::toImage(double scale) const
{
    QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), image.size()));
    }
    const int dotsPerMetre = int(std::lround(scale * kWindowPixelsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}
