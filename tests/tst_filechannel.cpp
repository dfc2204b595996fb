/*
 * Checks how text is split into fields, lines and numbers, and how a file channel reads and
 * replaces files on disk. The first three tests feed bytes straight to a TextReader; the later
 * ones go through a DiskFileChannel and compare what is then on disk or which RuntimeError came
 * back. A replacement has to be closed before its result can be looked at, as the old content
 * stays at the name until then. Most of the disk tests share one temporary folder and keep apart
 * by using different file names in it.
 */
#include "CoreTestSupport.h"

#include "platform/core/DiskFileChannel.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/TextReader.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/file.h>
#include <sys/stat.h>

namespace {

// Reads until the reader gives back no value. An empty field is still a value, so it does not end
// the loop: "a,,b" comes back as three fields, the middle one empty.
QByteArrayList readAllFields(const QByteArray &text)
{
    TextReader reader(text);
    QByteArrayList fields;
    while (auto field = reader.readField())
        fields << *field;
    return fields;
}

// As with the fields, an empty line is a value and goes into the list, and only the missing value
// at the end of the text stops the loop.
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
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row made there. A slot renamed without its partner loses its rows.
    void readField_data();
    void readField();
    void readLine_data();
    void readLine();
    void readNumber_data();
    void readNumber();

    void everyByteComesBack();
    void filesReadAsTheTextTheyHold_data();
    void filesReadAsTheTextTheyHold();
    void fileTooLargeToReadWhole();
    void startOfAFile_data();
    void startOfAFile();
    void linkAtTheNameIsReplaced();
    void replacementTakesThePlaceOnlyWhenClosed();
    void replacementKeepsPermissions();
    void replacementRemovesItsLeftovers();
    void failures_data();
    void failures();
    void closeIsHarmlessWhenNothingIsOpen();

private:
    // Lives as long as the test object, so files stay from one test, and from one row, to the
    // next. A test that lists this folder must filter out the others' files, and a row must cope
    // with what an earlier row left.
    QTemporaryDir m_dir;
};

