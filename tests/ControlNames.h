#pragma once

// The object names of the plot window's controls, which the tests find them
// by, named for what each one is. The layout fixes the names; the README's
// table "What the layout's control names stand for" gives every window's.
namespace plotControls {

// "Select Equation": the options, and the plot button of each equation's panel.
inline constexpr char kLineOption[] = "Option1";
inline constexpr char kCircleOption[] = "Option2";
inline constexpr char kEllipseOption[] = "Option3";
inline constexpr char kParabolaOption[] = "Option4";
inline constexpr char kHyperbolaOption[] = "Option5";
inline constexpr char kCubicOption[] = "Option6";
inline constexpr char kLinePlot[] = "Command2";
inline constexpr char kCirclePlot[] = "Command4";
inline constexpr char kParabolaPlot[] = "Command5";
inline constexpr char kEllipsePlot[] = "Command7";
inline constexpr char kHyperbolaPlot[] = "Command8";
inline constexpr char kCubicPlot[] = "Command9";

// The parameter boxes: the line's m and b; the circle's h, k and r; the
// parabola's k, a and b; the cubic's a, h and k; a, b, h and k shared by the
// ellipse and the hyperbola.
inline constexpr char kLineSlope[] = "Text5";
inline constexpr char kLineIntercept[] = "Text6";
inline constexpr char kCircleH[] = "Text7";
inline constexpr char kCircleK[] = "Text8";
inline constexpr char kCircleRadius[] = "Text9";
inline constexpr char kParabolaK[] = "Text10";
inline constexpr char kParabolaA[] = "Text11";
inline constexpr char kParabolaB[] = "Text12";
inline constexpr char kConicA[] = "Text15";
inline constexpr char kConicB[] = "Text16";
inline constexpr char kConicH[] = "Text17";
inline constexpr char kConicK[] = "Text18";
inline constexpr char kCubicA[] = "Text19";
inline constexpr char kCubicH[] = "Text20";
inline constexpr char kCubicK[] = "Text21";

// "Clear Plot", and the red lines' readouts, bars and "Reset Red Lines".
inline constexpr char kClearPlot[] = "cmdClear";
inline constexpr char kReadoutX[] = "Text1";
inline constexpr char kReadoutY[] = "Text2";
inline constexpr char kVerticalRedLineBar[] = "HScroll1";
inline constexpr char kHorizontalRedLineBar[] = "VScroll1";
inline constexpr char kResetRedLines[] = "Command1";

} // namespace plotControls
