#pragma once

#include "CliError.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lw::cli {

// The command line itself is wrong: unknown option, missing or malformed value.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line is fine but a file or its contents are not.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks the arguments of one subcommand. Options take their value as the
// next argument or after "=" ("--delay-ms 40", "--delay-ms=40").
class ArgCursor {
public:
    explicit ArgCursor(std::vector<std::string> args) : args_(std::move(args)) {}

    bool done() const { return next_ >= args_.size(); }
    // The next argument; an option's inline "=value" is kept aside for value().
    std::string take();
    // The value of the option just taken.
    std::string value(std::string_view option);

private:
    std::vector<std::string> args_;
    std::size_t next_ = 0;
    std::string inlineValue_;
    bool hasInlineValue_ = false;
};

// A whole decimal number within [low, high], or a UsageError naming the option.
int parseInt(std::string_view option, const std::string& text, int low, int high);

} // namespace lw::cli
