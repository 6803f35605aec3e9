#pragma once

#include <stdexcept>
#include <string>

namespace lw {

// A crop conversion that has no defined result: no scale yet (no video, or a
// picture of no width) or a position too far out to place a part at.
class CropError : public std::runtime_error {
public:
    explicit CropError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace lw
