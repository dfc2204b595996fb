/*
 * Puts a curve's computed features into English, as a one-line summary or as a list of full
 * sentences. The sentences take the shape first, then, unless nothing is drawn, where the curve
 * meets the axes and the grid's edge. Points are picked from the features by kind, and fragments
 * stay in lower case until sentence() finishes them. The centre, steepness and half sizes mean
 * different things for different shapes, so each case reads them in its own way. Nothing is kept
 * between calls.
 */
#include "words/core/FeatureWords.h"

#include "curves/core/Curve.h"
#include "words/core/WrittenEquation.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Callers pass a fragment with neither capital nor full stop. Empty text would come back as a lone
// full stop, so optional parts go through addSentence, which drops the empty ones first.
QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + u'.';
}

// The points keep the order in which the features hold them. An empty result means the curve has
// none of that kind, and callers choose their wording by it.
std::vector<QPointF> pointsOf(const CurveFeatures &features, FeatureKind kind)
{
    std::vector<QPointF> points;
    for (const Feature &feature : features.features) {
        if (feature.kind == kind)
            points.push_back(feature.point);
    }
    return points;
}

// One touching feature is enough, and meetsAxis then uses the verb "touches" for all the points of
// that kind.
bool touches(const CurveFeatures &features, FeatureKind kind)
{
    return std::ranges::any_of(features.features, [kind](const Feature &f) { return f.kind == kind && f.touches; });
}

// Points, each marked where it lies off the grid; when all do, once at the end.
QString placed(const std::vector<QPointF> &points)
{
    // none_of is also true for an empty list, so allOff alone does not prove there are points; the
    // test after the loop asks for that separately.
    const bool allOff = std::ranges::none_of(points, isOnGrid);
    const QStringList written = writtenPoints(points);
    QStringList items;
    // A point is marked by itself only when another one lies on the grid: with P on it and Q off
    // it the result is "P and Q off the grid".
    for (std::size_t i = 0; i < points.size(); ++i)
        items << (isOnGrid(points[i]) || allOff ? written[i] : written[i] + u" off the grid"_s);
    if (!allOff || points.empty())
        return listed(items);
    // The wording follows the count, so three points read "P, Q and R, all off the grid".
    const QString where = points.size() == 1 ? u"off the grid"_s
                          : points.size() == 2 ? u"both off the grid"_s
                                               : u"all off the grid"_s;
    return listed(items) + u", "_s + where;
}
// A single point off the grid is also all of them, so it takes the closing form with a comma: "P,
// off the grid".
QString placed(QPointF point) { return placed(std::vector<QPointF>{point}); }

// These shapes have one y for each x, so followed along x they come onto the grid and go off it in
// runs. gridSentence words them that way and lists plain crossings for the others.
bool isFunctionOfX(Shape shape) { return shape == Shape::Line || shape == Shape::Parabola || shape == Shape::Cubic; }

// Zero of either sign gives "horizontal", and so would a NaN, which fails both comparisons.
QString slopeWord(double slope)
{
    return slope > 0 ? u"rising"_s : slope < 0 ? u"falling"_s : u"horizontal"_s;
}

// The letter that flattened a parabola or cubic into a horizontal line.
QString flattenedBy(Equation equation) { return equation == Equation::Parabola ? u"k = 0"_s : u"a = 0"_s; }

// "crosses the x axis at (-1, 0) and (1, 0)", "touches ...", "lies along
// the x axis", "does not meet the y axis".
QString meetsAxis(const CurveFeatures &features, FeatureKind kind)
{
    const QString axis = kind == FeatureKind::XIntercept ? u"the x axis"_s : u"the y axis"_s;
    // Settled before the points are looked at, since a curve along the axis meets it everywhere
    // and not at points that could be listed.
    if (kind == FeatureKind::XIntercept && features.alongXAxis)
        return u"lies along "_s + axis;
    const std::vector<QPointF> points = pointsOf(features, kind);
    if (points.empty())
        return u"does not meet "_s + axis;
    return (touches(features, kind) ? u"touches "_s : u"crosses "_s) + axis + u" at "_s + placed(points);
}

