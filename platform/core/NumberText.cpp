#include "platform/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace {

// ---------------------------------------------------------------------------
// Reading

// Lets "1 000" and numbers broken over lines read as one number. A carriage
// return is deliberately not among them: it ends a line of a file.
constexpr bool isIgnored(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The rule names only ASCII characters, so anything else stops a number. A
// byte above 0x7F already matches none of them; a UTF-16 unit is narrowed to
// '\0', which fits nowhere, so that U+0130 cannot pass for '0'.
struct ByteText {
    std::string_view text;
    std::size_t size() const { return text.size(); }
    char at(std::size_t i) const { return text[i]; }
};

struct Utf16Text {
    QStringView text;
    std::size_t size() const { return std::size_t(text.size()); }
    char at(std::size_t i) const
    {
        const char16_t c = text[qsizetype(i)].unicode();
        return c < 0x80 ? char(c) : '\0';
    }
};

// Walks the text past the characters the rule ignores.
template <typename Text>
class Cursor
{
public:
    explicit Cursor(Text text) : m_text(text) { settle(); }

    // The character that counts next, or '\0' at the end.
    char current() const { return m_current; }
    // Where the current character sits in the text.
    std::size_t position() const { return m_pos; }
    // Just past the last character taken, blanks after it not included.
    std::size_t takenEnd() const { return m_takenEnd; }
    // How many ignored characters it has stepped over so far.
    std::size_t skipped() const { return m_skipped; }

    void take()
    {
        m_takenEnd = ++m_pos;
        settle();
    }
    bool takeDigits()
    {
        const std::size_t start = m_pos;
        while (isDigit(m_current)) {
            // Digit runs are most of a number: step over each run in one go.
            do
                ++m_pos;
            while (m_pos < m_text.size() && isDigit(m_text.at(m_pos)));
            m_takenEnd = m_pos;
            settle();
        }
        return m_pos != start;
    }

private:
    void settle()
    {
        while (m_pos < m_text.size() && isIgnored(m_text.at(m_pos))) {
            ++m_pos;
            ++m_skipped;
        }
        m_current = m_pos < m_text.size() ? m_text.at(m_pos) : '\0';
    }

    Text m_text;
    std::size_t m_pos = 0;
    std::size_t m_takenEnd = 0;
    std::size_t m_skipped = 0;
    char m_current = '\0';
};

int digitValue(char c, int base)
{
    int value = 99;
    if (isDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// "&H..." and "&O...", the cursor standing on the "&". Short ones are 16-bit
// patterns, so "&HFFFF" is -1 while "&HFFFFF" is 1048575.
template <typename Text>
double readWholeNumber(Cursor<Text> &in)
{
    in.take();
    const char kind = in.current();
    const int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
    if (base == 0)
        return 0.0;
    in.take();

    // Unsigned arithmetic wraps, which keeps exactly the low 32 bits of a
    // longer number since both bases are powers of two.
    std::uint32_t bits = 0;
    std::size_t digitCount = 0;
    int digit = digitValue(in.current(), base);
    while (digit >= 0) {
        bits = bits * std::uint32_t(base) + std::uint32_t(digit);
        ++digitCount;
        in.take();
        digit = digitValue(in.current(), base);
    }

    const bool sixteenBit = base == 16 ? digitCount <= 4 : (digitCount <= 6 && bits <= 0177777);
    if (sixteenBit)
        return static_cast<std::int16_t>(bits);
    return static_cast<std::int32_t>(bits);
}

// formatNumber writes the largest doubles as 1.79769313486232E+308, which is
// a little above the largest double; reading that as infinity would turn a
// saved finite number into infinity, so up to that text reads as the largest.
bool atMostLargestWritten(std::string_view significantDigits)
{
    constexpr std::string_view largest = "179769313486232";
    std::size_t k = 0;
    for (const char c : significantDigits) {
        if (c == '.')
            continue;
        const char limit = k < largest.size() ? largest[k] : '0';
        if (c != limit)
            return c < limit;
        ++k;
    }
    return true;
}

// std::from_chars refuses values beyond the range of a double without saying
// on which side they lie; the position of the leading digit decides.
double beyondDoubleRange(std::string_view number)
{
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        if (digits.starts_with('+'))
            digits.remove_prefix(1);
        // An exponent too long for long long is far out of range either way.
        constexpr long long kFarOut = 1'000'000'000;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            exponent = digits.starts_with('-') ? -kFarOut : kFarOut;
        exponent = std::clamp(exponent, -kFarOut, kFarOut);
    }

    // from_chars reads zero without complaint, so a non-zero digit exists.
    const std::size_t first = mantissa.find_first_of("123456789");
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const long long leadingPower = first < point ? (long long)(point - first) - 1 : -(long long)(first - point);
    const long long power = leadingPower + exponent;

    if (power < 0)
        return 0.0;
    if (power == std::numeric_limits<double>::max_exponent10 && atMostLargestWritten(mantissa.substr(first)))
        return std::numeric_limits<double>::max();
    return std::numeric_limits<double>::infinity();
}

// An unsigned number in the form std::from_chars takes.
double parseMagnitude(std::string_view number)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    Q_ASSERT(end == number.data() + number.size());
    if (error == std::errc::result_out_of_range)
        return beyondDoubleRange(number);
    return value;
}

// The accepted characters from begin to end. Unless they are known to be
// clean, they may have blanks between them and a "D" exponent, which
// std::from_chars does not know.
template <typename Text>
double parseMagnitude(Text text, std::size_t begin, std::size_t end, bool clean)
{
    if constexpr (std::is_same_v<Text, ByteText>) {
        // The usual field, such as "-19.99", is parsed where it lies.
        if (clean)
            return parseMagnitude(text.text.substr(begin, end - begin));
    }

    char small[64];
    std::string large; // only for thousands of digits
    char *const cleaned = end - begin <= sizeof small ? small : (large.resize(end - begin), large.data());
    char *out = cleaned;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text.at(i);
        if (!isIgnored(c))
            *out++ = (c == 'D' || c == 'd') ? 'e' : c;
    }
    return parseMagnitude(std::string_view(cleaned, std::size_t(out - cleaned)));
}

