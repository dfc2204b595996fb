/*
 * Builds six help pages, each from a fixed table of labels in twips and one spoken formula. Each
 * constructor passes its table to HelpPage::addLabels, which creates the labels in table order and
 * takes the rows from the named first piece to the named last piece as the equation. The order of
 * the rows therefore decides which label lies on top, which rows give way to the formula and what
 * is read before and after it. Exit closes the page and, except for the cubic, opens the plot
 * window.
 */
#include "info/CurveHelpPages.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The texts go through QString::fromLatin1, so keep them plain ASCII; characters such as ² belong
// in the char16_t formulas that the constructors pass.
constexpr HelpLabel kLineLabels[] = {
    {"Label1", "1. The general equation of a straight line is:", 1440, 720, 7815, 735},
    {"Label2", "y = mx + b", 3360, 1440, 1575, 375},
    {"Label3", "m = the slope of the line", 3000, 2160, 3375, 495},
    {"Label6", "b = the y intercept", 3000, 2640, 2535, 375},
    {"Label7", "2. Adjust the value of m and b and see the effect they have on the plot of the line.", 1560, 3360,
     8055, 735},
};

// The fractions are made by height alone: exponents at top 1200, numerators at 1440, underscores
// as bars at 1800, denominators at 2400 with their exponents at 2160. Keep the rows from Label3 to
// Label10 together, because addLabels counts every row between them as part of the equation.
constexpr HelpLabel kHyperbolaLabels[] = {
    {"Label1", "1. The general equation of a hyperbola is:", 720, 720, 7815, 495},
    {"Label3", "2", 3000, 1200, 375, 255},
    {"Label7", "2", 4560, 1200, 375, 255},
    {"Label2", "(x - h)", 2160, 1440, 855, 375},
    {"Label6", " (y - k)", 3600, 1440, 975, 375},
    {"Label4", "=  1", 4920, 1440, 735, 255},
    {"Label5", "________", 2160, 1800, 855, 255, HelpLabel::FractionBar},
    {"Label8", "________", 3720, 1800, 855, 255, HelpLabel::FractionBar},
    {"Label11", "-", 3240, 1920, 375, 255},
    {"Label12", "2", 2640, 2160, 375, 255},
    {"Label13", "2", 4440, 2160, 375, 375},
    {"Label9", "a", 2400, 2400, 375, 255},
    {"Label10", "b", 4080, 2400, 255, 375},
    {"Label14", "h = center location on the x axis", 2760, 3240, 3975, 375},
    {"Label15", "k = center location on the y axis", 2760, 3720, 4335, 495},
    {"Label16", "a = length of the x axis", 2760, 4320, 2895, 255},
    {"Label17", "b = length of the y axis", 2760, 4920, 4095, 375},
    {"Label18", "2. Adjust the value of h,k,a, and b to see the effect they have on the plot.", 720, 5400, 8055,
     735},
};

// Without the formula, a screen reader would get the pieces in table order: 3, y =, a, (x - h), +
// k.
constexpr HelpLabel kCubicLabels[] = {
    {"Label1", "1. The general equation of a  cubic is:", 1080, 1200, 7815, 495},
    {"Label7", "3", 5160, 2160, 375, 255},
    {"Label2", "y  =", 3240, 2400, 735, 375},
    {"Label3", "a", 3960, 2400, 375, 255},
    {"Label6", " (x - h)", 4320, 2400, 975, 375},
    {"Label4", "+ k", 5520, 2400, 735, 255},
    {"Label14", "h = center location on the x axis", 3000, 3240, 4335, 375},
    {"Label15", "k = center location on the y axis", 3000, 3720, 4335, 495},
    {"Label16", "a = curvature", 3000, 4320, 2895, 255},
    {"Label18", "2. Adjust the value of h,k, and a  to see the effect they have on the plot.", 1200, 4800, 8055, 735},
};

// Names are local to a table: Label16 is the exponent of r here, but explains the letter a on the
// hyperbola, cubic and parabola pages.
constexpr HelpLabel kCircleLabels[] = {
    {"Label1", "1. The general equation of a circle is:", 720, 840, 7815, 495},
    {"Label3", "2", 3000, 1320, 375, 255},
    {"Label7", "2", 4560, 1320, 375, 255},
    {"Label2", "(x - h)", 2160, 1560, 855, 375},
    {"Label6", "+  (y - k)", 3480, 1560, 1095, 375},
    {"Label4", "=  r", 5280, 1560, 735, 255},
    // The exponent of r covers the right end of Label4, so it comes after it.
    {"Label16", "2", 5760, 1440, 375, 255},
    {"Label14", "h = center location on the x axis", 2760, 3360, 4335, 375},
    {"Label15", "k = center location on the y axis", 2760, 3840, 4335, 495},
    {"Label17", "r = radius of the circle", 2760, 4320, 4095, 375},
    {"Label18", "2. Adjust the value of h, k and r to see the effect they have on the plot.", 960, 4920, 8055, 735},
};

