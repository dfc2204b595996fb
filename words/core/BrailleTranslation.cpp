#include "words/core/BrailleTranslation.h"

#include <QList>

#include <liblouis.h>

#include <type_traits>
#include <vector>

extern "C" Q_DECL_EXPORT bool kurvexTranslateBraille(const QString *print, const char *tables, QString *braille)
{
    static_assert(std::is_same_v<decltype(&kurvexTranslateBraille), TranslateBraille>);
    const QList<uint> in = print->toUcs4();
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
            return false;
        if (outLength < int(room) && inLength == int(in.size())) {
            *braille = QString::fromUcs4(reinterpret_cast<const char32_t *>(out.data()), outLength);
            return true;
        }
    }
}
