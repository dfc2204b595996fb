#include "pictures/core/CurveLines.h"

#include "curves/core/PlottedCurves.h"
#include "curves/core/SampledBranches.h"

#include <algorithm>
#include <cmath>

namespace {

// A branch cut at its gaps.
std::vector<Polyline> piecesOf(const Polyline &branch)
{
    std::vector<Polyline> pieces;
    for (std::size_t i = 0; i < branch.size(); ++i) {
        if (i == 0 || branch[i].x() - branch[i - 1].x() > kNeighbourGap)
            pieces.emplace_back();
        pieces.back().push_back(branch[i]);
    }
    return pieces;
}

Polyline reversed(const Polyline &line) { return {line.rbegin(), line.rend()}; }

// The vertices where a conic's upper and lower halves meet: the one a piece
// of them may start at, and the one it may end at.
struct Vertices {
    QPointF start, end;
};

bool near(const QPointF &end, const QPointF &vertex) { return std::abs(end.x() - vertex.x()) <= kNeighbourGap; }

// An upper and a lower piece over the same x, joined where they reach a
// vertex; apart where they run out of the sampled range instead.
void joinHalves(const Polyline &upper, const Polyline &lower, const Vertices &vertices, std::vector<Polyline> &lines)
{
    const bool startTurns = near(upper.front(), vertices.start);
    const bool endTurns = near(upper.back(), vertices.end);
    Polyline line;
    const auto append = [&line](const Polyline &part) { line.insert(line.end(), part.begin(), part.end()); };
    if (startTurns && endTurns) { // all the way round
        line.push_back(vertices.start);
        append(upper);
        line.push_back(vertices.end);
        append(reversed(lower));
        line.push_back(vertices.start);
    } else if (startTurns) {
        append(reversed(lower));
        line.push_back(vertices.start);
        append(upper);
    } else if (endTurns) {
        append(upper);
        line.push_back(vertices.end);
        append(reversed(lower));
    } else {
        lines.push_back(upper);
        lines.push_back(lower);
        return;
    }
    lines.push_back(std::move(line));
}

std::vector<Polyline> conicLines(const std::vector<QPointF> &points, const Vertices &vertices)
{
    // Two branches at most: the sampling writes two points for an x or none.
    const std::vector<Polyline> branches = sampledBranches(points);
    const std::vector<Polyline> upper = branches.size() > 0 ? piecesOf(branches[0]) : std::vector<Polyline>();
    std::vector<Polyline> lower = branches.size() > 1 ? piecesOf(branches[1]) : std::vector<Polyline>();
    std::vector<Polyline> lines;
    for (const Polyline &piece : upper) {
        const auto partner = std::find_if(lower.begin(), lower.end(), [&piece](const Polyline &other) {
            return !other.empty() && other.front().x() == piece.front().x() && other.back().x() == piece.back().x();
        });
        if (partner == lower.end()) {
            lines.push_back(piece);
            continue;
        }
        joinHalves(piece, *partner, vertices, lines);
        partner->clear();
    }
    for (Polyline &piece : lower) {
        if (!piece.empty())
            lines.push_back(std::move(piece));
    }
    return lines;
}

} // namespace

std::vector<Polyline> linesThroughPoints(const PlottedCurve &plotted)
{
    switch (plotted.curve.equation) {
    case Equation::Line:
    case Equation::Parabola:
    case Equation::Cubic:
        return piecesOf(plotted.points);
    case Equation::Ellipse:
    case Equation::Hyperbola: {
        const auto &conic = std::get<ConicParameters>(plotted.curve.parameters);
        const QPointF left(conic.h - std::abs(conic.a), conic.k);
        const QPointF right(conic.h + std::abs(conic.a), conic.k);
        // An ellipse's pieces run from its left vertex to its right one; a
        // hyperbola's left branch ends at its left vertex, its right branch
        // starts at its right one.
        return conicLines(plotted.points, plotted.curve.equation == Equation::Ellipse ? Vertices{left, right}
                                                                                      : Vertices{right, left});
    }
    case Equation::Circle:
        return {};
    }
    Q_UNREACHABLE();
}
