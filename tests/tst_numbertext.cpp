/*
 * Checks the two conversions between text and double: readLeadingNumber, which takes the number a
 * text starts with, and formatNumber, which writes one with up to 15 significant digits. Tables of
 * texts and values pin down each direction on its own, for byte strings and for UTF-16 text. The
 * round trip tests then join the two and ask only that a written text, read back and written
 * again, comes out the same, since 15 digits cannot restore every double. One test switches the C,
 * C++ and Qt locales to a decimal comma and puts them back before it checks its results.
 */
#include "platform/core/NumberText.h"

#include <QLocale>
#include <QTest>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// Seventeen significant digits tell any two finite doubles apart, so a failure message never shows
// the same text for a read and an expected value that differ in the last bit.
QByteArray describe(double value)
{
    return QByteArray::number(value, 'g', 17);
}

// A locale whose C++ streams write "2,5", to show that reading ignores it.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of the
// slot with the same name plus _data. The class holds no fields, so no test depends on what
// another left behind.
class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void readLeadingNumber_data();
    void readLeadingNumber();
    void readWideCharacters_data();
    void readWideCharacters();
    void readIgnoresLocale();

    void formatNumber_data();
    void formatNumber();

    void roundTrip_data();
    void roundTrip();
    void roundTripSweep();
};

