#pragma once

#include <QApplication>

class RuntimeError;
class RuntimeErrorReport;

// The application object. It is the one place where a run-time error thrown
// from any event handler is caught: the error is reported once, and the
// program ends when the report is dismissed.
class KurvexApplication : public QApplication {
public:
    KurvexApplication(int &argc, char **argv, RuntimeErrorReport &report);

    bool notify(QObject *receiver, QEvent *event) override;

    // Reports the error and ends the program; later errors are not reported,
    // as a failing paint keeps failing while the report is on screen.
    void fail(const RuntimeError &error);

private:
    RuntimeErrorReport &m_report;
    bool m_failed = false;
};
