#pragma once

#include "curves/core/Polyline.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>
#include <vector>

struct PlottedCurve;

// A tactile picture of the plot, for swell paper and embossers, laid out in
// millimetres on a page (origin at the top left, y downwards), as tactile
// graphics guidance asks: only what the reader must feel, each kind of line
// in a width of its own, every label in braille drawn as real dots and kept
// clear of every line, and the curves told apart by line style and a key
// under the grid that gives each one's equation in braille.

enum class Paper { A4, Letter };
QSizeF paperSize(Paper paper);

// Braille cells as swell paper and embossers make them.
constexpr double kBrailleDotDiameter = 1.5;
constexpr double kBrailleDotSpacing = 2.5;  // centre to centre, within a cell
constexpr double kBrailleCellSpacing = 6;   // from a cell to the next
constexpr double kBrailleLineSpacing = 10;  // from a line of braille to the next
constexpr double kBrailleCellHeight = 2 * kBrailleDotSpacing + kBrailleDotDiameter;

// The line hierarchy: curves thickest, axes and ticks medium, guides thin.
constexpr double kTactileCurveWidth = 2;
constexpr double kTactileAxisWidth = 1;
constexpr double kTactileGuideWidth = 0.5;
// A label's dots keep at least this from the edge of any line.
constexpr double kLabelClearance = 3;

// Each curve's line, in the order plotted; a fifth curve takes the first
// again, and the key tells the two apart by their equations.
enum class TactileLineStyle { Solid, Dashed, Dotted, DashDot };
TactileLineStyle tactileLineStyle(std::size_t curveIndex);

// A line of braille: the print it says, its Unicode braille cells, and the
// top left of its first cell's dots (the edge of dot 1).
struct BrailleLabel {
    QString print;
    QString cells;
    QPointF topLeft;
};
// Where the dots lie: the cells' outer edges.
QRectF brailleBounds(const BrailleLabel &label);
// The centre of every raised dot.
std::vector<QPointF> brailleDots(const BrailleLabel &label);

// A line the grid is drawn with.
struct TactileGuide {
    QLineF line;
    double width;
    bool dotted;
};

struct TactileKeyEntry {
    std::size_t curve; // which curve, in the order plotted
    QLineF sample;     // a stretch of the curve's line style; none when nothing shows
    std::vector<BrailleLabel> lines; // the equation, wrapped
};

struct TactilePage {
    std::vector<BrailleLabel> labels; // the key's heading, and on the first page the grid's labels
    std::vector<TactileKeyEntry> key;
};

class TactileLayout {
public:
    // Nothing when the labels cannot be put into braille.
    static std::optional<TactileLayout> make(Paper paper, std::span<const PlottedCurve> curves);

    QSizeF pageSize() const { return m_page; }
    // The grid's part of the first page: x from -15 to 15, y from -12 to 11.
    QRectF grid() const { return m_grid; }
    QPointF toPage(QPointF plotPoint) const;

    // The axes, their ticks every 5 units, and thin dotted guides every 5
    // units from the ticks to the labels at the grid's edges.
    std::vector<TactileGuide> guides() const;
    // Each curve's lines on the page, cut to the grid; none for a curve that
    // lies wholly off it.
    const std::vector<std::vector<Polyline>> &curveLines() const { return m_curveLines; }
    // The first page holds the grid; a key too long for it goes on.
    const std::vector<TactilePage> &pages() const { return m_pages; }

private:
    TactileLayout() = default;

    QSizeF m_page;
    QRectF m_grid;
    std::vector<std::vector<Polyline>> m_curveLines;
    std::vector<TactilePage> m_pages;
};
