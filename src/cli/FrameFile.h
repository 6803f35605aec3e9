#pragma once

#include "Bitmap.h"

#include <string>

namespace lw::cli {

// Reads a PNG or binary PPM picture as a 24-bit bitmap; any alpha channel is
// dropped. Throws InputError naming the file when it cannot be read.
Bitmap readFrameFile(const std::string& path);

} // namespace lw::cli
