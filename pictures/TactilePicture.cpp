/*
 * Renders a tactile plot, with curves in distinct line styles and braille as round dots, to SVG or
 * PDF. saveTactilePicture leads the way: it checks the ending, lays the curves out, renders into
 * memory, tags a PDF and replaces the file last. Both renderers walk the same TactileLayout in
 * millimetres and in the same order: guides and curves on the first page only, then each page's
 * labels and key entries. They share strokes and print positions but not the drawing code, so a
 * change to what is drawn must be made in both.
 */
#include "pictures/TactilePicture.h"

#include "curves/core/PlottedCurves.h"
#include "pictures/TaggedPdfModule.h"
#include "platform/core/FileReplacement.h"
#include "words/core/BrailleFile.h"
#include "words/core/WrittenEquation.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QXmlStreamWriter>

namespace {

// The braille pattern without dots, used as the space between wrapped lines when they are joined
// into one text.
constexpr char16_t kBlankCell = 0x2800;
// Zero-length dashes with round caps are dots as wide as the line.
constexpr double kDot = 0.01;
// Grey, while the lines and dots meant for the fingers are black.
const QColor kTeacherPrint(0x80, 0x80, 0x80);
// Print under a label, for a sighted teacher: this high, its baseline this
// far under the label's dots.
constexpr double kTeacherPrintSize = 2.5;
// More than the print size, so letters 2.5 high still leave 0.7 free under the dots.
constexpr double kTeacherPrintBaseline = 3.2;

// One description of a line for both renderers: SVG takes the dashes as they are, penOf converts
// them for Qt.
struct Stroke {
    std::vector<double> dashes; // in millimetres, on and off; empty for a solid line
    // A round cap adds half the line's width to each end of a dash, so the gap that is felt is one
    // line width shorter than its number.
    bool roundCaps;
};

// Dashes and gaps at least twice the line's width apart, so the fingers
// feel them as separate.
Stroke curveStroke(TactileLineStyle style)
{
    switch (style) {
    case TactileLineStyle::Solid:
        return {{}, false};
    case TactileLineStyle::Dashed:
        return {{6, 4}, false};
    case TactileLineStyle::Dotted:
        return {{kDot, 4.5}, true};
    case TactileLineStyle::DashDot:
        // The caps apply to the dash as well as the dot: the dash comes out one line width longer
        // than 6, and both gaps one width shorter than 5.
        return {{6, 5, kDot, 5}, true};
    }
    // Reached only by a value that no case names; it is drawn solid.
    return {{}, false};
}

// Dots repeat every 2.51 mm here and every 4.51 mm on a dotted curve, which keeps the two apart
// under the finger.
const Stroke kGuideStroke{{kDot, 2.5}, true};
const Stroke kSolidStroke{{}, false};

QString lineStyleName(TactileLineStyle style)
{
    switch (style) {
    case TactileLineStyle::Solid:
        return QStringLiteral("solid");
    case TactileLineStyle::Dashed:
        return QStringLiteral("dashed");
    case TactileLineStyle::Dotted:
        return QStringLiteral("dotted");
    case TactileLineStyle::DashDot:
        return QStringLiteral("dash-dot");
    }
    return {};
}

// Thousandths of a millimetre, without the zeros that say nothing.
QString svgNumber(double value)
{
    // QString::number ignores the user's locale, so the decimal mark is the point SVG needs. Three
    // decimals are always written for a finite number, so the loop stops at the point at the
    // latest: "12.500" becomes "12.5", and "100.000" becomes "100." and then "100".
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative value such as -0.0002 is rounded to "-0.000" and trimmed to "-0".
    return text == u"-0" ? QStringLiteral("0") : text;
}

// The teacher's print goes under the label; a key entry's under its last line.
QPointF teacherPrintAt(const BrailleLabel &label)
{
    // y grows down the page, so adding the offset moves the baseline below the dots.
    return brailleBounds(label).bottomLeft() + QPointF(0, kTeacherPrintBaseline);
}

// Writes the picture's shapes as XML straight into the caller's byte array, which must outlive the
// writer. The shape methods open and close their own elements, while stroke() only adds attributes
// and so must come right after a start element, before any content. Groups and the document itself
// are opened through xml(), and whoever opens one must close it.
class SvgWriter {
public:
    explicit SvgWriter(QByteArray &bytes) : m_xml(&bytes) { m_xml.setAutoFormatting(true); }

