#include "words/core/Braille.h"

#include "platform/core/LoadableModule.h"
#include "words/core/BrailleTranslation.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr char32_t kBlankCell = 0x2800;

const char *tablesFor(BrailleGrade grade, bool cells)
{
    // The display table comes first: it decides how the dots are written.
    if (grade == BrailleGrade::Contracted)
        return cells ? "unicode.dis,en-ueb-g2.ctb" : "en-us-brf.dis,en-ueb-g2.ctb";
    return cells ? "unicode.dis,en-ueb-g1.ctb" : "en-us-brf.dis,en-ueb-g1.ctb";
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
