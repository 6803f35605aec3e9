/*
 * Checks, before a recording starts, that the GIF size and the crop can give an avatar, and
 * returns the user's message when they cannot.
 */
#include "RecordingCheck.h"

namespace lw {
namespace {

bool validSide(int side) { return side > 0 && side <= kMaxAvatarSide; }

} // namespace

std::optional<std::string> recordingRefusal(int avatarWidth, int avatarHeight,
                                            const CropRect& crop)
{
    // The size is checked first, so a bad size together with an empty crop reports only the size.
    if (!validSide(avatarWidth) || !validSide(avatarHeight))
        return "The GIF size must be a width and a height from 1 to 65535, "
               "such as 100*100. Please correct the GIF size.";
    if (crop.width <= 0 || crop.height <= 0)
        return "The crop area must be at least 1 pixel wide and 1 pixel high. "
               "Please enlarge the crop area.";
    return std::nullopt;
}

} // namespace lw
