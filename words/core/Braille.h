#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Print turned into Unified English Braille by liblouis, with its own tables
// (Debian's liblouis-data). Nothing comes back when liblouis cannot
// translate, which happens only when its tables are missing.

enum class BrailleGrade {
    // Letter for letter: what the tactile picture's labels and equations use,
    // since an equation in UEB is read in grade 1 and reads back exactly.
    Uncontracted,
    // With UEB's contractions, as a braille reader reads words; maths, a
    // symbols-sequence that mixes letters with digits ("2(x", "x²/1²"), in
    // grade 1 after the grade 1 word indicator.
    Contracted,
};

// The print with each hyphen-minus that is a minus sign made the minus sign
// U+2212, which UEB writes as dots 5, 3 6 (liblouis writes a hyphen-minus,
// whatever it stands for, as the hyphen, dots 3 6). It is a minus where it
// begins a term ("-10", "(-1", "= -0.5x", "-(x"), stands alone between terms
// ("x - 1") or signs an exponent ("1.5E-06"); in a word ("x-intercept",
// "half-width") it stays a hyphen. Both translations below do this first.
QString withMinusSigns(const QString &print);

// As Unicode braille cells (U+2800 and up; U+2800 is the blank cell), whose
// low six bits are the raised dots: dot 1 is bit 0 and dot 6 bit 5.
std::optional<QString> brailleCells(const QString &print, BrailleGrade grade);

// As North American Braille ASCII, the 64 characters from space to "_"
// that braille ready files and embossers use.
std::optional<QByteArray> brailleAscii(const QString &print, BrailleGrade grade);

// One line of braille, in cells or in braille ASCII, broken at its blank
// cells into lines of at most `cells`; a word longer than a line is cut
// where the line ends.
QStringList wrapBraille(const QString &braille, int cells);
