/*
 * Drives the help pages, and the link in the about window, through a real main frame, checking
 * placement, labels, what a screen reader hears, links and the way back through the menus. Before
 * each test or data row a fresh application folder and frame are built, and afterwards both are
 * torn down, so nothing carries over from one row to the next. Tests reach a page either through
 * the menu, as a user would, or straight through the frame's window collection by its form. What a
 * link opens is read from the desktop object in the folder, which records the addresses.
 */
#include "FrameDriver.h"
#include "WindowFixtures.h"

#include "info/frmAbout.h"
#include "info/frmhelp.h"
#include "info/LinkLabel.h"
#include "platform/core/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>

namespace {

// The whole menu bar while a help page is the active window. The navigation tests tell by it
// whether a page or the window underneath is active.
const QStringList kPageMenu{u"Exit"_s};

// Keeps the tables below short. A twip is 1/1440 inch, so the numbers are design measures, and
// expected values go through the same conversion everywhere instead of being written in pixels.
QRect twips(int left, int top, int width, int height) { return twipsRect(left, top, width, height); }

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init() before it
// and cleanup() after it.
class TestHelpPages : public QObject {
    Q_OBJECT
public:
    // Takes the error report as its constructor argument and leaves it unnamed, because no test
    // here looks at it.
    explicit TestHelpPages(RecordingErrorReport &) {}

private slots:
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void labels_data();
    void labels();
    void circleExponentLiesAboveR();
    void equationsReadAsEquations_data();
    void equationsReadAsEquations();
    void publisherDetailsFitTheirLabels();
    void link();
    void linksWithoutAMouse_data();
    void linksWithoutAMouse();

    void navigation_data();
    void navigation();
    void exitWithThePlotWindowClosedMeanwhile_data();
    void exitWithThePlotWindowClosedMeanwhile();
    void generalPageReopensAfterItsCloseBox();

private:
    ChildWindow *openAlone(Form form);

    // Declared before the frame, which is built on the folder's platform. Members are destroyed in
    // reverse order, so the frame also goes first when cleanup() has not run.
    std::unique_ptr<AppFolder> m_folder;
    std::unique_ptr<MDIForm1> m_frame;
};

void TestHelpPages::init()
{
    // The folder comes first because showFrame() needs its platform. If no frame comes back, the
    // check fails init() and Qt Test does not run the test function, so the tests may use m_frame
    // without checking it.
    m_folder = std::make_unique<AppFolder>();
    m_frame = showFrame(m_folder->platform);
    QVERIFY(m_frame);
}

void TestHelpPages::cleanup()
{
    // The frame goes before the folder whose platform it uses. The check for leftover windows has
    // to come last, since the frame and its pages are still there until the reset.
    m_frame.reset();
    m_folder.reset();
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

// Opens the page with no other window in the frame, so that it opens as its
// own placement says.
ChildWindow *TestHelpPages::openAlone(Form form)
{
    // A page opened while the maximized welcome window is active is maximized too, which would
    // hide the page's own placement: the hyperbola row, for one, expects a page that is not
    // maximized. Settling between the two steps lets the closing finish before the page opens.
    m_frame->windows().close(Form::Welcome);
    settle();
    m_frame->windows().open(form);
    return m_frame->windows().window(form);
}

// The column names and types must match the QFETCH lines in pages() exactly, as Qt Test looks the
// values up by name. The design rectangle of a maximized page is listed but not compared.
// controlBox stands for both the system menu and the minimize button.
void TestHelpPages::pages_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("controlBox");
    QTest::addColumn<QRect>("design");

    QTest::newRow("general") << Form::GeneralHelp << "frmhelp" << "Help 1 -- General Information" << true << true
                             << twips(60, 345, 4680, 5370);
    QTest::newRow("line") << Form::LineHelp << "frmHelp2" << "Line Help" << true << false
                          << twips(60, 630, 4680, 3195);
    QTest::newRow("hyperbola") << Form::HyperbolaHelp << "frmHelp3" << "Hyperbola Hlep" << false << false
                               << twips(60, 630, 4680, 3195);
    QTest::newRow("cubic") << Form::CubicHelp << "frmHelp4" << "Cubic Help" << true << false
                           << twips(60, 630, 4680, 3195);
    QTest::newRow("circle") << Form::CircleHelp << "frmHelp5" << "Circle Help" << false << false
                            << twips(60, 345, 4680, 3195);
    QTest::newRow("ellipse") << Form::EllipseHelp << "frmHelp6" << "Ellipse Help" << false << false
                             << twips(60, 345, 4680, 3195);
    QTest::newRow("parabola") << Form::ParabolaHelp << "frmHelp7" << "Parabola Help" << false << false
                              << twips(60, 630, 4680, 3195);
}

void TestHelpPages::pages()
{
    QFETCH(Form, form);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, maximized);
    QFETCH(bool, controlBox);
    QFETCH(QRect, design);

