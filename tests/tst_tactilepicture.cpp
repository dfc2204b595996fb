/*
 * Saves tactile pictures, braille and plots, then reads them back with tools that know nothing of
 * the writing code: an XML reader, liblouis, pdfinfo and a small parser for PDF strings. Before a
 * test runs, a real plot window is opened, given dialogs that answer by themselves, and made to
 * draw six curves. A test sets the answers first and then triggers a command, since the dialog is
 * answered while the command runs. Afterwards it compares the file, the recorded offers and the
 * desktop's messages with the layout or the plot's description. The window is taken down before
 * the folder it works in.
 */
#include "AnsweringDialogs.h"
#include "BrailleReader.h"
#include "CurveFixtures.h"
#include "RenderedPicture.h"
#include "WindowFixtures.h"

#include "curves/core/PlotGrid.h"
#include "curves/core/PlotMapping.h"
#include "curves/core/PlottedCurves.h"
#include "pictures/PlotPicture.h"
#include "pictures/TactilePicture.h"
#include "plot/DialogMemory.h"
#include "plot/frmPlot2.h"
#include "plot/PlotPictureCommands.h"
#include "words/core/PlotDescription.h"
#include "words/core/WrittenEquation.h"

#include <QAction>
#include <QBuffer>
#include <QLineF>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What a tactile SVG holds on one page, in millimetres, read back by an XML
// reader.
struct SvgPage {
    // One label: its braille cells from the group's title, the print they stand for from its desc,
    // and one entry in dots and in radii for each circle, in the same order.
    struct Braille {
        QString cells, print;
        std::vector<QPointF> dots;
        QList<double> radii;
    };
    std::vector<Braille> braille;
    // A polyline adds one entry here for each of its segments but a single width to the lists
    // below, so 100 points give 99 entries here and one width there.
    std::vector<std::pair<QLineF, double>> lines; // each segment with its stroke width
    QList<double> curveWidths, solidGridWidths, dottedGridWidths;
};

// Width and height stay text, so that a comparison with "210mm" checks the unit as well as the
// number.
struct Svg {
    QString width, height, title, desc;
    std::vector<SvgPage> pages;
};

// Goes through the file once and sorts elements by the groups open around them. A braille group,
// line or polyline has to come after the start of a page group, for it is added to the last page.
// Bad XML ends the loop as the end of the file does, and what was read until then is returned.
Svg readSvg(const QByteArray &bytes)
{
    Svg svg;
    QXmlStreamReader xml(bytes);
    QStringList groups; // the class or id of each open group
    // Points into the last page's vector, so it holds until another label is added there. It is
    // cleared when the braille group closes, and so also tells whether a title, desc or circle
    // belongs to a label.
    SvgPage::Braille *braille = nullptr;
    const auto number = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    const auto inGroup = [&groups](const QString &name) { return groups.contains(name); };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g") {
            // Each opening g pushes one entry, an empty one if it has neither class nor id, so the
            // entry taken here is the one of the group that closes.
            if (groups.takeLast() == u"braille")
                braille = nullptr;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"svg") {
            svg.width = xml.attributes().value(u"width"_s).toString();
            svg.height = xml.attributes().value(u"height"_s).toString();
        } else if (name == u"g") {
            const QString id = xml.attributes().value(u"id"_s).toString();
            const QString kind = xml.attributes().value(u"class"_s).toString();
            groups << (kind.isEmpty() ? id : kind);
            if (id.startsWith(u"page-"))
                svg.pages.emplace_back();
            if (kind == u"braille")
                braille = &svg.pages.back().braille.emplace_back();
        } else if (name == u"title" && groups.isEmpty()) {
            // With no group open this is the title of the whole document; inside a braille group
            // the same element holds a label's cells.
            svg.title = xml.readElementText();
        } else if (name == u"desc" && groups.isEmpty()) {
            svg.desc = xml.readElementText();
        } else if (name == u"title" && braille) {
            braille->cells = xml.readElementText();
        } else if (name == u"desc" && braille) {
            braille->print = xml.readElementText();
        } else if (name == u"circle" && braille) {
            braille->dots.emplace_back(number("cx"), number("cy"));
            braille->radii << number("r");
        } else if (name == u"line" || name == u"polyline") {
            SvgPage &page = svg.pages.back();
            const double width = number("stroke-width");
            const bool dotted = xml.attributes().hasAttribute(u"stroke-dasharray"_s);
            std::vector<QPointF> points;
            if (name == u"line") {
                points = {{number("x1"), number("y1")}, {number("x2"), number("y2")}};
            } else {
                // Expects "x,y" pairs parted by single spaces: an empty piece would have no second
                // number to read.
                for (const auto &pair : xml.attributes().value(u"points"_s).split(u' ')) {
                    const auto xy = pair.split(u',');
                    points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
                }
            }
            // Comparing i + 1 with the size keeps an empty list out of the loop, where size() - 1
            // would wrap round to a huge number.
            for (std::size_t i = 0; i + 1 < points.size(); ++i)
                page.lines.emplace_back(QLineF(points[i], points[i + 1]), width);
            // Dashes tell the two kinds of grid line apart. Whatever is drawn outside a grid group
            // counts as a curve and is held to a curve's width.
            if (inGroup(u"grid"_s))
                (dotted ? page.dottedGridWidths : page.solidGridWidths) << width;
            else
                page.curveWidths << width;
        }
    }
    return svg;
}

