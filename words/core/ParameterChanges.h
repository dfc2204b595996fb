#pragma once

#include <QStringList>

struct Curve;

// What a change of parameters between two presses of one equation did: one
// sentence for each parameter that changed, in the order of the panel's
// boxes, such as "b from 2 to 4: the hyperbola's asymptotes are steeper,
// slopes ±4 instead of ±2". The parameters change one after the other, each
// sentence taking the curve on from where the one before left it, so that
// the last numbers said are those on the plot. None when the equations
// differ or no parameter changed.
QStringList changeSentences(const Curve &before, const Curve &after);
