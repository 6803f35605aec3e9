#pragma once

#include <stdexcept>
#include <string>

namespace lw {

// Exit statuses of the command line.
constexpr int kExitBadInput = 1;
constexpr int kExitBadUsage = 2;

// A failure the command line reports as one line on stderr before it exits
// with `status`.
class CliError : public std::runtime_error {
public:
    CliError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

[[noreturn]] inline void badUsage(const std::string& message) { throw CliError(kExitBadUsage, message); }
[[noreturn]] inline void badInput(const std::string& message) { throw CliError(kExitBadInput, message); }

} // namespace lw
