#include "pictures/core/TactileLayout.h"

#include "curves/core/CurveFeatures.h"
#include "curves/core/PlottedCurves.h"
#include "pictures/core/CurveLines.h"
#include "words/core/Braille.h"
#include "words/core/WrittenEquation.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kMargin = 12;
// From a label's dots to the grid's edge: the clearance, and half a curve's
// width for a curve that runs along the edge.
constexpr double kLabelGap = kLabelClearance + kTactileCurveWidth / 2 + 1;
// Room under a label for its print, for a sighted teacher.
constexpr double kPrintHeight = 4;
// Ticks cross their axis by this much each side.
constexpr double kTickReach = 2;
constexpr double kTickStep = 5;
// Numbers every other tick: a label is five cells ("-10", its minus sign
// two of them) wide, more than half the distance between ticks, and labels
// closer than that run together under the fingers.
constexpr double kLabelStep = 10;
// The grid shrinks for the key down to this, in millimetres to a unit:
// 20 mm between ticks, 40 mm between numbers.
constexpr double kSmallestScale = 4;
// The key: each curve's line style in a sample this long, then its equation.
constexpr double kSampleLength = 25;
constexpr double kSampleGap = kBrailleCellSpacing;
constexpr double kKeyEntryGap = 4;
// Lines through a curve's points stay this close to them: far finer than
// any embosser.
constexpr double kTolerance = 0.05;

double brailleWidth(qsizetype cells) { return cells * kBrailleCellSpacing - (kBrailleCellSpacing - kBrailleDotSpacing - kBrailleDotDiameter); }

int cellsThatFit(double width) { return int((width - kBrailleDotSpacing - kBrailleDotDiameter) / kBrailleCellSpacing) + 1; }

QString numberText(double value) { return QString::number(value, 'g', 15); }

// The whole circle, in plot units, close enough to the true one at the
// page's scale.
Polyline circlePoints(const CircleParameters &circle, double millimetresPerUnit)
{
    const double radius = std::abs(circle.r) * millimetresPerUnit;
    const double side = std::sqrt(8 * radius * kTolerance);
    const int sides = std::max(8, int(std::ceil(2 * std::numbers::pi * radius / side)));
    Polyline line;
    for (int i = 0; i <= sides; ++i) {
        const double angle = 2 * std::numbers::pi * i / sides;
        line.emplace_back(circle.h + std::abs(circle.r) * std::cos(angle), circle.k + std::abs(circle.r) * std::sin(angle));
    }
    return line;
}

} // namespace

QSizeF paperSize(Paper paper) { return paper == Paper::A4 ? QSizeF(210, 297) : QSizeF(215.9, 279.4); }

TactileLineStyle tactileLineStyle(std::size_t curveIndex) { return TactileLineStyle(curveIndex % 4); }

QRectF brailleBounds(const BrailleLabel &label)
{
    return {label.topLeft, QSizeF(brailleWidth(label.cells.size()), kBrailleCellHeight)};
}

std::vector<QPointF> brailleDots(const BrailleLabel &label)
{
    std::vector<QPointF> dots;
    const QPointF first = label.topLeft + QPointF(kBrailleDotDiameter / 2, kBrailleDotDiameter / 2);
    for (qsizetype cell = 0; cell < label.cells.size(); ++cell) {
        const int raised = label.cells[cell].unicode() - 0x2800;
        // Dots 1 to 3 down the left column, 4 to 6 down the right.
        for (int dot = 0; dot < 6; ++dot) {
            if (raised & (1 << dot))
                dots.push_back(first + QPointF(cell * kBrailleCellSpacing + (dot / 3) * kBrailleDotSpacing,
                                               (dot % 3) * kBrailleDotSpacing));
        }
    }
    return dots;
}

QPointF TactileLayout::toPage(QPointF plotPoint) const
{
    const double scale = m_grid.width() / (PlotGridExtent::right - PlotGridExtent::left);
    return {m_grid.left() + (plotPoint.x() - PlotGridExtent::left) * scale,
            m_grid.top() + (PlotGridExtent::top - plotPoint.y()) * scale};
}