    QXmlStreamWriter &xml() { return m_xml; }

    void stroke(const Stroke &stroke, double width)
    {
        // SVG fills shapes by default, which would turn a bent curve into a black area.
        m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("black"));
        m_xml.writeAttribute(QStringLiteral("stroke-width"), svgNumber(width));
        m_xml.writeAttribute(QStringLiteral("stroke-linecap"), stroke.roundCaps ? QStringLiteral("round") : QStringLiteral("butt"));
        m_xml.writeAttribute(QStringLiteral("stroke-linejoin"), QStringLiteral("round"));
        // Left out for a solid line, which is what SVG draws without the attribute.
        if (!stroke.dashes.empty()) {
            QStringList dashes;
            for (double dash : stroke.dashes)
                dashes.append(svgNumber(dash));
            m_xml.writeAttribute(QStringLiteral("stroke-dasharray"), dashes.join(u' '));
        }
    }

    void line(const QLineF &line, const Stroke &style, double width)
    {
        m_xml.writeStartElement(QStringLiteral("line"));
        m_xml.writeAttribute(QStringLiteral("x1"), svgNumber(line.x1()));
        m_xml.writeAttribute(QStringLiteral("y1"), svgNumber(line.y1()));
        m_xml.writeAttribute(QStringLiteral("x2"), svgNumber(line.x2()));
        m_xml.writeAttribute(QStringLiteral("y2"), svgNumber(line.y2()));
        stroke(style, width);
        m_xml.writeEndElement();
    }

    // Takes no width: curves and their samples in the key both come through here, so they are
    // equally thick.
    void polyline(const Polyline &points, const Stroke &style)
    {
        QStringList coordinates;
        for (const QPointF &point : points)
            coordinates.append(svgNumber(point.x()) + u',' + svgNumber(point.y()));
        m_xml.writeStartElement(QStringLiteral("polyline"));
        m_xml.writeAttribute(QStringLiteral("points"), coordinates.join(u' '));
        stroke(style, kTactileCurveWidth);
        m_xml.writeEndElement();
    }

    void teacherPrint(const QString &text, QPointF at)
    {
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), svgNumber(at.x()));
        m_xml.writeAttribute(QStringLiteral("y"), svgNumber(at.y()));
        // The print depends on the fonts of the program that shows it, with a fallback named.
        // Braille does not, since it is drawn as circles.
        m_xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("Liberation Sans, sans-serif"));
        m_xml.writeAttribute(QStringLiteral("font-size"), svgNumber(kTeacherPrintSize));
        m_xml.writeAttribute(QStringLiteral("fill"), kTeacherPrint.name());
        // Escapes characters such as "<" and "&", so the text cannot break the XML.
        m_xml.writeCharacters(text);
        m_xml.writeEndElement();
    }

    // A group a screen reader or a program reads as the braille it holds:
    // a label, or an equation wrapped over several lines, as one text.
    void braille(const std::vector<BrailleLabel> &lines, const QString &print)
    {
        m_xml.writeStartElement(QStringLiteral("g"));
        m_xml.writeAttribute(QStringLiteral("class"), QStringLiteral("braille"));
        QStringList cells;
        for (const BrailleLabel &line : lines)
            cells.append(line.cells);
        // The title holds the braille cells and the description the same text in print; an
        // equation on two lines reads as one, with a blank cell at the join.
        m_xml.writeTextElement(QStringLiteral("title"), cells.join(QChar(kBlankCell)));
        m_xml.writeTextElement(QStringLiteral("desc"), print);
        for (const BrailleLabel &line : lines) {
            for (const QPointF &dot : brailleDots(line)) {
                // An empty element takes attributes but closes itself at the next write. A
                // writeEndElement for it would close the group instead.
                m_xml.writeEmptyElement(QStringLiteral("circle"));
                m_xml.writeAttribute(QStringLiteral("cx"), svgNumber(dot.x()));
                m_xml.writeAttribute(QStringLiteral("cy"), svgNumber(dot.y()));
                m_xml.writeAttribute(QStringLiteral("r"), svgNumber(kBrailleDotDiameter / 2));
            }
        }
        // The print appears once, under the last line, so `lines` must hold at least one label.
        teacherPrint(print, teacherPrintAt(lines.back()));
        m_xml.writeEndElement();
    }

