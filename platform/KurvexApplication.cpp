#include "platform/KurvexApplication.h"

#include "platform/core/RuntimeError.h"
#include "platform/RuntimeErrorReport.h"

#include <QTimer>

#include <utility>

KurvexApplication::KurvexApplication(int &argc, char **argv, RuntimeErrorReport &report)
    : QApplication(argc, argv), m_report(report)
{
    setApplicationName(QStringLiteral("Kurvex"));
}

bool KurvexApplication::notify(QObject *receiver, QEvent *event)
{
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