std::vector<TactileGuide> TactileLayout::guides() const
{
    std::vector<TactileGuide> guides;
    const QPointF origin = toPage({0, 0});
    for (double x = PlotGridExtent::left; x <= PlotGridExtent::right; x += kTickStep) {
        const double at = toPage({x, 0}).x();
        if (x != 0)
            guides.push_back({QLineF(at, m_grid.top(), at, m_grid.bottom()), kTactileGuideWidth, true});
        guides.push_back({QLineF(at, origin.y() - kTickReach, at, origin.y() + kTickReach), kTactileAxisWidth, false});
    }
    for (double y = std::ceil(PlotGridExtent::bottom / kTickStep) * kTickStep; y <= PlotGridExtent::top; y += kTickStep) {
        const double at = toPage({0, y}).y();
        if (y != 0)
            guides.push_back({QLineF(m_grid.left(), at, m_grid.right(), at), kTactileGuideWidth, true});
        guides.push_back({QLineF(origin.x() - kTickReach, at, origin.x() + kTickReach, at), kTactileAxisWidth, false});
    }
    guides.push_back({QLineF(m_grid.left(), origin.y(), m_grid.right(), origin.y()), kTactileAxisWidth, false});
    guides.push_back({QLineF(origin.x(), m_grid.bottom(), origin.x(), m_grid.top()), kTactileAxisWidth, false});
    return guides;
}

