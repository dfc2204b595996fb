#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// A file's bytes as the 8-bit text the program reads: a file an editor saved
// as UTF-16 is read as the text it holds, each character that 8 bits cannot
// hold becoming "?", as in the system's code page. A byte-order mark says the
// file is UTF-16; without one, its NUL bytes do: in the first 32 characters,
// every high byte NUL and no low one (text in Latin letters). Any other file
// comes back as it is.
QByteArray eightBitText(QByteArray bytes);

// Reads fields, numbers and lines from the bytes of an 8-bit text file, the
// way the program's files are read. Each read gives nothing once the end of
// the text has been reached.
class TextReader {
public:
    explicit TextReader(QByteArray text = {});

    bool atEnd() const { return m_pos >= m_text.size(); }

    // A field: a byte-order mark (UTF-8) at the very start of the text is
    // skipped, as are leading blanks; a field starting with a double
    // quote runs to the next double quote and is taken without the quotes;
    // any other field runs to the next comma or line end and loses trailing
    // blanks. The delimiter after the field is consumed.
    std::optional<QByteArray> readField();

    // A number: like a field (a byte-order mark at the start skipped too), but
    // a blank also ends it; read by the leading-number rule.
    std::optional<double> readNumber();

    // A line ends at CR LF or at a lone CR; a lone LF stays inside the line.
    // Every byte of it is kept, a byte-order mark too.
    std::optional<QByteArray> readLine();

private:
    void skipByteOrderMark();
    void skipBlanks();
    void skipDelimiter();

    // Read with at(): operator[] on a non-const QByteArray checks for
    // sharing at every byte.
    QByteArray m_text;
    qsizetype m_pos = 0;
};
