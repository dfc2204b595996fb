// Feeds arbitrary bytes to the reading of fields, numbers and lines, and
// checks what must hold for any input: every read moves on, so reading ends;
// lines split exactly at CR and CR LF; numbers are exactly what the number
// rule makes of their field, so never NaN; fields of any bytes, written
// quoted or bare between commas and line ends, read back as they were
// written; and points written the way the program writes them read back.
#include "MemoryChannel.h"
#include "platform/core/NumberText.h"
#include "platform/core/TextReader.h"
#include "plot/core/PointFile.h"

#include <QByteArrayList>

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
        const double expected = readLeadingNumber(std::string_view(text.constData() + start, std::size_t(pos - start)));
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        if (pos < text.size() && endsField(text[pos]))
            pos += text.mid(pos, 2) == "\r\n" ? 2 : 1;

        const auto number = reader.readNumber();
        require(number.has_value() && std::memcmp(&*number, &expected, sizeof expected) == 0);
    }
    require(reader.atEnd());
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
    channel.openOutput(QStringLiteral("fields"));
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
    channel.openOutput(kPointFileName);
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
    checkNumbersFollowTheRule(text);
    checkLines(text);
    checkFieldRoundTrip(text);
    checkPointRoundTrip(data, size);
    return 0;
}