    ChildWindow *page = openAlone(form);
    QVERIFY(page);
    QCOMPARE(page->objectName(), name);
    QCOMPARE(page->windowTitle(), caption);
    // The title bar and its buttons belong to the subwindow around the page, so the window state
    // and flags are asked of that, not of the page itself.
    QMdiSubWindow *sub = frameOf(page);
    QCOMPARE(sub->isMaximized(), maximized);
    QCOMPARE(sub->windowFlags().testFlag(Qt::WindowSystemMenuHint), controlBox);
    QCOMPARE(sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), controlBox);
    // A maximized page takes its size from the frame, so the design can be compared only for the
    // others. The position is that of the subwindow, while the size is that of the page inside it,
    // without title bar and border.
    if (!maximized) {
        QCOMPARE(sub->pos(), design.topLeft());
        QCOMPARE(page->size(), design.size());
    }
    QCOMPARE(menuCaptions(*m_frame), kPageMenu);

    // White all over, every label but the link included.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // One pixel near the corner stands for the page's own background. The window must be exposed
    // first, so that the picture is taken of a page that has been laid out and shown.
    QCOMPARE(page->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    // Without this check a page on which no label was found would pass, because the loop would
    // have nothing to look at.
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels) {
        // Both conditions are needed: a label paints the background colour of its palette only
        // when it fills its background, so the colour alone would prove nothing about what shows.
        QVERIFY2(label->autoFillBackground(), qPrintable(label->objectName()));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

void TestHelpPages::labels_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    // The pixel sizes are the design's points at 96 dots per inch: 12 * 96 / 72 = 16 and 8.25 * 96
    // / 72 = 11.
    QTest::addColumn<int>("pixelSize"); // 16 for 12 points, 11 for 8.25
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // The defaults describe the usual label, 16 pixels, bold and upright, so a row spells out only
    // what differs. The fraction bars are a run of underscores in the smaller, regular font, and
    // the publisher's details are italic.
    const auto row = [](const char *tag, Form form, const char *name, const char *text, QRect geometry,
                        int pixelSize = 16, bool bold = true, bool italic = false) {
        QTest::newRow(tag) << form << QString::fromUtf8(name) << QString::fromUtf8(text) << geometry << pixelSize << bold << italic;
    };
    // The label exists although it has no text, and keeps its place and font like the rest.
    row("general: empty first line", Form::GeneralHelp, "Label1", "", twips(2160, 1320, 8175, 255));
    row("general: other software", Form::GeneralHelp, "Label3", "2. Other software is available at:  ",
        twips(2160, 2040, 4215, 375));
    row("general: designer", Form::GeneralHelp, "Label4", "3. This program was designed by Tolvane Associates",
        twips(2160, 2640, 8055, 375));
    row("general: publisher", Form::GeneralHelp, "Label6", "Tolvane Associates", twips(4920, 4800, 4215, 255), 16,
        true, true);
    row("general: telephone", Form::GeneralHelp, "Label9", "(802) 555-0147", twips(4920, 5880, 1935, 375), 16, true,
        true);
    row("line: equation", Form::LineHelp, "Label2", "y = mx + b", twips(3360, 1440, 1575, 375));
    row("line: advice", Form::LineHelp, "Label7",
        "2. Adjust the value of m and b and see the effect they have on the plot of the line.",
        twips(1560, 3360, 8055, 735));
    row("hyperbola: heading", Form::HyperbolaHelp, "Label1", "1. The general equation of a hyperbola is:",
        twips(720, 720, 7815, 495));
    row("hyperbola: equals one", Form::HyperbolaHelp, "Label4", "=  1", twips(4920, 1440, 735, 255));
    row("hyperbola: fraction bar", Form::HyperbolaHelp, "Label5", "________", twips(2160, 1800, 855, 255), 11,
        false);
    row("hyperbola: minus", Form::HyperbolaHelp, "Label11", "-", twips(3240, 1920, 375, 255));
    row("hyperbola: exponent of b", Form::HyperbolaHelp, "Label13", "2", twips(4440, 2160, 375, 375));
    row("hyperbola: h", Form::HyperbolaHelp, "Label14", "h = center location on the x axis",
        twips(2760, 3240, 3975, 375));
    row("hyperbola: advice", Form::HyperbolaHelp, "Label18",
        "2. Adjust the value of h,k,a, and b to see the effect they have on the plot.", twips(720, 5400, 8055, 735));
    row("cubic: heading", Form::CubicHelp, "Label1", "1. The general equation of a  cubic is:",
        twips(1080, 1200, 7815, 495));
    row("cubic: y equals", Form::CubicHelp, "Label2", "y  =", twips(3240, 2400, 735, 375));
    row("cubic: exponent", Form::CubicHelp, "Label7", "3", twips(5160, 2160, 375, 255));
    row("cubic: advice", Form::CubicHelp, "Label18",
        "2. Adjust the value of h,k, and a  to see the effect they have on the plot.", twips(1200, 4800, 8055, 735));
    row("circle: plus", Form::CircleHelp, "Label6", "+  (y - k)", twips(3480, 1560, 1095, 375));
    row("circle: equals r", Form::CircleHelp, "Label4", "=  r", twips(5280, 1560, 735, 255));
    row("circle: exponent of r", Form::CircleHelp, "Label16", "2", twips(5760, 1440, 375, 255));
    row("circle: advice", Form::CircleHelp, "Label18",
        "2. Adjust the value of h, k and r to see the effect they have on the plot.", twips(960, 4920, 8055, 735));
    row("ellipse: heading", Form::EllipseHelp, "Label1", "1. The general equation of an ellipse is:",
        twips(720, 720, 7815, 495));
    row("ellipse: plus", Form::EllipseHelp, "Label11", "+", twips(3240, 1920, 375, 255));
    row("ellipse: fraction bar", Form::EllipseHelp, "Label8", "________", twips(3720, 1800, 855, 255), 11, false);
    row("ellipse: wider h", Form::EllipseHelp, "Label14", "h = center location on the x axis",
        twips(2760, 3240, 4215, 375));
    row("ellipse: advice moved", Form::EllipseHelp, "Label18",
        "2. Adjust the value of h,k,a, and b to see the effect they have on the plot.", twips(960, 5520, 8055, 735));
    row("parabola: heading", Form::ParabolaHelp, "Label1", "1. The general equation of an parabola is:",
        twips(480, 960, 7815, 495));
    row("parabola: y equals", Form::ParabolaHelp, "Label6", " y =", twips(3360, 1680, 735, 375));
    row("parabola: plus k", Form::ParabolaHelp, "Label17", "+ k", twips(5760, 1680, 615, 375));
    row("parabola: a", Form::ParabolaHelp, "Label16", "a = curvature", twips(2520, 4560, 2895, 255));
}

