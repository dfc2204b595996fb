// Feeds arbitrary bytes to the number reading rule and to the number writer.
//
// Reading, for any input: what the rule written again in this fuzzer
// (ReferenceRules.h) makes of the text, from the bytes and from the same
// bytes as wide text, Latin-1 and UTF-8; so never NaN.
//
// Writing, for the value read and for the first eight bytes taken as a
// double (which reaches every double), checked against the C library as an
// independent reference: the text holds the digits and the decimal exponent
// that printf gives for 15 significant digits, trailing zeros dropped; it is
// in plain form exactly while that exponent lies from -5 to 14 and in E form
// otherwise, each form well made (an exponent of two digits, three only when
// it needs them); strtod reads it back within half a unit of
// its 15th digit; and the program's own reader reads it as strtod does.
#include "platform/core/NumberText.h"
#include "ReferenceRules.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text)
{
    for (const char c : text)
        if (!isDigit(c))
            return false;
    return !text.empty();
}

// Significant digits without trailing zeros, and the decimal exponent of the first.
struct Decimal {
    std::string digits;
    int power = 0;
};

std::string withoutTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// What printf makes of the magnitude, rounded to 15 significant digits.
Decimal reference(double magnitude)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", magnitude); // "d.ddddddddddddddde+XX"
    const std::string_view view(text);
    const std::size_t e = view.find('e');
    return {withoutTrailingZeros(std::string(1, text[0]) + std::string(view.substr(2, e - 2))),
            std::atoi(text + e + 1)};
}

// The digits and exponent a well-made text stands for; the form is checked on the way.
Decimal readDecimal(std::string_view text, bool exponentForm)
{
    Decimal decimal;
    if (exponentForm) {
        // "d" or "d.ddd" with a last digit that is not 0, then "E", a sign and
        // two digits, or three where two do not hold the power.
        const std::size_t e = text.find('E');
        const std::string_view mantissa = text.substr(0, e);
        const std::string_view exponent = text.substr(e + 1);
        require(mantissa.size() == 1 || (mantissa.size() > 2 && mantissa[1] == '.' && allDigits(mantissa.substr(2))));
        require(mantissa[0] >= '1' && mantissa[0] <= '9' && mantissa.back() != '0');
        require((exponent.size() == 3 || exponent.size() == 4) && (exponent[0] == '+' || exponent[0] == '-') &&
                allDigits(exponent.substr(1)));
        require(exponent.size() == 3 || exponent[1] != '0');
        decimal.digits = std::string(1, mantissa[0]) + std::string(mantissa.substr(std::min<std::size_t>(2, mantissa.size())));
        decimal.power = std::atoi(std::string(exponent).c_str());
        return decimal;
    }
    // "ddd", "ddd.ddd" or "0.ddd": no leading zero before another digit, no
    // trailing zero after the point.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    require(allDigits(whole) && (whole == "0" || whole[0] != '0'));
    require(point == std::string_view::npos || (allDigits(fraction) && fraction.back() != '0'));
    const std::string all = std::string(whole) + std::string(fraction);
    const std::size_t first = all.find_first_not_of('0');
    require(first != std::string::npos);
    decimal.digits = withoutTrailingZeros(all.substr(first));
    decimal.power = int(whole.size()) - 1 - int(first);
    return decimal;
}

void checkWritten(double value)
{
    if (!std::isfinite(value))
        return;
    char out[kFormattedNumberCapacity];
    const std::string text(out, formatNumber(value, out));
    if (value == 0) {
        require(text == "0");
        return;
    }

    const bool negative = std::signbit(value);
    require(text.starts_with('-') == negative);
    const std::string_view magnitudeText = std::string_view(text).substr(negative ? 1 : 0);
    const Decimal expected = reference(std::abs(value));
    const bool exponentForm = magnitudeText.find('E') != std::string_view::npos;
    require(exponentForm == (expected.power > 14 || expected.power < -5));
    const Decimal written = readDecimal(magnitudeText, exponentForm);
    require(written.digits == expected.digits && written.power == expected.power);
    require(written.digits.size() <= 15);

    errno = 0;
    const double back = std::strtod(text.c_str(), nullptr);
    const double halfUnit = 0.5 * std::pow(10.0, expected.power - 14);
    if (std::isinf(back)) {
        // Only the largest doubles round above the largest double; the
        // program reads that text as the largest double.
        const double largest = std::copysign(std::numeric_limits<double>::max(), value);
        require(readLeadingNumber(text) == largest && std::abs(largest - value) <= halfUnit);
        return;
    }
    const double ulp = std::nextafter(std::abs(back), std::numeric_limits<double>::infinity()) - std::abs(back);
    require(std::abs(back - value) <= halfUnit + ulp);
    require(readLeadingNumber(text) == back);
}

// The value read is the reference's, to the bit (a zero's sign included).
void checkRead(double value, const reference::Number &expected)
{
    const auto same = [value](double wanted) { return std::memcmp(&value, &wanted, sizeof value) == 0; };
    require(same(expected.value) || (expected.alternative && same(*expected.alternative)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const double value = readLeadingNumber(bytes);
    checkRead(value, reference::readNumber(bytes));

    // The same text as wide characters: every byte one Latin-1 character, and
    // the bytes read as UTF-8, which brings characters above U+00FF too.
    for (const QString &wide : {QString::fromLatin1(bytes.data(), qsizetype(bytes.size())),
                                QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))}) {
        const std::u16string_view units(reinterpret_cast<const char16_t *>(wide.utf16()), std::size_t(wide.size()));
        checkRead(readLeadingNumber(QStringView(wide)), reference::readNumber(reference::narrowed(units)));
    }

    if (std::isfinite(value)) {
        // Writing a value read back is stable.
        char first[kFormattedNumberCapacity];
        const std::string_view firstText(first, std::size_t(formatNumber(value, first) - first));
        const double back = readLeadingNumber(firstText);
        char second[kFormattedNumberCapacity];
        const std::string_view secondText(second, std::size_t(formatNumber(back, second) - second));
        require(std::isfinite(back) && firstText == secondText);
        require(formatNumber(value) == QLatin1String(firstText.data(), qsizetype(firstText.size())));
    }

    checkWritten(value);
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkWritten(raw);
    }
    return 0;
}
