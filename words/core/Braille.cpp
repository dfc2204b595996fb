#include "words/core/Braille.h"

#include <QRegularExpression>

#include <liblouis.h>

#include <vector>

namespace {

constexpr char32_t kBlankCell = 0x2800;

const char *tablesFor(BrailleGrade grade, bool cells)
{
    // The display table comes first: it decides how the dots are written.
    if (grade == BrailleGrade::Contracted)
        return cells ? "unicode.dis,en-ueb-g2.ctb" : "en-us-brf.dis,en-ueb-g2.ctb";
    return cells ? "unicode.dis,en-ueb-g1.ctb" : "en-us-brf.dis,en-ueb-g1.ctb";
}

std::optional<QString> translate(const QString &print, const char *tables)
{
    if (print.isEmpty())
        return QString();
    const QList<uint> in = print.toUcs4();
    static_assert(sizeof(widechar) == sizeof(uint));
    // Contractions shorten, but signs (capitals, numbers, grade 1) lengthen
    // by a few cells a word at most; liblouis stops quietly when the output
    // is full, so a full buffer is tried again twice as large.
    for (std::size_t room = std::size_t(in.size()) * 2 + 16;; room *= 2) {
        std::vector<widechar> out(room);
        int inLength = int(in.size());
        int outLength = int(room);
        if (!lou_translateString(tables, reinterpret_cast<const widechar *>(in.data()), &inLength, out.data(),
                                 &outLength, nullptr, nullptr, 0))
            return std::nullopt;
        if (outLength < int(room) && inLength == int(in.size()))
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(out.data()), outLength);
    }
}

} // namespace

std::optional<QString> brailleCells(const QString &print, BrailleGrade grade)
{
    return translate(print, tablesFor(grade, true));
}

std::optional<QByteArray> brailleAscii(const QString &print, BrailleGrade grade)
{
    const std::optional<QString> ascii = translate(print, tablesFor(grade, false));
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
