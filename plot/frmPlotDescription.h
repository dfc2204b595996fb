#pragma once

#include "windows/ChildWindow.h"

class frmPlot2;
class QPlainTextEdit;
class QPushButton;

// "Plot Description": the plot window's description of its curves, as text
// to read line by line, select and copy, for learners and teachers alike.
// It follows the plot window it is given while it stays open, and leaves
// with its own "Exit", "Close" or Escape, erasing nothing of the plot it
// covered.
class frmPlotDescription : public ChildWindow {
    Q_OBJECT
public:
    explicit frmPlotDescription(Windows &windows);

    // Shows the plot window's description, and each new one it gives, until
    // that window closes; without a plot window, that nothing is plotted.
    void follow(const frmPlot2 *plot);

    QPlainTextEdit *Text1;   // the description
    QPushButton *cmdCopy;    // "Copy"
    QPushButton *cmdClose;   // "Close"

private:
    void showDescription(const QString &description);
    void cmdCopyClicked();
};
