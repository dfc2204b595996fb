/*
 * Drives the about window inside a real frame and compares what it shows with expected values.
 * Before a test, init() builds a fresh application folder and then a frame on that folder's
 * platform; cleanup() takes them down in the reverse order. The tests mostly open the window
 * through the frame's menu with openAbout(), send it clicks and keys, and read the outcome from
 * two places: which windows the frame has open, and what the folder's desktop recorded as
 * messages, opened documents and start attempts. Positions and sizes are written in twips and
 * converted before they are compared.
 */
#include "FrameDriver.h"
#include "WindowFixtures.h"

#include "info/frmAbout.h"
#include "info/LinkLabel.h"
#include "platform/core/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The whole recorded text, program name and colon included, because the tests compare it with the
// desktop's messages as an exact string.
const QString kUnavailable = QStringLiteral("Kurvex: System Information Is Unavailable At This Time");

// Geometry is expected in pixels but written in twips. A font of 8.25 points is 11 pixels here,
// which means 96 dots to the inch and so 15 twips to the pixel: a width of 1305 twips is 87
// pixels.
QRect twips(int left, int top, int width, int height) { return twipsRect(left, top, width, height); }

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
public:
    explicit TestAbout(RecordingErrorReport &) {}

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void logo();
    void separator();
    void link();

    void focusAndTabOrder();
    void keys_data();
    void keys();
    void okReturnsToTheWelcomeWindow();
    void systemInfoFailureLeavesTheWindowUsable();

    void navigation_data();
    void navigation();
    void openedOverAMaximizedWindow();

private:
    // Looked up again on each call instead of being kept, so that no pointer outlasts a window
    // that was closed. The cast gives null if the window found is of another class.
    frmAbout *about() const { return qobject_cast<frmAbout *>(m_frame->windows().window(Form::About)); }
    frmAbout *openAbout();

    // Declared before the frame, which is built on this folder's platform: members are destroyed
    // in reverse order, so the frame would go first even without cleanup().
    std::unique_ptr<AppFolder> m_folder;
    std::unique_ptr<MDIForm1> m_frame;
};

void TestAbout::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_frame = showFrame(m_folder->platform);
    QVERIFY(m_frame);
}

void TestAbout::cleanup()
{
    // The frame must go while the platform it was given still exists. The check for leftover
    // windows comes last, because the frame itself would count as one.
    m_frame.reset();
    m_folder.reset();
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

frmAbout *TestAbout::openAbout()
{
    // A menu command that could not be chosen becomes a null window, so that the caller can report
    // the failure in its own test.
    if (!choose(*m_frame, u"About"_s))
        return nullptr;
    return about();
}

void TestAbout::window()
{
    frmAbout *window = openAbout();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(window->windowTitle(), QStringLiteral("About Kurvex"));
    // Opening the about window closes the welcome window rather than covering it.
    QVERIFY(!m_frame->windows().isOpen(Form::Welcome));

    // A fixed window with a caption and nothing else in its title bar.
    QMdiSubWindow *sub = frameOf(window);
    QVERIFY(!sub->isMaximized());
    QCOMPARE(sub->pos(), twipsPoint(45, 330));
    // The position is taken from the MDI frame around the window but the size from the window
    // itself, since the frame's size would also include the title bar and borders.
    QCOMPARE(window->size(), twips(45, 330, 5865, 4125).size());
    // Equal limits leave the user no room to resize the window.
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    QCOMPARE(menuCaptions(*m_frame), kFrameMenu);
    // Only a maximized child adds its caption to the frame's title in brackets, so the plain title
    // also shows that this window is not maximized.
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kurvex"));
}

void TestAbout::controls_data()
{
    // The name is the control's object name, by which controls() finds it, so renaming an object
    // in the window breaks its row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("title") << "lblTitle" << "Kurvex" << twips(1650, 240, 3135, 480);
    QTest::newRow("version") << "lblVersion" << "Version 4.0.0" << twips(1650, 780, 4095, 225);
    QTest::newRow("publisher") << "lblDescription"
                               << "Copyright 2026 Tolvane Associates\r\n\r\nTOLVANE ASSOCIATES\r\n"
                                  "1407 Quarry Lane\r\nIvy, VT 05011"
                               << twips(1650, 1125, 2895, 1050);
    QTest::newRow("disclaimer") << "lblDisclaimer" << "" << twips(255, 2880, 3870, 825);
    QTest::newRow("OK") << "cmdOK" << "OK" << twips(4245, 2880, 1467, 345);
    // The ampersand marks the Alt shortcut. QPushButton::text() returns it as written, so it
    // belongs to the expected text.
    QTest::newRow("System Info") << "cmdSysInfo" << "&System Info..." << twips(4260, 3315, 1452, 345);
}

void TestAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);

    frmAbout *window = openAbout();
    QVERIFY(window);
    QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    // Labels and buttons share no base class with a text() method, so the control is tried as a
    // label first and otherwise taken for a button. A row for some other kind of control would
    // need a branch of its own.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else
        QCOMPARE(qobject_cast<QPushButton *>(control)->text(), text);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), 11); // 8.25 points
}

