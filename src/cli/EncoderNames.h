#pragma once

#include "GifEnums.h"

#include <optional>
#include <string>

namespace lw::cli {

// Value names as written in the encoder ("rmQuantizeWindows", "dmStucki"),
// matched without regard to case and with or without the prefix.
std::optional<ColorReduction> colorReductionNamed(const std::string& name);
std::optional<DitherMode> ditherModeNamed(const std::string& name);
std::string colorReductionNames();
std::string ditherModeNames();

} // namespace lw::cli
