#include "platform/core/TextReader.h"

#include "platform/core/NumberText.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
// A line feed ends a field too, so a file saved with bare line feeds still
// reads its first field cleanly.
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool endsNumber(char c) { return isBlank(c) || c == ',' || isLineEnd(c); }

// A number as the program writes them ("-19.99", "1.5E-07") that fills its
// field, read in one go: the rule reads such text exactly the same way, and
// a point file is read twice as fast. Gives nothing for anything else.
std::optional<double> readPlainNumber(const char *begin, const char *end, const char *&fieldEnd)
{
    // std::from_chars would also take "inf" and "nan", which the rule does not.
    const char *const digits = begin != end && *begin == '-' ? begin + 1 : begin;
    if (digits == end || !((*digits >= '0' && *digits <= '9') || *digits == '.'))
        return std::nullopt;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || (stop != end && !endsNumber(*stop)))
        return std::nullopt;
    fieldEnd = stop;
    return value;
}

// UTF-16 without a byte-order mark shows in its NUL bytes: text in Latin
// letters has one in the high byte of every character, and none in the low.
// The first characters decide.
std::optional<QStringConverter::Encoding> unmarkedUtf16(const QByteArray &bytes)
{
    constexpr qsizetype kCharactersLookedAt = 32;
    const qsizetype characters = std::min(bytes.size() / 2, kCharactersLookedAt);
    bool little = characters > 0;
    bool big = characters > 0;
    for (qsizetype i = 0; i < characters; ++i) {
        const char first = bytes.at(2 * i);
        const char second = bytes.at(2 * i + 1);
        little = little && first != '\0' && second == '\0';
        big = big && first == '\0' && second != '\0';
    }
    if (little)
        return QStringConverter::Utf16LE;
    if (big)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

} // namespace

QString textOf(QByteArrayView piece, QStringConverter::Encoding encoding)
{
    if (encoding == QStringConverter::Latin1)
        return QString::fromLatin1(piece);
    // A mark at the start of a piece is part of the text: the file's own was
    // dropped before.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(piece);
}

ReadableText readableText(QByteArray bytes)
{
    std::optional<QStringConverter::Encoding> utf16;
    if (bytes.startsWith("\xFF\xFE"))
        utf16 = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        utf16 = QStringConverter::Utf16BE;
    else
        utf16 = unmarkedUtf16(bytes);
    if (utf16) {
        QStringDecoder decode(*utf16); // drops the mark
        return {QString(decode(bytes)).toUtf8(), QStringConverter::Utf8};
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(bytes));
    if (utf8.hasError())
        return {std::move(bytes), QStringConverter::Latin1};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return {std::move(bytes), QStringConverter::Utf8};
}

TextReader::TextReader(QByteArray text) : m_text(std::move(text)) {}

void TextReader::skipByteOrderMark()
{
    // An editor saving UTF-8 may put one before the text: "no" must still read as "no".
    if (m_pos == 0 && m_text.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

void TextReader::skipBlanks()
{
    while (!atEnd() && isBlank(m_text.at(m_pos)))
        ++m_pos;
}

void TextReader::skipDelimiter()
{
    if (atEnd())
        return;
    const char c = m_text.at(m_pos++);
    if (c == '\r' && !atEnd() && m_text.at(m_pos) == '\n')
        ++m_pos;
}

std::optional<QByteArray> TextReader::readField()
{
    if (atEnd())
        return std::nullopt;
    skipByteOrderMark();
    skipBlanks();
    if (!atEnd() && m_text.at(m_pos) == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype close = m_text.indexOf('"', start);
        if (close < 0)
            close = m_text.size();
        QByteArray field = m_text.sliced(start, close - start);
        // Whatever stands between the closing quote and the delimiter is dropped.
        m_pos = close + 1;
        while (!atEnd() && m_text.at(m_pos) != ',' && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
        skipDelimiter();
        return field;
    }
    const qsizetype start = m_pos;
    while (!atEnd() && m_text.at(m_pos) != ',' && !isLineEnd(m_text.at(m_pos)))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isBlank(m_text.at(end - 1)))
        --end;
    skipDelimiter();
    return m_text.sliced(start, end - start);
}

std::optional<double> TextReader::readNumber()
{
    if (atEnd())
        return std::nullopt;
    skipByteOrderMark();
    skipBlanks();
    const char *const text = m_text.constData();
    const char *const start = text + m_pos;
    const char *const end = text + m_text.size();
    const char *fieldEnd = nullptr;
    std::optional<double> number = readPlainNumber(start, end, fieldEnd);
    if (!number) {
        fieldEnd = std::find_if(start, end, endsNumber);
        number = readLeadingNumber(std::string_view(start, std::size_t(fieldEnd - start)));
    }
    m_pos = fieldEnd - text;
    skipBlanks();
    if (!atEnd() && (m_text.at(m_pos) == ',' || isLineEnd(m_text.at(m_pos))))
        skipDelimiter();
    return number;
}

std::optional<QByteArray> TextReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype start = m_pos;
    qsizetype cr = m_text.indexOf('\r', start);
    if (cr < 0)
        cr = m_text.size();
    m_pos = cr;
    QByteArray line = m_text.sliced(start, cr - start);
    skipDelimiter();
    return line;
}
