/*
 * Builds a curve's name from its colour and family, adding a number only when another plotted
 * curve shares both.
 */
#include "words/core/CurveNames.h"

#include "curves/core/PlottedCurves.h"
#include "words/core/FeatureWords.h"

#include <algorithm>

QString plottedCurveName(const std::vector<PlottedCurve> &curves, std::size_t index)
{
    const PlottedCurve &plotted = curves[index];
    const auto alike = [&](const PlottedCurve &other) {
        return other.colorName == plotted.colorName && other.curve.equation == plotted.curve.equation;
    };
    QString name = plotted.colorName + u' ' + familyName(plotted.curve.equation);
    if (std::ranges::count_if(curves, alike) > 1) {
        // Counts the alike curves before this one: the second of two has one before it and becomes
        // 2.
        const auto before = std::ranges::count_if(curves.begin(), curves.begin() + std::ptrdiff_t(index), alike);
        name += u' ' + QString::number(before + 1);
    }
    return name;
}
