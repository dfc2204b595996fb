#pragma once

#include "platform/Platform.h"
#include "shell/ChildWindow.h"

class LineShape;
class PlotCanvas;
class RedLines;

// The plot window: the fixed coordinate grid, the controls that plot on it,
// and a menu of help commands.
class frmPlot2 : public ChildWindow {
    Q_OBJECT
public:
    frmPlot2(Platform &platform, Windows &windows);

    PlotCanvas *canvas() const { return m_canvas; }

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

    Platform &m_platform;
    PlotCanvas *m_canvas = nullptr;
    RedLines *m_redLines = nullptr;
};