std::optional<TactileLayout> TactileLayout::make(Paper paper, std::span<const PlottedCurve> curves)
{
    std::optional<QString> failed;
    const auto braille = [&failed](const QString &print) {
        std::optional<QString> cells = brailleCells(print, BrailleGrade::Uncontracted);
        if (!cells)
            failed = print;
        return cells.value_or(QString());
    };

    TactileLayout layout;
    layout.m_page = paperSize(paper);
    const QRectF printable(QPointF(kMargin, kMargin), layout.m_page - QSizeF(2 * kMargin, 2 * kMargin));

    // The numbers and the axes' names, to know how much room they take.
    struct Label {
        double value;
        QString cells;
    };
    std::vector<Label> xNumbers, yNumbers;
    for (double x = std::ceil(PlotGridExtent::left / kLabelStep) * kLabelStep; x <= PlotGridExtent::right; x += kLabelStep)
        xNumbers.push_back({x, braille(numberText(x))});
    for (double y = std::ceil(PlotGridExtent::bottom / kLabelStep) * kLabelStep; y <= PlotGridExtent::top; y += kLabelStep)
        yNumbers.push_back({y, braille(numberText(y))});
    const QString xName = braille(QStringLiteral("x")), yName = braille(QStringLiteral("y"));
    qsizetype widestY = 0;
    for (const Label &label : yNumbers)
        widestY = std::max(widestY, label.cells.size());

    // Each curve's lines cut to the grid, in plot units, and the key's
    // entries: the equation, and whether nothing of the curve shows.
    const QRectF gridInUnits(PlotGridExtent::left, PlotGridExtent::bottom, PlotGridExtent::right - PlotGridExtent::left,
                             PlotGridExtent::top - PlotGridExtent::bottom);
    const double left = printable.left() + brailleWidth(widestY) + kLabelGap;
    const double right = printable.right() - brailleWidth(xName.size()) - kLabelGap;
    const double widest = (right - left) / gridInUnits.width();
    std::vector<std::vector<Polyline>> plotLines;
    for (const PlottedCurve &plotted : curves) {
        std::vector<Polyline> lines;
        const bool circle = plotted.curve.equation == Equation::Circle;
        const std::vector<Polyline> through =
            !circle            ? linesThroughPoints(plotted)
            : plotted.points.empty() ? std::vector<Polyline>()
                                     : std::vector<Polyline>{circlePoints(std::get<CircleParameters>(plotted.curve.parameters), widest)};
        for (const Polyline &line : through) {
            for (Polyline &part : clipPolyline(line, gridInUnits))
                lines.push_back(std::move(part));
        }
        plotLines.push_back(std::move(lines));
    }
    const double textLeft = printable.left() + kSampleLength + kSampleGap;
    const int cellsPerLine = cellsThatFit(printable.right() - textLeft);
    struct Entry {
        std::size_t curve;
        QString print;
        QStringList lines;
        double height() const { return double(lines.size() - 1) * kBrailleLineSpacing + kBrailleCellHeight + kPrintHeight; }
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QString text = writtenEquation(curves[i].curve);
        if (plotLines[i].empty())
            text += QStringLiteral(", off the grid");
        entries.push_back({i, text, {}});
    }
    if (curves.empty())
        entries.push_back({0, QStringLiteral("Nothing plotted"), {}});
    double keyHeight = kBrailleLineSpacing + kPrintHeight;
    for (Entry &entry : entries) {
        entry.lines = wrapBraille(braille(entry.print), cellsPerLine);
        keyHeight += entry.height() + kKeyEntryGap;
    }

    // The grid as wide as the page allows beside the y numbers on the left
    // and the x axis's name on the right, its units square; smaller, down
    // to a limit, to leave room for the key under it.
    const double top = printable.top() + kBrailleCellHeight + kPrintHeight + kLabelGap;
    const double underGrid = kLabelGap + kBrailleCellHeight + kPrintHeight + kLabelGap;
    const double roomForGrid = printable.bottom() - top - underGrid - keyHeight;
    const double scale = std::min(widest, std::max(kSmallestScale, roomForGrid / gridInUnits.height()));
    const double width = scale * gridInUnits.width();
    layout.m_grid = QRectF((left + right - width) / 2, top, width, scale * gridInUnits.height());
    const QRectF grid = layout.m_grid;

    std::vector<TactilePage> pages(1);
    TactilePage &first = pages.front();
    for (const Label &label : xNumbers) {
        const double centre = layout.toPage({label.value, 0}).x();
        first.labels.push_back({numberText(label.value), label.cells,
                                QPointF(centre - brailleWidth(label.cells.size()) / 2, grid.bottom() + kLabelGap)});
    }
    for (const Label &label : yNumbers) {
        const double middle = layout.toPage({0, label.value}).y();
        first.labels.push_back({numberText(label.value), label.cells,
                                QPointF(grid.left() - kLabelGap - brailleWidth(label.cells.size()),
                                        middle - kBrailleCellHeight / 2)});
    }
    const QPointF origin = layout.toPage({0, 0});
    first.labels.push_back({QStringLiteral("x"), xName,
                            QPointF(grid.right() + kLabelGap, origin.y() - kBrailleCellHeight / 2)});
    first.labels.push_back({QStringLiteral("y"), yName,
                            QPointF(origin.x() - brailleWidth(yName.size()) / 2, printable.top())});

    for (const std::vector<Polyline> &lines : plotLines) {
        std::vector<Polyline> onPage;
        for (const Polyline &line : lines) {
            Polyline mapped;
            for (const QPointF &point : line)
                mapped.push_back(layout.toPage(point));
            onPage.push_back(simplifyPolyline(mapped, kTolerance));
        }
        layout.m_curveLines.push_back(std::move(onPage));
    }

    // The key, under the x numbers and their print, going on to more pages
    // as it needs.
    const QString keyHeading = QStringLiteral("Key");
    const QString keyCells = braille(keyHeading);
    double y = grid.bottom() + underGrid;
    const auto startKey = [&] {
        pages.back().labels.push_back({keyHeading, keyCells, QPointF(printable.left(), y)});
        y += kBrailleLineSpacing + kPrintHeight;
    };
    startKey();
    for (const Entry &entry : entries) {
        if (y + entry.height() > printable.bottom()) {
            pages.emplace_back();
            y = printable.top();
            startKey();
        }
        TactileKeyEntry placed{entry.curve, QLineF(), {}};
        if (!curves.empty()) {
            const double middle = y + kBrailleCellHeight / 2;
            placed.sample = QLineF(printable.left(), middle, printable.left() + kSampleLength, middle);
        }
        for (qsizetype line = 0; line < entry.lines.size(); ++line)
            placed.lines.push_back({line == 0 ? entry.print : QString(), entry.lines[line],
                                    QPointF(textLeft, y + double(line) * kBrailleLineSpacing)});
        pages.back().key.push_back(std::move(placed));
        y += entry.height() + kKeyEntryGap;
    }
    if (failed)
        return std::nullopt;
    layout.m_pages = std::move(pages);
    return layout;
}
