/*
 * Turns text into braille pages held in memory, then writes them in one replacement, so a failed
 * translation leaves the file at the path untouched.
 */
#include "words/core/BrailleFile.h"

#include "platform/core/FileReplacement.h"
#include "words/core/Braille.h"

#include <QDir>

std::optional<QByteArray> brailleReadyFile(const QString &text)
{
    QByteArray file;
    int onPage = 0;
    for (const QString &printLine : text.split(u'\n')) {
        const std::optional<QByteArray> braille = brailleAscii(printLine, BrailleGrade::Contracted);
        if (!braille)
            return std::nullopt;
        for (const QString &line : wrapBraille(QString::fromLatin1(*braille), kBrfCellsPerLine)) {
            // The form feed is written only when a further line is due: a text of exactly 25
            // braille lines ends without one, and a 26th line starts page two.
            if (onPage == kBrfLinesPerPage) {
                file += '\f';
                onPage = 0;
            }
            file += line.toLatin1() + "\r\n";
            ++onPage;
        }
    }
    return file;
}

std::optional<QString> saveBrailleReadyFile(const QString &text, const QString &path)
{
    const std::optional<QByteArray> file = brailleReadyFile(text);
    if (!file)
        return kNoBrailleTables;
    if (const std::error_code error = replaceFile(path, *file))
        return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), systemErrorText(error));
    return std::nullopt;
}
