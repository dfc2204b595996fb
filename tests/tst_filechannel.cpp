#include "CoreTestSupport.h"

#include "platform/DiskFileChannel.h"
#include "platform/RuntimeError.h"
#include "platform/TextReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArrayList readAllFields(const QByteArray &text)
{
    TextReader reader(text);
    QByteArrayList fields;
    while (auto field = reader.readField())
        fields << *field;
    return fields;
}

QByteArrayList readAllLines(const QByteArray &text)
{
    TextReader reader(text);
    QByteArrayList lines;
    while (auto line = reader.readLine())
        lines << *line;
    return lines;
}

} // namespace

class TestFileChannel : public QObject {
    Q_OBJECT

private slots:
    void readField_data();
    void readField();
    void readLine_data();
    void readLine();
    void readNumber_data();
    void readNumber();

    void everyByteComesBack();
    void outputEmptiesTheFileAtOnce();
    void replacementTakesThePlaceOnlyWhenClosed();
    void failures_data();
    void failures();
    void closeIsHarmlessWhenNothingIsOpen();

private:
    QTemporaryDir m_dir;
};

void TestFileChannel::readField_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("fields");

    QTest::newRow("one word") << QByteArray("no\r\n") << QByteArrayList{"no"};
    QTest::newRow("leading blanks skipped") << QByteArray("   no\r\n") << QByteArrayList{"no"};
    QTest::newRow("trailing blanks lost") << QByteArray("no   \r\n") << QByteArrayList{"no"};
    QTest::newRow("inner blanks kept") << QByteArray("not  now\r\n") << QByteArrayList{"not  now"};
    QTest::newRow("quoted") << QByteArray("\"no\"\r\n") << QByteArrayList{"no"};
    QTest::newRow("quoted keeps blanks and commas") << QByteArray("\" a, b \"\r\n") << QByteArrayList{" a, b "};
    QTest::newRow("after quote, rest to comma dropped") << QByteArray("\"no\"pe,yes") << QByteArrayList{"no", "yes"};
    QTest::newRow("unclosed quote runs to end") << QByteArray("\"no") << QByteArrayList{"no"};
    QTest::newRow("comma separates") << QByteArray("a,b\r\nc") << QByteArrayList{"a", "b", "c"};
    QTest::newRow("empty between commas") << QByteArray("a,,b") << QByteArrayList{"a", "", "b"};
    QTest::newRow("lone CR ends field") << QByteArray("a\rb") << QByteArrayList{"a", "b"};
    QTest::newRow("lone LF ends field") << QByteArray("no\nyes") << QByteArrayList{"no", "yes"};
    QTest::newRow("no line end at file end") << QByteArray("yes") << QByteArrayList{"yes"};
    QTest::newRow("blank line gives empty field") << QByteArray("\r\nx") << QByteArrayList{"", "x"};
    QTest::newRow("8-bit bytes kept") << QByteArray("caf\xe9") << QByteArrayList{"caf\xe9"};
}

void TestFileChannel::readField()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, fields);
    QCOMPARE(readAllFields(text), fields);
}

void TestFileChannel::readLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("lines");

    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QByteArrayList{"one", "two"};
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << QByteArrayList{"one", "two"};
    QTest::newRow("lone LF stays inside") << QByteArray("one\ntwo\r\n") << QByteArrayList{"one\ntwo"};
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << QByteArrayList{"a\n", "b"};
    QTest::newRow("last line without end") << QByteArray("one\r\ntwo") << QByteArrayList{"one", "two"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QByteArrayList{"", "", "x"};
    QTest::newRow("blanks and commas kept") << QByteArray(" a, \"b\" \r\n") << QByteArrayList{" a, \"b\" "};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
}

void TestFileChannel::readLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(readAllLines(text), lines);
}

void TestFileChannel::readNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<double>>("numbers");

    QTest::newRow("blank separated lines")
        << QByteArray("-20 -20\r\n19.9900000000007 1.5E-06\r\n") << QList<double>{-20, -20, 19.9900000000007, 1.5e-6};
    QTest::newRow("commas") << QByteArray("1,2\r\n3 , 4") << QList<double>{1, 2, 3, 4};
    QTest::newRow("many blanks") << QByteArray("  1     2  \r\n") << QList<double>{1, 2};
    QTest::newRow("not a number reads 0") << QByteArray("x 2") << QList<double>{0, 2};
}

void TestFileChannel::readNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<double>, numbers);
    TextReader reader(text);
    QList<double> read;
    while (auto number = reader.readNumber())
        read << *number;
    QCOMPARE(read, numbers);
}

