/*
 * Lays out the fixed grid from constants in twips and measures the pixels it covers. The lines and
 * label boxes are converted first, then gridArea unites the line boxes, and plotPictureArea adds
 * the labels, a margin and rounding, so a moved tick or label resizes the picture too.
 */
#include "curves/core/PlotGrid.h"

#include "platform/core/Twips.h"

#include <algorithm>

namespace {

constexpr TickLabel kTickLabels[] = {
    {"Label1", "-12", 1800, 3840, 495}, {"Label2", "-10", 2400, 3840, 495},
    {"Label3", "-8", 3000, 3840, 255},  {"Label4", "-6", 3600, 3840, 255},
    {"Label5", "-4", 4200, 3840, 375},  {"Label6", "-2", 4800, 3840, 255},
    {"Label7", "2", 6000, 3840, 255},   {"Label8", "4", 6600, 3840, 255},
    {"Label9", "6", 7200, 3840, 255},   {"Label11", "8", 7800, 3840, 375},
    {"Label12", "10", 8400, 3840, 255}, {"Label13", "12", 9000, 3840, 255},
    {"Label14", "10", 5880, 360, 495},  {"Label16", "8", 5880, 960, 375},
    {"Label17", "6", 5880, 1560, 255},  {"Label18", "4", 5880, 2160, 375},
    {"Label19", "2", 5880, 2760, 255},  {"Label20", "-2", 5760, 3960, 255},
    {"Label21", "-4", 5880, 4560, 375}, {"Label22", "-6", 5880, 5160, 375},
    {"Label23", "-8", 5880, 5760, 255}, {"Label24", "-10", 5880, 6360, 255},
    {"Label25", "-12", 5880, 6960, 495},
};

// Room around the grid in a picture, in pixels.
constexpr int kPictureMargin = 10;

// The box a line covers, both ends included.
QRect boundsOf(const QLine &line)
{
    // The horizontal axis is given right to left, so the corners are sorted first; a vertical line
    // still gets a box one pixel wide.
    return QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
}

} // namespace

std::span<const TickLabel> tickLabels() { return kTickLabels; }

QRect tickLabelRect(const TickLabel &label)
{
    return twipsRect(label.left, label.top, label.width, kTickLabelHeight);
}

std::vector<QLine> gridLines()
{
    std::vector<QLine> lines{twipsLine(10200, 3500, 840, 3500), twipsLine(5500, 240, 5500, 7240)};
    for (int n = 0; n <= 30; ++n) {
        const int x = 1000 + 300 * n;
        // At n = 15, x is 5500, the vertical axis itself; n = 30 gives 10000, the tick
        // plusFifteenTick draws.
        if (n != 15 && x != kPlusFifteenTickX)
            lines.push_back(twipsLine(x, 3360, x, 3660));
    }
    for (int n = 0; n <= 23; ++n) {
        const int y = 200 + 300 * n;
        // At n = 11, y is 3500, where the horizontal axis already runs.
        if (n != 11)
            lines.push_back(twipsLine(5300, y, 5720, y));
    }
    return lines;
}

QLine plusFifteenTick() { return twipsLine(kPlusFifteenTickX, 3360, kPlusFifteenTickX, 3660); }

QRect gridArea()
{
    // Starts from the tick that gridLines leaves out.
    QRect area = boundsOf(plusFifteenTick());
    for (const QLine &line : gridLines())
        area |= boundsOf(line);
    return area;
}

QRect plotPictureArea()
{
    QRect area = gridArea();
    for (const TickLabel &label : kTickLabels)
        area |= tickLabelRect(label);
    area.adjust(-kPictureMargin, -kPictureMargin, kPictureMargin, kPictureMargin);
    // A whole number of points (three quarters of a pixel) each way, as PDF
    // pages measure, so that a page fits the picture exactly.
    const auto wholePoints = [](int pixels) { return (pixels + 3) / 4 * 4; };
    // Rounds up, 801 to 804 while 800 stays; the top left corner is kept, so the extra pixels go
    // right and below.
    area.setSize({wholePoints(area.width()), wholePoints(area.height())});
    return area;
}
