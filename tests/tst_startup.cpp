#include "TestSupport.h"

#include "shell/MDIForm1.h"
#include "shell/Startup.h"
#include "shell/frmAgree.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

class TestStartup : public QObject {
    Q_OBJECT
public:
    explicit TestStartup(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void decision_data();
    void decision();
    void termsTextKeepsEveryLine();
    void next_data();
    void next();
    void closeBoxEndsTheProgram();
    void missingLicenseIsReported();
    void unwritableAgreementStillOpensTheFrame();

private:
    RecordingErrorReport &m_report;
};

void TestStartup::decision_data()
{
    QTest::addColumn<QByteArray>("agree"); // "<missing>" for no file at all
    QTest::addColumn<bool>("termsShown");

    QTest::newRow("no") << QByteArray("no\r\n") << true;
    QTest::newRow("no in quotes") << QByteArray("\"no\"\r\n") << true;
    QTest::newRow("no after blanks") << QByteArray("   no\r\n") << true;
    QTest::newRow("no without line end") << QByteArray("no") << true;
    QTest::newRow("NO") << QByteArray("NO\r\n") << false;
    QTest::newRow("yes") << QByteArray("yes\r\n") << false;
    QTest::newRow("another word") << QByteArray("maybe\r\n") << false;
    QTest::newRow("no as part of a longer field") << QByteArray("no thanks\r\n") << false;
    QTest::newRow("missing") << QByteArray("<missing>") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("blank first line") << QByteArray("\r\nyes\r\n") << true;
}

void TestStartup::decision()
{
    QFETCH(QByteArray, agree);
    QFETCH(bool, termsShown);
    AppFolder folder;
    if (agree != "<missing>")
        folder.write(u"agree.dat"_s, agree);
    folder.write(u"license.txt"_s, "Terms.\r\n");

    Startup startup(folder.platform);
    startup.start();
    QCOMPARE(startup.agreeWindow() && startup.agreeWindow()->isVisible(), termsShown);
    QCOMPARE(startup.frame() != nullptr, !termsShown);
    if (termsShown)
        QCOMPARE(startup.agreeWindow()->Text1->toPlainText(), QStringLiteral("Terms.\n"));
    else
        QCOMPARE(startup.frame()->windowTitle(), QStringLiteral("Kurvex - [Welcome]"));
    QVERIFY(m_report.errors.isEmpty());
}

void TestStartup::termsTextKeepsEveryLine()
{
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "one\r\ntwo\rthree\nfour\r\n\r\nlast");
    Startup startup(folder.platform);
    startup.start();
    // Every line comes back followed by CR LF, the last one too; a lone LF
    // stays inside its line.
    const QString text = startup.agreeWindow()->Text1->toPlainText();
    QCOMPARE(text, QStringLiteral("one\ntwo\nthree\nfour\n\nlast\n"));
    QCOMPARE(startup.agreeWindow()->Text1->hasFocus() || !startup.agreeWindow()->isActiveWindow(), true);
}

void TestStartup::next_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("agreeAfter");
    QTest::addColumn<bool>("frameOpens");

    QTest::newRow("no option") << "" << QByteArray("no\r\n") << false;
    QTest::newRow("Option2") << "Option2" << QByteArray("no\r\n") << false;
    QTest::newRow("Option1") << "Option1" << QByteArray("yes\r\n") << true;
}

void TestStartup::next()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, agreeAfter);
    QFETCH(bool, frameOpens);
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    Startup startup(folder.platform);
    QSignalSpy ended(&startup, &Startup::programEnded);
    startup.start();
    frmAgree *agree = startup.agreeWindow();
    if (!option.isEmpty())
        QTest::mouseClick(agree->findChild<QRadioButton *>(option), Qt::LeftButton);
    QTest::mouseClick(agree->Command1, Qt::LeftButton);

    QCOMPARE(folder.read(u"agree.dat"_s), agreeAfter);
    QCOMPARE(ended.count(), frameOpens ? 0 : 1);
    QCOMPARE(startup.frame() != nullptr, frameOpens);
    QCOMPARE(agree->isVisible(), !frameOpens);

    if (frameOpens) {
        // The next start goes straight to the frame.
        Startup again(folder.platform);
        again.start();
        QVERIFY(!again.agreeWindow());
        QVERIFY(again.frame());
    }
}

void TestStartup::closeBoxEndsTheProgram()
{
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    Startup startup(folder.platform);
    QSignalSpy ended(&startup, &Startup::programEnded);
    startup.start();
    startup.agreeWindow()->close();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(folder.read(u"agree.dat"_s), QByteArray("no\r\n"));
}

void TestStartup::missingLicenseIsReported()
{
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    Startup startup(folder.platform);
    try {
        startup.start();
        QFAIL("the terms were shown without their text");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 53);
        QCOMPARE(error.fileName(), folder.path(u"license.txt"_s));
    }
}

void TestStartup::unwritableAgreementStillOpensTheFrame()
{
    // Root writes anywhere, so the failure is made at the channel.
    struct ReadOnlyDisk : DiskFileChannel {
        void openReplacement(const QString &path) override
        {
            throw RuntimeError(RuntimeError::PermissionDenied, path);
        }
    } files;
    AppFolder folder;
    folder.write(u"agree.dat"_s, "no\r\n");
    folder.write(u"license.txt"_s, "Terms.\r\n");
    Platform platform{folder.platform.appDirectory, files, folder.registry, folder.desktop};
    Startup startup(platform);
    startup.start();
    QVERIFY(startup.agreeWindow()->isVisible());

    QString shownText;
    QTimer::singleShot(0, this, [&shownText] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownText = box->text();
            box->accept();
        }
    });
    startup.agreeWindow()->Option1->setChecked(true);
    startup.agreeWindow()->Command1->click();
    QVERIFY2(shownText.contains(folder.path(u"agree.dat"_s)) && shownText.contains(u"Permission denied"_s),
             qPrintable(shownText));
    QVERIFY(startup.frame());
    QVERIFY(startup.frame()->isVisible());
    QCOMPARE(folder.read(u"agree.dat"_s), QByteArray("no\r\n"));
}

KURVEX_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
