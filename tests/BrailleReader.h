#pragma once

// Braille read back to print by liblouis's back-translation, the route a
// braille reader's software takes, not the program's own.

#include <QString>

#include <liblouis.h>

#include <vector>

// `tables` as liblouis lists them: "unicode.dis,en-ueb-g1.ctb" for Unicode
// braille cells, "en-us-brf.dis,en-ueb-g2.ctb" for a braille ready file.
// The print writes a minus as the hyphen-minus, but its braille is UEB's
// minus sign, which liblouis reads back as the minus sign U+2212: that comes
// back as the print's "-". A word's hyphen stays dots 3 6 and reads back as
// "-" itself; the cells tests tell the two apart.
inline QString readBraille(const QString &braille, const char *tables)
{
    const QList<uint> in = braille.toUcs4();
    std::vector<widechar> out(std::size_t(in.size()) * 4 + 16);
    int inLength = int(in.size());
    int outLength = int(out.size());
    if (!lou_backTranslateString(tables, reinterpret_cast<const widechar *>(in.data()), &inLength, out.data(),
                                 &outLength, nullptr, nullptr, 0))
        return QStringLiteral("<no back-translation>");
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(out.data()), outLength).replace(u'\u2212', u'-');
}

inline QString readUncontractedCells(const QString &cells) { return readBraille(cells, "unicode.dis,en-ueb-g1.ctb"); }
