#include "pictures/core/PaperColours.h"

#include <QTest>

#include <cmath>

// The contrast of two colours by the relative luminance of sRGB, worked out
// here from its definition rather than by the program.
namespace {

double luminance(std::uint32_t rgb)
{
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = double(rgb >> (16 - 8 * i) & 0xFF) / 255;
        sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double contrast(std::uint32_t rgb) { return 1.05 / (luminance(rgb) + 0.05); }

} // namespace

class TestPaperColours : public QObject {
    Q_OBJECT

private slots:
    void everyColourStandsOutOnPaper_data();
    void everyColourStandsOutOnPaper();
};

void TestPaperColours::everyColourStandsOutOnPaper_data()
{
    QTest::addColumn<uint>("screen");
    QTest::addColumn<uint>("paper");
    QTest::addColumn<double>("screenContrast");
    // The plot colour options: only green and cyan are too light.
    QTest::newRow("black") << 0x000000u << 0x000000u << 21.0;
    QTest::newRow("red") << 0xFF0000u << 0xFF0000u << 4.00;
    QTest::newRow("green") << 0x00FF00u << 0x008A00u << 1.37;
    QTest::newRow("blue") << 0x0000FFu << 0x0000FFu << 8.59;
    QTest::newRow("magenta, just enough") << 0xFF00FFu << 0xFF00FFu << 3.14;
    QTest::newRow("cyan") << 0x00FFFFu << 0x008484u << 1.25;
    QTest::newRow("white") << 0xFFFFFFu << 0x767676u << 1.0;
}

void TestPaperColours::everyColourStandsOutOnPaper()
{
    QFETCH(uint, screen);
    QFETCH(uint, paper);
    QFETCH(double, screenContrast);
    QVERIFY(std::abs(contrastOnWhite(screen) - screenContrast) < 0.01);
    QCOMPARE(paperColour(screen), paper);
    QVERIFY(contrast(paperColour(screen)) >= 3);
}

QTEST_GUILESS_MAIN(TestPaperColours)
#include "tst_papercolours.moc"
