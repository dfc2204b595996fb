#pragma once

#include <QPointF>
#include <QString>

#include <vector>

class FileChannel;

// The point file plot.dat: one point per line, x and then y, written as
// formatNumber writes numbers and separated by one blank.
inline const QString kPointFileName = QStringLiteral("plot.dat");

// Writes one point to the open channel. A point that is not finite is left
// out: it has no place on the plot and would not read back.
void writePoint(FileChannel &files, double x, double y);

// Reads every point of the file, two numbers at a time, through the channel,
// which it closes before and after.
std::vector<QPointF> readPointFile(FileChannel &files, const QString &path);