// Each row is read by readLeadingNumber() twice, as bytes and as wide text, so a row must hold in
// both forms. The part of a row name before the colon names the rule it belongs to.
void TestNumberText::readLeadingNumber_data()
{
    // The column names and types must match the QFETCH lines in the test, which look them up at
    // run time.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain: integer") << QByteArray("42") << 42.0;
    QTest::newRow("plain: negative decimal") << QByteArray("-19.99") << -19.99;
    QTest::newRow("plain: leading plus") << QByteArray("+7.5") << 7.5;
    QTest::newRow("plain: point first") << QByteArray(".5") << 0.5;
    QTest::newRow("plain: point last") << QByteArray("5.") << 5.0;
    QTest::newRow("plain: leading zeros") << QByteArray("007") << 7.0;
    QTest::newRow("plain: as a point file holds it") << QByteArray("3.33066907387547E-13") << 3.33066907387547e-13;

    // Space, tab and line feed are skipped even between digits, so "1 000" is 1000. A carriage
    // return is not among them and ends the number.
    QTest::newRow("blanks: thousands") << QByteArray("1 000") << 1000.0;
    QTest::newRow("blanks: after sign") << QByteArray("- 3") << -3.0;
    QTest::newRow("blanks: tab") << QByteArray("1\t2") << 12.0;
    QTest::newRow("blanks: line feed") << QByteArray("1\n5") << 15.0;
    QTest::newRow("blanks: around") << QByteArray(" \t 2.5 \n") << 2.5;
    QTest::newRow("blanks: inside exponent") << QByteArray("1 e - 2") << 0.01;
    QTest::newRow("blanks: carriage return stops") << QByteArray("1\r5") << 1.0;
    // The two digits join to 12 across 5000 blanks, which a reader that copied the raw text into a
    // short buffer would miss.
    QTest::newRow("blanks: thousands of them") << "1" + QByteArray(5000, ' ') + "2" << 12.0;

    QTest::newRow("exponent: e") << QByteArray("1e2") << 100.0;
    QTest::newRow("exponent: E negative") << QByteArray("25E-1") << 2.5;
    QTest::newRow("exponent: D") << QByteArray("1D3") << 1000.0;
    QTest::newRow("exponent: d with plus") << QByteArray("1.5d+2") << 150.0;
    // An exponent marker counts only if digits follow it, with or without a sign. Otherwise the
    // mantissa stands as if the text ended before the marker.
    QTest::newRow("exponent: dangling") << QByteArray("1e") << 1.0;
    QTest::newRow("exponent: dangling sign") << QByteArray("1e+") << 1.0;
    QTest::newRow("exponent: dangling sign before a letter") << QByteArray("1e-x5") << 1.0;
    QTest::newRow("exponent: second marker stops") << QByteArray("1e2e3") << 100.0;
    QTest::newRow("exponent: without mantissa") << QByteArray("e5") << 0.0;

    QTest::newRow("stops: comma") << QByteArray("2,5") << 2.0;
    QTest::newRow("stops: second point") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("stops: letters") << QByteArray("abc") << 0.0;
    QTest::newRow("stops: trailing letters") << QByteArray("12abc") << 12.0;
    QTest::newRow("stops: second sign") << QByteArray("--5") << 0.0;
    // Reads the 0 and stops at the x. The C library's strtod would take the whole text as 31.
    QTest::newRow("stops: C hex prefix") << QByteArray("0x1F") << 0.0;
    // The length of 3 keeps the NUL and the 4 in the array; without it the array would end at the
    // NUL and the row would test a plain "3". The literal is split because "\04" would be a single
    // octal escape.
    QTest::newRow("stops: NUL byte") << QByteArray("3\0" "4", 3) << 3.0;
    // Split for a similar reason: a hex escape takes as many hex digits as follow, so the 6 would
    // become part of it.
    QTest::newRow("stops: Latin-1 byte") << QByteArray("5\xB5" "6") << 5.0;
    // formatNumber writes these for infinity and NaN; they are not numbers.
    QTest::newRow("stops: inf is not a number") << QByteArray("inf") << 0.0;
    QTest::newRow("stops: -inf is not a number") << QByteArray("-inf") << 0.0;
    QTest::newRow("stops: nan is not a number") << QByteArray("nan") << 0.0;

    QTest::newRow("empty: nothing") << QByteArray("") << 0.0;
    QTest::newRow("empty: blanks only") << QByteArray(" \t\n") << 0.0;
    QTest::newRow("empty: lone minus") << QByteArray("-") << 0.0;
    QTest::newRow("empty: lone plus") << QByteArray("+") << 0.0;
    QTest::newRow("empty: point") << QByteArray(".") << 0.0;
    QTest::newRow("empty: minus point") << QByteArray("-.") << 0.0;

    // Up to four hex digits, leading zeros counted, are a 16-bit value.
    QTest::newRow("hex: 16-bit all ones") << QByteArray("&HFFFF") << -1.0;
    QTest::newRow("hex: 16-bit largest") << QByteArray("&H7FFF") << 32767.0;
    // The top bit is the sign: 0x8000 is 32768, and 32768 - 65536 = -32768.
    QTest::newRow("hex: 16-bit smallest") << QByteArray("&H8000") << -32768.0;
    QTest::newRow("hex: small") << QByteArray("&H10") << 16.0;
    // After &H, d and e are digits and not exponent markers: 1 * 256 + 13 * 16 + 14 = 478.
    QTest::newRow("hex: lower case, D and E are digits") << QByteArray("&h1de") << 478.0;
    QTest::newRow("hex: five digits are 32-bit") << QByteArray("&H10000") << 65536.0;
    // The same value as &HFFFF, but five digits make it 32-bit, where the top bit is clear, so it
    // reads as 65535 and not as -1.
    QTest::newRow("hex: a leading zero makes five digits") << QByteArray("&H0FFFF") << 65535.0;
    QTest::newRow("hex: 32-bit all ones") << QByteArray("&HFFFFFFFF") << -1.0;
    QTest::newRow("hex: 32-bit largest") << QByteArray("&H7FFFFFFF") << 2147483647.0;
    QTest::newRow("hex: 32-bit smallest") << QByteArray("&H80000000") << -2147483648.0;
    // The leading 1 stands for 2^32 and is dropped. What remains has its top bit clear and so
    // stays positive.
    QTest::newRow("hex: longer keeps the low 32 bits") << QByteArray("&H123456789") << double(0x23456789);
    QTest::newRow("hex: longer, low 32 bits all ones") << QByteArray("&H1FFFFFFFF") << -1.0;
    QTest::newRow("hex: blanks inside") << QByteArray(" & H F F") << 255.0;
    QTest::newRow("hex: stops at non-digit") << QByteArray("&H1G") << 1.0;
    QTest::newRow("hex: no fraction") << QByteArray("&H1.8") << 1.0;
    QTest::newRow("hex: no digits") << QByteArray("&H") << 0.0;
    QTest::newRow("hex: no digits before letter") << QByteArray("&HZ1") << 0.0;
    QTest::newRow("hex: a sign before it is not a number") << QByteArray("-&H10") << 0.0;
    QTest::newRow("octal: small") << QByteArray("&O17") << 15.0;
    QTest::newRow("octal: lower case") << QByteArray("&o7") << 7.0;
    QTest::newRow("octal: 16-bit all ones") << QByteArray("&O177777") << -1.0;
    QTest::newRow("octal: 16-bit smallest") << QByteArray("&O100000") << -32768.0;
    // Octal 200000 is 65536, one more than 16 bits can hold, so six digits alone do not make a
    // value 16-bit. The next row has a value that would fit, but its seven digits make it 32-bit.
    QTest::newRow("octal: six digits beyond 16 bits are 32-bit") << QByteArray("&O200000") << 65536.0;
    QTest::newRow("octal: seven digits are 32-bit") << QByteArray("&O0177777") << 65535.0;
    QTest::newRow("octal: 32-bit all ones") << QByteArray("&O37777777777") << -1.0;
    // Octal 40000000001 is 2^32 + 1, whose low 32 bits are 1.
    QTest::newRow("octal: longer keeps the low 32 bits") << QByteArray("&O40000000001") << 1.0;
    QTest::newRow("octal: stops at 8") << QByteArray("&O78") << 7.0;
    QTest::newRow("ampersand: other letter") << QByteArray("&B101") << 0.0;
    QTest::newRow("ampersand: alone") << QByteArray("&") << 0.0;

    QTest::newRow("range: overflow") << QByteArray("1e999") << kInf;
    QTest::newRow("range: negative overflow") << QByteArray("-1e999") << -kInf;
    // The exponent itself overflows any integer type, yet its sign must still decide between
    // infinity here and zero in the next row.
    QTest::newRow("range: exponent beyond any integer") << QByteArray("1e99999999999999999999") << kInf;
    QTest::newRow("range: negative exponent beyond any integer") << QByteArray("1e-99999999999999999999") << 0.0;
    QTest::newRow("range: 400-digit number") << "9" + QByteArray(399, '9') << kInf;
    QTest::newRow("range: negative 400-digit number") << "-1" + QByteArray(399, '0') << -kInf;
    QTest::newRow("range: 400 zeros after the point") << "0." + QByteArray(400, '0') + "1" << 0.0;
    QTest::newRow("range: below the smallest denormal") << QByteArray("-1e-400") << 0.0;
    QTest::newRow("range: denormal") << QByteArray("1e-320") << 1e-320;
    // A zero mantissa wins over any exponent: the result is 0, not infinity or NaN.
    QTest::newRow("range: zero with huge exponent") << QByteArray("0e99999") << 0.0;
    QTest::newRow("range: largest double") << QByteArray("1.7976931348623157e308") << kLargest;
    // formatNumber writes the largest doubles this way, just above the largest.
    QTest::newRow("range: largest as written") << QByteArray("1.79769313486232E+308") << kLargest;
    // Plain rounding to nearest would give infinity, because the text lies more than half a step
    // beyond the largest double, 1.7976931348623157E+308.
    QTest::newRow("range: negative largest as written") << QByteArray("-1.79769313486232E+308") << -kLargest;
    // The same value spelled with 18 digits and a smaller exponent, so it is the value that is
    // accepted and not one spelling of it.
    QTest::newRow("range: largest as written, other form") << QByteArray("179769313486232000e291") << kLargest;
    QTest::newRow("range: just above largest as written") << QByteArray("1.797693134862321E+308") << kInf;

    // Doubles near 1e20 are 16384 apart, so the .5 is lost in rounding.
    QTest::newRow("long: 20 zeros then .5") << "1" + QByteArray(20, '0') + ".5" << 1e20;
    // 2^53 + 1 lies halfway between two doubles: only the far digit decides.
    const QByteArray halfway = "9007199254740993." + QByteArray(3000, '0');
    // The neighbours are 9007199254740992 and 9007199254740994. An exact tie goes to the one with
    // the even mantissa, the lower.
    QTest::newRow("long: exact halfway ties to even") << halfway << 9007199254740992.0;
    // The 1 after 3000 zeros lifts the value above the tie. A reader that cut off long texts would
    // still return the lower neighbour.
    QTest::newRow("long: far digit breaks the tie") << halfway + "1" << 9007199254740994.0;
    QTest::newRow("long: dangling exponent") << "1" + QByteArray(100, '0') + "e+" << 1e100;
}