constexpr HelpLabel kParabolaLabels[] = {
    {"Label1", "1. The general equation of an parabola is:", 480, 960, 7815, 495},
    {"Label3", "2", 5520, 1440, 375, 255},
    {"Label6", " y =", 3360, 1680, 735, 375},
    {"Label4", "a", 4320, 1680, 255, 375},
    {"Label2", "(x - h)", 4680, 1680, 855, 375},
    {"Label17", "+ k", 5760, 1680, 615, 375},
    {"Label14", "h = center location on the x axis", 2520, 3480, 4215, 375},
    {"Label15", "k = center location on the y axis", 2520, 3960, 4335, 495},
    {"Label16", "a = curvature", 2520, 4560, 2895, 255},
    {"Label18", "2. Adjust the value of h,k and a to see the effect they have on the plot.", 720, 5160, 8055, 735},
};

// The ellipse page is the hyperbola page with four differences.
std::vector<HelpLabel> ellipseLabels()
{
    // Copied because the table is constexpr. The copies still point to string literals, which
    // outlive the vector.
    std::vector<HelpLabel> labels(std::begin(kHyperbolaLabels), std::end(kHyperbolaLabels));
    for (HelpLabel &label : labels) {
        const std::string_view name = label.name;
        if (name == "Label1") {
            label.text = "1. The general equation of an ellipse is:";
        } else if (name == "Label11") {
            label.text = "+";
        } else if (name == "Label14") {
            label.width = 4215;
        } else if (name == "Label18") {
            label.left = 960;
            label.top = 5520;
        }
    }
    return labels;
}

// The circle and ellipse pages use top 345, the other four 630; left and size are the same.
const QRect kUpperDesign(60, 345, 4680, 3195);
const QRect kLowerDesign(60, 630, 4680, 3195);

// "Exit" of the pages that go back to the plot window: it opens afresh if it
// was closed meanwhile.
auto backToPlot(Windows &windows, Form page)
{
    // The lambda outlives this call, so it holds the page by value; Windows is held by reference
    // and must outlive the help page. The page closes before the plot window opens.
    return [&windows, page] {
        windows.close(page);
        windows.open(Form::Plot);
    };
}

} // namespace

frmHelp2::frmHelp2(Windows &windows)
    : HelpPage("frmHelp2", QStringLiteral("Line Help"), {.design = kLowerDesign, .maximized = true})
{
    // The whole equation is one label, so Label2 is both first and last piece, and addLabels opens
    // and closes the range on the same row.
    addLabels(kLineLabels, {"Label2", "Label2", u"y = mx + b"});
    addExitCommand(backToPlot(windows, Form::LineHelp));
}

frmHelp3::frmHelp3(Windows &windows)
    : HelpPage("frmHelp3", QStringLiteral("Hyperbola Hlep"), {.design = kLowerDesign})
{
    addLabels(kHyperbolaLabels, {"Label3", "Label10", u"(x - h)² / a² - (y - k)² / b² = 1"});
    addExitCommand(backToPlot(windows, Form::HyperbolaHelp));
}

frmHelp4::frmHelp4(Windows &windows)
    : HelpPage("frmHelp4", QStringLiteral("Cubic Help"), {.design = kLowerDesign, .maximized = true})
{
    addLabels(kCubicLabels, {"Label7", "Label4", u"y = a(x - h)³ + k"});
    // Only closes: a plot window that was closed meanwhile stays closed.
    addExitCommand([&windows] { windows.close(Form::CubicHelp); });
}

frmHelp5::frmHelp5(Windows &windows)
    : HelpPage("frmHelp5", QStringLiteral("Circle Help"), {.design = kUpperDesign})
{
    addLabels(kCircleLabels, {"Label3", "Label16", u"(x - h)² + (y - k)² = r²"});
    addExitCommand(backToPlot(windows, Form::CircleHelp));
}

frmHelp6::frmHelp6(Windows &windows)
    : HelpPage("frmHelp6", QStringLiteral("Ellipse Help"), {.design = kUpperDesign})
{
    // The temporary vector lives until addLabels returns, which is enough because the labels are
    // read only during the call. The piece names are those of the hyperbola table.
    addLabels(ellipseLabels(), {"Label3", "Label10", u"(x - h)² / a² + (y - k)² / b² = 1"});
    addExitCommand(backToPlot(windows, Form::EllipseHelp));
}

frmHelp7::frmHelp7(Windows &windows)
    : HelpPage("frmHelp7", QStringLiteral("Parabola Help"), {.design = kLowerDesign})
{
    // The range ends at Label17, the + k; Label4, which ends the cubic's equation, is the letter a
    // here.
    addLabels(kParabolaLabels, {"Label3", "Label17", u"y = a(x - h)² + k"});
    addExitCommand(backToPlot(windows, Form::ParabolaHelp));
}