private:
    QXmlStreamWriter m_xml;
};

// With a width of 1.5, dashes {6, 4} become the pattern {4, 2.67}. The width must be above zero
// because it divides the dashes, and they must come in pairs of on and off, as Qt expects an even
// count.
QPen penOf(const Stroke &stroke, double width)
{
    QPen pen(Qt::black, width, Qt::SolidLine, stroke.roundCaps ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    if (!stroke.dashes.empty()) {
        // Qt measures dashes in line widths.
        QList<qreal> dashes;
        for (double dash : stroke.dashes)
            dashes.append(dash / width);
        pen.setDashPattern(dashes);
    }
    return pen;
}

void paintTeacherPrint(QPainter &painter, const QString &text, QPointF at)
{
    // Fonts take whole pixels: the text is drawn in tenths of a millimetre.
    painter.save();
    // Moving before scaling keeps `at` in millimetres. After the scale, a font of 25 pixels is 2.5
    // mm high; set directly, 2.5 would be cut to 2.
    painter.translate(at);
    painter.scale(0.1, 0.1);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(kTeacherPrintSize * 10));
    painter.setFont(font);
    painter.setPen(kTeacherPrint);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

void paintBraille(QPainter &painter, const BrailleLabel &label, bool withPrint)
{
    // An outline drawn with the current pen would make the dots wider than kBrailleDotDiameter.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF &dot : brailleDots(label))
        painter.drawEllipse(dot, kBrailleDotDiameter / 2, kBrailleDotDiameter / 2);
    // The pen stays off, so a caller must set one before it draws a line, as paintPage does for
    // each sample.
    painter.setBrush(Qt::NoBrush);
    if (withPrint)
        paintTeacherPrint(painter, label.print, teacherPrintAt(label));
}

void paintPage(QPainter &painter, const TactileLayout &layout, std::size_t index)
{
    const TactilePage &page = layout.pages()[index];
    if (index == 0) {
        for (const TactileGuide &guide : layout.guides()) {
            painter.setPen(penOf(guide.dotted ? kGuideStroke : kSolidStroke, guide.width));
            painter.drawLine(guide.line);
        }
        // Drawn after the guides, so curves lie over them. The index picks the line style, and a
        // key entry looks its style up by the same index, which is how a sample matches its curve.
        for (std::size_t curve = 0; curve < layout.curveLines().size(); ++curve) {
            painter.setPen(penOf(curveStroke(tactileLineStyle(curve)), kTactileCurveWidth));
            for (const Polyline &line : layout.curveLines()[curve])
                painter.drawPolyline(line.data(), int(line.size()));
        }
    }
    for (const BrailleLabel &label : page.labels)
        paintBraille(painter, label, true);
    for (const TactileKeyEntry &entry : page.key) {
        // A line whose ends coincide is null; such an entry shows its braille and print without a
        // sample.
        if (!entry.sample.isNull()) {
            painter.setPen(penOf(curveStroke(tactileLineStyle(entry.curve)), kTactileCurveWidth));
            painter.drawLine(entry.sample);
        }
        // An equation may be wrapped over several lines, so print is turned off for each and added
        // once under the last. The entry must have at least one line.
        for (const BrailleLabel &line : entry.lines)
            paintBraille(painter, line, false);
        paintTeacherPrint(painter, entry.lines.front().print, teacherPrintAt(entry.lines.back()));
    }
}

// Names every curve, unlike PlotPicture's title, which only counts the earlier ones by family.
QString titleOf(std::span<const PlottedCurve> curves)
{
    QStringList equations;
    for (const PlottedCurve &plotted : curves)
        equations.append(writtenEquation(plotted.curve));
    return equations.isEmpty() ? QStringLiteral("Plot: nothing plotted")
                               : QStringLiteral("Plot of ") + equations.join(QStringLiteral("; "));
}

} // namespace

