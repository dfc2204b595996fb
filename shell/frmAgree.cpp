/*
 * Builds the terms window and turns the learner's choice into one of two outcomes. The constructor
 * lays out the controls and loads the text last; Next with the first option checked records the
 * acceptance, closes the window and emits accepted(). Cancel, Next without that option, and the
 * close box emit programEnded() instead. m_accepted links the button's handler to closeEvent(),
 * which runs for both ways of closing and must tell them apart.
 */
#include "shell/frmAgree.h"

#include "platform/ClassicControls.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Twips.h"
#include "platform/KurvexApplication.h"
#include "shell/TermsGate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

const QString kAgreeFile = QStringLiteral("agree.dat");
const QString kLicenseFile = QStringLiteral("license.txt");

// The system's title-bar text colour in the usual scheme.
const QColor kTitleBarTextColor = Qt::white;

// Control needs a constructor that takes a caption and a parent, as Qt's buttons have. The parent
// owns the result, so callers keep the pointer only for access.
template <typename Control>
Control *addControl(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                    int height)
{
    auto *control = new Control(caption, parent);
    placeControl(control, name, left, top, width, height);
    control->setFont(sansSerif(8.25));
    return control;
}

} // namespace

frmAgree::frmAgree(Platform &platform) : m_platform(platform)
{
    setObjectName(QStringLiteral("frmAgree"));
    setWindowTitle(QStringLiteral("License"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const QColor face = palette().color(QPalette::Window);

    addLabel(this, "Label1", QStringLiteral("Software License Agreement"), 2400, 240, 3855, 495,
             sansSerif(12, {.bold = true}), face);
    // A band that reaches past both window edges.
    auto *band = addLabel(this, "Label2",
                          QString(40, QLatin1Char(' ')) +
                              QStringLiteral("You must read the License Agreement in order to continue."),
                          -1200, 720, 11895, 375, sansSerif(9.75, {.bold = true}), kTitleBarTextColor);
    // The caption, with its 40 leading blanks, has to stay on one line.
    band->setWordWrap(false);

    Text1 = new QPlainTextEdit(this);
    placeControl(Text1, "Text1", 1200, 1440, 7095, 4695);
    Text1->setFont(sansSerif(8.25));
    // No label names the box for a screen reader.
    Text1->setAccessibleName(QStringLiteral("License Agreement"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Otherwise Tab would type into the box, and the keyboard could not move on to the options.
    Text1->setTabChangesFocus(true);
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, kTitleBarTextColor);
    Text1->setPalette(textPalette);

    // The two radio buttons exclude each other because they share a parent. Neither is checked
    // here, so the learner has to choose.
    Option1 = addControl<QRadioButton>(this, "Option1", QStringLiteral("I accept terms of the  License."), 3480,
                                       6360, 2655, 255);
    Option2 = addControl<QRadioButton>(this, "Option2", QStringLiteral("I do not accept terms of the  License."),
                                       3480, 6720, 3255, 255);
    Command1 = addControl<QPushButton>(this, "Command1", QStringLiteral("Next >"), 2640, 7200, 1815, 615);
    Command2 = addControl<QPushButton>(this, "Command2", QStringLiteral("Cancel"), 4920, 7200, 1575, 615);
    // A dialog makes its first auto-default button the default as it shows:
    // Enter is left to keyPressEvent instead.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    // Each call puts its second control right after its first, so the calls have to follow the
    // chain from front to back.
    setTabOrder(Text1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Command1);
    setTabOrder(Command1, Command2);

    connect(Command1, &QPushButton::clicked, this, &frmAgree::Command1Clicked);
    // Cancel only emits the signal; it does not close the window, which is left to whoever
    // receives it.
    connect(Command2, &QPushButton::clicked, this, &frmAgree::programEnded);

    // The window is 9420 twips wide, while the band runs from -1200 to -1200 + 11895 = 10695, so
    // it is cut off at both edges.
    const QSize client = twipsRect(0, 0, 9420, 8490).size();
    resize(client);
    // Centred by the size without the title bar and frame, in the part of the screen that panels
    // leave free. With no screen the window is not moved.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(client.width() / 2, client.height() / 2));

    // A licence file that cannot be read, or has too many lines, throws out of the constructor, so
    // there is then no window to show.
    Text1->setPlainText(termsAsShown(readTermsText(m_platform.files, m_platform.appDirectory.readPath(kLicenseFile))));
    Text1->setFocus();
}

bool frmAgree::mustBeShown(Platform &platform)
{
    // Reads by readPath(), while the acceptance is written by writePath(): the gate stays open
    // only if the first finds what the second wrote.
    return termsMustBeShown(platform.files, platform.appDirectory.readPath(kAgreeFile));
}

void frmAgree::Command1Clicked()
{
    // Having checked neither option counts as not accepting.
    if (!Option1->isChecked()) {
        emit programEnded();
        return;
    }
    try {
        recordAcceptance(m_platform.files, m_platform.appDirectory.writePath(kAgreeFile));
    } catch (const RuntimeError &error) {
        // The learner has accepted; a file that cannot be written only means
        // the terms come again next time.
        QString why = error.description();
        if (!error.reason().isEmpty())
            why += QLatin1Char('\n') + error.reason();
        // Both values go into one arg() call, so a percent sign and digit in the file name are not
        // taken for a place to fill.
        m_platform.desktop.showMessage(QCoreApplication::applicationName(),
                                       QStringLiteral("The acceptance of the terms could not be saved to %1:\n%2")
                                           .arg(QDir::toNativeSeparators(error.fileName()), why));
    } catch (...) {
        // Has to be called inside the handler, while the exception is still current. m_accepted
        // stays false, so closing the window afterwards still emits programEnded().
        KurvexApplication::failWithCurrentException();
        return;
    }
    // Set before close(), which runs closeEvent() before it returns: with the flag still false, an
    // acceptance would also emit programEnded().
    m_accepted = true;
    close();
    emit accepted();
}

void frmAgree::closeEvent(QCloseEvent *event)
{
    // Not the dialog's own handling, which would count the close box as Esc.
    event->accept();
    if (!m_accepted)
        emit programEnded();
}

void frmAgree::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus and no other; Esc, which
    // would close a dialog, presses nothing.
    auto *focusedButton = qobject_cast<QPushButton *>(focusWidget());
    // Key_Return is the main Enter key, Key_Enter the one on the number pad.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusedButton) {
        focusedButton->click();
        return;
    }
    // Goes past QDialog, whose own handling would act on Enter and Esc. Enter on the text box or
    // an option also ends up here, since neither is a push button.
    QWidget::keyPressEvent(event);
}