// Through the origin, it meets both axes at one point, said once: "passes
// through the origin; crosses the x axis also at (1, 0)".
QString throughOrigin(const CurveFeatures &features)
{
    QStringList parts{touches(features, FeatureKind::XIntercept)
                          ? u"passes through the origin, touching the x axis there"_s
                          : u"passes through the origin"_s};
    for (FeatureKind kind : {FeatureKind::XIntercept, FeatureKind::YIntercept}) {
        std::vector<QPointF> others = pointsOf(features, kind);
        // The origin has been said already, so it is dropped here: y intercepts at 0 and 4 leave
        // only (0, 4). QPointF's own == allows a small difference and could drop an intercept that
        // is merely very near the origin.
        std::erase_if(others, [](QPointF p) { return exactlyEqual(p, {0, 0}); });
        if (!others.empty())
            parts << u"crosses the "_s + (kind == FeatureKind::XIntercept ? u"x"_s : u"y"_s) + u" axis also at "_s
                         + placed(others);
    }
    return sentence(parts.join(u"; "_s));
}

QString axesSentence(const CurveFeatures &features)
{
    const auto atOrigin = [&features](FeatureKind kind) {
        const std::vector<QPointF> points = pointsOf(features, kind);
        return std::ranges::any_of(points, [](QPointF p) { return exactlyEqual(p, {0, 0}); });
    };
    // The origin wording needs an intercept at exactly (0, 0) on both axes. A curve along the x
    // axis is kept out of it, because "lies along the x axis" says more.
    if (!features.alongXAxis && atOrigin(FeatureKind::XIntercept) && atOrigin(FeatureKind::YIntercept))
        return throughOrigin(features);
    return sentence(meetsAxis(features, FeatureKind::XIntercept) + u"; "_s
                    + meetsAxis(features, FeatureKind::YIntercept));
}

// Compares exactly with the grid's limits, so a point a rounding error away from a corner does not
// count and gets the edge wording instead.
bool isCorner(QPointF point)
{
    using Grid = PlotGridExtent;
    return (point.x() == Grid::left || point.x() == Grid::right)
           && (point.y() == Grid::bottom || point.y() == Grid::top);
}

// "touches the edge of the grid at (15, 3)", or at its corner only.
QString touchingEdge(const CurveFeatures &features, bool only)
{
    const std::vector<QPointF> touching = pointsOf(features, FeatureKind::TouchesGrid);
    // gridSentence sets `only` when the curve has no crossings. A single touch at a corner is then
    // all the curve has on the grid; with more touches, or with crossings as well, the general
    // wording is used.
    if (only && touching.size() == 1 && isCorner(touching.front()))
        return u"touches the grid only at its corner "_s + writtenExactPoint(touching.front());
    return u"touches the edge of the grid at "_s + listed(writtenPoints(touching));
}

// A function of x comes onto the grid and goes off again, run by run;
// other curves cross its edge.
QString gridSentence(const CurveFeatures &features)
{
    // Must come first: the later "Lies wholly on the grid." rests on the curve being known to
    // reach the grid at all.
    if (!features.anywhereOnGrid)
        return features.surroundsGrid ? u"Surrounds the grid."_s : u"Lies wholly off the grid."_s;
    // Entries and exits go into one list in stored order. The runs below pair each entry with the
    // exit after it, so the features must come in the order the curve is followed.
    std::vector<const Feature *> crossings;
    for (const Feature &feature : features.features) {
        if (feature.kind == FeatureKind::EntersGrid || feature.kind == FeatureKind::LeavesGrid)
            crossings.push_back(&feature);
    }
    const bool touchesEdge = !pointsOf(features, FeatureKind::TouchesGrid).empty();
    // With no crossing the curve stays on one side of the edge, so either it touches the edge or
    // it lies inside.
    if (crossings.empty())
        return touchesEdge ? sentence(touchingEdge(features, true)) : u"Lies wholly on the grid."_s;
    const QString alsoTouches = touchesEdge ? u"; "_s + touchingEdge(features, false) : QString();
    std::vector<QPointF> crossingPoints;
    for (const Feature *crossing : crossings)
        crossingPoints.push_back(crossing->point);
    // These texts match `crossings` by index, so the points must not be sorted before the runs are
    // built.
    const QStringList written = writtenPoints(crossingPoints);
    if (isFunctionOfX(features.shape)) {
        QStringList runs;
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            const Feature *crossing = crossings[i];
            const QString &at = written[i];
            // An entry starts a run and an exit completes the latest one. Entries at P and R with
            // exits at Q and S give "enters the grid at P and leaves it at Q; enters again at R
            // and leaves at S". An exit with no entry before it has no run to join and is passed
            // over.
            if (crossing->kind == FeatureKind::EntersGrid)
                runs << (runs.isEmpty() ? u"enters the grid at "_s : u"enters again at "_s) + at;
            else if (!runs.isEmpty())
                runs.last() += (runs.size() == 1 ? u" and leaves it at "_s : u" and leaves at "_s) + at;
        }
        return sentence(runs.join(u"; "_s) + alsoTouches);
    }
    // Other shapes are listed from left to right, and crossings with the same x keep their stored
    // order. The points are written again below because `written` still has the old order.
    std::ranges::stable_sort(crossingPoints, {}, [](QPointF p) { return p.x(); });
    return sentence(u"crosses the edge of the grid at "_s + listed(writtenPoints(crossingPoints)) + alsoTouches);
}