// The free function shares its name with this slot, so the leading :: is needed to reach it.
void TestNumberText::readLeadingNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const double bytes = ::readLeadingNumber(std::string_view(text.constData(), text.size()));
    // Compares with == because QCOMPARE allows doubles a small relative difference and would
    // accept a neighbouring double, as in the rows around 2^53. Zero and negative zero count as
    // equal here.
    QVERIFY2(bytes == expected, "read " + describe(bytes) + ", expected " + describe(expected));

    // fromLatin1 turns each byte into the character with the same code. The temporary string lives
    // until the end of the statement, long enough for the view.
    const double wide = ::readLeadingNumber(QStringView(QString::fromLatin1(text)));
    QVERIFY2(wide == expected, "wide text read " + describe(wide) + ", expected " + describe(expected));
}

void TestNumberText::readWideCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("no-break space is not a blank") << QStringLiteral("2\u00A05") << 2.0;
    QTest::newRow("en quad stops") << QStringLiteral("1\u20002") << 1.0;
    QTest::newRow("fullwidth digit is no digit") << QStringLiteral("\uFF11") << 0.0;
    // Their low byte is an ASCII digit, blank or point; it must not count.
    QTest::newRow("U+0130 is no digit") << QStringLiteral("1\u0130") << 1.0;
    // Cut to its low byte, 0x20, this character would be a space and the text would read as 12.
    QTest::newRow("U+0120 is no blank") << QStringLiteral("1\u01202") << 1.0;
    // Cut to 0x2E it would be a point and the text would read as 1.5.
    QTest::newRow("U+012E is no point") << QStringLiteral("1\u012E5") << 1.0;
}

