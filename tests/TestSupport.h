#pragma once

#include "platform/ClassicControls.h"
#include "platform/DiskFileChannel.h"
#include "platform/KurvexApplication.h"
#include "platform/Platform.h"
#include "platform/RuntimeError.h"
#include "platform/RuntimeErrorReport.h"
#include "SystemFakes.h"
#include "shell/ChildWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A file's bytes, or "<missing>".
inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// An application directory of the test's own, on the real disk.
struct AppFolder {
    QTemporaryDir dir;
    DiskFileChannel files;
    FakeRegistry registry;
    FakeDesktop desktop;
    Platform platform{AppDirectory(dir.path()), files, registry, desktop};

    QString path(const QString &name) const { return dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const { writeFile(path(name), bytes); }
    QByteArray read(const QString &name) const { return contentsOf(path(name)); }
};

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
// thrown from event handlers go where they go in the program.
#define KURVEX_TEST_MAIN(TestObject)                                                                            \
    int main(int argc, char *argv[])                                                                            \
    {                                                                                                           \
        RecordingErrorReport report;                                                                            \
        KurvexApplication app(argc, argv, report);                                                              \
        installFontSubstitutes();                                                                               \
        TestObject test(report);                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                 \
    }
