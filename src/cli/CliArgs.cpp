/*
 * Splits the command-line arguments into options and values, and parses bounded whole numbers; bad
 * input throws UsageError with the option's name.
 */
#include "CliArgs.h"

#include <charconv>

namespace lw::cli {

std::string ArgCursor::take()
{
    std::string arg = args_.at(next_++);
    hasInlineValue_ = false;
    // Only arguments starting with "--" and longer than two characters are split, so
    // "--delay-ms=40" gives "--delay-ms" and keeps "40" aside, while "-d=4" stays whole.
    if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
        const std::size_t eq = arg.find('=');
        if (eq != std::string::npos) {
            inlineValue_ = arg.substr(eq + 1);
            hasInlineValue_ = true;
            arg.resize(eq);
        }
    }
    return arg;
}

std::string ArgCursor::value(std::string_view option)
{
    // An inline value is used once; a second call reads the next argument.
    if (hasInlineValue_) {
        hasInlineValue_ = false;
        return inlineValue_;
    }
    if (done())
        throw UsageError("option " + std::string(option) + " needs a value");
    return args_.at(next_++);
}

int parseInt(std::string_view option, const std::string& text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The `ptr != end` check rejects trailing text such as "12ms", and from_chars rejects a
    // leading "+" or spaces.
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        throw UsageError(std::string(option) + " must be a whole number from " + std::to_string(low) + " to "
                         + std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

} // namespace lw::cli
