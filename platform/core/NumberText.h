#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

// How the program reads numbers typed into a box or stored in a file, and how
// it writes them. Both ignore the user's locale: "." is always the decimal point.

// Reads the number at the start of the text: blanks, tabs and line feeds are
// ignored anywhere (a carriage return is not); an optional sign, digits with
// at most one ".", and an optional exponent ("E" or "D", either case, optional
// sign, digits); or, with no sign before it, a whole number after "&H"
// (hexadecimal) or "&O" (octal): up to four hex digits, or six octal digits
// up to &O177777, are a 16-bit signed value, longer ones the low 32 bits as a
// signed value. Reading stops at the first character that does not fit;
// text with no number at its start gives 0 (so do "inf" and "nan"). A value
// too large for a double gives +/- infinity, except that what formatNumber
// writes for the largest doubles reads back as the largest double; a value
// too small gives 0 or a denormal. The QStringView overload stops at any
// character above U+00FF and otherwise reads exactly like the 8-bit one.
double readLeadingNumber(std::string_view text);
double readLeadingNumber(QStringView text);

// Enough room for any text formatNumber writes.
constexpr int kFormattedNumberCapacity = 32;

// Writes the number rounded to 15 significant digits in its shortest plain
// decimal form ("0.5", "-15", "19.9900000000007") while 0.00001 <= |value|
// < 1e15 after rounding, and in exponent form otherwise ("1E+15",
// "3.33066907387547E-13"). Zero, negative zero included, is "0". Infinity and
// NaN come out as "inf", "-inf" and "nan", which do not read back; the
// program never writes them. Returns the end of what was written into out.
char *formatNumber(double value, char *out);
QString formatNumber(double value);
