/*
 * Builds a help page in its constructor from a table of fixed labels, the publisher's texts, a
 * link and an exit command. The link needs no address of its own, because a click passes the
 * label's text to the desktop.
 */
#include "info/frmhelp.h"

#include "info/LinkLabel.h"
#include "platform/ClassicControls.h"
#include "platform/core/Desktop.h"
#include "resources/PublisherTexts.h"

namespace {

// The system's title-bar text colour in the usual scheme.
const QColor kTitleTextColor = Qt::white;

constexpr HelpLabel kLabels[] = {
    {"Label1", "", 2160, 1320, 8175, 255},
    {"Label3", "2. Other software is available at:  ", 2160, 2040, 4215, 375},
    {"Label4", "3. This program was designed by Tolvane Associates", 2160, 2640, 8055, 375},
    {"Label5", "4. Direct all questions to:", 2160, 3240, 5415, 255},
    {"Label6", "Tolvane Associates", 4920, 4800, 4215, 255, HelpLabel::BoldItalic},
};

} // namespace

frmhelp::frmhelp(Desktop &desktop, Windows &windows)
    : HelpPage("frmhelp", QStringLiteral("Help 1 -- General Information"),
               {.design = QRect(60, 345, 4680, 5370), .maximized = true, .controlBox = true}),
      m_desktop(desktop)
{
    setFont(sansSerif(12, {.bold = true}));
    addLabels(kLabels);
    // These texts come from calls to Publisher, not from literals like those in the table.
    addPageLabel("Label7", Publisher::streetAddress(), 4920, 5160, 3015, 495, HelpLabel::BoldItalic);
    addPageLabel("Label8", Publisher::townLine(), 4920, 5520, 1575, 375, HelpLabel::BoldItalic);
    addPageLabel("Label9", Publisher::telephone(), 4920, 5880, 1935, 375, HelpLabel::BoldItalic);

    lblLink = new LinkLabel(this);
    placeControl(lblLink, "lblLink", 6240, 2040, 4575, 375);
    setBackground(lblLink, kTitleTextColor);
    connect(lblLink, &LinkLabel::clicked, this, &frmhelp::lblLinkClicked);

    // Load reaction.
    lblLink->showAddress(Publisher::cataloguePage());

    // The lambda holds a reference to the caller's Windows, so that object must live as long as
    // the command can be used.
    addExitCommand([&windows] { windows.close(Form::GeneralHelp); });
}

// Opens whatever the label holds at the time of the click, so changing its text also changes where
// it leads.
void frmhelp::lblLinkClicked() { m_desktop.openDocument(lblLink->text()); }
