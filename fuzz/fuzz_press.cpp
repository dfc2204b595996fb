// A press of any plot button with any texts in its parameter boxes: the
// texts read by the number rule, the curve sampled into the point file, the
// file read back and drawn on a plot layer of the plot window's size (the
// circle drawn directly). What must hold: no point written that is not a
// finite number, every line two numbers the C library reads as the program
// does, no more lines than samples; no crash and no sanitizer report, huge
// coordinates included; and a bounded time, which the fuzz run's -timeout
// enforces.
//
// Input: the first byte picks the button; the rest is UTF-8 text, NUL
// between the boxes, in the order the button reads them.
#include "MemoryChannel.h"
#include "platform/core/NumberText.h"
#include "plot/core/PointFile.h"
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

    MemoryChannel files;
    switch (data[0] % 6) {
    case 0: SampleLine(files, kPointFileName, {box[0], box[1]}); break;
    case 1: SampleParabola(files, kPointFileName, {box[0], box[1], box[2]}); break;
    case 2: SampleCubic(files, kPointFileName, {box[0], box[1], box[2]}); break;
    case 3: SampleEllipse(files, kPointFileName, {box[0], box[1], box[2], box[3]}); break;
    case 4: SampleHyperbola(files, kPointFileName, {box[0], box[1], box[2], box[3]}); break;
    default:
        PlotCircle({box[0], box[1], box[2]}, Qt::black, layer);
        return 0;
    }
    checkPointFile(files.files.value(kPointFileName));
    PlotPointFile(files, kPointFileName, Qt::black, layer);
    return 0;
}
