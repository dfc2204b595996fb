/*
 * Lays out the welcome page once, in the constructor, and handles no events of its own. One
 * background colour is given to the page and to each text label, so the labels show no edges
 * against it.
 */
#include "shell/frmWelcome.h"

#include "platform/ClassicControls.h"
#include "platform/core/VersionLine.h"
#include "resources/PublisherTexts.h"

#include <QLabel>
#include <QPixmap>

frmWelcome::frmWelcome()
    : ChildWindow("frmWelcome", QStringLiteral("Welcome"),
                  {.design = QRect(1080, 1485, 11430, 10080), .maximized = true})
{
    // Read as blue, green, red from the high byte down, this is red C0, green FF, blue FF: a light
    // cyan.
    const QColor background = bgrColor(0x00FFFFC0);
    setBackground(this, background);
    setFont(timesNewRoman(20.25, {.bold = true}));

    const FontStyle boldItalic{.bold = true, .italic = true};
    addLabel(this, "Label2", QStringLiteral("Kurvex"), 3120, 1320, 8535, 1095, timesNewRoman(48, boldItalic),
             background)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *picture = new QLabel(this);
    placeControl(picture, "Picture1", 5280, 3120, 3615, 3015);
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Shows wherever the logo does not cover the frame.
    setBackground(picture, palette().color(QPalette::Button));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The logo is drawn at its own size from the top left corner, not scaled to the frame. If the
    // resource cannot be loaded the pixmap is null and the frame stays empty.
    picture->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    picture->setAccessibleName(QStringLiteral("Tolvane Associates logo"));

    // Load reaction: the version line replaces the design text.
    addLabel(this, "Label5", versionLine(), 5160, 7440, 4215, 495, timesNewRoman(22.5, boldItalic), background)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addLabel(this, "Label4", Publisher::copyrightNotice(), 5280, 8400, 4695, 495, timesNewRoman(14.25, boldItalic),
             background);
    addLabel(this, "Label1", QStringLiteral("Tolvane Associates Software"), 5640, 9240, 4215, 495,
             timesNewRoman(14.25, boldItalic), background);
}
