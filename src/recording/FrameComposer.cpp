/*
 * Builds each avatar picture. An avatar-sized 24-bit bitmap is filled with the background colour.
 * The captured region is then copied onto it row by row at the destination rectangle, after being
 * rescaled if its size differs.
 */
#include "FrameComposer.h"

#include <algorithm>
#include <cstring>

#include "RegionScaler.h"

namespace lw {

PaletteEntry avatarBackground(bool transparent)
{
    return transparent ? PaletteEntry{0, 255, 0} : PaletteEntry{0, 0, 0};
}

Bitmap composeFrame(const Bitmap& region, PixelSize avatar, const PixelBounds& destination,
                    bool transparent)
{
    Bitmap work(avatar.width, avatar.height, PixelFormat::pf24bit);
    work.fill(avatarBackground(transparent));
    const PictureView source = viewOf(region);
    // An empty region, a region that is not 24-bit, or a destination without area leaves only the
    // background.
    if (source.empty() || destination.width() <= 0 || destination.height() <= 0)
        return work;

    const PixelSize fitted{destination.width(), destination.height()};
    Bitmap resized;
    if (region.width() != fitted.width || region.height() != fitted.height)
        resized = scaleImage(source, fitted);
    // Scaling happens only on a size mismatch; otherwise the region's own pixels are copied.
    const Bitmap& placed = resized.empty() ? region : resized;

    // Clipping to the avatar keeps the copy inside work even if a rounded destination reaches past
    // an edge. The source offset (left - destination.left) skips the clipped columns.
    const int left = std::max(destination.left, 0);
    const int right = std::min(destination.right, avatar.width);
    const int top = std::max(destination.top, 0);
    const int bottom = std::min(destination.bottom, avatar.height);
    if (right <= left)
        return work;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* from =
            placed.scanLine(y - destination.top) + 3 * (left - destination.left);
        std::memcpy(work.scanLine(y) + 3 * left, from, static_cast<std::size_t>(right - left) * 3);
    }
    return work;
}

} // namespace lw
