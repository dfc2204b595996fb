#include "words/core/Braille.h"

#include "platform/core/LoadableModule.h"
#include "words/core/BrailleTranslation.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr char32_t kBlankCell = 0x2800;

const char *tablesFor(BrailleGrade grade, bool cells)
{
    // The display table comes first: it decides how the dots are written.
    if (grade == BrailleGrade::Contracted)
        return cells ? "unicode.dis,en-ueb-g2.ctb" : "en-us-brf.dis,en-ueb-g2.ctb";
    return cells ? "unicode.dis,en-ueb-g1.ctb" : "en-us-brf.dis,en-ueb-g1.ctb";
}

// A symbols-sequence (print between spaces) that mixes letters with digits
// is maths: "2(x", "-0.5x²", "x²/1.5²", "1E+300x". One with no digit ("x²",
// "(x", "y") grade 2 writes as grade 1 would, with the grade 1 sign before a
// letter standing alone.
bool isMaths(QStringView sequence)
{
    return std::any_of(sequence.begin(), sequence.end(), [](QChar c) { return c.isLetter(); }) &&
           std::any_of(sequence.begin(), sequence.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Through the braille module beside the executable, loaded at the first
// translation; nothing when it cannot be loaded.
std::optional<QString> translate(const QString &print, const char *tables)
{
    if (print.isEmpty())
        return QString();
    QString notLoaded;
    const auto translateWith = reinterpret_cast<TranslateBraille>(moduleFunction(
        QCoreApplication::applicationDirPath(), kBrailleModuleFileName, kTranslateBrailleSymbol, notLoaded));
    QString braille;
    if (!translateWith || !translateWith(&print, tables, &braille))
        return std::nullopt;
    return braille;
}

// Words in grade 2, and each maths symbols-sequence letter for letter after
// the grade 1 word indicator (dots 5 6 twice), which holds to the end of the
// sequence. Grade 2 alone writes "2(x" with no indicator: UEB reads that x as
// a letter, since the numeric indicator set grade 1 mode up to the next
// space, but software reading the file back (liblouis's own back-translation
// among it) takes it for the wordsign "it". The sequence's own signs, such as
// the grade 1 sign before a superscript, stay as the grade 1 table writes them.
std::optional<QString> contracted(const QString &print, bool cells)
{
    static const QRegularExpression sequences(QStringLiteral("[^ ]+| +"));
    const QString wordIndicator = cells ? QStringLiteral("\u2830\u2830") : QStringLiteral(";;");
    QString braille;
    QString words; // print waiting for grade 2, up to the next maths
    const auto flushWords = [&] {
        const std::optional<QString> translated = translate(words, tablesFor(BrailleGrade::Contracted, cells));
        words.clear();
        if (translated)
            braille += *translated;
        return translated.has_value();
    };
    for (const QRegularExpressionMatch &match : sequences.globalMatch(print)) {
        if (!isMaths(match.capturedView())) {
            words += match.capturedView();
            continue;
        }
        const std::optional<QString> maths =
            translate(match.captured(), tablesFor(BrailleGrade::Uncontracted, cells));
        if (!flushWords() || !maths)
            return std::nullopt;
        braille += wordIndicator + *maths;
    }
    if (!flushWords())
        return std::nullopt;
    return braille;
}

std::optional<QString> translate(const QString &print, BrailleGrade grade, bool cells)
{
    const QString marked = withMinusSigns(print);
    if (grade == BrailleGrade::Contracted)
        return contracted(marked, cells);
    return translate(marked, tablesFor(grade, cells));
}

} // namespace

QString withMinusSigns(const QString &print)
{
    static const QRegularExpression minus(QStringLiteral(
        // Before a number, a letter or a bracket, at the start or after a
        // blank, an opening bracket or another operator.
        "(?:^|(?<=[ (\\[=+\u00D7\u00F7*/<>\u00B1]))-(?=[0-9\\p{L}(])"
        // Between blanks, subtracting one term from another.
        "|(?<= )-(?= )"
        // After the E of a number's exponent.
        "|(?<=[0-9]E)-(?=[0-9])"));
    return QString(print).replace(minus, QStringLiteral("\u2212"));
}

std::optional<QString> brailleCells(const QString &print, BrailleGrade grade)
{
    return translate(print, grade, true);
}

std::optional<QByteArray> brailleAscii(const QString &print, BrailleGrade grade)
{
    const std::optional<QString> ascii = translate(print, grade, false);
    if (!ascii)
        return std::nullopt;
    return ascii->toLatin1();
}

QStringList wrapBraille(const QString &braille, int cells)
{
    static const QRegularExpression blanks(QStringLiteral("[ \u2800]+"));
    const QChar blank = braille.contains(QChar(kBlankCell)) ? QChar(kBlankCell) : QChar(u' ');
    QStringList lines{QString()};
    for (QString word : braille.split(blanks, Qt::SkipEmptyParts)) {
        QString &line = lines.last();
        if (!line.isEmpty() && line.size() + 1 + word.size() <= cells) {
            line += blank + word;
            continue;
        }
        if (!line.isEmpty())
            lines.append(QString());
        while (word.size() > cells) {
            lines.last() = word.left(cells);
            lines.append(QString());
            word.remove(0, cells);
        }
        lines.last() = word;
    }
    return lines;
}