void TestNumberText::readWideCharacters()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(::readLeadingNumber(QStringView(text)), expected);
}

// The locales are global to the process and a failed QCOMPARE returns at once. So the results are
// stored first, the locales restored next, and the checks come last; otherwise a failure would
// leave the comma in force for the tests that follow.
void TestNumberText::readIgnoresLocale()
{
    // A null name only asks for the current locale. The answer is copied because a later setlocale
    // call may overwrite the string it points to.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // The new locale owns the facet and deletes it with its last copy, so there is no delete here.
    const std::locale previousCpp = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const QLocale previousQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    bool commaC = false;
    // setlocale returns null for a locale that is not installed and changes nothing, so the loop
    // can try one name after another. The decimal point is checked too, since the name alone does
    // not prove a comma.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
            commaC = true;
            break;
        }
    }
    if (!commaC)
        qInfo("No comma-decimal C locale is installed; only the C++ and Qt locales use a comma here.");

    const double point = ::readLeadingNumber(std::string_view("2.5"));
    const double comma = ::readLeadingNumber(std::string_view("2,5"));
    const QString written = ::formatNumber(2.5);

    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previousCpp);
    QLocale::setDefault(previousQt);

    QCOMPARE(point, 2.5);
    QCOMPARE(comma, 2.0);
    QCOMPARE(written, QStringLiteral("2.5"));
}

