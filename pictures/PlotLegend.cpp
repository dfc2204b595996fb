#include "pictures/PlotLegend.h"

#include "platform/ClassicControls.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// Window pixels. The line is long enough to show a whole dash pattern.
constexpr double kLineLength = 48;
constexpr double kTextGap = 6;     // between the line and its text
constexpr double kEntryGap = 20;   // between one entry and the next in a row
constexpr double kRowSpacing = 4;  // added to the font's own line height
constexpr double kMarginBelow = 8; // under the last row

} // namespace

PlotLegend::PlotLegend(const std::vector<Entry> &entries, double width, const QString &note)
{
    // Named by the font the text really shows in, so that a drawing read by
    // another program shows it in the same font.
    m_font = sansSerif(9.75);
    m_font.setFamily(QFontInfo(m_font).family());
    if (entries.empty())
        return;
    const QFontMetricsF metrics(m_font);
    const double rowHeight = metrics.height() + kRowSpacing;
    const double widest = width - kLineLength - kTextGap;
    double x = 0, row = 0;
    if (!note.isEmpty()) {
        m_placed.push_back({QPen(), metrics.elidedText(note, Qt::ElideRight, width), QPointF(0, metrics.ascent()),
                            false, true});
        ++row;
    }
    for (const Entry &entry : entries) {
        // The mark stays when the equation must be shortened.
        const QString mark = entry.drawn ? QString() : QStringLiteral(" (not drawn)");
        const QString text =
            metrics.elidedText(entry.text, Qt::ElideRight, widest - metrics.horizontalAdvance(mark)) + mark;
        const double entryWidth = kLineLength + kTextGap + metrics.horizontalAdvance(text);
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            ++row;
        }
        m_placed.push_back({entry.pen, text, QPointF(x, row * rowHeight + metrics.ascent()), entry.drawn, false});
        x += entryWidth + kEntryGap;
    }
    m_height = (row + 1) * rowHeight + kMarginBelow;
}

void PlotLegend::paint(QPainter &painter, QPointF topLeft) const
{
    painter.save();
    painter.translate(topLeft);
    painter.setFont(m_font);
    const double middle = QFontMetricsF(m_font).xHeight() / 2;
    for (const Placed &entry : m_placed) {
        if (entry.drawn) {
            painter.setPen(entry.pen);
            painter.drawLine(entry.at - QPointF(0, middle), entry.at + QPointF(kLineLength, -middle));
        }
        painter.setPen(Qt::black);
        painter.drawText(entry.isNote ? entry.at : entry.at + QPointF(kLineLength + kTextGap, 0), entry.text);
    }
    painter.restore();
}