// Projects the point onto the segment's line and clamps the foot to the segment's ends. For (7, 4)
// and the segment from (0, 0) to (4, 0), t is 28 / 16 = 1.75, clamped to 1, and the distance to
// (4, 0) is 5. A segment without length is measured as a point, which avoids dividing by zero.
double distanceTo(QPointF point, const QLineF &segment)
{
    const QPointF along = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(along, along);
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(point - segment.p1(), along) / length2, 0.0, 1.0);
    return QLineF(point, segment.p1() + t * along).length();
}

// Where a dot lies in its cell's grid of 2.5 mm within a cell and 6 mm from
// cell to cell: the remainder of its distance from the label's leftmost dot.
bool onCellGrid(const std::vector<QPointF> &dots)
{
    // Beyond the coordinates of a page, so that the first dot replaces both. A label without dots
    // passes the check.
    double left = 1e9, top = 1e9;
    for (const QPointF &dot : dots) {
        left = std::min(left, dot.x());
        top = std::min(top, dot.y());
    }
    QSet<int> columns; // in tenths of a millimetre, within a cell
    for (const QPointF &dot : dots) {
        // The small addition keeps a dot one whole cell on, but a rounding error short of 6, from
        // giving a remainder just below 6 instead of 0.
        const double across = std::fmod(dot.x() - left + 1e-6, 6);
        // A remainder that still rounds to 60 tenths is the start of the next cell, so it wraps to
        // 0.
        columns << int(std::lround(across * 10)) % 60;
        // Lines of braille 10 mm apart, the rows of a cell 2.5 mm.
        const double down = std::fmod(dot.y() - top + 1e-6, 10);
        // Rows lie at 0, 2.5 and 5 mm; 7.5 is a multiple of 2.5 too but falls in the gap between
        // lines, hence the second condition. In a label of several lines the topmost dot has to be
        // in a top row, or the next line's first row would land on 7.5.
        if (std::abs(down - std::round(down / 2.5) * 2.5) > 1e-3 || down > 5 + 1e-3)
            return false;
    }
    // The leftmost dot itself gives 0. If it is in a cell's left column, right columns lie at 2.5
    // mm; if it is in a right column, the left column of the next cell lies at 6 - 2.5 = 3.5 mm.
    // One label can have one of these remainders but not both.
    columns.remove(0);
    return columns.isEmpty() || columns == QSet<int>{25} || columns == QSet<int>{35};
}

