// A press of any plot button with any texts in its parameter boxes: the
// texts read by the number rule, the curve sampled into the point file, the
// file read back and drawn on a plot layer of the plot window's size (the
// circle drawn directly), and the lines a picture of the plot draws through
// the points cut to the grid. What must hold: no point written that is not a
// finite number, every line two numbers the C library reads as the program
// does, no more lines than samples; the lines cut to the grid lie inside it;
// no crash and no sanitizer report, huge coordinates included; and a bounded
// time, which the fuzz run's -timeout enforces.
//
// Input: the first byte picks the button; the rest is UTF-8 text, NUL
// between the boxes, in the order the button reads them.
#include "MemoryChannel.h"
#include "platform/core/NumberText.h"
#include "platform/core/Twips.h"
#include "plot/core/CurveLines.h"
#include "plot/core/PlotGrid.h"
#include "plot/core/PlotMapping.h"
#include "plot/core/PointFile.h"
#include "plot/core/Polyline.h"
#include "plot/core/Sampling.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotLayer.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// 4000 values of x, two points for each on the ellipse and the hyperbola.
constexpr qsizetype kMostLines = 8000;

// A number as the point file holds it: finite, and read by the program as
// the C library reads it (the largest doubles aside, which the program reads
// as the largest double where the C library overflows).
void checkNumber(const QByteArray &text)
{
    const std::string number = text.toStdString();
    char *end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    require(!number.empty() && end == number.c_str() + number.size());
    const double read = readLeadingNumber(std::string_view(number));
    require(std::isfinite(read));
    require(read == value || (std::isinf(value) && std::abs(read) == std::numeric_limits<double>::max()));
}

void checkPointFile(const QByteArray &file)
{
    require(file.isEmpty() || file.endsWith("\r\n"));
    const QByteArrayList lines = file.isEmpty() ? QByteArrayList() : file.chopped(1).split('\n');
    require(lines.size() <= kMostLines);
    for (const QByteArray &line : lines) {
        require(line.endsWith('\r'));
        const QByteArrayList numbers = line.chopped(1).split(' ');
        require(numbers.size() == 2);
        checkNumber(numbers[0]);
        checkNumber(numbers[1]);
    }
}

// The lines a picture draws through the points, cut to the grid as window
// pixels: every point finite and inside, the ends kept when thinned.
void checkPictureLines(const PlottedCurve &plotted)
{
    const QRectF grid(gridArea());
    for (const Polyline &line : linesThroughPoints(plotted)) {
        Polyline pixels;
        for (const QPointF &point : line)
            pixels.push_back(twipsPointF(MapPointToScreen(point.x(), point.y())));
        for (const Polyline &part : clipPolyline(pixels, grid)) {
            require(!part.empty());
            for (const QPointF &point : part)
                require(point.x() >= grid.left() && point.x() <= grid.right() && point.y() >= grid.top() &&
                        point.y() <= grid.bottom());
            const Polyline thinned = simplifyPolyline(part, 0.05);
            require(thinned.front() == part.front() && thinned.back() == part.back());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)).split(QChar(u'\0'));
    double box[4];
    for (int i = 0; i < 4; ++i)
        box[i] = readLeadingNumber(QStringView(texts.value(i)));

    static PlotLayer layer;
    layer.resize({990, 700}, 1);
    layer.erase(QRect(QPoint(0, 0), layer.size()));

    Curve curve;
    switch (data[0] % 6) {
    case 0: curve = {Equation::Line, LineParameters{box[0], box[1]}}; break;
    case 1: curve = {Equation::Parabola, ParabolaParameters{box[0], box[1], box[2]}}; break;
    case 2: curve = {Equation::Cubic, CubicParameters{box[0], box[1], box[2]}}; break;
    case 3: curve = {Equation::Ellipse, ConicParameters{box[0], box[1], box[2], box[3]}}; break;
    case 4: curve = {Equation::Hyperbola, ConicParameters{box[0], box[1], box[2], box[3]}}; break;
    default: curve = {Equation::Circle, CircleParameters{box[0], box[1], box[2]}}; break;
    }
    if (const auto *circle = std::get_if<CircleParameters>(&curve.parameters)) {
        PlotCircle(*circle, Qt::black, layer);
        return 0;
    }
    MemoryChannel files;
    SampleCurve(files, kPointFileName, curve);
    checkPointFile(files.files.value(kPointFileName));
    checkPictureLines({curve, QStringLiteral("black"), 0, PlotPointFile(files, kPointFileName, Qt::black, layer).points});
    return 0;
}
