#pragma once

#include <stdexcept>
#include <string>

namespace lw {

// Every failure of the GIF encoder is raised as a GifError whose message is
// one of the encoder's fixed texts ("Color table overflow", ...).
class GifError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lw