// The /Alt strings of a PDF file, read as the PDF reference writes literal
// strings: escapes, balanced brackets, UTF-16 after a byte order mark and
// PDFDocEncoding (Latin-1 for these characters) without.
QStringList alternateTexts(const QByteArray &pdf)
{
    QStringList texts;
    // Finds strings that stand in the file as plain bytes in round brackets; one in a compressed
    // stream or in hexadecimal is not seen. The text begins 6 bytes on, after "/Alt (".
    for (qsizetype at = pdf.indexOf("/Alt ("); at >= 0; at = pdf.indexOf("/Alt (", at + 1)) {
        QByteArray bytes;
        // Counts the brackets opened inside the string. In "a(b)c)" the first closing bracket
        // takes it from 1 to 0 and is kept as text, and the second finds 0 and ends the string.
        int depth = 0;
        for (qsizetype i = at + 6; i < pdf.size(); ++i) {
            char c = pdf[i];
            if (c == '\\') {
                // An escaped character is settled in this branch, so an escaped bracket is added
                // to the text without being counted or ending the string.
                c = pdf[++i];
                if (c >= '0' && c <= '7') {
                    int value = 0;
                    // Up to three octal digits make one byte: \050 gives 0, then 5, then 5 * 8 + 0
                    // = 40, an opening bracket.
                    for (int digits = 0; digits < 3 && pdf[i] >= '0' && pdf[i] <= '7'; ++digits)
                        value = value * 8 + (pdf[i++] - '0');
                    // The digits leave i one past the last of them; stepping back makes up for the
                    // ++i of the outer loop.
                    --i;
                    c = char(value);
                } else if (c == 'n') {
                    c = '\n';
                } else if (c == 'r') {
                    c = '\r';
                } else if (c == 't') {
                    c = '\t';
                }
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && depth-- == 0) {
                break;
            }
            bytes += c;
        }
        if (bytes.startsWith("\xFE\xFF"))
            texts << QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
        else
            texts << QString::fromLatin1(bytes);
    }
    return texts;
}

// In Unicode's braille block, which starts at U+2800, each of the low eight bits is one dot, so
// the set bits are the dots: U+2813 is 0x13, binary 10011, three dots. The text has to be braille
// cells throughout, with U+2800 for a blank; an ordinary space would wrap below zero and count
// many bits.
int raisedDots(const QString &cells)
{
    int dots = 0;
    for (QChar cell : cells)
        dots += std::popcount(unsigned(cell.unicode() - 0x2800));
    return dots;
}

} // namespace

