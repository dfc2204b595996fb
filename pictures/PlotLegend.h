#pragma once

#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

// The legend under a picture's grid: for each curve, in the order plotted, a
// short line drawn with the curve's own pen and the curve's equation after
// it; left to right, in as many rows as the width asks for. A curve that
// draws nothing has no line, and "(not drawn)" after its equation. A note,
// when there is one, stands on a row of its own above them. In window
// pixels.
class PlotLegend {
public:
    struct Entry {
        QPen pen;
        QString text;
        bool drawn = true;
    };

    PlotLegend(const std::vector<Entry> &entries, double width, const QString &note = {});

    // Nothing at all without entries.
    double height() const { return m_height; }
    void paint(QPainter &painter, QPointF topLeft) const;

private:
    struct Placed {
        QPen pen;
        QString text; // shortened to fit the width, if it must be
        QPointF at;   // the left of the line, on the text's baseline
        bool drawn;
        bool isNote;  // text alone, at `at`
    };

    QFont m_font;
    std::vector<Placed> m_placed;
    double m_height = 0;
};
