/*
 * Writes points to a channel as text and reads them back as pairs of numbers. Both functions share
 * the caller's channel: writePoint needs it open for output, while readPointFile opens and closes
 * it itself.
 */
#include "curves/core/PointFile.h"

#include "platform/core/FileChannel.h"
#include "platform/core/NumberText.h"

#include <cmath>

void writePoint(FileChannel &files, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // Room for two numbers and the blank; writeLine is given the length, so no terminator is
    // needed.
    char line[2 * kFormattedNumberCapacity + 1];
    char *end = formatNumber(x, line);
    *end++ = ' ';
    end = formatNumber(y, end);
    files.writeLine(QByteArrayView(line, end - line));
}

std::vector<QPointF> readPointFile(FileChannel &files, const QString &path)
{
    files.close();
    files.openInput(path);
    std::vector<QPointF> points;
    while (!files.atEnd()) {
        const double x = files.readNumber();
        const double y = files.readNumber();
        points.emplace_back(x, y);
    }
    files.close();
    return points;
}
