#include "FrameComposer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "RegionScaler.h"

namespace lw {

QColor avatarBackground(bool transparent)
{
    return transparent ? QColor(0, 255, 0) : QColor(0, 0, 0);
}

QImage composeFrame(const QImage& region, PixelSize avatar, const PixelRect& destination,
                    bool transparent)
{
    QImage work(avatar.width, avatar.height, QImage::Format_BGR888);
    if (work.isNull())
        throw std::bad_alloc();
    work.fill(avatarBackground(transparent));
    if (region.isNull() || destination.width() <= 0 || destination.height() <= 0)
        return work;

    const PixelSize fitted{destination.width(), destination.height()};
    const QImage placed = region.size() == QSize(fitted.width, fitted.height) &&
                                  region.format() == QImage::Format_BGR888
                              ? region
                              : scaleImage(region, fitted);
    const int left = std::max(destination.left, 0);
    const int right = std::min(destination.right, avatar.width);
    const int top = std::max(destination.top, 0);
    const int bottom = std::min(destination.bottom, avatar.height);
    if (right <= left)
        return work;
    for (int y = top; y < bottom; ++y) {
        const uchar* from = placed.constScanLine(y - destination.top) + 3 * (left - destination.left);
        std::memcpy(work.scanLine(y) + 3 * left, from, static_cast<std::size_t>(right - left) * 3);
    }
    return work;
}

} // namespace lw