void TestHelpPages::labels()
{
    QFETCH(Form, form);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    // The page is opened on top of the welcome window here, without openAlone(). A label's
    // geometry is measured from the page's own corner, so it does not matter whether the page is
    // maximized.
    m_frame->windows().open(form);
    auto *label = m_frame->windows().window(form)->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().italic(), italic);
}

void TestHelpPages::circleExponentLiesAboveR()
{
    m_frame->windows().open(Form::CircleHelp);
    ChildWindow *page = m_frame->windows().window(Form::CircleHelp);
    auto *r = page->findChild<QLabel *>(u"Label4"_s);
    auto *exponent = page->findChild<QLabel *>(u"Label16"_s);
    // In design units the label of "r" spans 5280 to 6015 across and 1560 to 1815 down, the
    // exponent 5760 to 6135 across and 1440 to 1695 down. They share a strip 255 wide and 135
    // high. Since every label fills its background with white, whichever lies on top can cover the
    // other's text there.
    QVERIFY(r->geometry().intersects(exponent->geometry()));
    // The lower part of the "2" lies over the label of "r" and still shows.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const QImage image = page->grab().toImage();
    const QRect overlap = r->geometry().intersected(exponent->geometry());
    int inkInOverlap = 0;
    // A QRect's bottom() and right() are the last row and column inside it, hence the <= in both
    // loops. A pixel counts as ink when its lightness, from 0 to 255, is in the darker half; each
    // hit adds one to the sum.
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        for (int x = overlap.left(); x <= overlap.right(); ++x)
            inkInOverlap += image.pixelColor(x, y).lightness() < 128;
    }
    QVERIFY(inkInOverlap > 0);
}