// Qt Test runs the private slots as tests, calling init and cleanup around each test and each row
// of its data. A function whose name ends in _data supplies the rows of the test named before it.
// The two helpers are plain private methods, so they are not run as tests.
class TestTactilePicture : public QObject {
    Q_OBJECT
public:
    explicit TestTactilePicture(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void init();
    void cleanup();

    void svgMeasuresInMillimetres_data();
    void svgMeasuresInMillimetres();
    void pdfPagesOnThePaperChosen_data();
    void pdfPagesOnThePaperChosen();
    void commandsSaveFromTheWindow();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void shortcutsAreTheirOwn();
    void plotSvgCarriesItsDescription();
    void tickLabelsLieOverCurves();
    void pdfsAreTaggedFigures_data();
    void pdfsAreTaggedFigures();

private:
    void pressSixCurves() const;
    std::vector<PlottedCurve> curves(int copies) const;

    // Belongs to the caller and has to outlive this object. Nothing here empties it, so an error
    // from one test would also fail the cleanup of later ones.
    RecordingErrorReport &m_report;
    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    std::unique_ptr<frmPlot2> m_plot;
    // Not owned: the window's picture commands hold the object, so the pointer is good from init
    // until cleanup destroys the window. Tests set answers through it and read what was offered.
    AnsweringDialogs *m_dialogs = nullptr;
};

void TestTactilePicture::init()
{
    // Starts with an empty memory, so that what the dialogs of one test left there does not alter
    // what the next test is offered.
    dialogMemory() = {};
    m_folder = std::make_unique<AppFolder>();
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    // A failure in init makes Qt Test skip the test itself, which would otherwise use a window
    // that is not there.
    QVERIFY(m_plot);
    auto dialogs = std::make_unique<AnsweringDialogs>();
    // Taken before the move, which leaves the local pointer empty.
    m_dialogs = dialogs.get();
    m_plot->pictureCommands()->setDialogs(std::move(dialogs));
    pressSixCurves();
}

void TestTactilePicture::cleanup()
{
    // The window was built on the folder's platform, so it goes first.
    m_plot.reset();
    m_folder.reset();
    // Checked after the window is gone, so that an error reported while it closes counts too.
    QVERIFY(m_report.errors.isEmpty());
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

// Each family with the parameters the window opens with, in each colour.
void TestTactilePicture::pressSixCurves() const
{
    const struct {
        const char *option, *colour, *button;
    } presses[] = {
        {"Option1", "Option7", "Command2"},  {"Option2", "Option8", "Command4"},
        {"Option3", "Option9", "Command7"},  {"Option4", "Option10", "Command5"},
        {"Option5", "Option11", "Command8"}, {"Option6", "Option12", "Command9"},
    };
    // The family and the colour are chosen before the button is pressed, so the curve is drawn
    // with both.
    for (const auto &press : presses) {
        controlOf<QRadioButton>(*m_plot, press.option)->click();
        controlOf<QRadioButton>(*m_plot, press.colour)->click();
        controlOf<QPushButton>(*m_plot, press.button)->click();
    }
}

// Repeats the window's six curves in order, so 17 copies make 102 curves, enough to carry the key
// past one page.
std::vector<PlottedCurve> TestTactilePicture::curves(int copies) const
{
    std::vector<PlottedCurve> curves;
    for (int i = 0; i < copies; ++i)
        curves.insert(curves.end(), m_plot->plotted().curves().begin(), m_plot->plotted().curves().end());
    return curves;
}

void TestTactilePicture::svgMeasuresInMillimetres_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("width");
    QTest::newRow("A4, six curves") << int(Paper::A4) << 1 << u"210mm"_s;
    QTest::newRow("Letter, six curves") << int(Paper::Letter) << 1 << u"215.9mm"_s;
    QTest::newRow("A4, a hundred and two curves") << int(Paper::A4) << 17 << u"210mm"_s;
}

// The SVG read back as a reader's software and an embosser's would: dot
// sizes and spacing, line widths and the gap from every dot to every line
// measured in millimetres, and every label's braille read back by liblouis.
void TestTactilePicture::svgMeasuresInMillimetres()
{
    QFETCH(int, paper);
    QFETCH(int, copies);
    QFETCH(QString, width);
    const std::vector<PlottedCurve> plotted = curves(copies);
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper(paper), plotted);
    QVERIFY(layout);
    // Fixed words for title and description show that both arguments reach the file unchanged,
    // whatever the plot holds.
    const Svg svg = readSvg(tactileSvg(*layout, u"the title"_s, u"the description"_s));
    QCOMPARE(svg.width, width);
    QCOMPARE(svg.title, u"the title"_s);
    QCOMPARE(svg.desc, u"the description"_s);
    QCOMPARE(svg.pages.size(), layout->pages().size());
    if (copies > 1)
        QVERIFY(svg.pages.size() > 1);

    const SvgPage &first = svg.pages.front();
    // A list of equal length filled with the wanted value checks all widths in one comparison. An
    // empty list would match as well, so the numbers of dotted lines and curves are checked
    // separately.
    QCOMPARE(first.solidGridWidths, QList<double>(first.solidGridWidths.size(), 1.0));
    QCOMPARE(first.dottedGridWidths, QList<double>(first.dottedGridWidths.size(), 0.5));
    QCOMPARE(first.dottedGridWidths.size(), 10); // x = ±5, ±10, ±15; y = ±5, ±10
    // At least six, since one curve may take several lines, as the two branches of a hyperbola do.
    QVERIFY(first.curveWidths.size() >= 6);

    int keyEquations = 0;
    for (const SvgPage &page : svg.pages) {
        QCOMPARE(page.curveWidths, QList<double>(page.curveWidths.size(), 2.0));
        for (const SvgPage::Braille &label : page.braille) {
            QCOMPARE(label.radii, QList<double>(label.radii.size(), 0.75));
            // Catches a dot left out or drawn twice, which the check of the spacing alone would
            // let pass.
            QCOMPARE(int(label.dots.size()), raisedDots(label.cells));
            QVERIFY2(onCellGrid(label.dots), qPrintable(label.print));
            QCOMPARE(readUncontractedCells(label.cells), label.print);
            for (const QPointF &dot : label.dots) {
                for (const auto &[segment, lineWidth] : page.lines) {
                    // Measured from edge to edge: the dot's radius and half the line's width come
                    // off the distance between centres. A dot centred 4.75 mm from the middle of a
                    // 2 mm curve has a gap of 4.75 - 0.75 - 1 = 3 mm, and just passes.
                    const double gap = distanceTo(dot, segment) - 0.75 - lineWidth / 2;
                    QVERIFY2(gap >= 3 - 1e-6, qPrintable(u"%1: %2 mm"_s.arg(label.print).arg(gap)));
                }
            }
            // Lines, parabolas and cubics are written from "y = ", while circles, ellipses and
            // hyperbolas have a square. A parabola meets both conditions and still adds 1. Over
            // all pages the sum has to equal the number of curves, so an equation split between
            // two labels or left out of the key would show.
            keyEquations += label.print.startsWith(u"y = "_s) || label.print.contains(u"²"_s);
        }
    }
    QCOMPARE(keyEquations, int(plotted.size()));
}