void TestAbout::logo()
{
    frmAbout *window = openAbout();
    // The picture is 83 by 71 pixels and its box 87 by 75, which leaves a border of 2 pixels on
    // each side.
    QCOMPARE(window->picIcon->pixmap().size(), QSize(83, 71));
    // The box fits its picture and its sunken border.
    QCOMPARE(window->picIcon->geometry(), twips(120, 240, 1305, 1125));
    QCOMPARE(window->picIcon->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

void TestAbout::separator()
{
    frmAbout *window = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage image = window->grab().toImage();
    // Taken from the palette rather than written as a constant, so that the test holds under any
    // colour scheme. The grey and the white of the line are fixed.
    const QColor face = window->palette().color(QPalette::Window);
    const QColor grey(0x80, 0x80, 0x80);
    // Only the end points are converted from twips; the neighbouring pixels are counted from them.
    // 2760 twips is row 184, so the grey line is on row 184, the white on rows 185 and 186, and
    // rows 183 and 187 show the window's face.
    const QPoint start = twipsPoint(225, 2760);
    const QPoint end = twipsPoint(5657, 2760);
    const int y = start.y();
    // Etched: the grey line, and directly below it its white highlight, two
    // pixels thick, which starts a pixel further right.
    QCOMPARE(image.pixelColor(start), grey);
    // At the very first column the pixel below the grey is still the face colour, which proves the
    // highlight's shift to the right.
    QCOMPARE(image.pixelColor(start.x(), y + 1), face);
    // Three columns stand for the whole line: the first one with a highlight, the middle one and
    // the last. The end point itself is still drawn; the check after the loop shows that the grey
    // stops there.
    for (const int x : {start.x() + 1, (start.x() + end.x()) / 2, end.x()}) {
        QCOMPARE(image.pixelColor(x, y - 1), face);
        QCOMPARE(image.pixelColor(x, y), grey);
        QCOMPARE(image.pixelColor(x, y + 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(x, y + 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(x, y + 3), face);
    }
    QCOMPARE(image.pixelColor(end.x() + 1, y), face);
}

void TestAbout::link()
{
    frmAbout *window = openAbout();
    LinkLabel *link = window->lblLink;
    QCOMPARE(link->text(), QStringLiteral("http://www.tolvane.example"));
    QCOMPARE(link->pos(), twipsPoint(1560, 2400));
    // The label is exactly as large as its text needs, so a click on the empty space beside it
    // does not hit the link.
    QCOMPARE(link->size(), link->sizeHint());
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The desktop records the request, so the test can check that one click opens the address
    // exactly once and shows no message.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_folder->desktop.openedDocuments, QStringList{u"http://www.tolvane.example"_s});
    QVERIFY(m_folder->desktop.messages.isEmpty());
}

void TestAbout::focusAndTabOrder()
{
    frmAbout *window = openAbout();
    // Focus arrives through the event loop, so it is waited for instead of being read at once.
    QTRY_COMPARE(QApplication::focusWidget(), window->cmdOK);
    // The link comes last, so that the order before it is kept.
    const QList<QWidget *> order{window->cmdSysInfo, window->picIcon, window->lblLink, window->cmdOK};
    // Each Tab goes to whichever widget has the focus now, so the list is walked as a chain from
    // "OK". Ending on "OK" again proves that the circle is closed.
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestAbout::keys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // False means that the key presses "System Info..." instead, which leaves the window open and
    // adds a message.
    QTest::addColumn<bool>("closes");

    QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on the logo") << "picIcon" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on the link") << "lblLink" << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on OK") << "cmdOK" << int(Qt::Key_Enter) << true;
    // The logo does nothing with Enter itself, so the key reaches the default button, "OK". On
    // "System Info..." the focused button takes Enter instead, hence the opposite result in the
    // next row.
    QTest::newRow("Enter on the logo") << "picIcon" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Enter) << false;
    QTest::newRow("Space on System Info") << "cmdSysInfo" << int(Qt::Key_Space) << false;
}

void TestAbout::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);

    frmAbout *window = openAbout();
    auto *target = window->findChild<QWidget *>(focus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    // Lets pending events run, so that a window being closed is gone before the checks.
    settle();

    // Either "OK" was pressed, or "System Info..." with no tool to start.
    QCOMPARE(m_frame->windows().isOpen(Form::About), !closes);
    QCOMPARE(m_frame->windows().isOpen(Form::Welcome), closes);
    QCOMPARE(m_folder->desktop.messages, closes ? QStringList{} : QStringList{kUnavailable});
}

void TestAbout::okReturnsToTheWelcomeWindow()
{
    QVERIFY(openAbout());
    QTest::mouseClick(about()->cmdOK, Qt::LeftButton);
    settle();
    QVERIFY(!m_frame->windows().isOpen(Form::About));
    QVERIFY(m_frame->windows().isOpen(Form::Welcome));
    // The brackets show that the welcome window comes back maximized.
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kurvex - [Welcome]"));
    QCOMPARE(menuCaptions(*m_frame), kFrameMenu);
}

void TestAbout::systemInfoFailureLeavesTheWindowUsable()
{
    // No registry values at all, as on a system without the tool.
    frmAbout *window = openAbout();
    QTest::mouseClick(window->cmdSysInfo, Qt::LeftButton);
    // With nothing found to start, not even an attempt is made; the message is the only effect.
    QCOMPARE(m_folder->desktop.startAttempts, QStringList{});
    QCOMPARE(m_folder->desktop.messages, QStringList{kUnavailable});
    // The same object as before, not a window closed and opened again.
    QCOMPARE(about(), window);
    QVERIFY(window->isEnabled() && window->isVisible());

    // A second click must report again: one failure neither disables the button nor silences the
    // message.
    QTest::mouseClick(window->cmdSysInfo, Qt::LeftButton);
    QCOMPARE(m_folder->desktop.messages.size(), 2);
    QTest::mouseClick(window->cmdOK, Qt::LeftButton);
    settle();
    QVERIFY(!m_frame->windows().isOpen(Form::About));
}

void TestAbout::navigation_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("active");
    // Listed in the order in which navigation() asks about the forms, welcome, plot, help, about,
    // and not in the order of opening, since the two lists are compared element by element.
    QTest::addColumn<QList<Form>>("open");

    QTest::newRow("About") << QStringList{u"About"_s} << u"About Kurvex"_s << QList{Form::About};
    // Choosing the command again brings back the window already open instead of making a second
    // one.
    QTest::newRow("About, About") << QStringList{u"About"_s, u"About"_s} << u"About Kurvex"_s << QList{Form::About};
    QTest::newRow("About, Kurvex") << QStringList{u"About"_s, u"Kurvex"_s} << u"Plot"_s << QList{Form::Plot, Form::About};
    QTest::newRow("About, Help") << QStringList{u"About"_s, u"Help"_s} << u"Help 1 -- General Information"_s
                                 << QList{Form::GeneralHelp, Form::About};
    QTest::newRow("Kurvex, Exit, About") << QStringList{u"Kurvex"_s, u"Exit"_s, u"About"_s} << u"About Kurvex"_s
                                         << QList{Form::About};
}