void TestHelpPages::equationsReadAsEquations_data()
{
    // What a screen reader reads on the page, in order: each equation as one
    // formula, never its exponents, fraction bars and parts one by one.
    QTest::addColumn<Form>("form");
    // The strings are compared whole and in order, so their spacing and spelling must be the
    // page's own, such as the two spaces in "a  cubic".
    QTest::addColumn<QStringList>("reading");

    // Builds the line that five of the six pages share: centre("h", "x") gives "h = center
    // location on the x axis".
    const auto centre = [](const char *letter, const char *axis) {
        return QStringLiteral("%1 = center location on the %2 axis").arg(QLatin1String(letter), QLatin1String(axis));
    };
    QTest::newRow("line") << Form::LineHelp
                          << QStringList{u"1. The general equation of a straight line is:"_s, u"y = mx + b"_s,
                                         u"m = the slope of the line"_s, u"b = the y intercept"_s,
                                         u"2. Adjust the value of m and b and see the effect they have on the plot "
                                         u"of the line."_s};
    QTest::newRow("hyperbola") << Form::HyperbolaHelp
                               << QStringList{u"1. The general equation of a hyperbola is:"_s,
                                              u"(x - h)\u00b2 / a\u00b2 - (y - k)\u00b2 / b\u00b2 = 1"_s,
                                              centre("h", "x"), centre("k", "y"), u"a = length of the x axis"_s,
                                              u"b = length of the y axis"_s,
                                              u"2. Adjust the value of h,k,a, and b to see the effect they have on "
                                              u"the plot."_s};
    QTest::newRow("ellipse") << Form::EllipseHelp
                             << QStringList{u"1. The general equation of an ellipse is:"_s,
                                            u"(x - h)\u00b2 / a\u00b2 + (y - k)\u00b2 / b\u00b2 = 1"_s,
                                            centre("h", "x"), centre("k", "y"), u"a = length of the x axis"_s,
                                            u"b = length of the y axis"_s,
                                            u"2. Adjust the value of h,k,a, and b to see the effect they have on "
                                            u"the plot."_s};
    QTest::newRow("cubic") << Form::CubicHelp
                           << QStringList{u"1. The general equation of a  cubic is:"_s,
                                          u"y = a(x - h)\u00b3 + k"_s, centre("h", "x"), centre("k", "y"),
                                          u"a = curvature"_s,
                                          u"2. Adjust the value of h,k, and a  to see the effect they have on the "
                                          u"plot."_s};
    QTest::newRow("circle") << Form::CircleHelp
                            << QStringList{u"1. The general equation of a circle is:"_s,
                                           u"(x - h)\u00b2 + (y - k)\u00b2 = r\u00b2"_s, centre("h", "x"),
                                           centre("k", "y"), u"r = radius of the circle"_s,
                                           u"2. Adjust the value of h, k and r to see the effect they have on the "
                                           u"plot."_s};
    QTest::newRow("parabola") << Form::ParabolaHelp
                              << QStringList{u"1. The general equation of an parabola is:"_s,
                                             u"y = a(x - h)\u00b2 + k"_s, centre("h", "x"), centre("k", "y"),
                                             u"a = curvature"_s,
                                             u"2. Adjust the value of h,k and a to see the effect they have on the "
                                             u"plot."_s};
}

