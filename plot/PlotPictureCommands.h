#pragma once

#include <QObject>

#include <memory>

class Desktop;
class PlotContextMenu;
class PlotDialogs;
class PlotPicture;
class frmPlot2;

// Taking the plot away: "Copy Plot", "Save Plot As..." and "Print Plot..."
// on the plot window's context menu. Each takes a picture of what the window
// shows at that moment.
class PlotPictureCommands : public QObject {
    Q_OBJECT
public:
    PlotPictureCommands(frmPlot2 &window, PlotContextMenu &menu, Desktop &desktop);
    ~PlotPictureCommands() override;

    void setDialogs(std::unique_ptr<PlotDialogs> dialogs);

    PlotPicture picture() const;

    // Image pixels to a window pixel: twice the screen's density, so the
    // picture stays sharp when printed or enlarged in a document.
    double pixelScale() const;

private:
    void mnuCopyPlotClicked();
    void mnuSavePlotClicked();
    void mnuPrintPlotClicked();

    frmPlot2 &m_window;
    Desktop &m_desktop;
    std::unique_ptr<PlotDialogs> m_dialogs;
};