// The one place where the rule for reading a number lives.
template <typename Text>
double readNumber(Text text)
{
    Cursor in(text);
    if (in.current() == '&')
        return readWholeNumber(in);

    const char sign = in.current();
    if (sign == '-' || sign == '+')
        in.take();

    const std::size_t begin = in.position();
    const std::size_t skippedBefore = in.skipped();
    bool anyDigit = in.takeDigits();
    if (in.current() == '.') {
        in.take();
        anyDigit = in.takeDigits() || anyDigit;
    }
    if (!anyDigit)
        return 0.0;
    std::size_t end = in.takenEnd();

    const char marker = in.current();
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
        in.take();
        const char exponentSign = in.current();
        if (exponentSign == '-' || exponentSign == '+')
            in.take();
        // Without digits ("1e", "1e+") the exponent never started.
        if (in.takeDigits())
            end = in.takenEnd();
    }

    // Blanks after the number make this false too, which costs only a copy.
    const bool clean = in.skipped() == skippedBefore && marker != 'D' && marker != 'd';
    const double magnitude = parseMagnitude(text, begin, end, clean);
    return sign == '-' ? -magnitude : magnitude;
}

// ---------------------------------------------------------------------------
// Writing

// Plain form for 0.00001 <= |v| < 1e15, counted after rounding.
constexpr int kSmallestPlainPower = -5;
constexpr int kLargestPlainPower = 14;
constexpr int kSignificantDigits = 15;

char *writeText(std::string_view text, char *out)
{
    return std::copy(text.begin(), text.end(), out);
}

} // namespace

double readLeadingNumber(std::string_view text)
{
    return readNumber(ByteText{text});
}

double readLeadingNumber(QStringView text)
{
    return readNumber(Utf16Text{text});
}

char *formatNumber(double value, char *out)
{
    if (std::isnan(value))
        return writeText("nan", out);
    if (std::isinf(value))
        return writeText(value < 0 ? "-inf" : "inf", out);
    if (value == 0.0) // negative zero too
        return writeText("0", out);

    // std::to_chars does the rounding: "-d.dddddddddddddde+XX".
    char rounded[kFormattedNumberCapacity];
    const char *const roundedEnd =
        std::to_chars(rounded, rounded + sizeof rounded, value, std::chars_format::scientific, kSignificantDigits - 1).ptr;
    const char *p = rounded;
    if (*p == '-')
        *out++ = *p++;

    char digits[kSignificantDigits];
    digits[0] = p[0];
    std::memcpy(digits + 1, p + 2, kSignificantDigits - 1);
    const char *exponent = p + kSignificantDigits + 2; // past the digits, "." and "e"
    if (*exponent == '+')
        ++exponent;
    int power = 0;
    std::from_chars(exponent, roundedEnd, power);

    std::string_view significant(digits, kSignificantDigits);
    significant.remove_suffix(significant.size() - 1 - significant.find_last_not_of('0'));

    if (power > kLargestPlainPower || power < kSmallestPlainPower) {
        out = writeText(significant.substr(0, 1), out);
        if (significant.size() > 1) {
            *out++ = '.';
            out = writeText(significant.substr(1), out);
        }
        *out++ = 'E';
        *out++ = power < 0 ? '-' : '+';
        if (std::abs(power) < 10)
            *out++ = '0';
        return std::to_chars(out, out + 3, std::abs(power)).ptr;
    }

    if (power < 0) {
        out = writeText("0.", out);
        out = std::fill_n(out, -power - 1, '0');
        return writeText(significant, out);
    }
    const std::size_t wholeDigits = std::size_t(power) + 1;
    if (significant.size() <= wholeDigits) {
        out = writeText(significant, out);
        return std::fill_n(out, wholeDigits - significant.size(), '0');
    }
    out = writeText(significant.substr(0, wholeDigits), out);
    *out++ = '.';
    return writeText(significant.substr(wholeDigits), out);
}

QString formatNumber(double value)
{
    char text[kFormattedNumberCapacity];
    const char *const end = formatNumber(value, text);
    return QString::fromLatin1(text, end - text);
}