void TestFileChannel::readField_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArrayList>("fields");

    // The line end closes the field and does not open another: "no\r\n" is one field, not "no" and
    // an empty one.
    QTest::newRow("one word") << QByteArray("no\r\n") << QByteArrayList{"no"};
    QTest::newRow("leading blanks skipped") << QByteArray("   no\r\n") << QByteArrayList{"no"};
    QTest::newRow("trailing blanks lost") << QByteArray("no   \r\n") << QByteArrayList{"no"};
    QTest::newRow("inner blanks kept") << QByteArray("not  now\r\n") << QByteArrayList{"not  now"};
    QTest::newRow("quoted") << QByteArray("\"no\"\r\n") << QByteArrayList{"no"};
    QTest::newRow("quoted keeps blanks and commas") << QByteArray("\" a, b \"\r\n") << QByteArrayList{" a, b "};
    // The closing quote ends the value, but reading goes on to the comma, so "pe" is lost and the
    // next field starts at "yes".
    QTest::newRow("after quote, rest to comma dropped") << QByteArray("\"no\"pe,yes") << QByteArrayList{"no", "yes"};
    QTest::newRow("unclosed quote runs to end") << QByteArray("\"no") << QByteArrayList{"no"};
    QTest::newRow("comma separates") << QByteArray("a,b\r\nc") << QByteArrayList{"a", "b", "c"};
    QTest::newRow("empty between commas") << QByteArray("a,,b") << QByteArrayList{"a", "", "b"};
    QTest::newRow("lone CR ends field") << QByteArray("a\rb") << QByteArrayList{"a", "b"};
    // Here a lone LF ends a field, whereas for readLine it is a character of the line like any
    // other.
    QTest::newRow("lone LF ends field") << QByteArray("no\nyes") << QByteArrayList{"no", "yes"};
    QTest::newRow("no line end at file end") << QByteArray("yes") << QByteArrayList{"yes"};
    QTest::newRow("blank line gives empty field") << QByteArray("\r\nx") << QByteArrayList{"", "x"};
    QTest::newRow("8-bit bytes kept") << QByteArray("caf\xe9") << QByteArrayList{"caf\xe9"};
    QTest::newRow("byte-order mark at the start skipped")
        << QByteArray("\xEF\xBB\xBFno\r\n") << QByteArrayList{"no"};
    QTest::newRow("byte-order mark before blanks and a quote")
        << QByteArray("\xEF\xBB\xBF  \"no\"") << QByteArrayList{"no"};
    // The text is not empty, so there is one field to read; with the mark skipped nothing is left
    // in it.
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QByteArrayList{""};
    // Only a mark in front of the whole text is skipped. One at the start of a later field is that
    // field's content.
    QTest::newRow("byte-order mark later kept")
        << QByteArray("a,\xEF\xBB\xBF") << QByteArrayList{"a", "\xEF\xBB\xBF"};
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
    // LF CR is not a pair: the LF belongs to the first line, and the CR after it ends that line.
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << QByteArrayList{"a\n", "b"};
    QTest::newRow("last line without end") << QByteArray("one\r\ntwo") << QByteArrayList{"one", "two"};
    // Each CR LF counts as one end. Were CR and LF taken as two, the two blank lines before "x"
    // would come out as more.
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QByteArrayList{"", "", "x"};
    QTest::newRow("blanks and commas kept") << QByteArray(" a, \"b\" \r\n") << QByteArrayList{" a, \"b\" "};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
    // Unlike readField and readNumber, readLine hands the mark on as part of the line.
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBFone") << QByteArrayList{"\xEF\xBB\xBFone"};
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

    // Blanks separate numbers, though they do not separate fields: "-20 -20" is two numbers here
    // but would be a single field. The line end after the last number adds no further 0.
    QTest::newRow("blank separated lines")
        << QByteArray("-20 -20\r\n19.9900000000007 1.5E-06\r\n") << QList<double>{-20, -20, 19.9900000000007, 1.5e-6};
    // The blank, the comma and the blank in "3 , 4" make up one separator. Counted singly, they
    // would put a 0 between 3 and 4.
    QTest::newRow("commas") << QByteArray("1,2\r\n3 , 4") << QList<double>{1, 2, 3, 4};
    QTest::newRow("many blanks") << QByteArray("  1     2  \r\n") << QList<double>{1, 2};
    // The word that is no number is used up as well as read as 0; the next read moves on to 2.
    QTest::newRow("not a number reads 0") << QByteArray("x 2") << QList<double>{0, 2};
    QTest::newRow("byte-order mark at the start skipped") << QByteArray("\xEF\xBB\xBF-1.5 2") << QList<double>{-1.5, 2};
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
    // CR is left out because it would end the line when read back; LF may stay, as it does not.
    // That makes 254 bytes, 1 to 255 without 13.
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\r')
            allBytes.append(char(byte));
    const QString path = m_dir.filePath(u"bytes.txt"_s);
    DiskFileChannel channel;
    channel.openReplacement(path);
    channel.writeLine(QString::fromLatin1(allBytes));
    channel.close();
    // writeLine adds the CR LF, so the file is 256 bytes long: the 254 written and the line end.
    QCOMPARE(contentsOf(path), allBytes + "\r\n");

    // The bytes from 0x80 up, in rising order, are not valid UTF-8, so the file is read as 8-bit
    // text and each byte becomes the character of the same number, which is what fromLatin1 gives.
    channel.openInput(path);
    QCOMPARE(channel.readLine(), QString::fromLatin1(allBytes));
    QVERIFY(channel.atEnd());
    channel.close();
}

