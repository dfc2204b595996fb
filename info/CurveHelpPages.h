#pragma once

#include "info/HelpPage.h"

// The help pages of the six curves: each shows the curve's general equation,
// exponents and fraction bars as labels of their own that a screen reader
// reads as one formula, and what its letters mean. "Exit" goes back to the
// plot window, except on the cubic page.

class frmHelp2 : public HelpPage { // the straight line
    Q_OBJECT
public:
    explicit frmHelp2(Windows &windows);
};

class frmHelp3 : public HelpPage { // the hyperbola
    Q_OBJECT
public:
    explicit frmHelp3(Windows &windows);
};

class frmHelp4 : public HelpPage { // the cubic
    Q_OBJECT
public:
    explicit frmHelp4(Windows &windows);
};

class frmHelp5 : public HelpPage { // the circle
    Q_OBJECT
public:
    explicit frmHelp5(Windows &windows);
};

class frmHelp6 : public HelpPage { // the ellipse
    Q_OBJECT
public:
    explicit frmHelp6(Windows &windows);
};

class frmHelp7 : public HelpPage { // the parabola
    Q_OBJECT
public:
    explicit frmHelp7(Windows &windows);
};
