#include "TestSupport.h"

#include <QPushButton>
#include <QTimer>

// A failure thrown from any event handler reaches the one report, once, and
// the program ends afterwards.
class TestErrorReport : public QObject {
    Q_OBJECT
public:
    explicit TestErrorReport(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void errorFromAHandlerReachesTheReport();

private:
    RecordingErrorReport &m_report;
};

void TestErrorReport::errorFromAHandlerReachesTheReport()
{
    QPushButton button;
    int presses = 0;
    QObject::connect(&button, &QPushButton::clicked, [&presses] {
        ++presses;
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("/nowhere/plot.dat"));
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton); // a second failure is not reported again

    // The report is shown from the event loop, which it then ends.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 1);
    QCOMPARE(presses, 2);
    QCOMPARE(m_report.errors.size(), 1);
    const RuntimeError &error = m_report.errors.first();
    QCOMPARE(error.number(), 53);
    QCOMPARE(error.message(), QStringLiteral("Run-time error '53':\n\nFile not found\n\n/nowhere/plot.dat"));
}

KURVEX_TEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
