#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The look of the classic desktop controls the windows are laid out with:
// fonts by name and point size, colours as 0x00BBGGRR numbers, and controls
// placed in twips.

// Maps the classic font names onto metric-compatible free fonts. Call once
// before any widget is built.
void installFontSubstitutes();

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A font of the given point size as it shows at 96 dots per inch, whatever
// the screen: layouts are fixed in twips, so text must not grow with the DPI.
QFont classicFont(const QString &family, double points, FontStyle style = {});

inline QFont sansSerif(double points, FontStyle style = {})
{
    return classicFont(QStringLiteral("MS Sans Serif"), points, style);
}

inline QFont timesNewRoman(double points, FontStyle style = {})
{
    return classicFont(QStringLiteral("Times New Roman"), points, style);
}

// A colour number 0x00BBGGRR: blue in the high byte, red in the low one.
constexpr QColor bgrColor(unsigned int bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Places a child at its position and size in twips and names it.
void placeControl(QWidget *control, const char *name, int left, int top, int width, int height);

// An opaque label in the given background colour.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                 int height, const QFont &font, const QColor &background);

// Fills a window's background with a colour of its own.
void setBackground(QWidget *widget, const QColor &color);