QByteArray tactileSvg(const TactileLayout &layout, const QString &title, const QString &description)
{
    QByteArray bytes;
    SvgWriter svg(bytes);
    QXmlStreamWriter &xml = svg.xml();
    const QSizeF page = layout.pageSize();
    // SVG has no pages, so they are stacked in one tall drawing. Three pages 297 high make 891,
    // and the third group is moved down by 594.
    const double height = page.height() * double(layout.pages().size());
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("width"), svgNumber(page.width()) + QStringLiteral("mm"));
    xml.writeAttribute(QStringLiteral("height"), svgNumber(height) + QStringLiteral("mm"));
    // The view box repeats the size in millimetres, so one unit is one millimetre and the layout's
    // coordinates need no conversion.
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(svgNumber(page.width()), svgNumber(height)));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeTextElement(QStringLiteral("desc"), description);
    // SVG paints in document order, so the white ground has to come before the pages.
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("width"), svgNumber(page.width()));
    xml.writeAttribute(QStringLiteral("height"), svgNumber(height));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("white"));
    for (std::size_t index = 0; index < layout.pages().size(); ++index) {
        const TactilePage &pageItems = layout.pages()[index];
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("page-%1").arg(index + 1));
        if (index > 0)
            xml.writeAttribute(QStringLiteral("transform"),
                               QStringLiteral("translate(0 %1)").arg(svgNumber(page.height() * double(index))));
        if (index == 0) {
            xml.writeStartElement(QStringLiteral("g"));
            xml.writeAttribute(QStringLiteral("id"), QStringLiteral("grid"));
            for (const TactileGuide &guide : layout.guides())
                svg.line(guide.line, guide.dotted ? kGuideStroke : kSolidStroke, guide.width);
            xml.writeEndElement();
            // A curve without lines still gets its group, so the ids follow the curve's index:
            // index 0 is "curve-1", as in the titles of the key's samples.
            for (std::size_t curve = 0; curve < layout.curveLines().size(); ++curve) {
                xml.writeStartElement(QStringLiteral("g"));
                xml.writeAttribute(QStringLiteral("class"), QStringLiteral("curve"));
                xml.writeAttribute(QStringLiteral("id"), QStringLiteral("curve-%1").arg(curve + 1));
                xml.writeTextElement(QStringLiteral("title"),
                                     QStringLiteral("Curve %1, %2 line").arg(curve + 1).arg(lineStyleName(tactileLineStyle(curve))));
                for (const Polyline &line : layout.curveLines()[curve])
                    svg.polyline(line, curveStroke(tactileLineStyle(curve)));
                xml.writeEndElement();
            }
        }
        for (const BrailleLabel &label : pageItems.labels)
            svg.braille({label}, label.print);
        for (const TactileKeyEntry &entry : pageItems.key) {
            xml.writeStartElement(QStringLiteral("g"));
            xml.writeAttribute(QStringLiteral("class"), QStringLiteral("key-entry"));
            if (!entry.sample.isNull()) {
                xml.writeStartElement(QStringLiteral("g"));
                xml.writeAttribute(QStringLiteral("class"), QStringLiteral("sample"));
                xml.writeTextElement(QStringLiteral("title"),
                                     QStringLiteral("Curve %1, %2 line").arg(entry.curve + 1).arg(lineStyleName(tactileLineStyle(entry.curve))));
                svg.polyline({entry.sample.p1(), entry.sample.p2()}, curveStroke(tactileLineStyle(entry.curve)));
                xml.writeEndElement();
            }
            svg.braille(entry.lines, entry.lines.front().print);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

std::optional<QString> writeTactilePdf(const TactileLayout &layout, const QString &title, QIODevice &file)
{
    const QString failure = QStringLiteral("The PDF document could not be made.");
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Kurvex"));
    pdf.setTitle(title);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(layout.pageSize(), QPageSize::Millimeter));
    // Puts the origin at the corner of the sheet, so positions in the layout are positions on the
    // paper.
    pdf.setPageMargins(QMarginsF());
    // Declared after `pdf`, so on an early return the painter is destroyed while its device still
    // exists.
    QPainter painter;
    if (!painter.begin(&pdf))
        return failure;
    painter.setRenderHint(QPainter::Antialiasing);
    // 1200 / 25.4 is about 47.24 device units to a millimetre. It is read back from the writer, so
    // the resolution must be set before this.
    const double dotsPerMillimetre = pdf.resolution() / 25.4;
    for (std::size_t index = 0; index < layout.pages().size(); ++index) {
        // The first page is there once painting begins; asking for it too would leave a blank
        // sheet in front.
        if (index > 0 && !pdf.newPage())
            return failure;
        // Without save and restore the scale would build up, and the second page would be enlarged
        // 47.24 times again.
        painter.save();
        painter.scale(dotsPerMillimetre, dotsPerMillimetre);
        paintPage(painter, layout, index);
        painter.restore();
    }
    if (!painter.end())
        return failure;
    return std::nullopt;
}

