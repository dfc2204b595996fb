#include "shell/TermsGate.h"

#include "platform/FileChannel.h"
#include "platform/RuntimeError.h"

bool termsMustBeShown(FileChannel &files, const QString &agreePath)
{
    files.close();
    try {
        files.openInput(agreePath);
    } catch (const RuntimeError &error) {
        if (error.number() == RuntimeError::FileNotFound)
            return true;
        throw;
    }
    const QString state = files.atEnd() ? QString() : files.readField();
    files.close();
    return state.isEmpty() || state == QLatin1String("no");
}

QString readTermsText(FileChannel &files, const QString &licensePath)
{
    files.close();
    files.openInput(licensePath);
    QString text;
    while (!files.atEnd())
        text += files.readLine() + QLatin1String("\r\n");
    files.close();
    return text;
}

void recordAcceptance(FileChannel &files, const QString &agreePath)
{
    files.close();
    files.openReplacement(agreePath);
    files.writeLine(QByteArrayView("yes"));
    files.close();
}
