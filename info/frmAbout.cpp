#include "info/frmAbout.h"

#include "info/core/SystemInfo.h"
#include "info/LinkLabel.h"
#include "platform/ClassicControls.h"
#include "platform/core/Twips.h"
#include "platform/core/VersionLine.h"
#include "resources/PublisherTexts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

QString applicationTitle() { return QCoreApplication::applicationName(); }

// The logo at its size in the about window, 83 x 71 pixels, made from the
// full picture for a screen of the given scale.
QPixmap logoAtScale(qreal scale)
{
    QPixmap logo = QPixmap(QStringLiteral(":/logo.png"))
                       .scaled((QSizeF(83, 71) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logo.setDevicePixelRatio(scale);
    return logo;
}

// The picture box with the logo. It sizes itself to the logo, and draws it
// made afresh for the scale of the screen it is on, so that it is sharp at
// any scale rather than a small picture enlarged.
class LogoBox : public QLabel {
public:
    explicit LogoBox(QWidget *parent) : QLabel(parent), m_logo(logoAtScale(1)) { setPixmap(m_logo); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal scale = devicePixelRatioF();
        if (m_logo.devicePixelRatio() != scale)
            m_logo = logoAtScale(scale);
        QPainter painter(this);
        drawFrame(&painter);
        painter.drawPixmap(contentsRect().topLeft(), m_logo);
    }

private:
    QPixmap m_logo;
};

// Five lines: the copyright, an empty line, the publisher's name and address.
QString publisherBlock()
{
    return QStringList{Publisher::copyrightNotice(), QString(), QStringLiteral("TOLVANE ASSOCIATES"),
                       Publisher::streetAddress(), Publisher::townLine()}
        .join(QStringLiteral("\r\n"));
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                       int height)
{
    auto *button = new QPushButton(caption, parent);
    placeControl(button, name, left, top, width, height);
    button->setFont(sansSerif(8.25));
    // Enter presses the button that has the focus.
    button->setAutoDefault(true);
    return button;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, color);
    widget->setPalette(colours);
}

} // namespace

frmAbout::frmAbout(Platform &platform, Windows &windows)
    : ChildWindow("frmAbout", QStringLiteral("About ") + applicationTitle(),
                  {.design = QRect(45, 330, 5865, 4125), .fixedSize = true}),
      m_platform(platform), m_windows(windows)
{
    // Load reaction, first part: the welcome window makes way.
    windows.close(Form::Welcome);

    const QFont font = sansSerif(8.25);
    setFont(font);
    const QColor face = palette().color(QPalette::Window);

    picIcon = new LogoBox(this);
    placeControl(picIcon, "picIcon", 120, 240, 1305, 1125);
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setBackground(picIcon, bgrColor(0x00C0C0C0));
    picIcon->adjustSize(); // the box fits its picture
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->setAccessibleName(QStringLiteral("Tolvane Associates logo"));

    lblTitle = addLabel(this, "lblTitle", applicationTitle(), 1650, 240, 3135, 480, font, face);
    setTextColor(lblTitle, Qt::black);
    lblVersion = addLabel(this, "lblVersion", versionLine(), 1650, 780, 4095, 225, font, face);
    lblDescription = addLabel(this, "lblDescription", publisherBlock(), 1650, 1125, 2895, 1050, font, face);
    setTextColor(lblDescription, Qt::black);

    lblLink = new LinkLabel(this);
    placeControl(lblLink, "lblLink", 1560, 2400, 3135, 255);
    setBackground(lblLink, face);
    lblLink->showAddress(Publisher::homePage());
    connect(lblLink, &LinkLabel::clicked, this, &frmAbout::lblLinkClicked);

    lblDisclaimer = addLabel(this, "lblDisclaimer", QString(), 255, 2880, 3870, 825, font, face);
    setTextColor(lblDisclaimer, Qt::black);

    cmdOK = addButton(this, "cmdOK", QStringLiteral("OK"), 4245, 2880, 1467, 345);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOKClicked);
    cmdSysInfo = addButton(this, "cmdSysInfo", QStringLiteral("&System Info..."), 4260, 3315, 1452, 345);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfoClicked);

    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, picIcon);
    setTabOrder(picIcon, lblLink);
    cmdOK->setFocus();
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Reached when the focus is on no button, or for Esc on any of them:
    // "OK" is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdOK->click();
        break;
    default:
        ChildWindow::keyPressEvent(event);
    }
}

void frmAbout::paintEvent(QPaintEvent *)
{
    // The separator, etched into the window: a grey line, and directly below
    // it a white highlight two pixels thick. Filled as whole pixels, so it
    // stays crisp at any scale.
    QPainter painter(this);
    const QLine shadow = twipsLine(225, 2760, 5657, 2760);
    const QLine highlight = twipsLine(240, 2760, 5657, 2760);
    painter.fillRect(QRect(shadow.p1(), shadow.p2()), bgrColor(0x00808080));
    painter.fillRect(QRect(highlight.p1() + QPoint(0, 1), highlight.p2() + QPoint(0, 2)), bgrColor(0x00FFFFFF));
}

void frmAbout::cmdOKClicked()
{
    m_windows.close(Form::About);
    m_windows.open(Form::Welcome);
}

void frmAbout::cmdSysInfoClicked() { StartSysInfo(m_platform.registry, m_platform.desktop); }

void frmAbout::lblLinkClicked() { m_platform.desktop.openDocument(lblLink->text()); }
