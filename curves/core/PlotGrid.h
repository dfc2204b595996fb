#pragma once

#include <QLine>
#include <QRect>

#include <span>
#include <vector>

// The fixed coordinate grid of the plot window: axes, ticks and tick labels,
// where the window shows them. The window and every picture of the plot take
// it from here, so the two cannot drift apart.

// The part of the plane the grid shows, in plot units: its ticks run from
// x = -15 to 15 and from y = -12 to 11.
struct PlotGridExtent {
    static constexpr double left = -15, right = 15, bottom = -12, top = 11;
};

struct TickLabel {
    const char *name;
    const char *text;
    int left, top, width; // twips
};
constexpr int kTickLabelHeight = 255; // twips

// The 23 labels marking x = -12..12 and y = 10..-12 in steps of 2.
std::span<const TickLabel> tickLabels();

// A tick label's place in window pixels.
QRect tickLabelRect(const TickLabel &label);

// The tick at x = +15 stands above the red lines: a line shape of its own.
constexpr int kPlusFifteenTickX = 10000; // twips

// The axes and every tick except the one at x = +15, lowest first, in window
// pixels. They lie below everything else painted on the window.
std::vector<QLine> gridLines();

// The tick at x = +15, in window pixels.
QLine plusFifteenTick();

// The pixels the axes and ticks cover: a picture draws its curves inside.
QRect gridArea();

// What a picture of the plot shows, in window pixels: the grid with its
// labels (x from about -15.5 to +15.7, y from +11 to about -12.5) and a
// small margin around them. Its width and height are multiples of 4.
QRect plotPictureArea();
