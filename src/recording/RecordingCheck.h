#pragma once

#include <optional>
#include <string>

#include "AvatarGeometry.h"

namespace lw {

// The largest avatar side a GIF can describe.
constexpr int kMaxAvatarSide = 65535;

// Refuses a recording that could not give an avatar: a size that is not a
// positive width and height up to 65535, or a crop without area. Returns the
// message for the user, or nullopt when the recording may start.
std::optional<std::string> recordingRefusal(int avatarWidth, int avatarHeight,
                                            const CropRect& crop);

} // namespace lw