void TestNumberText::formatNumber_data()
{
    // A const char * streamed into a row is stored as a QString, which is why plain literals fit
    // the second column.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole: -15") << -15.0 << "-15";
    QTest::newRow("whole: 11") << 11.0 << "11";
    QTest::newRow("whole: 15") << 15.0 << "15";
    QTest::newRow("whole: trailing zeros stay") << 100.0 << "100";
    QTest::newRow("zero") << 0.0 << "0";
    // The sign of zero is dropped.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("fraction: 0.5") << 0.5 << "0.5";
    QTest::newRow("fraction: -0.5") << -0.5 << "-0.5";
    // The sum is 0.30000000000000004 to 17 digits; rounding to 15 removes the error.
    QTest::newRow("fraction: sum with binary error") << 0.1 + 0.2 << "0.3";
    QTest::newRow("fraction: a third") << 1.0 / 3 << "0.333333333333333";
    // -4499 / 300 is -14.99666..., and two digits before the point leave 13 after it.
    QTest::newRow("fraction: rounded to 15 digits") << (1001 - 5500) / 300.0 << "-14.9966666666667";
    QTest::newRow("fraction: noise beyond 15 digits") << 19.990000000000656 << "19.9900000000007";

    // Plain form while 0.00001 <= |v| < 1e15 after rounding to 15 digits.
    QTest::newRow("large: 1e14") << 1e14 << "100000000000000";
    QTest::newRow("large: just below 1e15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("large: rounds down below 1e15") << 999999999999999.4 << "999999999999999";
    // The plain or exponent form is chosen after rounding: to 15 digits this value is
    // 1000000000000000, which is no longer below the limit.
    QTest::newRow("large: rounds up to 1e15") << 999999999999999.9 << "1E+15";
    QTest::newRow("large: 1e15") << 1e15 << "1E+15";
    QTest::newRow("large: negative below 1e15") << -999999999999999.0 << "-999999999999999";
    QTest::newRow("large: negative 1e15") << -1e15 << "-1E+15";
    QTest::newRow("large: rounded mantissa") << 123456789012345678.0 << "1.23456789012346E+17";
    QTest::newRow("large: three exponent digits") << 1e100 << "1E+100";
    QTest::newRow("large: largest double") << kLargest << "1.79769313486232E+308";
    QTest::newRow("large: negative largest double") << -kLargest << "-1.79769313486232E+308";

    QTest::newRow("small: 0.00001") << 0.00001 << "0.00001";
    // The zeros after the point are not significant digits, so all 15 digits from the 1 onwards
    // are kept.
    QTest::newRow("small: 15 digits at 0.00001") << 0.0000123456789012345 << "0.0000123456789012345";
    // There are more nines than 15 digits can hold, so the value rounds up to 0.00001 and gets the
    // plain form. The next row has just 15 nines and keeps its exponent.
    QTest::newRow("small: rounds up to 0.00001") << 0.000009999999999999999 << "0.00001";
    // The exponent has a sign and at least two digits, hence E-06, and a third only when needed.
    QTest::newRow("small: just below 0.00001") << 9.99999999999999e-6 << "9.99999999999999E-06";
    QTest::newRow("small: negative 0.00001") << -0.00001 << "-0.00001";
    QTest::newRow("small: negative below 0.00001") << -9.99999999999999e-6 << "-9.99999999999999E-06";
    QTest::newRow("small: 1.5e-6") << 1.5e-6 << "1.5E-06";
    QTest::newRow("small: as a point file holds it") << 3.33066907387547e-13 << "3.33066907387547E-13";
    QTest::newRow("small: three exponent digits") << -1e-100 << "-1E-100";
    QTest::newRow("small: smallest denormal")
        << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";

    // The program never writes these; the text only has to be defined.
    QTest::newRow("not finite: infinity") << kInf << "inf";
    QTest::newRow("not finite: minus infinity") << -kInf << "-inf";
    QTest::newRow("not finite: NaN") << std::numeric_limits<double>::quiet_NaN() << "nan";
}

void TestNumberText::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(::formatNumber(value), expected);

    // The second overload writes into the caller's buffer and returns the end of the text. The
    // length is taken from that pointer, so the check does not rely on a terminating NUL.
    char buffer[kFormattedNumberCapacity];
    const char *end = ::formatNumber(value, buffer);
    QCOMPARE(QString::fromLatin1(buffer, end - buffer), expected);
}

