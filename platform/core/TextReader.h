#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

#include <optional>

// A file's text as the reader takes it apart, and how what it reads becomes
// text. The reader's delimiters (blanks, commas, quotes, line ends) are the
// same bytes in both encodings, so it splits either correctly.
struct ReadableText {
    QByteArray bytes;
    QStringConverter::Encoding encoding = QStringConverter::Latin1; // or Utf8
};

// A field or line the reader took from a text's bytes, as text.
QString textOf(QByteArrayView piece, QStringConverter::Encoding encoding);

// A file's bytes as the text it holds, whatever an editor saved it as. A file
// that is valid UTF-8 is read as UTF-8 (its byte-order mark dropped); a file
// saved as UTF-16 is read as the text it holds, in UTF-8. A byte-order mark
// says the file is UTF-16; without one, its NUL bytes do: in the first 32
// characters, every high byte NUL and no low one (text in Latin letters).
// Any other file is 8-bit text, each byte a character of Latin-1.
ReadableText readableText(QByteArray bytes);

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
