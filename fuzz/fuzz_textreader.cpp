// Feeds arbitrary bytes to the reading of files: fields, numbers and lines,
// and the bytes of a file taken as the text they hold. Checks, for any input, against
// the rules written again in this fuzzer (ReferenceRules.h) or a route of
// its own: every read moves on, so reading ends; fields are what the field
// rule makes of the text; lines split exactly at CR and CR LF; numbers are
// exactly what the number rule makes of their field, so never NaN; fields of
// any bytes, written quoted or bare between commas and line ends, read back
// as they were written; points written the way the program writes them read
// back; UTF-16, with a byte-order mark or known by its NUL bytes, reads as
// the characters it holds, and UTF-8 as UTF-8.
#include "curves/core/PointFile.h"
#include "MemoryChannel.h"
#include "platform/core/NumberText.h"
#include "platform/core/TextReader.h"
#include "ReferenceRules.h"

#include <QByteArrayList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Any mix of reads, chosen by the bytes themselves, takes at least one byte
// each until the end, and then gives nothing.
void checkMixedReads(const QByteArray &text)
{
    TextReader reader(text);
    qsizetype reads = 0;
    while (!reader.atEnd()) {
        require(++reads <= text.size());
        switch (std::uint8_t(text[reads % text.size()]) % 3) {
        case 0:
            require(reader.readField().has_value());
            break;
        case 1: {
            const auto number = reader.readNumber();
            require(number.has_value() && !std::isnan(*number));
            break;
        }
        default:
            require(reader.readLine().has_value());
            break;
        }
    }
    require(!reader.readField() && !reader.readNumber() && !reader.readLine());
}

// Each number read is what the number rule makes of its field: the text up
// to the next blank, comma or line end, blanks before it skipped, and a
// byte-order mark at the start of the text too.
void checkNumbersFollowTheRule(const QByteArray &text)
{
    const auto endsField = [](char c) { return isBlank(c) || c == ',' || c == '\r' || c == '\n'; };
    TextReader reader(text);
    qsizetype pos = 0;
    if (text.startsWith("\xEF\xBB\xBF")) {
        pos = 3;
        if (text.size() == 3) // the mark alone is one empty field
            require(reader.readNumber() == 0.0);
    }
    while (pos < text.size()) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        const qsizetype start = pos;
        while (pos < text.size() && !endsField(text[pos]))
            ++pos;
        const reference::Number expected =
            reference::readNumber(std::string_view(text.constData() + start, std::size_t(pos - start)));
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        if (pos < text.size() && endsField(text[pos]))
            pos += text.mid(pos, 2) == "\r\n" ? 2 : 1;

        const auto number = reader.readNumber();
        const auto same = [&number](double wanted) { return std::memcmp(&*number, &wanted, sizeof wanted) == 0; };
        require(number.has_value() && (same(expected.value) || (expected.alternative && same(*expected.alternative))));
    }
    require(reader.atEnd());
}

void checkFieldsFollowTheRule(const QByteArray &text)
{
    TextReader reader(text);
    for (const std::string &expected : reference::readFields(std::string_view(text.constData(), std::size_t(text.size())))) {
        const auto field = reader.readField();
        require(field && field->toStdString() == expected);
    }
    require(reader.atEnd());
}