void TestAbout::navigation()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, active);
    QFETCH(QList<Form>, open);

    for (const QString &command : commands)
        QVERIFY2(choose(*m_frame, command), qPrintable(command));
    QCOMPARE(activeCaption(*m_frame), active);
    QList<Form> actuallyOpen;
    for (Form form : {Form::Welcome, Form::Plot, Form::GeneralHelp, Form::About}) {
        if (m_frame->windows().isOpen(form))
            actuallyOpen.append(form);
    }
    QCOMPARE(actuallyOpen, open);
    // Catches what the list of forms cannot: a second copy of a form, or a window that is none of
    // the four.
    QCOMPARE(m_frame->area()->subWindowList().size(), open.size());
}

void TestAbout::openedOverAMaximizedWindow()
{
    // The frame's rule for maximized windows applies to the about window too;
    // "OK" still leads back to the welcome window, the plot window staying open.
    // The frame's menu, and so "About", is not on show while the plot window
    // is active: open it the way the frame does.
    QVERIFY(choose(*m_frame, u"Kurvex"_s));
    m_frame->windows().open(Form::About);
    frmAbout *window = about();
    QVERIFY(window);
    // Opened from the welcome window it is not maximized, as window() checks; here it takes over
    // the state of the plot window.
    QVERIFY(frameOf(window)->isMaximized());
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kurvex - [About Kurvex]"));
    QCOMPARE(menuCaptions(*m_frame), kFrameMenu);
    QTRY_COMPARE(QApplication::focusWidget(), window->cmdOK);

    QTest::keyClick(window->cmdOK, Qt::Key_Escape);
    settle();
    QVERIFY(!m_frame->windows().isOpen(Form::About));
    QVERIFY(m_frame->windows().isOpen(Form::Plot));
    QCOMPARE(activeCaption(*m_frame), QStringLiteral("Welcome"));
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kurvex - [Welcome]"));
}

KURVEX_TEST_MAIN(TestAbout)
#include "tst_about.moc"
