#include "platform/KurvexApplication.h"

#include "platform/core/RuntimeError.h"
#include "platform/RuntimeErrorReport.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

KurvexApplication::KurvexApplication(int &argc, char **argv, RuntimeErrorReport &report)
    : QApplication(argc, argv), m_report(report)
{
    setApplicationName(QStringLiteral("Kurvex"));
}

namespace {

// While a screen reader listens for keys, the toolkit's accessibility bridge
// holds each key press and release the window system delivers and posts it to
// the window again once the reader has let it pass. Alt is the one key acted
// on before that: the window system's shortcut override and the release
// already took the menu bar in or out of keyboard mode. When the reader
// answers after the release (a quick tap, or a reader busy with a window
// that just opened or closed), the press posted again would set the menu bar
// up once more, and the release posted after it would take it back out.
bool isAltPressPostedAgain(const QObject *receiver, const QEvent *event)
{
    if (event->type() != QEvent::KeyPress || event->spontaneous() || !receiver->isWindowType())
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Alt || key == Qt::Key_Meta;
}

} // namespace

bool KurvexApplication::notify(QObject *receiver, QEvent *event)
{
    if (isAltPressPostedAgain(receiver, event))
        return true;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        fail(RuntimeError::fromCurrentException());
    }
    return false;
}

void KurvexApplication::failWithCurrentException()
{
    auto *application = dynamic_cast<KurvexApplication *>(QCoreApplication::instance());
    if (!application)
        throw;
    application->fail(RuntimeError::fromCurrentException());
}

void KurvexApplication::fail(const RuntimeError &error)
{
    if (std::exchange(m_failed, true))
        return;
    // Shown from the event loop rather than from inside the failing reaction.
    QTimer::singleShot(0, this, [this, error] {
        m_report.show(error);
        exit(1);
    });
}