void TestHelpPages::equationsReadAsEquations()
{
    QFETCH(Form, form);
    QFETCH(QStringList, reading);

    ChildWindow *page = openAlone(form);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Taken before anything is changed, to be compared with the page after the formula has been
    // hidden.
    const QImage before = page->grab().toImage();
    // Walks the page's children as a screen reader does. Each must be visible static text and must
    // be found again at its own index, so that a reader can move both from parent to child and
    // back. The names read are compared at the end as one list, which also catches an extra or
    // missing child.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(page);
    QVERIFY(accessible);
    QStringList read;
    QWidgetList readers;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        QVERIFY(child);
        QCOMPARE(child->role(), QAccessible::StaticText);
        QCOMPARE(accessible->indexOfChild(child), i);
        QVERIFY(!child->state().invisible);
        read << child->text(QAccessible::Name);
        // Keeps the widget behind each entry in reading order, so that the formula can be picked
        // out by its index below.
        readers << qobject_cast<QWidget *>(child->object());
    }
    QCOMPARE(read, reading);

    // The formula is read where the equation stands, and changes nothing on show.
    QWidget *formula = readers[1];
    // The widget that carries the formula must cover the place of the equation; Label2, looked up
    // on each page, has to lie within it. That way a screen reader's focus frame or a touch lands
    // on the equation that is seen.
    const QRect pieces = formula->geometry();
    QVERIFY(pieces.contains(page->findChild<QLabel *>(u"Label2"_s)->geometry()));
    // childAt() takes screen coordinates, so the centre of the formula is mapped from the page
    // first. The answer must be the formula, not one of the small labels that lie at the same
    // spot.
    QCOMPARE(accessible->childAt(page->mapToGlobal(pieces.center()).x(), page->mapToGlobal(pieces.center()).y()),
             accessible->child(1));
    // If the formula painted anything of its own, hiding it would change the picture. This comes
    // last because the page is no longer whole afterwards; the next row gets a new one.
    formula->hide();
    QCOMPARE(page->grab().toImage(), before);
}

void TestHelpPages::publisherDetailsFitTheirLabels()
{
    // The labels are as narrow as the design made them: longer details would be cut.
    m_frame->windows().open(Form::GeneralHelp);
    ChildWindow *page = m_frame->windows().window(Form::GeneralHelp);
    for (const char *name : {"Label6", "Label7", "Label8", "Label9"}) {
        auto *label = page->findChild<QLabel *>(QLatin1String(name));
        // Measured with the label's own font, so bold and italic count. The text must be narrower
        // than the label, while a line as high as the label still fits.
        QVERIFY2(label->fontMetrics().boundingRect(label->text()).width() < label->width(), name);
        QVERIFY2(label->fontMetrics().height() <= label->height(), name);
    }
}

void TestHelpPages::link()
{
    QVERIFY(choose(*m_frame, u"Help"_s));
    auto *page = qobject_cast<frmhelp *>(m_frame->windows().window(Form::GeneralHelp));
    QVERIFY(page);
    // The link is checked against numbers of its own because it is sized by its text, not by a
    // design rectangle. It starts at 6240, while Label3 beside it runs from 2160 to 2160 + 4215 =
    // 6375 at the same height, so the two overlap by 135 twips. Moving or widening either one
    // changes that.
    LinkLabel *link = page->lblLink;
    QCOMPARE(link->text(), QStringLiteral("http://www.tolvane.example/qop/educat.php"));
    QCOMPARE(link->pos(), twipsPoint(6240, 2040));
    QCOMPARE(link->size(), link->sizeHint());
    QVERIFY(link->font().underline());
    QVERIFY(link->font().bold());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Empty before the click, so the single entry compared afterwards can only come from it.
    // Opening the page must not open the address by itself.
    QVERIFY(m_folder->desktop.openedDocuments.isEmpty());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_folder->desktop.openedDocuments, QStringList{link->text()});
}

