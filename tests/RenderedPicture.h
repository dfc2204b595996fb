#pragma once

// Reading a picture of the plot back as other programs show it: PDF files
// rendered by poppler, SVG drawings by Qt's renderer and by librsvg, and the
// grid found on the rendered page from its axes alone, so that positions on
// the page are worked out without the program's own drawing code.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

// What is left where a drawing paints nothing: no program shows this grey on
// a picture that paints its own white background.
inline const QColor kUnpainted(128, 128, 128);

inline bool haveProgram(const QString &name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

// The first page of a PDF file as poppler renders it.
inline QImage renderPdf(const QString &pdf, int dotsPerInch)
{
    const QString prefix = pdf + u".page"_s;
    QProcess pdftoppm;
    pdftoppm.start(u"pdftoppm"_s, {u"-r"_s, QString::number(dotsPerInch), u"-png"_s, u"-singlefile"_s, pdf, prefix});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0)
        return {};
    return QImage(prefix + u".png"_s).convertToFormat(QImage::Format_RGB32);
}

inline QString pdfText(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The value pdfinfo gives for a field ("Creator").
inline QString pdfInfo(const QString &pdf, const QString &field)
{
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, {pdf});
    pdfinfo.waitForFinished();
    for (const QString &line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

// An image drawn over grey, so that what the picture leaves unpainted shows.
inline QImage overGrey(const QImage &image)
{
    QImage page(image.size(), QImage::Format_RGB32);
    page.fill(kUnpainted);
    QPainter(&page).drawImage(0, 0, image);
    return page;
}

// An SVG drawing as Qt's renderer draws it, `zoom` pixels to a unit.
inline QImage renderSvgWithQt(const QString &svg, double zoom)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image((QSizeF(renderer.viewBoxF().size()) * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return overGrey(image);
}

// An SVG drawing as librsvg (browsers' and desktops' renderer) draws it.
inline QImage renderSvgWithRsvg(const QString &svg, double zoom)
{
    const QString png = svg + u".rsvg.png"_s;
    QProcess rsvg;
    rsvg.start(u"rsvg-convert"_s, {u"-z"_s, QString::number(zoom), u"-o"_s, png, svg});
    if (!rsvg.waitForFinished() || rsvg.exitCode() != 0)
        return {};
    return overGrey(QImage(png));
}

// The texts of a drawing's <text> elements.
inline QStringList svgTexts(const QByteArray &svg)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    return texts;
}

// How much a pixel shows of a colour laid on white paper, from 0 to 1; -1
// when the pixel is no mix of the two (another colour, or grid ink over a
// coloured curve).
inline double coverage(QRgb pixel, const QColor &colour)
{
    const double towards[3] = {colour.red() - 255.0, colour.green() - 255.0, colour.blue() - 255.0};
    const double shown[3] = {qRed(pixel) - 255.0, qGreen(pixel) - 255.0, qBlue(pixel) - 255.0};
    double along = 0, length2 = 0;
    for (int i = 0; i < 3; ++i) {
        along += towards[i] * shown[i];
        length2 += towards[i] * towards[i];
    }
    const double amount = along / length2;
    double off = 0;
    for (int i = 0; i < 3; ++i)
        off = std::max(off, std::abs(shown[i] - amount * towards[i]));
    return off > 60 ? -1 : std::clamp(amount, 0.0, 1.0);
}

// Where a curve's stroke lies across one line of pixels: the middle of the
// colour it shows within `reach` of `near`, weighted by how much each pixel
// shows; nothing when less than half a pixel's worth shows there.
inline std::optional<double> strokeMiddle(const QImage &page, const QColor &colour, Qt::Orientation along,
                                          int line, double near, double reach)
{
    double sum = 0, weighted = 0;
    const int length = along == Qt::Horizontal ? page.width() : page.height();
    for (int i = std::max(0, int(std::floor(near - reach))); i <= std::min(length - 1, int(std::ceil(near + reach)));
         ++i) {
        const QRgb pixel = along == Qt::Horizontal ? page.pixel(i, line) : page.pixel(line, i);
        const double shows = coverage(pixel, colour);
        if (shows > 0) {
            sum += shows;
            weighted += shows * (i + 0.5);
        }
    }
    if (sum < 0.5)
        return std::nullopt;
    return weighted / sum;
}

// Where the grid lies on a rendered page, found from its axes: the row and
// the column with the most black ink, and how far each runs. The window's layout puts the x axis from 840 to
// 10200 twips, window pixels 56 to 680, and the y axis from 240 to 7240
// twips, window pixels 16 to 483, each one pixel wide and both ends included.
struct GridOnPage {
    double scale = 0; // page pixels to a window pixel
    QPointF origin;   // where window pixel (0, 0) begins on the page

    // The page position of a point of the plot: where the window maps it,
    // in the middle of its window pixel.
    QPointF at(double x, double y) const
    {
        return origin + QPointF((5500 + 300 * x) / 15 + 0.5, (3500 - 300 * y) / 15 + 0.5) * scale;
    }
    // The plot's y at the middle of a row of page pixels.
    double plotY(int row) const { return (3500 - ((row + 0.5 - origin.y()) / scale - 0.5) * 15) / 300; }
};

namespace rendered_picture_detail {

// Black ink on white paper; coloured curves are not dark.
inline double darkness(QRgb pixel) { return 1 - std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) / 255.0; }

struct DarkRun {
    int line = -1;
    double start = 0, end = 0; // edges, to a fraction of a pixel
};

// The longest run of dark pixels along rows (or along columns), its ends
// placed within their edge pixels by how dark those are.
inline int busiestLine(const QImage &page, Qt::Orientation along)
{
    const bool rows = along == Qt::Horizontal;
    int busiest = -1, most = 0;
    for (int line = 0; line < (rows ? page.height() : page.width()); ++line) {
        int dark = 0;
        for (int i = 0; i < (rows ? page.width() : page.height()); ++i)
            dark += darkness(rows ? page.pixel(i, line) : page.pixel(line, i)) >= 0.5;
        if (dark > most) {
            most = dark;
            busiest = line;
        }
    }
    return busiest;
}

// The longest stretch of a line where the page is not white: an axis, with
// the curves that cross it. Its ends are placed within their edge pixels by
// how dark those are.
inline DarkRun inkedRun(const QImage &page, Qt::Orientation along, int line)
{
    const bool rows = along == Qt::Horizontal;
    const int length = rows ? page.width() : page.height();
    const auto at = [&](int i) { return rows ? page.pixel(i, line) : page.pixel(line, i); };
    const auto inked = [&](int i) { return std::min({qRed(at(i)), qGreen(at(i)), qBlue(at(i))}) < 240; };
    DarkRun best{line, 0, 0};
    for (int i = 0; i < length;) {
        if (!inked(i)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < length && inked(end))
            ++end;
        if (end - i > best.end - best.start)
            best = {line, double(i), double(end)};
        i = end;
    }
    const int first = int(best.start), last = int(best.end) - 1;
    best.start += 1 - darkness(at(first));
    best.end -= 1 - darkness(at(last));
    return best;
}

} // namespace rendered_picture_detail

inline std::optional<GridOnPage> locateGrid(const QImage &page)
{
    using namespace rendered_picture_detail;
    const int xAxisRow = busiestLine(page, Qt::Horizontal);
    const int yAxisColumn = busiestLine(page, Qt::Vertical);
    if (xAxisRow < 0 || yAxisColumn < 0)
        return std::nullopt;
    const DarkRun xAxis = inkedRun(page, Qt::Horizontal, xAxisRow);
    const DarkRun yAxis = inkedRun(page, Qt::Vertical, yAxisColumn);
    const double scale = (xAxis.end - xAxis.start) / 625;
    // The two axes agree on the scale, or what was found is not the grid.
    if (std::abs((yAxis.end - yAxis.start) / 468 - scale) > 0.02 * scale)
        return std::nullopt;
    return GridOnPage{scale, QPointF(xAxis.start - 56 * scale, yAxis.start - 16 * scale)};
}

// A dash pattern as it shows along a row: each dash and the gap after it, in
// whole window pixels.
struct Dash {
    int length, gap;
    bool operator==(const Dash &) const = default;
};
using DashPattern = QList<Dash>;

// The dashes along part of a row, those cut by its ends left out; a solid
// stretch is one dash with no gap.
inline DashPattern dashesAlong(const QImage &page, int row, int from, int to, double scale)
{
    using rendered_picture_detail::darkness;
    QList<std::pair<bool, int>> runs; // dark or light, page pixels
    for (int x = from; x < to; ++x) {
        const bool dark = darkness(page.pixel(x, row)) >= 0.5;
        if (runs.isEmpty() || runs.last().first != dark)
            runs.append({dark, 0});
        ++runs.last().second;
    }
    const auto windowPixels = [scale](int pixels) { return int(std::lround(pixels / scale)); };
    if (runs.size() == 1 && runs.first().first)
        return {{windowPixels(runs.first().second), 0}};
    DashPattern dashes;
    // The first run and the last dash may be cut short by the ends.
    for (qsizetype i = 1; i + 2 < runs.size(); ++i) {
        if (runs[i].first)
            dashes.append({windowPixels(runs[i].second), windowPixels(runs[i + 1].second)});
    }
    return dashes;
}

// The shortest stretch the dashes repeat, started where it sorts first, so
// that one pattern gives one answer wherever it was measured from; the whole
// list when it does not repeat.
inline DashPattern repeatingPart(const DashPattern &dashes)
{
    qsizetype period = dashes.size();
    for (qsizetype p = 1; p <= dashes.size() / 2; ++p) {
        bool repeats = true;
        for (qsizetype i = 0; i + p < dashes.size() && repeats; ++i)
            repeats = dashes[i] == dashes[i + p];
        if (repeats) {
            period = p;
            break;
        }
    }
    DashPattern best = dashes.mid(0, period);
    for (qsizetype start = 1; start < period; ++start) {
        const DashPattern rotated = dashes.mid(start, period - start) + dashes.mid(0, start);
        const auto key = [](const DashPattern &pattern) {
            QList<int> values;
            for (const Dash &dash : pattern)
                values << -dash.length << dash.gap;
            return values;
        };
        if (key(rotated) < key(best))
            best = rotated;
    }
    return best;
}

inline QString describe(const DashPattern &pattern)
{
    QStringList dashes;
    for (const Dash &dash : pattern)
        dashes << u"%1/%2"_s.arg(dash.length).arg(dash.gap);
    return dashes.join(u' ');
}
