#include "plot/frmPlot2.h"

#include "platform/ClassicControls.h"
#include "platform/Twips.h"
#include "plot/LineShape.h"
#include "plot/PlotCanvas.h"
#include "plot/RedLines.h"

#include <QLabel>
#include <QPainter>

namespace {

const QColor kWindowColor = bgrColor(0x00C0FFFF);

// The axes and every tick but the one at x = +15, which stands above the red
// lines and so is a line shape of its own.
constexpr int kPlusFifteenTickX = 10000;

struct TickLabel {
    const char *name;
    const char *text;
    int left, top, width;
};

// Tick labels, 255 twips high, marking x = -12..12 and y = 10..-12 in steps of 2.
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

} // namespace

frmPlot2::frmPlot2(Platform &platform, Windows &windows)
    : ChildWindow("frmPlot2", QStringLiteral("Plot"), {.design = QRect(0, 0, 9135, 5205), .maximized = true}),
      m_platform(platform)
{
    setBackground(this, kWindowColor);
    setFont(sansSerif(13.5, {.bold = true}));
    buildMenu(windows);
    buildGrid();
    // Created last among the painted items, so plots lie above all of them.
    m_redLines = new RedLines(this, [this](const QRect &band) { erasePlot(band); });
    m_canvas = new PlotCanvas(this);
    raiseWindowedControls();
}

void frmPlot2::raiseWindowedControls()
{
    // Buttons, boxes, option buttons, frames and scroll bars lie above
    // everything painted: labels, line shapes and plots.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel *>(child) && !qobject_cast<LineShape *>(child) && child != m_canvas)
            child->raise();
    }
}

void frmPlot2::buildMenu(Windows &windows)
{
    const auto opener = [&windows](Form form) { return [&windows, form] { windows.open(form); }; };
    addMenuCommand("mnuLine", QStringLiteral("Line Help"), opener(Form::LineHelp));
    addMenuCommand("mnuHyp", QStringLiteral("Hyberbola Help"), opener(Form::HyperbolaHelp));
    addMenuCommand("mnuCubic", QStringLiteral("Cubic Help"), opener(Form::CubicHelp));
    addMenuCommand("mnuCircle", QStringLiteral("Circle Help"), opener(Form::CircleHelp));
    addMenuCommand("mnuEllipse", QStringLiteral("Ellipse Help"), opener(Form::EllipseHelp));
    addMenuCommand("mnuParab", QStringLiteral("Parabola Help"), opener(Form::ParabolaHelp));
    addMenuCommand("mnuExit", QStringLiteral("Exit"), [&windows] {
        windows.close(Form::Plot);
        windows.open(Form::Welcome);
    });
}

void frmPlot2::buildGrid()
{
    for (const TickLabel &tick : kTickLabels)
        addLabel(this, tick.name, QString::fromLatin1(tick.text), tick.left, tick.top, tick.width, 255,
                 sansSerif(8.25), kWindowColor);
    auto *plusFifteenTick = new LineShape(this, "Line30", palette().color(QPalette::WindowText));
    plusFifteenTick->setEnds(kPlusFifteenTickX, 3360, kPlusFifteenTickX, 3660);
}

void frmPlot2::paintEvent(QPaintEvent *)
{
    // The axes and ticks lie lowest: everything else is a widget above them.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(twipsLine(10200, 3500, 840, 3500));
    painter.drawLine(twipsLine(5500, 240, 5500, 7240));
    for (int n = 0; n <= 30; ++n) {
        const int x = 1000 + 300 * n;
        if (n != 15 && x != kPlusFifteenTickX)
            painter.drawLine(twipsLine(x, 3360, x, 3660));
    }
    for (int n = 0; n <= 23; ++n) {
        const int y = 200 + 300 * n;
        if (n != 11)
            painter.drawLine(twipsLine(5300, y, 5720, y));
    }
}

void frmPlot2::resizeEvent(QResizeEvent *)
{
    m_canvas->setGeometry(rect());
}

void frmPlot2::erasePlot(const QRect &area)
{
    m_canvas->erase(area);
}

void frmPlot2::uncover(const QRect &area)
{
    erasePlot(area);
}