// Whether the bytes are UTF-8 as RFC 3629 has it: no overlong forms, no
// surrogates, nothing beyond U+10FFFF, no sequence cut short.
bool isUtf8(const QByteArray &text)
{
    qsizetype at = 0;
    while (at < text.size()) {
        const std::uint8_t lead = std::uint8_t(text[at]);
        int following = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            following = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            following = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            following = 3, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (at + following >= text.size())
            return false;
        for (int i = 1; i <= following; ++i) {
            const std::uint8_t next = std::uint8_t(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += following + 1;
    }
    return true;
}

// UTF-16 in which every character is a character of no surrogate half, with
// a byte-order mark or, in its first 32 characters, high bytes all NUL and
// low bytes none (or the other way round, for big endian), reads as those
// characters, in UTF-8. Anything else that is UTF-8 reads as it is, but for
// a byte-order mark at its start; anything else again reads as the bytes it
// is, each a character of Latin-1.
void checkReadableText(const QByteArray &text)
{
    const bool littleMark = text.startsWith("\xFF\xFE");
    const bool bigMark = text.startsWith("\xFE\xFF");
    const qsizetype start = littleMark || bigMark ? 2 : 0;
    const auto unit = [&text](qsizetype at, bool little) {
        const std::uint8_t first = std::uint8_t(text[at]);
        const std::uint8_t second = std::uint8_t(text[at + 1]);
        return little ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    };
    bool little = littleMark;
    bool big = bigMark;
    if (!littleMark && !bigMark && text.size() >= 2) {
        little = big = true;
        for (qsizetype at = 0; at + 1 < std::min<qsizetype>(text.size(), 64); at += 2) {
            little = little && text[at] != '\0' && text[at + 1] == '\0';
            big = big && text[at] == '\0' && text[at + 1] != '\0';
        }
    }
    const ReadableText read = readableText(text);
    if (!little && !big) {
        if (!isUtf8(text)) {
            require(read.encoding == QStringConverter::Latin1 && read.bytes == text);
            return;
        }
        const qsizetype mark = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        require(read.encoding == QStringConverter::Utf8 && read.bytes == text.sliced(mark));
        return;
    }
    if ((text.size() - start) % 2 != 0)
        return; // a byte left over: no rule says what it is
    QString expected;
    for (qsizetype at = start; at < text.size(); at += 2) {
        const char16_t character = unit(at, little);
        if (character >= 0xD800 && character <= 0xDFFF)
            return; // surrogates: whatever the decoder makes of them, pairs or not
        expected += QChar(character);
    }
    require(read.encoding == QStringConverter::Utf8 && read.bytes == expected.toUtf8());
}

// Lines end at CR or CR LF, which are not part of them: joined with CR they
// give the text back with every CR LF as a lone CR, short of a last CR.
void checkLines(const QByteArray &text)
{
    TextReader reader(text);
    QByteArrayList lines;
    while (const auto line = reader.readLine()) {
        require(!line->contains('\r'));
        lines.append(*line);
    }
    QByteArray expected = text;
    expected.replace("\r\n", "\r");
    if (expected.endsWith('\r'))
        expected.chop(1);
    require(lines.join('\r') == expected);
    require(lines.isEmpty() == text.isEmpty());
}

QByteArray trimmedBlanks(QByteArray field)
{
    while (!field.isEmpty() && isBlank(field.front()))
        field.remove(0, 1);
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    return field;
}

// The bytes split at NUL give the fields, each written in the form it can
// take, the form and what stands around it chosen by its own length and first
// byte. Quoted, a field holds any byte but a quote: commas, line ends and
// blanks at its ends come back as they were; blanks before the opening quote
// and after the closing one do not count. Bare, a field holds any byte but a
// comma or line end, quotes included, short of a quote at its start; blanks
// at its ends do not count, and one left empty is written quoted (an empty
// field at the end of a file would not be read). Fields are separated by a
// comma, CR LF, a lone CR or a lone LF, and a byte-order mark may stand
// before the first.
void checkFieldRoundTrip(const QByteArray &text)
{
    QByteArray written;
    QByteArrayList expected;
    const QByteArrayList pieces = text.split('\0');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QByteArray field = pieces[i];
        const std::uint8_t choice = field.isEmpty() ? 0 : std::uint8_t(field.front());
        const bool quoted = !field.contains('"') && field.size() % 2 == 0;
        if (quoted) {
            written += QByteArray(choice % 3, ' ') + '"' + field + '"' + QByteArray(choice % 2, ' ');
            expected.append(field);
        } else {
            field.replace(',', "").replace('\r', "").replace('\n', "");
            while (!trimmedBlanks(field).isEmpty() && trimmedBlanks(field).front() == '"')
                field.remove(field.indexOf('"'), 1);
            written += trimmedBlanks(field).isEmpty() ? QByteArray("\"\"") : field;
            expected.append(trimmedBlanks(field));
        }
        // The line end writeLine adds ends the last field.
        if (i + 1 < pieces.size()) {
            static const char *const separators[] = {",", "\r\n", "\r", "\n"};
            written += separators[choice % 4];
        }
    }
    // A mark when the last byte asks for one, and always when the first field
    // starts with the bytes of one, which the reader would skip otherwise.
    if (written.startsWith("\xEF\xBB\xBF") || (!text.isEmpty() && std::uint8_t(text.back()) % 2 == 1))
        written.prepend("\xEF\xBB\xBF");

    MemoryChannel channel;
    channel.openReplacement(QStringLiteral("fields"));
    channel.writeLine(QByteArrayView(written));
    channel.close();
    channel.openInput(QStringLiteral("fields"));
    for (const QByteArray &field : expected)
        require(channel.readField() == QString::fromLatin1(field));
    require(channel.atEnd());
}

// Points made of the bytes, written as the point file writes them, read back
// as numbers: each reads as what was written, and none is added or lost.
void checkPointRoundTrip(const std::uint8_t *data, std::size_t size)
{
    std::vector<double> values(size / sizeof(double));
    if (!values.empty())
        std::memcpy(values.data(), data, values.size() * sizeof(double));
    MemoryChannel channel;
    channel.openReplacement(kPointFileName);
    std::vector<double> written;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        writePoint(channel, values[i], values[i + 1]);
        if (std::isfinite(values[i]) && std::isfinite(values[i + 1]))
            written.insert(written.end(), {values[i], values[i + 1]});
    }
    channel.close();

    TextReader reader(channel.files.value(kPointFileName));
    for (const double value : written) {
        const auto back = reader.readNumber();
        require(back.has_value() && std::isfinite(*back));
        require(formatNumber(*back) == formatNumber(value));
    }
    require(reader.atEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    checkMixedReads(text);
    checkFieldsFollowTheRule(text);
    checkNumbersFollowTheRule(text);
    checkLines(text);
    checkFieldRoundTrip(text);
    checkPointRoundTrip(data, size);
    checkReadableText(text);
    return 0;
}
