/*
 * Splits the size text at "*" or "x" and converts each side with parseSignedInt, a std::from_chars
 * wrapper that also accepts leading blanks and a plus sign.
 */
#include "SizeText.h"

#include <charconv>

namespace lw {
namespace {

bool isSeparator(char c) { return c == '*' || c == 'x'; }

} // namespace

std::optional<int> parseSignedInt(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    text.remove_prefix(pos);
    // from_chars accepts a minus but not a plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // A second sign after the plus, as in "+-5", must fail; otherwise from_chars would read it
        // as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+'))
            return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters such as "12 " leave ptr short of end; text left empty after the blanks
    // fails too.
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

std::optional<int> getWidthFromRes(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSeparator(text[i]))
            return parseSignedInt(text.substr(0, i));
    }
    // No separator, as in "240": the width is 0 and counts as success.
    return 0;
}

std::optional<int> getHeightFromRes(std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSeparator(text[i]))
            start = i + 1;
    }
    return parseSignedInt(text.substr(start));
}

} // namespace lw