void TestTactilePicture::pdfPagesOnThePaperChosen_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("copies");
    // A point is 1/72 inch: A4's 210 mm are 595.28 points, written as 595, and Letter's 8.5 inches
    // are exactly 612.
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<bool>("morePages");
    // Qt writes page sizes in whole points.
    QTest::newRow("A4") << int(Paper::A4) << 1 << u"595 x 842 pts (A4)"_s << false;
    QTest::newRow("Letter") << int(Paper::Letter) << 1 << u"612 x 792 pts (letter)"_s << false;
    QTest::newRow("A4, the key on more pages") << int(Paper::A4) << 17 << u"595 x 842 pts (A4)"_s << true;
}

void TestTactilePicture::pdfPagesOnThePaperChosen()
{
    QFETCH(int, paper);
    QFETCH(int, copies);
    QFETCH(QString, pageSize);
    QFETCH(bool, morePages);
    if (!haveProgram(u"pdfinfo"_s))
        QSKIP("pdfinfo (poppler-utils) is not installed");
    const QString path = m_folder->path(u"tactile.pdf"_s);
    // Saves without the window's commands; an empty optional means that there was no error to
    // tell.
    QCOMPARE(saveTactilePicture(curves(copies), u"words"_s, Paper(paper), path), std::nullopt);
    QCOMPARE(pdfInfo(path, u"Page size"_s), pageSize);
    // Made from the same paper and curves as the file, to give the number of pages that pdfinfo
    // has to find.
    const std::optional<TactileLayout> layout = TactileLayout::make(Paper(paper), curves(copies));
    QCOMPARE(layout->pages().size() > 1, morePages);
    QCOMPARE(pdfInfo(path, u"Pages"_s).toInt(), int(layout->pages().size()));
}

void TestTactilePicture::commandsSaveFromTheWindow()
{
    // The description as braille.
    m_dialogs->savePath = m_folder->path(u"plot.brf"_s);
    controlOf<QAction>(*m_plot, "mnuSaveBraille")->trigger();
    QCOMPARE(m_dialogs->saveOffers.size(), 1);
    QCOMPARE(m_dialogs->saveOffers[0].nameFilters, QStringList{u"Braille ready file (*.brf)"_s});
    QVERIFY(m_dialogs->saveOffers[0].suggestedPath.endsWith(u".brf"_s));
    const QByteArray brf = m_folder->read(u"plot.brf"_s);
    // Lines of the braille file end in CR LF. The text before the first of them is translated back
    // from contracted braille, so the description's first line has to fit on one line of the file.
    const QString firstLine = QString::fromLatin1(brf.left(brf.indexOf("\r\n")));
    QCOMPARE(readBraille(firstLine, "en-us-brf.dis,en-ueb-g2.ctb"),
             describePlot(m_plot->plotted()).section(u'\n', 0, 0));

    // The tactile picture, on Letter paper as chosen; A4 is offered first.
    m_dialogs->savePath = m_folder->path(u"tactile.svg"_s);
    // The chosen filter carries the paper, and the width of 215.9 mm below shows that it was
    // followed.
    m_dialogs->saveFilter = u"Tactile SVG, Letter (*.svg)"_s;
    controlOf<QAction>(*m_plot, "mnuSaveTactile")->trigger();
    QCOMPARE(m_dialogs->saveOffers.size(), 2);
    QCOMPARE(m_dialogs->saveOffers[1].nameFilter, u"Tactile PDF, A4 (*.pdf)"_s);
    QVERIFY(m_dialogs->saveOffers[1].suggestedPath.endsWith(u"-tactile.pdf"_s));
    const Svg svg = readSvg(m_folder->read(u"tactile.svg"_s));
    QCOMPARE(svg.width, u"215.9mm"_s);
    QCOMPARE(svg.desc, describePlot(m_plot->plotted()));
    QVERIFY(svg.title.startsWith(u"Plot of "_s));
    for (const PlottedCurve &curve : m_plot->plotted().curves())
        QVERIFY2(svg.title.contains(writtenEquation(curve.curve)), qPrintable(svg.title));
    QVERIFY(m_folder->desktop.messages.isEmpty());
}

