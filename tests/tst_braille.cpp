#include "BrailleReader.h"
#include "CoreTestSupport.h"
#include "CurveFixtures.h"

#include "curves/core/PlottedCurves.h"
#include "words/core/Braille.h"
#include "words/core/BrailleFile.h"
#include "words/core/PlotDescription.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A braille ready file's lines and pages, its line ends taken off.
QList<QStringList> pagesOf(const QByteArray &brf)
{
    QList<QStringList> pages;
    for (const QByteArray &page : brf.split('\f')) {
        QStringList lines = QString::fromLatin1(page).split(u"\r\n"_s);
        if (lines.last().isEmpty())
            lines.removeLast();
        pages.append(lines);
    }
    return pages;
}

// A plot of these curves, drawn in black, red, ... in turn.
PlottedCurves plotOf(const QList<Curve> &curves)
{
    const QStringList colors{u"black"_s, u"red"_s, u"blue"_s};
    PlottedCurves plot;
    for (qsizetype i = 0; i < curves.size(); ++i)
        plot.add(PlottedCurve{curves[i], colors[i % colors.size()], std::uint32_t(i), {QPointF(0, 0)}});
    return plot;
}

} // namespace

Q_DECLARE_METATYPE(QList<Curve>)

class TestBraille : public QObject {
    Q_OBJECT

private slots:
    void minusSignsAreMarked_data();
    void minusSignsAreMarked();
    void cellsReadBackAsPrint_data();
    void cellsReadBackAsPrint();
    void cellsAreUnifiedEnglishBraille_data();
    void cellsAreUnifiedEnglishBraille();
    void wrapBreaksAtBlankCells_data();
    void wrapBreaksAtBlankCells();
    void brfHasFortyCellsAndTwentyFiveLinesAPage();
    void brfReadsBackAsThePrint();
    void brfMathsReadsBackAsThePrint_data();
    void brfMathsReadsBackAsThePrint();
    void brfWritesTheMinusSign();
    void brfOfAnEmptyPlot();
    void savedBrfReplacesTheFile();
    void failedSaveLeavesTheOldFile();
};

void TestBraille::minusSignsAreMarked_data()
{
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("marked");
    QTest::newRow("tick number") << u"-10"_s << u"−10"_s;
    QTest::newRow("negative slope after an operator") << u"y = -0.5x + 2"_s << u"y = −0.5x + 2"_s;
    QTest::newRow("alone between terms") << u"y = 2(x - 1)² + 3"_s << u"y = 2(x − 1)² + 3"_s;
    QTest::newRow("after an opening bracket") << u"(-1.5, -2)"_s << u"(−1.5, −2)"_s;
    QTest::newRow("before a letter and a bracket") << u"y = -x - -(x)"_s << u"y = −x − −(x)"_s;
    QTest::newRow("after another operator") << u"x²/-2 + y*-3"_s << u"x²/−2 + y*−3"_s;
    QTest::newRow("trace's coordinate") << u"x -6.9, y 2"_s << u"x −6.9, y 2"_s;
    QTest::newRow("negative exponent") << u"y = 9.99999999999999E-06x"_s << u"y = 9.99999999999999E−06x"_s;
    QTest::newRow("word hyphens") << u"the x-intercept, half-width and co-vertices"_s
                                  << u"the x-intercept, half-width and co-vertices"_s;
    QTest::newRow("hyphen ending a word") << u"x- and y-intercepts"_s << u"x- and y-intercepts"_s;
    QTest::newRow("hyphen after a number") << u"a 2-mm line"_s << u"a 2-mm line"_s;
}

// liblouis writes every hyphen-minus as the hyphen: only the minus signs
// may become U+2212, which it writes as UEB's minus sign.
void TestBraille::minusSignsAreMarked()
{
    QFETCH(QString, print);
    QFETCH(QString, marked);
    QCOMPARE(withMinusSigns(print), marked);
}

void TestBraille::cellsReadBackAsPrint_data()
{
    QTest::addColumn<QString>("print");
    QTest::newRow("tick number") << u"-10"_s;
    QTest::newRow("axis name") << u"x"_s;
    QTest::newRow("line") << u"y = -0.5x + 2"_s;
    QTest::newRow("parabola, x after a bracket") << u"y = 2(x - 1)² + 3"_s;
    QTest::newRow("cubic") << u"y = 0.5(x - 1)³ + 2"_s;
    QTest::newRow("circle") << u"(x - 1)² + (y + 2)² = 3²"_s;
    QTest::newRow("hyperbola") << u"x²/1² - y²/2² = 1"_s;
    QTest::newRow("huge number") << u"y = 1E+300x"_s;
    QTest::newRow("words") << u"Nothing plotted"_s;
}

