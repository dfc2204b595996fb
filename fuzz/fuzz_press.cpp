// A press of any plot button with any texts in its parameter boxes, from the
// boxes through sampling into the point file (kept in memory, through the
// replaceable file channel) and back out of it, the window left out. Checked
// against this fuzzer's own reading of the boxes (ReferenceRules.h) and its
// own sampling by the curves' formulas: the point file holds, in order, one
// line per sample x (two for the ellipse and hyperbola, upper branch first)
// wherever the formula gives finite numbers and nothing elsewhere; each
// line is two numbers separated by one blank that the C library reads back
// within half a unit of their 15th digit of x and y; and the program reads
// the file back exactly as the C library does. The circle, drawn whole, is
// checked by its halves, sampled the same way. The lines a picture of the
// plot draws through the points, cut to the grid, lie inside it. No crash,
// no sanitizer report, and a bounded time, which the fuzz run's -timeout
// enforces.
//
// Input: the first byte picks the button; the rest is UTF-8 text, NUL
// between the boxes, in the order the button reads them.
#include "curves/core/PlotGrid.h"
#include "curves/core/PlotMapping.h"
#include "curves/core/PlottedCurves.h"
#include "curves/core/PointFile.h"
#include "curves/core/Polyline.h"
#include "curves/core/Sampling.h"
#include "MemoryChannel.h"
#include "pictures/core/CurveLines.h"
#include "platform/core/NumberText.h"
#include "platform/core/Twips.h"
#include "ReferenceRules.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

enum class Button { Line, Parabola, Cubic, Ellipse, Hyperbola, Circle };

struct Point {
    double x, y;
};

// The samples, by the sampling rule: x from exactly -20, while x <= 20, each
// the one before plus 0.01 in double precision.
std::vector<double> sampleXs()
{
    std::vector<double> xs;
    for (double x = -20.0; x <= 20.0; x += 0.01)
        xs.push_back(x);
    return xs;
}

// The points each curve has, by its formula in double precision; a point
// that is not finite has no place in the file.
void expectedPoints(Button button, const double p[4], std::vector<Point> &points)
{
    static const std::vector<double> xs = sampleXs();
    points.clear();
    const auto add = [&points](double x, double y) {
        if (std::isfinite(x) && std::isfinite(y))
            points.push_back({x, y});
    };
    for (const double x : xs) {
        switch (button) {
        case Button::Line: add(x, x * p[0] + p[1]); break;                             // m, b
        case Button::Parabola: add(x, (x - p[1]) * (x - p[1]) * p[0] + p[2]); break;   // k, a, b
        case Button::Cubic: add(x, (x - p[1]) * (x - p[1]) * (x - p[1]) * p[0] + p[2]); break; // a, h, k
        case Button::Ellipse:
        case Button::Hyperbola: { // a, b, h, k
            const double d = button == Button::Ellipse ? p[0] * p[0] - (x - p[2]) * (x - p[2])
                                                       : (x - p[2]) * (x - p[2]) - p[0] * p[0];
            if (d >= 0) {
                add(x, p[3] + std::sqrt(d) * (p[1] / p[0]));
                add(x, p[3] - std::sqrt(d) * (p[1] / p[0]));
            }
            break;
        }
        case Button::Circle: { // h, k, r: the upper and lower halves where r > 0
            const double d = p[2] * p[2] - (x - p[0]) * (x - p[0]);
            if (p[2] > 0 && d >= 0) {
                add(x, p[1] + std::sqrt(d));
                add(x, p[1] - std::sqrt(d));
            }
            break;
        }
        }
    }
}

// A number as written: the C library reads all of it, within half a unit of
// its 15th significant digit of the value it stands for (the largest
// doubles, written as 1.79769313486232E+308, beyond).
double writtenNumber(const char *&at, const char *end, char stop, double value)
{
    const char *const stopAt = static_cast<const char *>(std::memchr(at, stop, std::size_t(end - at)));
    require(stopAt != nullptr && stopAt != at && stopAt - at < 32);
    char text[32];
    std::memcpy(text, at, std::size_t(stopAt - at));
    text[stopAt - at] = '\0';
    char *parsedEnd = nullptr;
    const double read = reference::cStrtod(text, &parsedEnd);
    require(parsedEnd == text + (stopAt - at));
    // Half a unit of the 15th digit is at most 5e-15 of the value, and the
    // C library's rounding adds at most half a unit in the last place.
    if (std::isinf(read))
        require(std::abs(value) > 1.797e308 && std::strstr(text, "E+308"));
    else
        require(std::abs(read - value) <= std::abs(value) * 5.2e-15 + std::numeric_limits<double>::denorm_min());
    at = stopAt + 1;
    return read;
}

void checkPointFile(const QByteArray &file, const std::vector<Point> &expected, std::vector<double> &read)
{
    const char *at = file.constData();
    const char *const end = at + file.size();
    for (const Point &point : expected) {
        read.push_back(writtenNumber(at, end, ' ', point.x));
        read.push_back(writtenNumber(at, end, '\r', point.y));
        require(at < end && *at == '\n');
        ++at;
    }
    require(at == end);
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
    // Each box as the rule reads it.
    double box[4];
    for (int i = 0; i < 4; ++i) {
        const QString text = texts.value(i);
        box[i] = readLeadingNumber(QStringView(text));
        const std::u16string_view units(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
        const reference::Number number = reference::readNumber(reference::narrowed(units));
        require(box[i] == number.value || (number.alternative && box[i] == *number.alternative));
    }

    // Kept from one input to the next, with the channel's file: a fuzzer
    // that allocates less runs more inputs.
    static std::vector<Point> expected;
    static std::vector<double> written;
    static MemoryChannel files;
    const auto button = Button(data[0] % 6);
    expectedPoints(button, box, expected);
    if (button == Button::Circle) {
        const std::vector<QPointF> halves = SampleCircleHalves({box[0], box[1], box[2]});
        require(halves.size() == expected.size());
        for (std::size_t i = 0; i < halves.size(); ++i)
            require(halves[i].x() == expected[i].x && halves[i].y() == expected[i].y);
        return 0;
    }

    const Equation equations[] = {Equation::Line, Equation::Parabola, Equation::Cubic, Equation::Ellipse,
                                  Equation::Hyperbola, Equation::Circle};
    const Curve curve = curveFromBoxes(equations[int(button)], box);
    SampleCurve(files, kPointFileName, curve);
    written.clear();
    checkPointFile(files.files.value(kPointFileName), expected, written);

    // Read back as the C library reads what was written, the largest
    // doubles aside, which the program reads as the largest double.
    const std::vector<QPointF> points = readPointFile(files, kPointFileName);
    require(points.size() * 2 == written.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (const auto &[back, text] : {std::pair{points[i].x(), written[2 * i]}, std::pair{points[i].y(), written[2 * i + 1]}})
            require(back == text || (std::isinf(text) && std::abs(back) == std::numeric_limits<double>::max()));
    }
    checkPictureLines({curve, QStringLiteral("black"), 0, points});
    return 0;
}
