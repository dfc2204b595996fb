// The keyboard trace on any curve a press can plot: the parameter boxes read
// by the leading-number rule, the curve sampled through the point file (kept
// in memory) and read back as a press does (the circle as its halves), then
// any sequence of trace moves and clicks. Nothing crashes, no sanitizer
// reports, every point the trace stands on is finite and every number it
// says is too: no "nan", "inf" or "∞" among its words.
//
// Input: the first byte picks the curve's family (its value modulo 6) and
// whether the line y = x is plotted before it (the next bit of value / 6),
// so that Up and Down have another curve to go to; the second byte is how
// many of the last bytes are moves; between them is UTF-8 text, NUL between
// the boxes, in the order the plot button reads them. A move byte is one of
// the trace's moves (its value modulo 11), the last of which is a click at a
// window pixel picked by the byte's value.
#include "curves/core/PlottedCurves.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "MemoryChannel.h"
#include "platform/core/NumberText.h"
#include "trace/core/PlotTrace.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A number that is not one, in the words the trace says.
const QRegularExpression kNotANumber(QStringLiteral("\\b(nan|inf)\\b|∞"),
                                     QRegularExpression::CaseInsensitiveOption);

void check(const TraceStep &step)
{
    require(std::isfinite(step.point.x()) && std::isfinite(step.point.y()));
    require(!step.words.isEmpty() && !step.words.contains(kNotANumber));
}

Curve curveOf(int family, const double box[4])
{
    switch (family) {
    case 0: return {Equation::Line, LineParameters{box[0], box[1]}};
    case 1: return {Equation::Parabola, ParabolaParameters{box[0], box[1], box[2]}};
    case 2: return {Equation::Cubic, CubicParameters{box[0], box[1], box[2]}};
    case 3: return {Equation::Ellipse, ConicParameters{box[0], box[1], box[2], box[3]}};
    case 4: return {Equation::Hyperbola, ConicParameters{box[0], box[1], box[2], box[3]}};
    default: return {Equation::Circle, CircleParameters{box[0], box[1], box[2]}};
    }
}

// The points a press plots for the curve, as read back from the point file.
std::vector<QPointF> pressed(const Curve &curve)
{
    if (curve.equation == Equation::Circle)
        return SampleCircleHalves(std::get<CircleParameters>(curve.parameters));
    // Kept from one input to the next: a fuzzer that allocates less runs more inputs.
    static MemoryChannel files;
    SampleCurve(files, kPointFileName, curve);
    return readPointFile(files, kPointFileName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t moveCount = std::min<std::size_t>(data[1], size - 2);
    const std::uint8_t *const moves = data + size - moveCount;
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2 - moveCount))
            .split(QChar(u'\0'));
    double box[4];
    for (int i = 0; i < 4; ++i)
        box[i] = readLeadingNumber(QStringView(texts.value(i)));

    PlottedCurves plotted;
    if ((data[0] / 6) % 2 == 1) {
        const Curve diagonal{Equation::Line, LineParameters{1, 0}};
        plotted.add({diagonal, QStringLiteral("red"), 0xff0000, pressed(diagonal)});
    }
    const Curve curve = curveOf(data[0] % 6, box);
    plotted.add({curve, QStringLiteral("black"), 0, pressed(curve)});

    PlotTrace trace(plotted);
    if (const std::optional<TraceStep> start = trace.start())
        check(*start);
    for (std::size_t i = 0; i < moveCount; ++i) {
        const int move = moves[i] % 11;
        if (move == 10) {
            // Anywhere on the window, which is about 1000 by 700 pixels.
            const QPointF pixel(4.0 * (moves[i] % 250), 3.0 * (moves[i] % 233));
            if (const std::optional<TraceStep> near = trace.placeNear(pixel, 10))
                check(*near);
        } else if (trace.isPlaced()) {
            check(trace.step(TraceMove(move)));
        }
    }
    if (trace.isPlaced())
        check(trace.here());
    return 0;
}
