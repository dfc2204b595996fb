#pragma once

#include "platform/Platform.h"
#include "plot/EquationPanels.h"
#include "shell/ChildWindow.h"

#include <QColor>

#include <functional>
#include <memory>

class FileChannel;
class LineShape;
class PlotCanvas;
class PlotColors;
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

    // Takes plotted pixels away (logical pixels of this window).
    void erasePlot(const QRect &area);
    void uncover(const QRect &area) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenu(Windows &windows);
    void buildGrid();
    void raiseWindowedControls();
    void setFocusOrder();
    void connectControls();

    void equationClicked(Equation equation);
    void linePlotClicked();
    void circlePlotClicked();
    void parabolaPlotClicked();
    void cubicPlotClicked();
    void ellipsePlotClicked();
    void hyperbolaPlotClicked();
    void clearPlotClicked();

    using Sampler = std::function<void(FileChannel &files, const QString &pointFile)>;
    void plotThroughPointFile(const Sampler &sample);

    Platform &m_platform;
    PlotCanvas *m_canvas = nullptr;
    RedLines *m_redLines = nullptr;
    std::unique_ptr<EquationPanels> m_panels;
    std::unique_ptr<PlotColors> m_colors;
};