// y = s x + (k - s h) and y = -s x + (k + s h), as the learner would plot them.
QString asymptotes(const CurveFeatures &features)
{
    // Both lines pass through the centre, since x = h gives y = k in each. With s = 2 and centre
    // (1, 3) they are y = 2x + 1 and y = -2x + 5. The products must be finite, which the caller
    // checks first.
    const double s = features.steepness;
    const double h = features.centre.x();
    const double k = features.centre.y();
    return writtenEquation({Equation::Line, LineParameters{s, k - s * h}}) + u" and "_s
           + writtenEquation({Equation::Line, LineParameters{-s, k + s * h}});
}

// The halves are compared exactly: 2 and 2 make "a circle", while a half-width of 2 with a
// half-height of 2.0000001 is "taller than wide".
QString roundness(const CurveFeatures &features)
{
    if (features.halfWidth == features.halfHeight)
        return u"a circle"_s;
    return features.halfWidth > features.halfHeight ? u"wider than tall"_s : u"taller than wide"_s;
}

// "vertices (-1, 0) and (1, 0)": a label and the features of a kind, or
// nothing when the curve has none (one may be too far off to be a number).
QString labelled(const QString &label, const std::vector<QPointF> &points)
{
    return points.empty() ? QString() : label + u' ' + placed(points);
}

