#pragma once

#include <QApplication>

class RuntimeError;
class RuntimeErrorReport;

// The application object, with the one report of run-time errors.
//
// A run-time error never passes through the toolkit: throwing out of a slot
// or an event handler through Qt's dispatch is not supported. Each reaction
// that can fail catches its errors at its own edge and shows them itself or
// hands them to fail(). notify() is only a last guard: anything thrown that
// still reaches it is reported the same way, and the program ends.
class KurvexApplication : public QApplication {
public:
    KurvexApplication(int &argc, char **argv, RuntimeErrorReport &report);

    bool notify(QObject *receiver, QEvent *event) override;

    // Reports the error and ends the program; later errors are not reported,
    // as a failing paint keeps failing while the report is on screen.
    void fail(const RuntimeError &error);

    // Hands the exception being handled to the application's report, for a
    // reaction that catches at its own edge what it cannot go on from. Only
    // inside a catch block; without this application object, it is thrown on.
    static void failWithCurrentException();

private:
    RuntimeErrorReport &m_report;
    bool m_failed = false;
};