void TestTactilePicture::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("braille") << u"mnuSaveBraille"_s << u"plot.brf"_s;
    QTest::newRow("tactile PDF") << u"mnuSaveTactile"_s << u"tactile.pdf"_s;
    QTest::newRow("tactile SVG") << u"mnuSaveTactile"_s << u"tactile.svg"_s;
}

// Into a folder that is not there: a message names the file, from the
// window, not from the code that writes it.
void TestTactilePicture::failedSaveIsReported()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    // Nothing creates the folder "missing", so the file cannot be opened for writing.
    const QString path = m_folder->path(u"missing/"_s + name);
    m_dialogs->savePath = path;
    controlOf<QAction>(*m_plot, qPrintable(command))->trigger();
    // One message and no more. Had the writing code reported the failure as well, the error would
    // be in m_report, where cleanup looks for it.
    QCOMPARE(m_folder->desktop.messages.size(), 1);
    QVERIFY2(m_folder->desktop.messages[0].contains(path), qPrintable(m_folder->desktop.messages[0]));
    QVERIFY(!QFile::exists(path));
}

// No two of the window's commands share a shortcut, and the new ones work
// from a control with the focus.
void TestTactilePicture::shortcutsAreTheirOwn()
{
    QSet<QString> seen;
    for (const QAction *action : m_plot->findChildren<QAction *>()) {
        // Actions without a shortcut are passed over, or the second of them would count as a
        // clash.
        if (action->shortcut().isEmpty())
            continue;
        const QString keys = action->shortcut().toString();
        QVERIFY2(!seen.contains(keys), qPrintable(keys));
        seen << keys;
    }
    m_plot->activateWindow();
    // Key presses reach a shortcut and focus can be set for certain only once the window is
    // active. Both arrive through events, so the test waits for them.
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    QWidget *focused = controlOf<QWidget>(*m_plot, "Command1");
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(focused, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_dialogs->saveOffers.size(), 2);
    // The number of filters tells which command answered each key: the braille command offers one,
    // the tactile picture four.
    QCOMPARE(m_dialogs->saveOffers[0].nameFilters.size(), 1);
    QCOMPARE(m_dialogs->saveOffers[1].nameFilters.size(), 4);
}

void TestTactilePicture::plotSvgCarriesItsDescription()
{
    m_dialogs->savePath = m_folder->path(u"plot.svg"_s);
    controlOf<QAction>(*m_plot, "mnuSavePlot")->trigger();
    QXmlStreamReader xml(m_folder->read(u"plot.svg"_s));
    QString title, desc;
    // Stops once both have text, so titles and descs further down, inside the drawing, are not
    // reached.
    while (!xml.atEnd() && (title.isEmpty() || desc.isEmpty())) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"title")
            title = xml.readElementText();
        else if (xml.name() == u"desc")
            desc = xml.readElementText();
    }
    QVERIFY(title.startsWith(u"Plot of "_s));
    QVERIFY2(title.contains(u"x² + y² = 1²"_s) || title.contains(u"x²"_s), qPrintable(title));
    QCOMPARE(desc, describePlot(m_plot->plotted()));
}