// The features of these kinds are there, and all lie at one point: the
// curve is too small for a double to tell them apart.
bool coincide(const CurveFeatures &features, std::initializer_list<FeatureKind> kinds)
{
    // Pools the points of the given kinds and compares each with the first. Fewer than two points
    // give false, so a curve with features missing is not taken for a collapsed one.
    std::vector<QPointF> all;
    for (FeatureKind kind : kinds) {
        const std::vector<QPointF> some = pointsOf(features, kind);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all.size() > 1 && std::ranges::all_of(all, [&](QPointF p) { return exactlyEqual(p, all.front()); });
}

// "vertices (-1, 0) and (1, 0)", or "vertices both at (5, 0)" when they coincide.
QString labelledOnce(const QString &label, const std::vector<QPointF> &points)
{
    // All the points equal the first, so writing only that one loses nothing. A single point fails
    // the size test and takes the plain form below.
    if (points.size() > 1 && std::ranges::all_of(points, [&](QPointF p) { return exactlyEqual(p, points.front()); }))
        return label + (points.size() == 2 ? u" both at "_s : u" all at "_s) + placed(points.front());
    return points.empty() ? QString() : label + u' ' + placed(points);
}

// The parts that are there, as one sentence, or none.
void addSentence(QStringList &sentences, QStringList parts)
{
    // labelled() and labelledOnce() return an empty string for a missing part. Left in, it would
    // put a stray semicolon into the sentence.
    parts.removeAll(QString());
    if (!parts.isEmpty())
        sentences << sentence(parts.join(u"; "_s));
}

// Describes the shape itself, main fact first and named points after it. `equation` is the family
// that was plotted and features.shape is what came of it, and the two can differ: a flattened
// parabola arrives as Shape::Line with Equation::Parabola.
QStringList shapeSentences(const CurveFeatures &features, Equation equation)
{
    const auto points = [&features](FeatureKind kind) { return pointsOf(features, kind); };
    const double h = features.centre.x();
    const double k = features.centre.y();
    const QString centre = u"centre "_s + placed(features.centre);
    QStringList sentences;
    switch (features.shape) {
    case Shape::Nothing:
        sentences << sentence(u"nothing is drawn, since "_s + whyNothingIsDrawn(features.nothingDrawn));
        break;
    case Shape::Line:
        // Only a parabola or a cubic may arrive here as a flattened curve, because flattenedBy
        // knows just those two reasons: k = 0 for a parabola and a = 0 for anything else.
        if (equation != Equation::Line)
            sentences << sentence(u"a horizontal line, "_s + writtenHorizontalLine(k) + u", since "_s + flattenedBy(equation));
        else
            sentences << sentence(slopeWord(features.steepness) + u", slope "_s + writtenParameter(features.steepness));
        break;
    case Shape::Parabola:
        // The sign of the steepness settles both the opening and whether the vertex is lowest or
        // highest, so the two agree. Zero would read as downward, but a flattened parabola comes
        // as Shape::Line.
        sentences << sentence(features.steepness > 0 ? u"opens upward"_s : u"opens downward"_s)
                  << sentence(u"vertex "_s + placed(features.centre)
                              + (features.steepness > 0 ? u", its lowest point"_s : u", its highest point"_s)
                              + u"; axis of symmetry x = "_s + writtenParameter(h));
        // The focus of a very flat parabola may be too far off to be a number; the features then
        // hold none and no sentence is added.
        addSentence(sentences, {labelled(u"focus"_s, points(FeatureKind::Focus))});
        break;
    case Shape::Cubic:
        sentences << sentence(slopeWord(features.steepness))
                  << sentence(u"inflection point "_s + placed(features.centre) + u", its centre of symmetry"_s);
        break;
    case Shape::Circle:
        sentences << sentence(centre + u", radius "_s + writtenParameter(features.halfWidth));
        // A radius can be lost in rounding beside the centre: as a double, 5 + 1e-20 is 5. The one
        // point is then given once, and the break skips the four labels.
        if (coincide(features, {FeatureKind::Leftmost, FeatureKind::Rightmost, FeatureKind::Highest,
                                FeatureKind::Lowest})) {
            sentences << sentence(u"so small that its leftmost, rightmost, highest and lowest points are one point, "_s
                                  + placed(points(FeatureKind::Leftmost)));
            break;
        }
        // Each label stands or falls by itself, so an extreme point missing from the features
        // removes only its own part.
        addSentence(sentences,
                    {labelled(u"leftmost point"_s, points(FeatureKind::Leftmost)),
                     labelled(u"rightmost point"_s, points(FeatureKind::Rightmost)),
                     labelled(u"highest point"_s, points(FeatureKind::Highest)),
                     labelled(u"lowest point"_s, points(FeatureKind::Lowest))});
        break;
    case Shape::Ellipse: {
        // Equal halves are said once, which goes with the "a circle" that roundness() returns for
        // them.
        const QString size = features.halfWidth == features.halfHeight
                                 ? u"half-width and half-height "_s + writtenParameter(features.halfWidth)
                                 : u"half-width "_s + writtenParameter(features.halfWidth) + u", half-height "_s
                                       + writtenParameter(features.halfHeight);
        sentences << sentence(roundness(features) + u": "_s + size + u"; "_s + centre);
        addSentence(sentences, {labelledOnce(u"vertices"_s, points(FeatureKind::Vertex)),
                                labelledOnce(u"co-vertices"_s, points(FeatureKind::CoVertex))});
        const std::vector<QPointF> foci = points(FeatureKind::Focus);
        // Unlike the exact tests above, QPointF's == allows a small difference, so foci that
        // differ only by rounding also count as one point.
        if (foci.size() == 2 && foci[0] == foci[1])
            sentences << sentence(u"both foci at the centre"_s);
        else
            addSentence(sentences, {labelled(u"foci"_s, foci)});
        break;
    }
    case Shape::Hyperbola: {
        sentences << sentence(u"opens left and right; "_s + centre);
        addSentence(sentences, {labelledOnce(u"vertices"_s, points(FeatureKind::Vertex))});
        // Where the slope is huge and the centre far off, the asymptotes'
        // intercepts are beyond any number: they are not said.
        if (std::isfinite(features.steepness * h))
            sentences << sentence(u"asymptotes "_s + asymptotes(features));
        addSentence(sentences, {labelled(u"foci"_s, points(FeatureKind::Focus))});
        break;
    }
    case Shape::Segment:
        sentences << sentence(u"flattened into a segment along "_s + writtenHorizontalLine(k) + u", since b = 0"_s);
        // A segment's ends are stored as Vertex features, and the rays below use the same kind for
        // their starting points.
        addSentence(sentences, {labelled(u"ends"_s, points(FeatureKind::Vertex)), centre});
        break;
    case Shape::Rays:
        sentences << sentence(u"flattened into two rays along "_s + writtenHorizontalLine(k)
                              + u", since b = 0, one to the left and one to the right"_s);
        addSentence(sentences, {labelled(u"they start at"_s, points(FeatureKind::Vertex)), centre});
        break;
    }
    return sentences;
}

} // namespace