QStringList tactilePictureNameFilters()
{
    return {QStringLiteral("Tactile PDF, A4 (*.pdf)"), QStringLiteral("Tactile SVG, A4 (*.svg)"),
            QStringLiteral("Tactile PDF, Letter (*.pdf)"), QStringLiteral("Tactile SVG, Letter (*.svg)")};
}

Paper paperOfFilter(const QString &nameFilter)
{
    // Depends on the wording of the filters above: a text without "Letter", even an empty one,
    // means A4.
    return nameFilter.contains(QStringLiteral("Letter")) ? Paper::Letter : Paper::A4;
}

std::optional<QString> saveTactilePicture(std::span<const PlottedCurve> curves, const QString &description,
                                          Paper paper, const QString &path)
{
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending != u"pdf" && ending != u"svg")
        return QStringLiteral("A tactile picture can be saved as a .pdf or .svg file only.");
    const std::optional<TactileLayout> layout = TactileLayout::make(paper, curves);
    // No layout is reported as a lack of braille tables, before anything is rendered.
    if (!layout)
        return kNoBrailleTables;
    const QString title = titleOf(curves);
    QByteArray bytes;
    // The SVG carries the description in its own desc element; the PDF gets it from the tagging
    // step.
    if (ending == u"svg") {
        bytes = tactileSvg(*layout, title, description);
    } else {
        QBuffer file(&bytes);
        file.open(QIODevice::WriteOnly);
        if (const std::optional<QString> failure = writeTactilePdf(*layout, title, file))
            return failure;
        QString failure;
        // Tagging needs the finished document, so it waits until writeTactilePdf has ended its
        // painter.
        const std::optional<QByteArray> tagged = tagPdfPagesAsFigures(bytes, description, failure);
        if (!tagged)
            return failure;
        bytes = *tagged;
    }
    if (const std::error_code error = replaceFile(path, bytes))
        return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), systemErrorText(error));
    return std::nullopt;
}