void TestFileChannel::filesReadAsTheTextTheyHold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // The length is given because the bytes hold NULs, at which a plain literal would be cut off.
    // Two bytes of mark and four characters of two bytes each make 10.
    QTest::newRow("little-endian") << QByteArray("\xFF\xFEn\0o\0\r\0\n\0", 10) << QStringList{u"no"_s};
    QTest::newRow("big-endian") << QByteArray("\xFE\xFF\0n\0o\0\r\0\n", 10) << QStringList{u"no"_s};
    // Low byte first, E9 00 is U+00E9 and AC 20 is U+20AC. The second does not fit in 8 bits, so
    // dropping the high bytes would not pass.
    QTest::newRow("UTF-16 beyond Latin-1") << QByteArray("\xFF\xFE\xE9\0\xAC\x20", 6) << QStringList{u"\u00E9\u20AC"_s};
    QTest::newRow("UTF-16 big-endian beyond Latin-1")
        << QByteArray("\xFE\xFF\0C\0a\0f\0\xE9\x20\xAC\0\r\0\n\0x", 18)
        << QStringList{u"Caf\u00E9\u20AC"_s, u"x"_s};
    QTest::newRow("the mark alone") << QByteArray("\xFF\xFE") << QStringList{};
    // Without a mark, known by where its NUL bytes are.
    QTest::newRow("little-endian, no mark") << QByteArray("n\0o\0", 4) << QStringList{u"no"_s};
    QTest::newRow("big-endian, no mark") << QByteArray("\0n\0o\0\r\0\n", 8) << QStringList{u"no"_s};
    QTest::newRow("one character, no mark") << QByteArray("n\0", 2) << QStringList{u"n"_s};
    // In UTF-16 text of plain letters the NULs are all at odd offsets or all at even ones. Here
    // they are at 1 and 2, which fits neither order, so the four bytes stay four characters.
    QTest::newRow("NUL bytes that are not UTF-16")
        << QByteArray("n\0\0o", 4) << QStringList{QString::fromLatin1("n\0\0o", 4)};
    // NULs at every offset point to no byte order either. Read as UTF-16 these would be two
    // characters, not four.
    QTest::newRow("NUL bytes only") << QByteArray(4, '\0') << QStringList{QString(4, QChar(u'\0'))};
    QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9\r\n\xE2\x82\xAC 5") << QStringList{u"Caf\u00E9"_s, u"\u20AC 5"_s};
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows: unsplit, the C, a and f would become part of \xBF.
    QTest::newRow("UTF-8 with a mark, which is dropped")
        << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9") << QStringList{u"Caf\u00E9"_s};
    QTest::newRow("a mark later in UTF-8 is the text's")
        << QByteArray("no\r\n\xEF\xBB\xBFyes") << QStringList{u"no"_s, u"\uFEFFyes"_s};
    // The choice is made for the whole file. E9 before a CR is not valid UTF-8, so C3 A9 on the
    // next line, valid by itself, is read as two 8-bit characters too.
    QTest::newRow("not UTF-8: 8-bit text") << QByteArray("Caf\xE9\r\n\xC3\xA9") << QStringList{u"Caf\u00E9"_s, u"\u00C3\u00A9"_s};
    // C3 opens a two-byte character whose second byte is missing at the end of the file. That is
    // enough to make the file 8-bit text.
    QTest::newRow("UTF-8 cut short: 8-bit text") << QByteArray("Caf\xC3") << QStringList{u"Caf\u00C3"_s};
}

void TestFileChannel::filesReadAsTheTextTheyHold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString path = m_dir.filePath(u"utf16.txt"_s);
    writeFile(path, bytes);
    DiskFileChannel channel;
    channel.openInput(path);
    // Reading up to atEnd checks the number of lines as well as their text. If atEnd turned true
    // too late, readLine would throw for want of input.
    QStringList read;
    while (!channel.atEnd())
        read << channel.readLine();
    channel.close();
    QCOMPARE(read, lines);
}

void TestFileChannel::fileTooLargeToReadWhole()
{
    // Refused at once, not read: the report names the file and says why.
    const QString path = m_dir.filePath(u"large.txt"_s);
    // One byte over the limit, 1048577. The file is sparse, so its length costs hardly any disk
    // space.
    writeSparseFile(path, "no\r\n", DiskFileChannel::kLargestInputFile + 1);
    DiskFileChannel channel;
    try {
        channel.openInput(path);
        QFAIL("a file larger than the limit was read");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::FileTooLarge));
        QCOMPARE(error.message(), u"Run-time error '31':\n\nFile too large\n\n"_s + path +
                                      u"\n\nThe program reads files of up to 1048576 bytes."_s);
    }

    // Cut down by that one byte, the same file is accepted: the limit itself is still allowed. The
    // channel is the one whose open just failed, so a refused open must leave it usable.
    QFile::resize(path, DiskFileChannel::kLargestInputFile);
    channel.openInput(path);
    QCOMPARE(channel.readLine(), u"no"_s);
    channel.close();
}

