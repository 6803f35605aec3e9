#pragma once

#include "GifEnums.h"

#include <cstdint>
#include <optional>

namespace lw {

class Bitmap;
class GifDocument;
class GifFrame;

// The first entry of the frame's active colour map that holds `color` and
// is used by at least one pixel; none when the colour is absent or unused.
std::optional<int> findTransparentIndex(const GifFrame& frame, ColorValue color);

// Appends the bitmap as one animation frame: the document's import, an
// endless loop extension on frame 0 when `loop` is set, and a graphic control
// extension with the delay (in hundredths, rounded down) and, when
// `transparent` names a colour the frame uses, that colour's index as the
// transparent one. Gives the frame's index. Failures propagate.
int gifAnimateAddImage(GifDocument& document, const Bitmap& source, std::optional<ColorValue> transparent,
                       std::uint16_t delayMs, bool loop);

} // namespace lw