// A blue line laid through an x axis number: the number's text shows whole,
// with no blue among its pixels.
void TestTactilePicture::tickLabelsLieOverCurves()
{
    const TickLabel &label = tickLabels().front();
    const QRect rect = tickLabelRect(label);
    // The middle row of the number's rectangle, turned from pixels into twips and then into a y of
    // the plot, so that the line runs straight through the digits.
    const double y = screenYToPlot(kTwipsPerPixel * rect.center().y());
    PlottedCurve blue{line(0, y), u"blue"_s, 0x0000FF, {}};
    // From x = -20 to 20 in steps of 0.01. Dividing a whole number each time keeps rounding errors
    // from adding up.
    for (int i = -2000; i <= 2000; ++i)
        blue.points.emplace_back(i / 100.0, y);
    const std::vector<PlottedCurve> curves{blue};
    const QImage image = PlotPicture(curves).toImage(1);
    // The label's rectangle is in window pixels while the image begins at the corner of the
    // picture's area, so this corner is taken off each position.
    const QPoint origin = plotPictureArea().topLeft();
    // Becomes the smallest box around the dark pixels: uniting an empty rectangle with another
    // gives the other, so the first dark pixel sets it.
    QRect text;
    int bluePixels = 0;
    for (int py = rect.top(); py <= rect.bottom(); ++py) {
        for (int px = rect.left(); px <= rect.right(); ++px) {
            const QColor pixel = image.pixelColor(QPoint(px, py) - origin);
            if (pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100)
                text |= QRect(px, py, 1, 1);
        }
    }
    // Without any text the second pass would look at nothing and find no blue, and the test would
    // pass for the wrong reason.
    QVERIFY(!text.isEmpty());
    // Looks inside the box of the text alone, since the line may well show beside the number.
    for (int py = text.top(); py <= text.bottom(); ++py) {
        for (int px = text.left(); px <= text.right(); ++px) {
            const QColor pixel = image.pixelColor(QPoint(px, py) - origin);
            // Low red tells blue from the white background, whose blue is high too.
            bluePixels += pixel.blue() > 150 && pixel.red() < 100;
        }
    }
    QCOMPARE(bluePixels, 0);
}

void TestTactilePicture::pdfsAreTaggedFigures_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("saved plot") << u"saved"_s;
    QTest::newRow("plot printed to a file") << u"printed"_s;
    QTest::newRow("tactile picture") << u"tactile"_s;
}

// Read back by poppler: marked as tagged, and a structure tree whose figure
// carries the plot's description as its alternate text.
void TestTactilePicture::pdfsAreTaggedFigures()
{
    QFETCH(QString, way);
    if (!haveProgram(u"pdfinfo"_s))
        QSKIP("pdfinfo (poppler-utils) is not installed");
    const QString path = m_folder->path(u"plot.pdf"_s);
    m_dialogs->savePath = path;
    if (way == u"saved") {
        controlOf<QAction>(*m_plot, "mnuSavePlot")->trigger();
    } else if (way == u"printed") {
        // Printing goes to the same path as the saved files, so the checks below need not know
        // which way was taken.
        m_dialogs->setUpPrinter = AnsweringDialogs::printInto(path);
        controlOf<QAction>(*m_plot, "mnuPrintPlot")->trigger();
    } else {
        controlOf<QAction>(*m_plot, "mnuSaveTactile")->trigger();
    }
    QVERIFY(m_folder->desktop.messages.isEmpty());
    QCOMPARE(pdfInfo(path, u"Tagged"_s), u"yes"_s);
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_s, {u"-struct-text"_s, path});
    QVERIFY(pdfinfo.waitForFinished());
    const QString structure = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QVERIFY2(structure.contains(u"/Figure"_s) || structure.contains(u"Figure"_s), qPrintable(structure));
    // The figure holds the drawing's own text, the legend's equations or
    // the key's print, as real text.
    QVERIFY2(structure.contains(u"Document\n  Figure\n"_s), qPrintable(structure));
    // Either form will do, as the pieces of an equation may come out parted by tabs or by spaces.
    QVERIFY2(structure.contains(u"y\t=\tx³"_s) || structure.contains(u"y = x³"_s), qPrintable(structure));
    // poppler does not print alternate text: it is read from the file.
    QCOMPARE(alternateTexts(m_folder->read(u"plot.pdf"_s)).value(0), describePlot(m_plot->plotted()));
}

// The class has Q_OBJECT in a .cpp file, so the code that moc makes for it has to be included
// here, after the class.
KURVEX_TEST_MAIN(TestTactilePicture)
#include "tst_tactilepicture.moc"
