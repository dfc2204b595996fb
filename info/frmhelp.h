#pragma once

#include "info/HelpPage.h"

class Desktop;
class LinkLabel;

// The general information page: who made the program, where to find more of
// their software, and how to reach them.
class frmhelp : public HelpPage {
    Q_OBJECT
public:
    frmhelp(Desktop &desktop, Windows &windows);

    LinkLabel *lblLink;

private:
    void lblLinkClicked();

    Desktop &m_desktop;
};
