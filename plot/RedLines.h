#pragma once

#include <QObject>
#include <QRect>

#include <functional>

class Announcer;
class PlottedCurves;
class LineShape;
class QAccessibleInterface;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The two red lines of the plot window for reading coordinates off the grid:
// a vertical line moved by a horizontal bar and a horizontal line moved by a
// vertical bar, a readout of each line's position in plot units, a button
// that puts both back at their start, and a note that moving them erases
// plotted curves. Each bar's value is its line's position in twips, so a line
// always stands where its bar puts it and its readout always tells where.
class RedLines : public QObject {
    Q_OBJECT
public:
    using ErasePlot = std::function<void(const QRect &pixels)>;

    // Builds the controls on the window; erasePlot takes plotted pixels away
    // where a moving line sweeps over them. The window's x = +15 tick stands
    // above the red lines and "X" and "Y", below the note. While a bar has
    // the focus, the announcer tells where its line went.
    RedLines(QWidget *window, LineShape *plusFifteenTick, ErasePlot erasePlot, Announcer &announcer);
    // The curves whose crossings with a moved line are told after its position.
    void tellCrossingsOf(const PlottedCurves &plotted) { m_plotted = &plotted; }

    LineShape *Line44;   // vertical
    LineShape *Line61;   // horizontal
    QScrollBar *HScroll1; // X of Line44
    QScrollBar *VScroll1; // Y of Line61
    QLineEdit *Text1;     // x readout
    QLineEdit *Text2;     // y readout
    QPushButton *Command1;
    QLabel *Label41;

private:
    void HScroll1Changed(int x);
    void VScroll1Changed(int y);
    void Command1Clicked();

    void eraseSweptBand(const LineShape *line, const QRect &before);
    void showReadouts();
    void tellPosition(QScrollBar *bar);

    ErasePlot m_erasePlot;
    Announcer &m_announcer;
    const PlottedCurves *m_plotted = nullptr;
};

// A red line's bar as assistive technology sees it; nullptr for anything else.
QAccessibleInterface *accessibleRedLineBar(const QString &className, QObject *object);
