// Feeds arbitrary bytes to the reading of fields, numbers and lines, and
// checks what must hold for any input: every read moves on, so reading ends;
// lines split exactly at CR and CR LF; numbers are exactly what the number
// rule makes of their field, so never NaN; and fields and points written the
// way the program writes them read back as they were written.
#include "platform/FileChannel.h"
#include "platform/NumberText.h"
#include "platform/TextReader.h"
#include "plot/PointFile.h"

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

// Keeps what is written in memory; nothing else is asked of it here.
class MemoryChannel : public FileChannel {
public:
    void close() override {}
    void openInput(const QString &) override { std::abort(); }
    void openOutput(const QString &) override { std::abort(); }
    void openReplacement(const QString &) override { std::abort(); }
    bool atEnd() const override { std::abort(); }
    QString readField() override { std::abort(); }
    double readNumber() override { std::abort(); }
    QString readLine() override { std::abort(); }
    void writeLine(QByteArrayView line) override
    {
        written.append(line);
        written.append("\r\n");
    }
    using FileChannel::writeLine;

    QByteArray written;
};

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
// to the next blank, comma or line end, blanks before it skipped.
void checkNumbersFollowTheRule(const QByteArray &text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto endsField = [&](char c) { return isBlank(c) || c == ',' || c == '\r' || c == '\n'; };
    TextReader reader(text);
    qsizetype pos = 0;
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

// Fields without quotes, commas, line ends or blanks at their ends, written
// three to a line between commas, read back one by one.
void checkFieldRoundTrip(const QByteArray &text)
{
    QByteArrayList fields;
    for (QByteArray field : text.split('\0')) {
        field.replace('"', "").replace(',', "").replace('\r', "").replace('\n', "");
        while (!field.isEmpty() && (field.front() == ' ' || field.front() == '\t'))
            field.remove(0, 1);
        while (!field.isEmpty() && (field.back() == ' ' || field.back() == '\t'))
            field.chop(1);
        fields.append(field);
    }
    MemoryChannel channel;
    for (qsizetype i = 0; i < fields.size(); i += 3)
        channel.writeLine(QByteArrayView(fields.mid(i, 3).join(',')));

    TextReader reader(channel.written);
    for (const QByteArray &field : fields)
        require(reader.readField() == field);
    require(reader.atEnd());
}

// Points made of the bytes, written as the point file writes them, read back
// as numbers: each reads as what was written, and none is added or lost.
void checkPointRoundTrip(const std::uint8_t *data, std::size_t size)
{
    std::vector<double> values(size / sizeof(double));
    if (!values.empty())
        std::memcpy(values.data(), data, values.size() * sizeof(double));
    MemoryChannel channel;
    std::vector<double> written;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        writePoint(channel, values[i], values[i + 1]);
        if (std::isfinite(values[i]) && std::isfinite(values[i + 1]))
            written.insert(written.end(), {values[i], values[i + 1]});
    }

    TextReader reader(channel.written);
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