// In lower case and without an article, since plottedCurveName puts it after a colour. The switch
// has no default, so a new Equation needs a case here: reaching Q_UNREACHABLE is undefined
// behaviour.
QString familyName(Equation equation)
{
    switch (equation) {
    case Equation::Line: return u"line"_s;
    case Equation::Circle: return u"circle"_s;
    case Equation::Ellipse: return u"ellipse"_s;
    case Equation::Parabola: return u"parabola"_s;
    case Equation::Hyperbola: return u"hyperbola"_s;
    case Equation::Cubic: return u"cubic"_s;
    }
    Q_UNREACHABLE();
}

// Returns a clause to follow "since", with no capital or full stop, so that the summary and the
// full sentence can share it.
QString whyNothingIsDrawn(NothingDrawn why)
{
    switch (why) {
    case NothingDrawn::TooLarge: return u"a number is too large to plot"_s;
    case NothingDrawn::ZeroA: return u"a is 0"_s;
    case NothingDrawn::NoRadius: return u"the radius is not positive"_s;
    case NothingDrawn::TinyA: return u"a is so small beside b that b/a is too large to plot"_s;
    }
    Q_UNREACHABLE();
}

// Gives the shape in one line without a full stop. Its points are written without the off-grid
// mark that placed() adds; a remark on the whole curve's position closes the line instead.
QString shapeSummary(const CurveFeatures &features, Equation equation)
{
    const QString centre = u"centre "_s + writtenExactPoint(features.centre);
    QString summary;
    switch (features.shape) {
    case Shape::Nothing:
        // Returns at once, so no remark about the grid follows a curve that was not drawn.
        return u"nothing is drawn, since "_s + whyNothingIsDrawn(features.nothingDrawn);
    case Shape::Line:
        // For a line the centre holds the point where it crosses the y axis. A flattened curve
        // needs only that point's height.
        summary = equation != Equation::Line
                      ? u"a horizontal line, "_s + writtenHorizontalLine(features.centre.y())
                      : slopeWord(features.steepness) + u", slope "_s + writtenParameter(features.steepness)
                            + u", crosses the y axis at "_s + writtenExactPoint(features.centre);
        break;
    case Shape::Parabola:
        summary = (features.steepness > 0 ? u"opens upward, vertex "_s : u"opens downward, vertex "_s)
                  + writtenExactPoint(features.centre);
        break;
    case Shape::Cubic:
        summary = slopeWord(features.steepness) + u", inflection point "_s + writtenExactPoint(features.centre);
        break;
    case Shape::Circle:
        summary = centre + u", radius "_s + writtenParameter(features.halfWidth);
        break;
    case Shape::Ellipse:
        summary = roundness(features) + u", "_s + centre;
        break;
    case Shape::Hyperbola:
        summary = u"opens left and right, "_s + centre;
        break;
    case Shape::Segment:
        summary = u"flattened into a segment along "_s + writtenHorizontalLine(features.centre.y()) + u", "_s + centre;
        break;
    case Shape::Rays:
        summary = u"flattened into two rays along "_s + writtenHorizontalLine(features.centre.y());
        break;
    }
    // A curve that reaches the grid gets no remark, so a summary without one means that some of it
    // can be seen there.
    if (features.anywhereOnGrid)
        return summary;
    return summary + (features.surroundsGrid ? u", surrounds the grid"_s : u", wholly off the grid"_s);
}

QStringList featureSentences(const CurveFeatures &features, Equation equation)
{
    QStringList sentences = shapeSentences(features, equation);
    // A curve that is not drawn has no axes or grid to meet, so its one sentence with the reason
    // stands alone.
    if (features.shape != Shape::Nothing)
        sentences << axesSentence(features) << gridSentence(features);
    return sentences;
}

QString listed(const QStringList &items)
{
    // One item comes back as it is and none as an empty string. The early return also guards the
    // line below, where an empty list would ask for first(-1).
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(u", "_s) + u" and "_s + items.last();
}
