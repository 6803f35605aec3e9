#pragma once

#include <stdexcept>
#include <string>

namespace lw {

// A video that cannot be opened or read; what() is a sentence for the user.
class VideoError : public std::runtime_error {
public:
    explicit VideoError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace lw