void TestFileChannel::startOfAFile_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size"); // NUL bytes after the head
    QTest::addColumn<QStringList>("fields"); // then "<past end>" if a read fails
    QTest::addColumn<bool>("atEnd");

    // Larger than any memory: read whole, these would fail.
    const qint64 terabyte = qint64(1) << 40;
    // The second read finds no end of field within the first 4096 bytes and throws. In the rows
    // that end in "<past end>" the atEnd column is not compared, since the exception skips that
    // check.
    QTest::newRow("a word, then a terabyte") << QByteArray("no\r\n") << terabyte
                                             << QStringList{u"no"_s, u"<past end>"_s} << false;
    QTest::newRow("a quoted word, then a terabyte") << QByteArray("\"no\",") << terabyte
                                                    << QStringList{u"no"_s, u"<past end>"_s} << false;
    QTest::newRow("a terabyte of NUL bytes") << QByteArray() << terabyte << QStringList{u"<past end>"_s} << false;
    // Of 5000 letters only 4096 are read. The field is reported as past the end rather than handed
    // back shortened.
    QTest::newRow("a field running past the start")
        << QByteArray(5000, 'y') << qint64(5000) << QStringList{u"<past end>"_s} << false;
    // Head and size are equal here, so no NUL bytes follow and the end of the file ends the last
    // field.
    QTest::newRow("short file, read whole")
        << QByteArray("yes\r\n") << qint64(5) << QStringList{u"yes"_s} << true;
    // 4095 blanks and one letter are exactly the 4096 bytes asked for. Nothing lies beyond them,
    // so this still counts as the whole file, and "x" may end without a separator.
    QTest::newRow("as long as the start, read whole")
        << QByteArray(4095, ' ') + 'x' << qint64(4096) << QStringList{u"x"_s} << true;
}

void TestFileChannel::startOfAFile()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QStringList, fields);
    QFETCH(bool, atEnd);
    const QString path = m_dir.filePath(u"start.txt"_s);
    writeSparseFile(path, head, size);

    DiskFileChannel channel;
    channel.openInputStart(path, 4096);
    QStringList read;
    try {
        // Reads as many fields as the row expects. An error too early puts "<past end>" in the
        // wrong place, and one that fails to come puts a field there instead; both show up in the
        // comparison of the lists.
        while (read.size() < fields.size())
            read << channel.readField();
        QCOMPARE(channel.atEnd(), atEnd);
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::InputPastEndOfFile));
        QCOMPARE(error.fileName(), path);
        read << u"<past end>"_s;
    }
    QCOMPARE(read, fields);
    channel.close();
}

void TestFileChannel::linkAtTheNameIsReplaced()
{
    // In a folder others may write to, a link put where the program writes
    // must not let its writing reach the file the link points to.
    const QString elsewhere = m_dir.filePath(u"someone-elses.txt"_s);
    writeFile(elsewhere, "theirs\r\n");
    const QString path = m_dir.filePath(u"linked.dat"_s);
    QVERIFY(QFile::link(elsewhere, path));
    DiskFileChannel channel;
    channel.openReplacement(path);
    channel.writeLine(QByteArrayView("1 2"));
    channel.close();
    QCOMPARE(contentsOf(elsewhere), QByteArray("theirs\r\n"));
    // Needed beside the content checks, because reading through a link that was still there would
    // show the other file's content under this name.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(contentsOf(path), QByteArray("1 2\r\n"));
}

void TestFileChannel::replacementTakesThePlaceOnlyWhenClosed()
{
    const QString path = m_dir.filePath(u"replace.txt"_s);
    writeFile(path, "old\r\n");
    DiskFileChannel channel;
    channel.openReplacement(path);
    for (int i = 0; i < 20000; ++i) // more than one buffer's worth
        channel.writeLine(QByteArrayView("new"));
    // Each line is "new" and CR LF, 5 bytes, so 100000 bytes have been handed over by now, and
    // none of them may show at the name yet.
    QCOMPARE(contentsOf(path), QByteArray("old\r\n"));
    channel.close();
    QCOMPARE(contentsOf(path).size(), 20000 * 5);
    // Hidden files are listed because a temporary file's name may begin with a dot. The filter
    // leaves aside what other tests put in the shared folder.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"replace"_s), QStringList{u"replace.txt"_s});

    // A channel dropped without closing leaves the old file as it was.
    {
        // The inner block ends this channel's life before the checks below, so they see what its
        // destructor leaves behind.
        DiskFileChannel abandoned;
        abandoned.openReplacement(path);
        abandoned.writeLine(QByteArrayView("half"));
    }
    QCOMPARE(contentsOf(path).size(), 20000 * 5);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"replace"_s), QStringList{u"replace.txt"_s});
}

void TestFileChannel::replacementKeepsPermissions()
{
    const QString path = m_dir.filePath(u"private.txt"_s);
    writeFile(path, "old\r\n");
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Set before the channel opens, since the new file has to take its permissions from the one it
    // replaces.
    QFile::setPermissions(path, ownerOnly);
    DiskFileChannel channel;
    channel.openReplacement(path);
    channel.writeLine(QByteArrayView("new"));
    channel.close();
    QCOMPARE(contentsOf(path), QByteArray("new\r\n"));
    // The User flags tell what the user running the test may do, not what the file's mode says, so
    // they are masked out before comparing.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);
}

