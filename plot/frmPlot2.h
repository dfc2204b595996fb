#pragma once

#include "platform/core/Platform.h"
#include "plot/EquationPanels.h"
#include "windows/ChildWindow.h"

#include <QColor>

#include <memory>

class Announcer;
struct Curve;
class LivePlotDescription;
class CurveSoundCommands;
class LineShape;
class PlotCanvas;
class PlotColors;
class PlotContextMenu;
class PlotExplorer;
class PlotModel;
class PlotNotices;
class PlottedCurves;
class PlotPictureCommands;
class RedLines;

// The plot window: the fixed coordinate grid, the controls that plot on it,
// and a menu of help commands.
class frmPlot2 : public ChildWindow {
    Q_OBJECT
public:
    frmPlot2(Platform &platform, Windows &windows);
    ~frmPlot2() override;

    // The colour of the next plot, set by the colour options.
    QColor PlotColor = Qt::black;

    PlotCanvas *canvas() const { return m_canvas; }
    RedLines *redLines() const { return m_redLines; }
    // "Play Curve" and "Save Curve Sound As...", for the window's menus.
    QList<QAction *> soundCommands() const;
    PlotContextMenu *contextMenu() const { return m_contextMenu; }
    PlotPictureCommands *pictureCommands() const { return m_pictureCommands; }

    // The curves drawn since the last "Clear Plot", in the order plotted.
    const PlotModel &model() const { return *m_model; }
    const PlottedCurves &plotted() const;
    // The plotted curves in words, as the plot area gives them to a screen
    // reader, kept up to date.
    const LivePlotDescription &description() const { return *m_description; }

    // Takes plotted pixels away (logical pixels of this window).
    void erasePlot(const QRect &area);
    void uncover(const QRect &area) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildMenu(Windows &windows);
    // Returns the x = +15 tick, the one tick that is a line shape of its own.
    LineShape *buildGrid();
    void raiseWindowedControls();
    void setFocusOrder();
    void connectControls();

    // One handler per control event, named for the control.
    void OptionClicked(Equation equation); // any of the six equation options
    void Command2Clicked(); // "Line Plot"
    void Command4Clicked(); // "Circle Plot"
    void Command5Clicked(); // "Parabola Plot"
    void Command9Clicked(); // "Cubic Plot"
    void Command7Clicked(); // "Ellipse Plot"
    void Command8Clicked(); // "Hyperbola Plot"
    void cmdClearClicked(); // "Clear Plot"

    // The curve the equation's plot button plots with its boxes as they are.
    Curve pressed(Equation equation) const;
    void plotThroughPointFile(const Curve &curve);
    // What a press drew goes on the plot's model, which tells the rest.
    void remember(const Curve &curve, std::vector<QPointF> points);
    QString colorName() const;

    Platform &m_platform;
    PlotModel *m_model = nullptr;
    LivePlotDescription *m_description = nullptr;
    PlotCanvas *m_canvas = nullptr;
    RedLines *m_redLines = nullptr;
    CurveSoundCommands *m_sound = nullptr;
    PlotContextMenu *m_contextMenu = nullptr;
    PlotPictureCommands *m_pictureCommands = nullptr;
    Announcer *m_announcer = nullptr;
    PlotExplorer *m_explorer = nullptr;
    std::unique_ptr<EquationPanels> m_panels;
    std::unique_ptr<PlotColors> m_colors;
};