// Labels and equations of the tactile picture are uncontracted, so that a
// reader's software reads back exactly what was printed.
void TestBraille::cellsReadBackAsPrint()
{
    QFETCH(QString, print);
    const std::optional<QString> cells = brailleCells(print, BrailleGrade::Uncontracted);
    QVERIFY(cells);
    for (QChar cell : *cells)
        QVERIFY2(cell.unicode() >= 0x2800 && cell.unicode() < 0x2840, qPrintable(*cells));
    QCOMPARE(readUncontractedCells(*cells), print);
}

void TestBraille::cellsAreUnifiedEnglishBraille_data()
{
    QTest::addColumn<QString>("print");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("braille");
    // The minus sign (dots 5, 3 6), the number sign (3 4 5 6), then a to j
    // for 1 to 0.
    QTest::newRow("-10") << u"-10"_s << int(BrailleGrade::Uncontracted) << u"⠐⠤⠼⠁⠚"_s;
    // Equals (5, 2 3 5 6), minus, 0, the point (2 5 6), 5, x.
    QTest::newRow("y = -0.5x") << u"y = -0.5x"_s << int(BrailleGrade::Uncontracted) << u"⠽⠀⠐⠶⠀⠐⠤⠼⠚⠲⠑⠭"_s;
    // The bracket (5, 1 2 6), the minus alone between blanks, the closing
    // bracket (5, 3 4 5), the superscript (grade 1 sign 5 6, then 3 5),
    // plus (5, 2 3 5).
    QTest::newRow("y = 2(x - 1)² + 3") << u"y = 2(x - 1)² + 3"_s << int(BrailleGrade::Uncontracted)
                                       << u"⠽⠀⠐⠶⠀⠼⠃⠐⠣⠭⠀⠐⠤⠀⠼⠁⠐⠜⠰⠔⠼⠃⠀⠐⠖⠀⠼⠉"_s;
    // A word's hyphen stays dots 3 6; "in" (3 5) contracted, the x after
    // the grade 1 sign.
    QTest::newRow("x-intercept, uncontracted") << u"x-intercept"_s << int(BrailleGrade::Uncontracted)
                                               << u"⠭⠤⠊⠝⠞⠑⠗⠉⠑⠏⠞"_s;
    QTest::newRow("x-intercept, contracted") << u"x-intercept"_s << int(BrailleGrade::Contracted)
                                             << u"⠰⠭⠤⠔⠞⠻⠉⠑⠏⠞"_s;
    // Uncontracted, a lone letter needs no grade 1 sign: it cannot be a word.
    QTest::newRow("x, uncontracted") << u"x"_s << int(BrailleGrade::Uncontracted) << u"⠭"_s;
    // Contracted, it takes the grade 1 sign (dots 5 6), lest it read as "it".
    QTest::newRow("x, contracted") << u"x"_s << int(BrailleGrade::Contracted) << u"⠰⠭"_s;
    // "ing" (3 4 6) and "th" (1 4 5 6) contracted, the capital sign (6).
    QTest::newRow("contracted") << u"Nothing"_s << int(BrailleGrade::Contracted) << u"⠠⠝⠕⠹⠬"_s;
    // The grade 1 word indicator (5 6, 5 6) before "2(x", so that its x is
    // never "it"; "1)²" has no letter and stays as grade 2 writes it: the
    // grade 1 sign and superscript (3 5) before the 2.
    QTest::newRow("x after a number and a bracket")
        << u"y = 2(x - 1)² + 3"_s << int(BrailleGrade::Contracted) << u"⠰⠽⠀⠐⠶⠀⠰⠰⠼⠃⠐⠣⠭⠀⠐⠤⠀⠼⠁⠐⠜⠰⠔⠼⠃⠀⠐⠖⠀⠼⠉"_s;
    // After a decimal number, the superscript (3 5) keeps the grade 1 sign
    // before it: UEB could do without it there, but liblouis reads "²" back
    // only with it.
    QTest::newRow("squared decimal") << u"x² + y² = 1.23456²"_s << int(BrailleGrade::Contracted)
                                     << u"⠭⠰⠔⠼⠃⠀⠐⠖⠀⠽⠰⠔⠼⠃⠀⠐⠶⠀⠼⠁⠲⠃⠉⠙⠑⠋⠰⠔⠼⠃"_s;
    // A point is grade 2's own: the numeric indicator's grade 1 mode holds
    // to the space, so the semicolon after the bracket needs no sign.
    QTest::newRow("semicolon after a point") << u"(4, 0); crosses"_s << int(BrailleGrade::Contracted)
                                             << u"⠐⠣⠼⠙⠂⠀⠼⠚⠐⠜⠆⠀⠉⠗⠕⠎⠎⠑⠎"_s;
    // Words contracted ("the" 2 3 4 6, "in" 3 5), the maths not.
    QTest::newRow("words contracted, maths in grade 1")
        << u"the line y = -0.5x"_s << int(BrailleGrade::Contracted) << u"⠮⠀⠇⠔⠑⠀⠰⠽⠀⠐⠶⠀⠰⠰⠐⠤⠼⠚⠲⠑⠭"_s;
}

