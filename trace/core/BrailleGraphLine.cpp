#include "trace/core/BrailleGraphLine.h"

#include "curves/core/PlotGrid.h"
#include "curves/core/Sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int kColumns = 2 * kBrailleGraphCells;
constexpr double kColumnWidth = (PlotGridExtent::right - PlotGridExtent::left) / kColumns;

// The dot of each level, lowest first, in a cell's left and right column,
// as bits of the Unicode braille patterns (dot n is bit n - 1).
constexpr std::array<char16_t, 4> kLeftDots = {0x40, 0x04, 0x02, 0x01};
constexpr std::array<char16_t, 4> kRightDots = {0x80, 0x20, 0x10, 0x08};
constexpr char16_t kBlankCell = 0x2800;

// The branch's y at x: its point nearest to x, if one lies within a
// sampling step and on the grid.
std::optional<double> yAt(const Polyline &branch, double x)
{
    const auto after = std::ranges::lower_bound(branch, x, {}, &QPointF::x);
    std::optional<QPointF> nearest;
    for (auto it : {after, after == branch.begin() ? branch.end() : after - 1}) {
        if (it != branch.end() && std::abs(it->x() - x) <= kSampleStep &&
            (!nearest || std::abs(it->x() - x) < std::abs(nearest->x() - x)))
            nearest = *it;
    }
    if (!nearest || nearest->y() < PlotGridExtent::bottom || nearest->y() > PlotGridExtent::top)
        return std::nullopt;
    return nearest->y();
}

int levelOf(double y)
{
    const double height = (y - PlotGridExtent::bottom) / (PlotGridExtent::top - PlotGridExtent::bottom);
    return std::clamp(int(height * 4), 0, 3);
}

} // namespace

BrailleGraphLine brailleGraphLine(const std::vector<Polyline> &branches, double traceX)
{
    BrailleGraphLine line;
    line.cells.fill(QChar(kBlankCell), kBrailleGraphCells);
    for (int column = 0; column < kColumns; ++column) {
        const double x = PlotGridExtent::left + (column + 0.5) * kColumnWidth;
        const std::array<char16_t, 4> &dots = column % 2 == 0 ? kLeftDots : kRightDots;
        for (const Polyline &branch : branches) {
            if (const std::optional<double> y = yAt(branch, x))
                line.cells[column / 2] = QChar(line.cells[column / 2].unicode() | dots[std::size_t(levelOf(*y))]);
        }
    }
    const int traceColumn = int(std::floor((traceX - PlotGridExtent::left) / kColumnWidth));
    line.traceCell = std::clamp(traceColumn / 2, 0, kBrailleGraphCells - 1);
    return line;
}
