#pragma once

#include <QObject>

#include <memory>

class Desktop;
class PlotContextMenu;
class PlotDialogs;
class PlottedCurves;
class QWidget;

// Taking the plot away: "Copy Plot", "Save Plot As..." and "Print Plot..."
// on the plot window's context menu, and for a learner who reads braille
// "Save Description as Braille (BRF)..." and "Save Tactile Picture...". Each
// makes a picture, or the words, of the curves plotted at that moment.
class PlotPictureCommands : public QObject {
    Q_OBJECT
public:
    // The commands are the window's; `plotted` is what they draw.
    PlotPictureCommands(QWidget &window, const PlottedCurves &plotted, PlotContextMenu &menu, Desktop &desktop);
    ~PlotPictureCommands() override;

    // In place of Qt's own dialogs.
    void setDialogs(std::unique_ptr<PlotDialogs> dialogs);

private:
    void mnuCopyPlotClicked();
    void mnuSavePlotClicked();
    void mnuPrintPlotClicked();
    void mnuSaveBrailleClicked();
    void mnuSaveTactileClicked();
    void showFailure(const QString &failure) const;

    // Image pixels to a window pixel: twice the screen's density, so the
    // picture stays sharp when printed or enlarged in a document.
    double pixelScale() const;

    QWidget &m_window;
    const PlottedCurves &m_plotted;
    Desktop &m_desktop;
    std::unique_ptr<PlotDialogs> m_dialogs;
};
