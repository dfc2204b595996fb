/*
 * Builds fonts, labels and backgrounds for windows laid out in twips, turning point sizes into
 * fixed pixels and positions into pixel rectangles. Labels go through the same placing and
 * background helpers that other widgets can use.
 */
#include "platform/ClassicControls.h"

#include "platform/core/Twips.h"

#include <QLabel>

#include <cmath>

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QFont classicFont(const QString &family, double points, FontStyle style)
{
    QFont font(family);
    // A pixel size ignores the screen's DPI, unlike a point size. It must be whole, so it is
    // rounded: 8 points give 10.67, which becomes 11 pixels.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

void placeControl(QWidget *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twipsRect(left, top, width, height));
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                 int height, const QFont &font, const QColor &background)
{
    auto *label = new QLabel(text, parent);
    placeControl(label, name, left, top, width, height);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true); // captions wrap inside their fixed width
    setBackground(label, background);
    return label;
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a child widget would let its parent show through, whatever its palette says.
    widget->setAutoFillBackground(true);
}
