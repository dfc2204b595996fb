#pragma once

#include <QString>

class PlottedCurves;

// What a screen reader is told after a press, without the focus moving, in
// at most 25 words: first what the change of parameter did, when the press
// changed one ("b from 1 to 3: the line moves 2 up."), then the shape
// ("Black line plotted: rising, slope 1, crosses the y axis at (0, 2)").
// What does not fit is left to the plot's description.
QString pressNotice(const PlottedCurves &plotted);