void TestFileChannel::replacementRemovesItsLeftovers()
{
    // What a replacement stopped before its rename left beside the file goes
    // with the next one that completes; a file of another running copy,
    // which that copy holds locked, and the user's files stay, whatever
    // they hold.
    const QTemporaryDir folder;
    // A folder of its own, because the test compares the complete listing at the end.
    const QDir dir(folder.path());
    writeFile(dir.filePath(u"agree.dat"_s), "no\r\n");
    // File names and their content. A leftover is told by its name, a dot, the target's name,
    // ".kurvex-" and six characters, and by nobody holding its lock. What it holds does not
    // matter: both the empty and the finished one must go.
    const QMap<QString, QByteArray> siblings{
        {u".agree.dat.kurvex-Ab3xYz"_s, ""},        // stopped right after it was made
        {u".agree.dat.kurvex-kE7mLp"_s, "yes\r\n"}, // stopped before the rename
        {u".agree.dat.kurvex-q9Rt0W"_s, "ye"},      // being written by another copy
        {u"agree.dat.Ab3xYz"_s, ""},                // the user's, named like a temporary file
        {u"agree.dat.kE7mLp"_s, "yes\r\n"},
        {u"agree.dat.backup"_s, "no\r\n"},
        {u".plot.dat.kurvex-Ab3xYz"_s, ""},         // another file's
    };
    for (auto sibling = siblings.cbegin(); sibling != siblings.cend(); ++sibling)
        writeFile(dir.filePath(sibling.key()), sibling.value());
    // A flock lock belongs to the opening of the file, not to the process, so this second opening
    // can stand for another running copy. It must stay open until the channel has closed, as
    // closing it gives up the lock.
    QFile otherCopy(dir.filePath(u".agree.dat.kurvex-q9Rt0W"_s));
    QVERIFY(otherCopy.open(QIODevice::ReadWrite));
    QCOMPARE(::flock(otherCopy.handle(), LOCK_EX), 0);

    DiskFileChannel channel;
    channel.openReplacement(dir.filePath(u"agree.dat"_s));
    channel.writeLine(QByteArrayView("yes"));
    channel.close();
    QCOMPARE(contentsOf(dir.filePath(u"agree.dat"_s)), QByteArray("yes\r\n"));
    // Of the eight files, the two unlocked leftovers are gone and six remain. The brackets around
    // the list are needed because the macro would otherwise split it at its commas.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{u".agree.dat.kurvex-q9Rt0W"_s, u".plot.dat.kurvex-Ab3xYz"_s, u"agree.dat"_s,
                          u"agree.dat.Ab3xYz"_s, u"agree.dat.backup"_s, u"agree.dat.kE7mLp"_s}));
}

void TestFileChannel::failures_data()
{
    // The error numbers below are written out rather than taken from RuntimeError's names, so a
    // row fails if one of those values is changed.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason"); // the system's words, where they say more than the number's

    QTest::newRow("input missing") << "input" << "missing.txt" << 53 << "";
    // A missing folder is told apart from a missing file: 76 here, 53 in the row above.
    QTest::newRow("input folder missing") << "input" << "nowhere/missing.txt" << 76 << "";
    QTest::newRow("input is a folder") << "input" << "folder" << 75 << "It is not a regular file but a folder.";
    // Opening a FIFO to read normally waits until somebody opens it to write. Nobody does here, so
    // a channel that waited would hang the test instead of failing it.
    QTest::newRow("input is a FIFO, not waited for")
        << "input" << "fifo" << 75 << "It is not a regular file but a FIFO (named pipe).";
    QTest::newRow("input is a link to a device")
        << "input" << "device" << 75 << "It is not a regular file but a device.";
    QTest::newRow("read past end") << "pastEnd" << "empty.txt" << 62 << "";
    QTest::newRow("line past end") << "linePastEnd" << "empty.txt" << 62 << "";
    // A regular file stands where the path needs a folder. The number is the same as for a missing
    // folder, and the reason tells the two apart.
    QTest::newRow("replacement under a regular file")
        << "replacement" << "empty.txt/agree.dat" << 76 << "Not a directory";
    QTest::newRow("replacement in a missing folder")
        << "replacement" << "nowhere/plot.dat" << 76 << "No such file or directory";
    QTest::newRow("replacement of a folder")
        << "replacement" << "folder" << 75 << "It is not a regular file but a folder.";
    QTest::newRow("replacement of a FIFO, not waited for")
        << "replacement" << "fifo" << 75 << "It is not a regular file but a FIFO (named pipe).";
    QTest::newRow("replacement of a write-protected file") << "replacement" << "protected.txt" << 70 << "";
    QTest::newRow("write when nothing is open") << "write" << "" << 52 << "";
}

