#pragma once

#include "platform/core/Platform.h"
#include "windows/ChildWindow.h"

class LinkLabel;
class QLabel;
class QPushButton;

// The about window: the program's title and version, the publisher, a link
// to the publisher's home page, and a way to the system information tool.
// "OK" (also Enter and Esc) goes back to the welcome window.
class frmAbout : public ChildWindow {
    Q_OBJECT
public:
    frmAbout(Platform &platform, Windows &windows);

    QLabel *picIcon;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    LinkLabel *lblLink;
    QLabel *lblDisclaimer;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void cmdOKClicked();
    void cmdSysInfoClicked();
    void lblLinkClicked();

    Platform &m_platform;
    Windows &m_windows;
};
