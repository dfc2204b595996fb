/*
 * Decides from a recorded answer whether the terms must be shown, loads and reshapes their text,
 * and records the acceptance that a later decision reads. The functions that touch files share the
 * caller's one channel and close it first, because an earlier call that threw may have left a file
 * open. termsAsShown() touches no file.
 */
#include "shell/TermsGate.h"

#include "platform/core/FileChannel.h"
#include "platform/core/RuntimeError.h"

#include <algorithm>

namespace {

// agree.dat holds one short word; its first field must end within this many
// bytes from the start of the file.
constexpr qint64 kAnswerRoom = 4096;

// Pieces of this length lay out in well under a millisecond each.
constexpr qsizetype kLongestShownLine = 4096;

bool endsLine(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

} // namespace

bool termsMustBeShown(FileChannel &files, const QString &agreePath)
{
    files.close();
    QString state;
    try {
        files.openInputStart(agreePath, kAnswerRoom);
        if (!files.atEnd())
            state = files.readField();
    } catch (const RuntimeError &error) {
        // These two leave state empty, so the terms are shown; other errors go to the caller.
        if (error.number() != RuntimeError::FileNotFound && error.number() != RuntimeError::InputPastEndOfFile)
            throw;
    }
    files.close();
    return state.isEmpty() || state == QLatin1String("no");
}

QString readTermsText(FileChannel &files, const QString &licensePath)
{
    files.close();
    files.openInput(licensePath);
    QString text;
    // lines is the number of the line about to be read: 20000 lines pass, and a 20001st is refused
    // before it is read.
    for (qsizetype lines = 1; !files.atEnd(); ++lines) {
        if (lines > kMostTermsLines)
            throw RuntimeError(RuntimeError::FileTooLarge, licensePath,
                               QStringLiteral("The terms text may have up to %1 lines.").arg(kMostTermsLines));
        text += files.readLine() + QLatin1String("\r\n");
    }
    files.close();
    return text;
}

QString termsAsShown(const QString &terms)
{
    QString text = terms;
    text.replace(QChar(u'\0'), QLatin1Char(' '));
    const QStringView all(text);
    QString shown;
    shown.reserve(all.size() + all.size() / kLongestShownLine + 1);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype lineEnd = start;
        while (lineEnd < all.size() && !endsLine(all[lineEnd]))
            ++lineEnd;
        while (lineEnd - start > kLongestShownLine) {
            const qsizetype blank = all.sliced(start, kLongestShownLine).lastIndexOf(u' ');
            // A blank at index 4000 gives a piece of 4001 characters, the blank staying at its
            // end. With no blank (-1), or one only at index 0, the piece is cut at 4096.
            const qsizetype pieceEnd = start + (blank > 0 ? blank + 1 : kLongestShownLine);
            shown += all.sliced(start, pieceEnd - start);
            shown += QLatin1Char('\n');
            start = pieceEnd;
        }
        // The last line may have no line end, so the step past it is held to the text's size. CR
        // LF is copied in two rounds, the LF as an empty line.
        const qsizetype next = std::min(lineEnd + 1, all.size()); // with its line end
        shown += all.sliced(start, next - start);
        start = next;
    }
    return shown;
}

void recordAcceptance(FileChannel &files, const QString &agreePath)
{
    files.close();
    files.openReplacement(agreePath);
    files.writeLine(QByteArrayView("yes"));
    files.close();
}