void TestHelpPages::linksWithoutAMouse_data()
{
    // The window's command, how many Tab presses from where the focus starts
    // reach the link, and the key that opens it (0: a screen reader's action).
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");

    // Return and Enter are different key codes in Qt, the main key and the one on the keypad, so
    // each has its own row. With two windows for each of the four entries, the table has eight
    // rows.
    const QList<std::pair<const char *, int>> keys{
        {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}, {"press action", 0}};
    for (const auto &[name, key] : keys) {
        // The page has no other control to take the focus; the about window
        // has three before the link.
        QTest::addRow("general page, %s", name) << u"Help"_s << 1 << key;
        QTest::addRow("about window, %s", name) << u"About"_s << 3 << key;
    }
}

void TestHelpPages::linksWithoutAMouse()
{
    QFETCH(QString, command);
    QFETCH(int, tabs);
    QFETCH(int, key);

    QVERIFY(choose(*m_frame, command));
    // The row names a menu command and no form, so the window is taken as whichever one is active
    // after the command. With no active subwindow the result is null and the check below fails,
    // instead of the test crashing.
    ChildWindow *window = m_frame->area()->currentSubWindow() ? qobject_cast<ChildWindow *>(
                                                                    m_frame->area()->currentSubWindow()->widget())
                                                              : nullptr;
    QVERIFY(window);
    auto *link = window->findChild<LinkLabel *>(u"lblLink"_s);
    QVERIFY(link);

    // Reached with Tab, and told apart from other labels by assistive technology.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    // Each Tab goes to the widget that has the focus at that moment, since the focus moves with
    // every press; while none has it, the window gets the key. The exact widget is compared, so
    // one more or one fewer control before the link fails the row and the number of tabs in the
    // table has to follow.
    QCOMPARE(QApplication::focusWidget(), link);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link);
    QVERIFY(accessible);
    // A plain label would be announced as static text. The link role, the focus states and the
    // press action are what let assistive technology find the link and open it without a key.
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), link->text());
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->state().focused);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QVERIFY(m_folder->desktop.openedDocuments.isEmpty());
    // Key 0 is no key at all, so that row goes through the accessible press action. All four ways
    // must lead to the same single opened address.
    if (key)
        QTest::keyClick(link, Qt::Key(key));
    else
        actions->doAction(QAccessibleActionInterface::pressAction());
    settle();
    // Opened as a click opens it, and the window stays.
    QCOMPARE(m_folder->desktop.openedDocuments, QStringList{link->text()});
    QCOMPARE(m_frame->area()->currentSubWindow()->widget(), window);
}

void TestHelpPages::navigation_data()
{
    // Menu commands chosen one after the other, and what shows afterwards.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<bool>("pagesOpen");

    QTest::newRow("Help") << QStringList{u"Help"_s} << u"Help 1 -- General Information"_s << kPageMenu << true;
    // Exit leads back to the window the page was opened from: the welcome window with the frame's
    // menu here, the plot window with the plot menu in the rows below.
    QTest::newRow("Help, Exit") << QStringList{u"Help"_s, u"Exit"_s} << u"Welcome"_s << kFrameMenu << false;
    const QStringList pageCommands{u"Line Help"_s,    u"Hyberbola Help"_s, u"Cubic Help"_s,
                                   u"Circle Help"_s, u"Ellipse Help"_s,   u"Parabola Help"_s};
    // Paired with pageCommands by index, so both lists must stay in the same order and of the same
    // length. They are kept apart because a menu entry and the caption of its window need not be
    // spelled alike, as the hyperbola pair shows.
    const QStringList captions{u"Line Help"_s,   u"Hyperbola Hlep"_s, u"Cubic Help"_s,
                               u"Circle Help"_s, u"Ellipse Help"_s,   u"Parabola Help"_s};
    // Two rows for each page, one stopping on the page and one leaving it again. Every path goes
    // through Kurvex first, which opens the plot window whose menu holds these commands.
    for (qsizetype i = 0; i < pageCommands.size(); ++i) {
        QTest::addRow("Kurvex, %s", qPrintable(pageCommands[i]))
            << QStringList{u"Kurvex"_s, pageCommands[i]} << captions[i] << kPageMenu << true;
        QTest::addRow("Kurvex, %s, Exit", qPrintable(pageCommands[i]))
            << QStringList{u"Kurvex"_s, pageCommands[i], u"Exit"_s} << u"Plot"_s << kPlotMenu << false;
    }
}

