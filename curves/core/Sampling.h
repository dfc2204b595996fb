#pragma once

#include <QPointF>
#include <QString>

#include <vector>

class FileChannel;
struct CircleParameters;
struct ConicParameters;
struct CubicParameters;
struct Curve;
struct LineParameters;
struct ParabolaParameters;

// The point generators: each samples its curve for x from -20 while x <= 20
// in steps of kSampleStep and writes every point that exists to the point
// file at `path`, through the channel, which it closes before and after.

// The step in x between two samples. Two points of a branch this far apart
// are neighbours on the curve.
constexpr double kSampleStep = 0.01;

void SampleLine(FileChannel &files, const QString &path, const LineParameters &line);
void SampleParabola(FileChannel &files, const QString &path, const ParabolaParameters &parabola);
void SampleCubic(FileChannel &files, const QString &path, const CubicParameters &cubic);
// Two points for each x where the curve exists, the upper branch first.
void SampleEllipse(FileChannel &files, const QString &path, const ConicParameters &ellipse);
void SampleHyperbola(FileChannel &files, const QString &path, const ConicParameters &hyperbola);
// The sampler of the curve's equation. The circle, drawn whole, has none.
void SampleCurve(FileChannel &files, const QString &path, const Curve &curve);

// The circle is drawn whole, not through the point file; where its points are
// needed (for its sound), its upper and lower halves are sampled at the same
// x as the other curves, two points per x as the ellipse writes them. A
// radius that is not a positive number gives no points, as it draws nothing.
std::vector<QPointF> SampleCircleHalves(const CircleParameters &circle);