void TestBraille::cellsAreUnifiedEnglishBraille()
{
    QFETCH(QString, print);
    QFETCH(int, grade);
    QFETCH(QString, braille);
    const std::optional<QString> cells = brailleCells(print, BrailleGrade(grade));
    QVERIFY(cells);
    QCOMPARE(*cells, braille);
}

void TestBraille::wrapBreaksAtBlankCells_data()
{
    QTest::addColumn<QString>("braille");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << u"AB CD"_s << 5 << QStringList{u"AB CD"_s};
    QTest::newRow("breaks at the last blank that fits") << u"AB CD EF"_s << 6 << QStringList{u"AB CD"_s, u"EF"_s};
    QTest::newRow("blanks at a break are dropped") << u"AB   CD"_s << 3 << QStringList{u"AB"_s, u"CD"_s};
    QTest::newRow("a word longer than a line is cut") << u"A BCDEFGH I"_s << 3
                                                      << QStringList{u"A"_s, u"BCD"_s, u"EFG"_s, u"H I"_s};
    QTest::newRow("unicode blank cells") << u"⠁⠃⠀⠉⠙⠀⠑"_s << 5 << QStringList{u"⠁⠃⠀⠉⠙"_s, u"⠑"_s};
    QTest::newRow("empty stays one empty line") << QString() << 40 << QStringList{QString()};
}

void TestBraille::wrapBreaksAtBlankCells()
{
    QFETCH(QString, braille);
    QFETCH(int, cells);
    QFETCH(QStringList, lines);
    QCOMPARE(wrapBraille(braille, cells), lines);
}

void TestBraille::brfHasFortyCellsAndTwentyFiveLinesAPage()
{
    QStringList print;
    for (int i = 1; i <= 30; ++i)
        print << u"Line %1 of a description long enough to need more than one line of braille."_s.arg(i);
    const std::optional<QByteArray> brf = brailleReadyFile(print.join(u'\n'));
    QVERIFY(brf);
    for (char c : *brf)
        QVERIFY2(c == '\r' || c == '\n' || c == '\f' || (c >= 0x20 && c <= 0x5F), brf->constData());
    QVERIFY(brf->endsWith("\r\n"));
    QCOMPARE(brf->count('\n'), brf->count("\r\n"));
    const QList<QStringList> pages = pagesOf(*brf);
    // Every print line takes two or three braille lines: 60 or more in all.
    QVERIFY(pages.size() >= 3);
    qsizetype lines = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QVERIFY(pages[page].size() <= 25);
        if (page < pages.size() - 1)
            QCOMPARE(pages[page].size(), 25);
        for (const QString &line : pages[page])
            QVERIFY2(line.size() <= 40, qPrintable(line));
        lines += pages[page].size();
    }
    QVERIFY(lines >= 60);
}

// Braille lines joined again at their breaks read back, by liblouis's
// contracted back-translation, as the print lines they came from.
void TestBraille::brfReadsBackAsThePrint()
{
    const QStringList print{u"1 curve on the plot."_s, QString(),
                            u"Opens upward; its lowest point is the vertex, and the curve leaves the grid at the top "
                            "on both sides of the axis of symmetry."_s,
                            u"Centre (0, 0), radius 1."_s};
    const std::optional<QByteArray> brf = brailleReadyFile(print.join(u'\n'));
    QVERIFY(brf);
    QStringList lines;
    for (const QStringList &page : pagesOf(*brf))
        lines += page;
    // The long line took three braille lines: each line of print is a
    // paragraph, continued on the lines after it.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[1], QString());
    QCOMPARE(readBraille(lines[0], "en-us-brf.dis,en-ueb-g2.ctb"), print[0]);
    QCOMPARE(readBraille(lines.mid(2, 3).join(u' '), "en-us-brf.dis,en-ueb-g2.ctb"), print[2]);
    QCOMPARE(readBraille(lines[5], "en-us-brf.dis,en-ueb-g2.ctb"), print[3]);
}

