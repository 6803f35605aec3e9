/*
 * Declares the factory that turns a dither mode into a ditherer.
 */
#pragma once

#include "DitherEngine.h"
#include "GifEnums.h"

#include <memory>

namespace lw {

std::unique_ptr<DitherEngine> createDitherer(DitherMode mode, int width, ColorLookup& lookup);

} // namespace lw
