/*
 * Parses clip times written as "S[.mmm]" or "H:MM:SS[.mmm]" into milliseconds, and formats
 * milliseconds back as "HH:MM:SS.mmm". Small helpers read digit runs and the fraction, and
 * parseClipTime combines them and refuses any result that does not fit in an int.
 */
#include "ClipTime.h"

#include <cstdint>
#include <cstdio>
#include <limits>

namespace lw {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A run of decimal digits; nullopt when empty, not all digits or too large.
std::optional<std::int64_t> digits(std::string_view text, std::size_t maxLength = 9)
{
    // The length limit (9 by default) keeps the value far below int64 overflow, even after the
    // hour and minute multiplications.
    if (text.empty() || text.size() > maxLength)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// ".mmm" with one to three digits, as milliseconds; an absent fraction is 0.
std::optional<std::int64_t> fraction(std::string_view text)
{
    if (text.empty())
        return 0;
    if (text.front() != '.')
        return std::nullopt;
    const auto value = digits(text.substr(1), 3);
    if (!value)
        return std::nullopt;
    std::int64_t ms = *value;
    // Missing digits are padded on the right: ".5" becomes 500 and ".05" becomes 50. A lone "." is
    // rejected because its digit run is empty.
    for (std::size_t n = text.size() - 1; n < 3; ++n)
        ms *= 10;
    return ms;
}

std::optional<int> fitsInt(std::int64_t ms)
{
    if (ms > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(ms);
}

} // namespace

std::optional<int> parseClipTime(std::string_view text)
{
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const auto ms = fraction(dot == std::string_view::npos ? std::string_view{} : text.substr(dot));
    if (!ms)
        return std::nullopt;

    const std::size_t firstColon = whole.find(':');
    if (firstColon == std::string_view::npos) {
        const auto seconds = digits(whole);
        // A plain seconds count may be as large as nine digits allows, so "90" means 90000 ms.
        return seconds ? fitsInt(*seconds * 1000 + *ms) : std::nullopt;
    }
    const std::size_t secondColon = whole.find(':', firstColon + 1);
    if (secondColon == std::string_view::npos)
        return std::nullopt;
    // A third colon leaves a ':' inside the seconds field, which digits() rejects.
    const auto hours = digits(whole.substr(0, firstColon), 5);
    const auto minutes = digits(whole.substr(firstColon + 1, secondColon - firstColon - 1), 2);
    const auto seconds = digits(whole.substr(secondColon + 1), 2);
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    // For example, "1:02:03.4" gives ((1*60+2)*60+3)*1000+400 = 3723400.
    return fitsInt(((*hours * 60 + *minutes) * 60 + *seconds) * 1000 + *ms);
}

std::string clipTimeText(int ms)
{
    char text[32];
    // For 3723400, this prints "01:02:03.400".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", ms / 3600000, ms / 60000 % 60,
                  ms / 1000 % 60, ms % 1000);
    return text;
}

} // namespace lw