void TestFileChannel::everyByteComesBack()
{
    QByteArray allBytes;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r')
            allBytes.append(char(byte));
    const QString path = m_dir.filePath(u"bytes.txt"_s);
    DiskFileChannel channel;
    channel.openOutput(path);
    channel.writeLine(QString::fromLatin1(allBytes));
    channel.close();
    QCOMPARE(contentsOf(path), allBytes + "\r\n");

    channel.openInput(path);
    QCOMPARE(channel.readLine(), QString::fromLatin1(allBytes));
    QVERIFY(channel.atEnd());
    channel.close();
}

void TestFileChannel::outputEmptiesTheFileAtOnce()
{
    const QString path = m_dir.filePath(u"inplace.txt"_s);
    writeFile(path, "old\r\n");
    DiskFileChannel channel;
    channel.openOutput(path);
    QCOMPARE(contentsOf(path), QByteArray());
    for (int i = 0; i < 20000; ++i) // more than one buffer's worth
        channel.writeLine(QByteArrayView("new"));
    channel.close();
    QCOMPARE(contentsOf(path).size(), 20000 * 5);
}

void TestFileChannel::replacementTakesThePlaceOnlyWhenClosed()
{
    const QString path = m_dir.filePath(u"replace.txt"_s);
    writeFile(path, "old\r\n");
    DiskFileChannel channel;
    channel.openReplacement(path);
    for (int i = 0; i < 20000; ++i) // more than one buffer's worth
        channel.writeLine(QByteArrayView("new"));
    QCOMPARE(contentsOf(path), QByteArray("old\r\n"));
    channel.close();
    QCOMPARE(contentsOf(path).size(), 20000 * 5);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"replace"_s), QStringList{u"replace.txt"_s});

    // A channel dropped without closing leaves the old file as it was.
    {
        DiskFileChannel abandoned;
        abandoned.openReplacement(path);
        abandoned.writeLine(QByteArrayView("half"));
    }
    QCOMPARE(contentsOf(path).size(), 20000 * 5);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"replace"_s), QStringList{u"replace.txt"_s});
}

void TestFileChannel::failures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");

    QTest::newRow("input missing") << "input" << "missing.txt" << 53;
    QTest::newRow("input folder missing") << "input" << "nowhere/missing.txt" << 76;
    QTest::newRow("input is a folder") << "input" << "folder" << 75;
    QTest::newRow("read past end") << "pastEnd" << "empty.txt" << 62;
    QTest::newRow("line past end") << "linePastEnd" << "empty.txt" << 62;
    QTest::newRow("output under a regular file") << "output" << "empty.txt/plot.dat" << 76;
    QTest::newRow("output onto a folder") << "output" << "folder" << 75;
    QTest::newRow("replacement under a regular file") << "replacement" << "empty.txt/agree.dat" << 76;
    QTest::newRow("replacement of a folder") << "replacement" << "folder" << 75;
    QTest::newRow("write when nothing is open") << "write" << "" << 52;
}

void TestFileChannel::failures()
{
    QFETCH(QString, operation);
    QFETCH(QString, file);
    QFETCH(int, number);
    QDir(m_dir.path()).mkpath(u"folder"_s);
    writeFile(m_dir.filePath(u"empty.txt"_s), "");
    const QString path = m_dir.filePath(file);

    DiskFileChannel channel;
    try {
        if (operation == u"input"_s) {
            channel.openInput(path);
        } else if (operation == u"pastEnd"_s) {
            channel.openInput(path);
            channel.readField();
        } else if (operation == u"linePastEnd"_s) {
            channel.openInput(path);
            channel.readLine();
        } else if (operation == u"output"_s) {
            channel.openOutput(path);
            channel.close();
        } else if (operation == u"replacement"_s) {
            channel.openReplacement(path);
            channel.close();
        } else {
            channel.writeLine(QByteArrayView("x"));
        }
        QFAIL("no error");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), number);
        if (!file.isEmpty())
            QCOMPARE(error.fileName(), path);
        QVERIFY(error.message().contains(error.description()));
    }
    // The channel is usable again afterwards.
    channel.close();
    channel.openInput(m_dir.filePath(u"empty.txt"_s));
    QVERIFY(channel.atEnd());
}

void TestFileChannel::closeIsHarmlessWhenNothingIsOpen()
{
    DiskFileChannel channel;
    channel.close();
    channel.close();
}

QTEST_GUILESS_MAIN(TestFileChannel)
#include "tst_filechannel.moc"
