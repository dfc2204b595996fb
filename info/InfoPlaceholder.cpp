/*
 * Shows an empty window with the caption of the requested form and handles the way back from it.
 * The about form swaps places with the welcome window and leaves through an OK button; the other
 * forms get an Exit menu command instead.
 */
#include "info/InfoPlaceholder.h"

#include <QPushButton>

namespace {

QString captionOf(Form form)
{
    switch (form) {
    case Form::GeneralHelp: return QStringLiteral("Help 1 -- General Information");
    case Form::LineHelp: return QStringLiteral("Line Help");
    case Form::HyperbolaHelp: return QStringLiteral("Hyperbola Hlep");
    case Form::CubicHelp: return QStringLiteral("Cubic Help");
    case Form::CircleHelp: return QStringLiteral("Circle Help");
    case Form::EllipseHelp: return QStringLiteral("Ellipse Help");
    case Form::ParabolaHelp: return QStringLiteral("Parabola Help");
    case Form::About: return QStringLiteral("About Kurvex");
    // A form without a caption here gets an empty title.
    default: return {};
    }
}

} // namespace

InfoPlaceholder::InfoPlaceholder(Form form, Windows &windows)
    : ChildWindow("frmPlaceholder", captionOf(form),
                  {.design = QRect(60, 345, 4680, 3195), .maximized = form != Form::About,
                   .controlBox = form == Form::GeneralHelp})
{
    if (form == Form::About) {
        windows.close(Form::Welcome);
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        connect(ok, &QPushButton::clicked, this, [&windows] {
            windows.close(Form::About);
            windows.open(Form::Welcome);
        });
        // Returning here keeps the Exit command off the about window.
        return;
    }
    addMenuCommand("mnuExit", QStringLiteral("Exit"), [form, &windows] {
        windows.close(form);
        // General help and the cubic page only close; from the other curve pages the user lands on
        // the plot window.
        if (form != Form::GeneralHelp && form != Form::CubicHelp)
            windows.open(Form::Plot);
    });
}