void TestFileChannel::failures()
{
    QFETCH(QString, operation);
    QFETCH(QString, file);
    QFETCH(int, number);
    QFETCH(QString, reason);
    // All the files are set up again for every row, so each step must also work when an earlier
    // row has already made them. mkpath succeeds if the folder is there.
    QDir(m_dir.path()).mkpath(u"folder"_s);
    writeFile(m_dir.filePath(u"empty.txt"_s), "");
    const QString protectedFile = m_dir.filePath(u"protected.txt"_s);
    // In the first row there is no such file yet and this does nothing. In later rows it is
    // write-protected and could not be written again without this.
    QFile::setPermissions(protectedFile, QFile::ReadOwner | QFile::WriteOwner); // as an earlier row left it
    writeFile(protectedFile, "kept\r\n");
    // Refused even when an administrator, whom the system lets write it, runs the program.
    QFile::setPermissions(protectedFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString fifo = m_dir.filePath(u"fifo"_s);
    // mkfifo fails if the name is taken. The check only looks the name up and does not open the
    // FIFO, so it cannot block.
    if (!QFileInfo::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = m_dir.filePath(u"device"_s);
    if (!QFileInfo(device).isSymLink())
        QVERIFY(QFile::link(u"/dev/null"_s, device));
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
        } else if (operation == u"replacement"_s) {
            // Opening and closing are both inside the try block, so the row accepts the error from
            // either.
            channel.openReplacement(path);
            channel.close();
        } else {
            channel.writeLine(QByteArrayView("x"));
        }
        QFAIL("no error");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), number);
        // The row with no file name writes to a channel that was never opened, so there is no path
        // to compare.
        if (!file.isEmpty())
            QCOMPARE(error.fileName(), path);
        QCOMPARE(error.reason(), reason);
        QVERIFY(error.message().contains(error.description()));
        // With an empty reason this holds for any message; the comparison of the reason above is
        // what shows that none was given.
        QVERIFY(error.message().endsWith(reason));
    }
    // The channel is usable again afterwards, and a refused file is as it was.
    channel.close();
    // Opening a file on the same channel shows that the failure left nothing behind in it. The
    // file is empty, so it is at its end at once.
    channel.openInput(m_dir.filePath(u"empty.txt"_s));
    QVERIFY(channel.atEnd());
    QCOMPARE(contentsOf(protectedFile), QByteArray("kept\r\n"));
    // Only the write bits are looked at: a replacement that went through, or one that made the
    // file writable on the way, would show here.
    QCOMPARE(QFile::permissions(protectedFile) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TestFileChannel::closeIsHarmlessWhenNothingIsOpen()
{
    const QString path = m_dir.filePath(u"closed.txt"_s);
    DiskFileChannel channel;
    channel.close(); // nothing was ever open
    channel.openReplacement(path);
    channel.writeLine(QByteArrayView("once"));
    channel.close();
    // If a second close repeated the replacement, the file would be written anew; the content
    // check below covers that.
    channel.close(); // writes nothing more
    QCOMPARE(contentsOf(path), QByteArray("once\r\n"));
    // Closed is closed: nothing can be read or written until a file is opened.
    for (const auto &use : {std::function<void()>([&] { channel.readLine(); }),
                            std::function<void()>([&] { channel.writeLine(QByteArrayView("again")); })}) {
        // Both uses must throw, the read as well as the write. QFAIL returns from the whole test,
        // so the second is tried only if the first was refused.
        try {
            use();
            QFAIL("a closed channel was used");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), int(RuntimeError::BadFileNameOrNumber));
        }
    }
    // The refused write must not have reached the file closed before it.
    QCOMPARE(contentsOf(path), QByteArray("once\r\n"));
}

// This main makes an application object without a window system, so the test runs where there is
// no display. The moc file is included after it because the class with Q_OBJECT is defined in this
// source file, not in a header.
QTEST_GUILESS_MAIN(TestFileChannel)
#include "tst_filechannel.moc"
