#pragma once

// The program's reading rules written a second time, plainly and from their
// statement rather than from the program, for the fuzzers to hold the
// program's readers to. Slow where that keeps them plain; they share no code
// with the program.

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtod in the C locale, whatever the process's locale is.
inline double cStrtod(const char *text, char **end = nullptr)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, end, c);
}

// What a number written out as digits, a point and an exponent ("123.4e-5")
// stands for, with the program's rule beyond the doubles: too large is
// infinity, except that everything up to 1.79769313486232E+308, which the
// program writes for the largest doubles, is the largest double.
struct Magnitude {
    double value;
    bool tiny; // below the normal doubles: the program may give 0 instead
};

inline Magnitude magnitude(const std::string &number)
{
    const double value = cStrtod(number.c_str());
    if (!std::isinf(value))
        return {value, value < DBL_MIN};
    // The digits from the first significant one, and that one's power of ten.
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    std::string all;
    std::size_t wholeDigits = std::string::npos;
    for (const char c : mantissa) {
        if (c == '.')
            wholeDigits = all.size();
        else
            all += c;
    }
    if (wholeDigits == std::string::npos)
        wholeDigits = all.size();
    const std::size_t first = all.find_first_not_of('0'); // there is one: the value is not 0
    std::string digits = all.substr(first);
    constexpr long kFarOut = 1'000'000'000;
    const long exponent = e == std::string::npos ? 0 : std::strtol(number.c_str() + e + 1, nullptr, 10);
    const long power = long(wholeDigits) - 1 - long(first) + std::max(-kFarOut, std::min(exponent, kFarOut));
    std::string largest = "179769313486232";
    while (digits.size() > largest.size() && digits.back() == '0')
        digits.pop_back();
    largest.resize(std::max(largest.size(), digits.size()), '0');
    digits.resize(largest.size(), '0');
    const bool withinWritten = power < 308 || (power == 308 && digits <= largest);
    return {withinWritten ? DBL_MAX : INFINITY, false};
}

// "&H" and "&O" numbers, the text standing after the "&": up to four hex
// digits (six octal digits up to 177777) are a 16-bit signed value; longer
// ones are the low 32 bits as a signed value.
inline double wholeNumber(std::string_view text)
{
    if (text.empty())
        return 0;
    const char kind = text[0];
    const bool hex = kind == 'H' || kind == 'h';
    if (!hex && kind != 'O' && kind != 'o')
        return 0;
    std::string digits;
    for (const char c : text.substr(1)) {
        const bool fits = hex ? (isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) : (c >= '0' && c <= '7');
        if (!fits)
            break;
        digits += c;
    }
    if (digits.empty())
        return 0;
    const int base = hex ? 16 : 8;
    // The low 32 bits are in the last 8 hex digits, or the last 11 octal ones.
    const std::size_t lowDigits = hex ? 8 : 11;
    const std::string low = digits.size() > lowDigits ? digits.substr(digits.size() - lowDigits) : digits;
    const std::uint64_t lowValue = std::strtoull(low.c_str(), nullptr, base) & 0xFFFFFFFFu;
    const bool sixteenBit = hex ? digits.size() <= 4 : digits.size() <= 6 && lowValue <= 0177777;
    if (sixteenBit)
        return double(std::int16_t(std::uint16_t(lowValue)));
    return double(std::int32_t(std::uint32_t(lowValue)));
}

// The number at the start of a box's text, by the rule: blanks, tabs and
// line feeds anywhere are ignored; then an optional sign, digits with at most
// one "." and an optional exponent ("E" or "D" in either case, an optional
// sign, digits), or "&H"/"&O" and a whole number; reading stops at the first
// character that does not fit, and no number at the start gives 0. Either
// value is allowed where `alternative` is set.
struct Number {
    double value;
    std::optional<double> alternative;
};

inline Number readNumber(std::string_view text)
{
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    if (!s.empty() && s[0] == '&')
        return {wholeNumber(std::string_view(s).substr(1)), std::nullopt};
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string number;
    bool point = false;
    bool digit = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i]))
            digit = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
        number += s[i];
    }
    if (!digit)
        return {0.0, std::nullopt};
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        const std::size_t firstDigit = j;
        while (j < s.size() && isDigit(s[j]))
            exponent += s[j++];
        if (j > firstDigit)
            number += exponent;
    }
    const Magnitude read = magnitude(number);
    const double sign = negative ? -1.0 : 1.0;
    return {sign * read.value, read.tiny ? std::optional<double>(sign * 0.0) : std::nullopt};
}

// A box's text as the wide reader sees it: a character above U+007F fits
// nowhere, so the number ends there.
inline std::string narrowed(std::u16string_view text)
{
    std::string narrow;
    for (const char16_t c : text) {
        if (c > 0x7F)
            break;
        narrow += char(c);
    }
    return narrow;
}

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }
inline bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The fields of a file, by the rule: leading blanks are skipped; a field
// starting with a double quote runs to the next one and is taken without
// them, whatever follows up to the delimiter dropped; any other runs to the
// next comma or line end and loses trailing blanks. A comma, CR, LF or CR LF
// ends a field; a UTF-8 byte-order mark at the very start is skipped. The
// end of the text ends the fields.
inline std::vector<std::string> readFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    if (i == 3 && text.size() == 3)
        fields.emplace_back(); // the mark alone is an empty field
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        std::string field;
        if (i < text.size() && text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"')
                field += text[i++];
            ++i;
            while (i < text.size() && text[i] != ',' && !isLineEnd(text[i]))
                ++i;
        } else {
            while (i < text.size() && text[i] != ',' && !isLineEnd(text[i]))
                field += text[i++];
            while (!field.empty() && isBlank(field.back()))
                field.pop_back();
        }
        if (i < text.size())
            i += text.substr(i, 2) == "\r\n" ? 2 : 1;
        fields.push_back(field);
    }
    return fields;
}

} // namespace reference
