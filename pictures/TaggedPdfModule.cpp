/*
 * Looks up the tagging function by its symbol in the module beside the executable and calls it
 * through a pointer. Either failure fills `failure` and returns nothing; success leaves `failure`
 * as it was.
 */
#include "pictures/TaggedPdfModule.h"

#include "pictures/core/TaggedPdf.h"
#include "platform/core/LoadableModule.h"

#include <QCoreApplication>

std::optional<QByteArray> tagPdfPagesAsFigures(const QByteArray &pdf, const QString &alternateText,
                                               QString &failure)
{
    QString notLoaded;
    // The cast checks nothing: TagPagesAsFigures must match the signature of the module's function
    // exactly.
    const auto tag = reinterpret_cast<TagPagesAsFigures>(moduleFunction(
        QCoreApplication::applicationDirPath(), kTaggedPdfModuleFileName, kTagPagesAsFiguresSymbol, notLoaded));
    if (!tag) {
        failure = QStringLiteral("The PDF document could not be made: Kurvex's tagged PDF module could not be "
                                 "loaded (%1).")
                      .arg(notLoaded);
        return std::nullopt;
    }
    QByteArray tagged;
    if (!tag(&pdf, &alternateText, &tagged)) {
        failure = QStringLiteral("The PDF document could not be made.");
        return std::nullopt;
    }
    return tagged;
}
