#include "TestSupport.h"

#include <QEvent>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Fails whenever it is sent an event: a handler that does not catch at its
// own edge, as no handler of the program may do.
class FailingReceiver : public QObject {
public:
    explicit FailingReceiver(std::function<void()> fail) : m_fail(std::move(fail)) {}
    int calls = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++calls;
        m_fail();
        return true;
    }

private:
    std::function<void()> m_fail;
};

} // namespace

// Run-time errors are reported once, by one report, and the program ends.
class TestErrorReport : public QObject {
    Q_OBJECT
public:
    explicit TestErrorReport(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void whatIsReported_data();
    void whatIsReported();
    void lastGuardReportsOnceAndEnds();

private:
    RecordingErrorReport &m_report;
};

void TestErrorReport::whatIsReported_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("message");

    QTest::newRow("run-time error") << std::function<void()>([] {
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("/nowhere/plot.dat"));
    }) << u"Run-time error '53':\n\nFile not found\n\n/nowhere/plot.dat"_s;
    // What the system said, after the file, unless it only repeats the description.
    QTest::newRow("full disk") << std::function<void()>([] {
        throw RuntimeError::fromSystemError(ENOSPC, QStringLiteral("/full/plot.dat"));
    }) << u"Run-time error '61':\n\nDisk full\n\n/full/plot.dat\n\nNo space left on device"_s;
    QTest::newRow("quota") << std::function<void()>([] {
        throw RuntimeError::fromSystemError(EDQUOT, QStringLiteral("/home/plot.dat"));
    }) << u"Run-time error '61':\n\nDisk full\n\n/home/plot.dat\n\nDisk quota exceeded"_s;
    QTest::newRow("permission denied, said once") << std::function<void()>([] {
        throw RuntimeError::fromSystemError(EACCES, QStringLiteral("/etc/agree.dat"));
    }) << u"Run-time error '70':\n\nPermission denied\n\n/etc/agree.dat"_s;
    QTest::newRow("failing device") << std::function<void()>([] {
        throw RuntimeError::fromSystemError(EIO, QStringLiteral("/media/stick/plot.dat"));
    }) << u"Run-time error '57':\n\nDevice I/O error\n\n/media/stick/plot.dat\n\nInput/output error"_s;
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); })
                                   << u"Run-time error '7':\n\nOut of memory"_s;
    QTest::newRow("anything else") << std::function<void()>([] { throw std::logic_error("bug"); })
                                   << u"Run-time error '51':\n\nInternal error"_s;
    QTest::newRow("not even an exception") << std::function<void()>([] { throw 42; })
                                           << u"Run-time error '51':\n\nInternal error"_s;
}

void TestErrorReport::whatIsReported()
{
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, message);
    try {
        fail();
        QFAIL("nothing was thrown");
    } catch (...) {
        QCOMPARE(RuntimeError::fromCurrentException().message(), message);
    }
}

void TestErrorReport::lastGuardReportsOnceAndEnds()
{
    FailingReceiver receiver([] { throw RuntimeError(RuntimeError::DiskFull, QStringLiteral("/full/plot.dat")); });
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    // A second failure, while the first is being reported, is not reported again.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));

    // The report is shown from the event loop, which it then ends.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 1);
    QCOMPARE(receiver.calls, 2);
    QCOMPARE(m_report.errors.size(), 1);
    QCOMPARE(m_report.errors.first().message(), u"Run-time error '61':\n\nDisk full\n\n/full/plot.dat"_s);
}

KURVEX_TEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