void TestBraille::brfMathsReadsBackAsThePrint_data()
{
    QTest::addColumn<QList<Curve>>("curves");
    QTest::newRow("line") << QList{line(-0.5, 2)};
    QTest::newRow("line through the origin, negative slope") << QList{line(-1, 0)};
    QTest::newRow("huge slope") << QList{line(1e300, -4.2e-5)};
    QTest::newRow("parabola, x after a bracket") << QList{parabola(2, 1, 3)};
    QTest::newRow("parabola, decimals") << QList{parabola(1.23456, -5.55555, 4.44444)};
    QTest::newRow("parabola opening down") << QList{parabola(-0.5, 0, 0)};
    QTest::newRow("cubic") << QList{cubic(0.5, 1, 2)};
    QTest::newRow("circle, squared decimal radius") << QList{circle(1.5, -2, 1.23456)};
    QTest::newRow("circle about the origin, squared decimal radius") << QList{circle(0, 0, 1.23456)};
    QTest::newRow("ellipse") << QList{ellipse(3, 4, 1, -2)};
    QTest::newRow("ellipse with b = 0") << QList{ellipse(1, 0, 0, 3)};
    QTest::newRow("hyperbola") << QList{hyperbola(1, 2, 0, 0)};
    QTest::newRow("hyperbola, decimals") << QList{hyperbola(1.23456, 2.5, -1, 0.5)};
    QTest::newRow("curves that meet") << QList{line(0.5, -1), parabola(1, -1.5, -2), circle(0, 0, 3)};
    QTest::newRow("a press that changed a number") << QList{hyperbola(1, 2, 0, 0), hyperbola(1, 4, 0, 0)};
}

// Every line of a plot's description, its braille lines joined again,
// reads back by liblouis's contracted back-translation as the print: the
// equations, points and numbers too.
void TestBraille::brfMathsReadsBackAsThePrint()
{
    QFETCH(QList<Curve>, curves);
    for (const QString &print : describePlot(plotOf(curves)).split(u'\n', Qt::SkipEmptyParts)) {
        const std::optional<QByteArray> brf = brailleReadyFile(print);
        QVERIFY(brf);
        QStringList lines;
        for (const QStringList &page : pagesOf(*brf))
            lines += page;
        // Braille has one apostrophe, which reads back as the typographic
        // one. liblouis 3.24 reads the semicolon (2 3) after a closing
        // bracket as the wordsign "be", which cannot stand there: the
        // "semicolon after a point" row above checks those cells.
        const QString read = readBraille(lines.join(u' '), "en-us-brf.dis,en-ueb-g2.ctb");
        QCOMPARE(QString(read).replace(u'’', u'\'').replace(u")be"_s, u");"_s), print);
    }
}

// In braille ASCII the minus sign is `"-`, the hyphen `-` alone.
void TestBraille::brfWritesTheMinusSign()
{
    // The grade 1 sign (;) before y, equals ("7), the grade 1 word indicator
    // (;;) before the maths, the number sign (#), the point (4), the comma
    // (1), "in" (9) and "er" (]); the x-intercept's hyphen stays a hyphen.
    QCOMPARE(brailleReadyFile(u"y = -0.5x, x-intercept (4, 0)"_s).value_or("none"),
             QByteArray(";Y \"7 ;;\"-#J4EX1 ;X-9T]CEPT \"<#D1 #J\">\r\n"));
}

void TestBraille::brfOfAnEmptyPlot()
{
    // ",NO?+ PLOTT$": capital, n o, "th" (?), "ing" (+), space, p l o t t, "ed" ($).
    QCOMPARE(brailleReadyFile(describePlot(PlottedCurves())), QByteArray(",NO?+ PLOTT$\r\n"));
}

void TestBraille::savedBrfReplacesTheFile()
{
    AppFolder folder;
    folder.write(u"plot.brf"_s, "old");
    QCOMPARE(saveBrailleReadyFile(u"Nothing plotted"_s, folder.path(u"plot.brf"_s)), std::nullopt);
    QCOMPARE(folder.read(u"plot.brf"_s), QByteArray(",NO?+ PLOTT$\r\n"));
}

void TestBraille::failedSaveLeavesTheOldFile()
{
    AppFolder folder;
    folder.write(u"plot.brf"_s, "old");
    QVERIFY(QFile::setPermissions(folder.path(u"plot.brf"_s), QFileDevice::ReadOwner));
    const std::optional<QString> failure = saveBrailleReadyFile(u"Nothing plotted"_s, folder.path(u"plot.brf"_s));
    QVERIFY(failure);
    QVERIFY2(failure->contains(folder.path(u"plot.brf"_s)), qPrintable(*failure));
    QCOMPARE(folder.read(u"plot.brf"_s), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestBraille)
#include "tst_braille.moc"
