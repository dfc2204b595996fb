/*
 * Walks once through a text held in memory, taking fields, numbers or lines from one shared
 * position. Each read starts where the last one stopped and steps over the delimiter that ends it,
 * so the kinds can be mixed. Starting at the end gives nullopt, while nothing between two commas
 * is still a field.
 */
#include "platform/TextReader.h"

#include "platform/NumberText.h"

#include <string_view>
#include <utility>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
// A line feed ends a field too, so a file saved with bare line feeds still
// reads its first field cleanly.
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

TextReader::TextReader(QByteArray text) : m_text(std::move(text)) {}

void TextReader::skipBlanks()
{
    while (!atEnd() && isBlank(m_text[m_pos]))
        ++m_pos;
}

void TextReader::skipDelimiter()
{
    if (atEnd())
        return;
    const char c = m_text[m_pos++];
    // CR LF is one delimiter; taken as two, it would leave an empty field between.
    if (c == '\r' && !atEnd() && m_text[m_pos] == '\n')
        ++m_pos;
}

std::optional<QByteArray> TextReader::readField()
{
    if (atEnd())
        return std::nullopt;
    skipBlanks();
    // Commas and line ends inside the quotes belong to the field; with no closing quote, the rest
    // of the text does.
    if (!atEnd() && m_text[m_pos] == '"') {
        const qsizetype start = m_pos + 1;
        qsizetype close = m_text.indexOf('"', start);
        if (close < 0)
            close = m_text.size();
        QByteArray field = m_text.sliced(start, close - start);
        // Whatever stands between the closing quote and the delimiter is dropped.
        m_pos = close + 1;
        while (!atEnd() && m_text[m_pos] != ',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        skipDelimiter();
        return field;
    }
    const qsizetype start = m_pos;
    while (!atEnd() && m_text[m_pos] != ',' && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isBlank(m_text[end - 1]))
        --end;
    skipDelimiter();
    return m_text.sliced(start, end - start);
}

std::optional<double> TextReader::readNumber()
{
    if (atEnd())
        return std::nullopt;
    skipBlanks();
    const qsizetype start = m_pos;
    // A blank ends a number as well, so "1 2,3" is read in three calls.
    while (!atEnd() && !isBlank(m_text[m_pos]) && m_text[m_pos] != ',' && !isLineEnd(m_text[m_pos]))
        ++m_pos;
    const std::string_view field(m_text.constData() + start, size_t(m_pos - start));
    skipBlanks();
    if (!atEnd() && (m_text[m_pos] == ',' || isLineEnd(m_text[m_pos])))
        skipDelimiter();
    return readLeadingNumber(field);
}

std::optional<QByteArray> TextReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype start = m_pos;
    // A bare line feed does not end a line here, though it ends a field.
    qsizetype cr = m_text.indexOf('\r', start);
    if (cr < 0)
        cr = m_text.size();
    m_pos = cr;
    QByteArray line = m_text.sliced(start, cr - start);
    skipDelimiter();
    return line;
}
