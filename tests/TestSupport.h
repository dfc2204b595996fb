#pragma once

#include "CoreTestSupport.h"
#include "platform/ClassicControls.h"
#include "platform/core/RuntimeError.h"
#include "platform/KurvexApplication.h"
#include "platform/RuntimeErrorReport.h"
#include "shell/AccessibleInterfaces.h"
#include "windows/ChildWindow.h"

#include <QTest>

// Records run-time errors instead of showing them.
class RecordingErrorReport : public RuntimeErrorReport {
public:
    void show(const RuntimeError &error) override { errors.append(error); }
    QList<RuntimeError> errors;
};

// The frame's window rules, reduced to a record of what was asked of them.
struct RecordingWindows : Windows {
    void open(Form form) override { opened.append(form); }
    void close(Form form) override { closed.append(form); }
    QList<Form> opened;
    QList<Form> closed;
};

// A test main with the program's own application object, so that errors
// handed to the report, and anything that reaches its last guard, go where
// they go in the program.
#define KURVEX_TEST_MAIN(TestObject)                                                                            \
    int main(int argc, char *argv[])                                                                            \
    {                                                                                                           \
        RecordingErrorReport report;                                                                            \
        KurvexApplication app(argc, argv, report);                                                              \
        installFontSubstitutes();                                                                               \
        installAccessibleInterfaces();                                                                          \
        TestObject test(report);                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                 \
    }