void TestHelpPages::navigation()
{
    QFETCH(QStringList, commands);
    QFETCH(QString, active);
    QFETCH(QStringList, menu);
    QFETCH(bool, pagesOpen);

    // Remembers the first plot window that appears on the way and is not replaced by a later one
    // while that lives. A QPointer turns null when its window is destroyed, so the comparison
    // after the loop never touches a dead window. It stays null on paths that open no plot window.
    QPointer<ChildWindow> plot;
    for (const QString &command : commands) {
        QVERIFY2(choose(*m_frame, command), qPrintable(command));
        if (!plot)
            plot = m_frame->windows().window(Form::Plot);
    }
    QCOMPARE(activeCaption(*m_frame), active);
    QCOMPARE(menuCaptions(*m_frame), menu);
    // Every window opened from the maximized welcome or plot window is maximized.
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Kurvex - [%1]").arg(active));
    // The plot window underneath keeps its state: it is the same window.
    if (plot)
        QCOMPARE(m_frame->windows().window(Form::Plot), plot.data());
    const QList<Form> pages{Form::GeneralHelp, Form::LineHelp,    Form::HyperbolaHelp, Form::CubicHelp,
                            Form::CircleHelp,  Form::EllipseHelp, Form::ParabolaHelp};
    // Looks at all seven page forms, not just the one in the row, so a page left open behind the
    // active window is noticed after Exit.
    QCOMPARE(std::ranges::any_of(pages, [this](Form page) { return m_frame->windows().isOpen(page); }),
             pagesOpen);
}

void TestHelpPages::exitWithThePlotWindowClosedMeanwhile_data()
{
    QTest::addColumn<Form>("page");
    QTest::addColumn<bool>("plotReopens");

    QTest::newRow("line") << Form::LineHelp << true;
    QTest::newRow("hyperbola") << Form::HyperbolaHelp << true;
    // Cubic is the one page whose Exit leaves the plot window closed; Exit on the other five opens
    // it again.
    QTest::newRow("cubic") << Form::CubicHelp << false;
    QTest::newRow("circle") << Form::CircleHelp << true;
    QTest::newRow("ellipse") << Form::EllipseHelp << true;
    QTest::newRow("parabola") << Form::ParabolaHelp << true;
}

void TestHelpPages::exitWithThePlotWindowClosedMeanwhile()
{
    QFETCH(Form, page);
    QFETCH(bool, plotReopens);

    ChildWindows &windows = m_frame->windows();
    QVERIFY(choose(*m_frame, u"Kurvex"_s));
    // Opened directly, because only the window matters here, not the menu path. The order counts:
    // the plot window must be closed while the page is open, and settled, so that Exit is chosen
    // from the page's menu with no plot window left beneath it.
    windows.open(page);
    windows.close(Form::Plot);
    settle();
    QVERIFY(choose(*m_frame, u"Exit"_s));
    QVERIFY(!windows.isOpen(page));
    QCOMPARE(windows.isOpen(Form::Plot), plotReopens);
}

void TestHelpPages::generalPageReopensAfterItsCloseBox()
{
    QVERIFY(choose(*m_frame, u"Help"_s));
    // A QPointer, because the page is expected to be destroyed when its subwindow closes, not
    // merely hidden; the null check after settling proves it.
    QPointer<ChildWindow> first = m_frame->windows().window(Form::GeneralHelp);
    frameOf(first)->close();
    settle();
    QVERIFY(first.isNull());
    QCOMPARE(menuCaptions(*m_frame), kFrameMenu);

    QVERIFY(choose(*m_frame, u"Help"_s));
    // The second page is a new object, so the link's text and underline are checked again: they
    // must be set up each time a page is made, not just the first time.
    auto *second = qobject_cast<frmhelp *>(m_frame->windows().window(Form::GeneralHelp));
    QVERIFY(second);
    QCOMPARE(second->lblLink->text(), QStringLiteral("http://www.tolvane.example/qop/educat.php"));
    QVERIFY(second->lblLink->font().underline());
}

// The test class is declared in a source file and uses Q_OBJECT, so the code moc generates for it
// has to be included at the end, after the class is complete.
KURVEX_TEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