// There is no expected column: roundTripFault() derives what must hold from the value itself.
void TestNumberText::roundTrip_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("tenth") << 0.1;
    QTest::newRow("sum with binary error") << 0.1 + 0.2;
    // Written as 9.00719925474099E+15, this reads back as 9007199254740990, a different double.
    // The test passes because that double is written the same way.
    QTest::newRow("2^53 + 2") << 9007199254740994.0;
    QTest::newRow("just below 1e15") << 999999999999999.9;
    QTest::newRow("just below 0.00001") << 0.000009999999999999999;
    QTest::newRow("16 significant digits") << 1.234567890123456;
    QTest::newRow("largest double") << kLargest;
    QTest::newRow("negative largest double") << -kLargest;
    // Rounds to the same 15 digits as the largest double, so its text too reads back as the
    // largest.
    QTest::newRow("next below largest") << std::nextafter(kLargest, 0.0);
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("largest denormal") << std::nextafter(std::numeric_limits<double>::min(), 0.0);
    QTest::newRow("smallest denormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("negative smallest denormal") << -std::numeric_limits<double>::denorm_min();
    QTest::newRow("plot sample") << 2 * std::sqrt(19.99 * 19.99 - 1);
}

namespace {

// The text read back must be the double nearest to the written text, which
// shows as formatting it again giving the same text.
QByteArray roundTripFault(double value)
{
    const QString text = formatNumber(value);
    const double back = readLeadingNumber(QStringView(text));
    // Catches a text rounded up past the largest double that then reads as infinity. The value
    // passed in must be finite itself: infinity is written "inf", which reads as 0 and would be
    // reported as a fault.
    if (!std::isfinite(back))
        return describe(value) + " written as " + text.toLatin1() + " reads back as " + describe(back);
    const QString again = formatNumber(back);
    if (again != text)
        return describe(value) + " written as " + text.toLatin1() + " but its reading as " + again.toLatin1();
    // An empty result means that no fault was found; the callers test for it with isEmpty().
    return {};
}

} // namespace

void TestNumberText::roundTrip()
{
    QFETCH(double, value);
    const QByteArray fault = roundTripFault(value);
    QVERIFY2(fault.isEmpty(), fault.constData());
}

void TestNumberText::roundTripSweep()
{
    // A fixed seed: the same values on every run and every machine.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // The mantissa stays below 10, so even the power 307 gives a finite value below 1e308, while
    // the lowest powers reach into the denormals.
    std::uniform_int_distribution<int> power(-320, 307);
    std::uniform_int_distribution<int> sign(0, 1);

    for (int i = 0; i < 4000; ++i) {
        const double scaled = mantissa(random) * std::pow(10.0, power(random));
        const double value = sign(random) ? -scaled : scaled;
        const QByteArray fault = roundTripFault(value);
        QVERIFY2(fault.isEmpty(), fault.constData());
    }
    // Raw bit patterns reach the values decimal scaling cannot hit exactly.
    for (int i = 0; i < 2000; ++i) {
        const double value = std::bit_cast<double>(std::uint64_t(random()));
        // About one pattern in 2048 has all exponent bits set and is an infinity or a NaN, whose
        // text is not read back as a number.
        if (!std::isfinite(value))
            continue;
        const QByteArray fault = roundTripFault(value);
        QVERIFY2(fault.isEmpty(), fault.constData());
    }
}

// Runs the tests without creating an application object, which none of them needs.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
