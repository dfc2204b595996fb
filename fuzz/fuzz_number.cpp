// Feeds arbitrary bytes to the number reading rule and checks what must hold
// for any input: no crash, no NaN, both text overloads agree, and writing a
// value read back is stable.
#include "platform/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const double value = readLeadingNumber(bytes);
    if (std::isnan(value))
        std::abort();

    // Every byte is one Latin-1 character, so the wide overload sees the same text.
    const QString wide = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    const double wideValue = readLeadingNumber(QStringView(wide));
    if (std::memcmp(&value, &wideValue, sizeof value) != 0)
        std::abort();

    if (std::isfinite(value)) {
        char first[kFormattedNumberCapacity];
        const std::string_view firstText(first, std::size_t(formatNumber(value, first) - first));
        const double back = readLeadingNumber(firstText);
        char second[kFormattedNumberCapacity];
        const std::string_view secondText(second, std::size_t(formatNumber(back, second) - second));
        if (!std::isfinite(back) || firstText != secondText)
            std::abort();
        if (formatNumber(value) != QLatin1String(firstText.data(), qsizetype(firstText.size())))
            std::abort();
    }
    return 0;
}
