#pragma once

#include "plot/core/WrittenEquation.h"

// The plot in words, for a learner who cannot see it and for a teacher's
// worksheet. Numbers, points and equations are written as WrittenEquation.h
// writes them.
