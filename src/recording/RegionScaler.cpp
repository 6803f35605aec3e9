#include "RegionScaler.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace lw {
namespace {

// Which source pixels an output pixel covers and by how much. Positions are
// counted in 1/dstLen of a source pixel, so every weight is a whole number
// and the weights of one output pixel add up to srcLen.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> weightStart;
    std::vector<std::uint32_t> weights;
};

Taps buildTaps(int srcLen, int dstLen, int from, int to)
{
    Taps taps;
    const auto n = static_cast<std::size_t>(to - from);
    taps.first.reserve(n);
    taps.count.reserve(n);
    taps.weightStart.reserve(n);
    const std::int64_t src = srcLen;
    const std::int64_t dst = dstLen;
    for (int o = from; o < to; ++o) {
        const std::int64_t a = o * src;
        const std::int64_t b = (o + 1) * src;
        const std::int64_t s0 = a / dst;
        const std::int64_t s1 = (b - 1) / dst;
        taps.first.push_back(static_cast<int>(s0));
        taps.count.push_back(static_cast<int>(s1 - s0 + 1));
        taps.weightStart.push_back(static_cast<int>(taps.weights.size()));
        for (std::int64_t s = s0; s <= s1; ++s) {
            const std::int64_t w = std::min(b, (s + 1) * dst) - std::max(a, s * dst);
            taps.weights.push_back(static_cast<std::uint32_t>(w));
        }
    }
    return taps;
}

// Divides by a fixed divisor with one multiplication. With m = ceil(2^64 / d)
// the quotient floor(n * m / 2^64) is exact for every n below 2^64 / d; the
// sums divided here stay below 256 * d, far under that bound.
class ExactDivider {
public:
    // m = 2^64 for d = 1 does not fit 64 bits; keep it as 128.
    explicit ExactDivider(std::uint64_t d)
        : magic_(((static_cast<unsigned __int128>(1) << 64) + d - 1) / d)
    {
    }
    std::uint64_t divide(std::uint64_t n) const
    {
        return static_cast<std::uint64_t>((n * magic_) >> 64);
    }

private:
    unsigned __int128 magic_;
};

// Sums the source rows under one output row, each times its weight, over
// the source columns that the region reaches. Plain widening multiply-adds
// over contiguous bytes, which the compiler turns into vector code.
__attribute__((target_clones("avx2", "default"))) void sumRows(const PictureView& src, const Taps& yt, int y, int byteFirst, std::vector<std::uint32_t>& acc)
{
    std::fill(acc.begin(), acc.end(), 0);
    const std::uint32_t* w = &yt.weights[yt.weightStart[y]];
    std::uint32_t* __restrict a = acc.data();
    const std::size_t n = acc.size();
    for (int k = 0; k < yt.count[y]; ++k) {
        const std::uint8_t* __restrict line = src.row(yt.first[y] + k) + byteFirst;
        const std::uint32_t wk = w[k];
        for (std::size_t i = 0; i < n; ++i)
            a[i] += wk * line[i];
    }
}

// Bytes per pixel and where blue, green and red sit in a source pixel.
template <int Bpp, int B, int G, int R>
void scaleRows(const PictureView& src, const Taps& xt, const Taps& yt, Bitmap& out, int outX, int outY)
{
    const int columns = static_cast<int>(xt.first.size());
    const int rows = static_cast<int>(yt.first.size());
    const int colFirst = xt.first.front();
    const int colLast = xt.first.back() + xt.count.back() - 1;
    // Column sums stay below height * 255 and fit 32 bits; the full sums
    // (width * height * 255) need 64.
    std::vector<std::uint32_t> down(static_cast<std::size_t>(colLast - colFirst + 1) * Bpp);
    const std::uint64_t area = static_cast<std::uint64_t>(src.width) * src.height;
    const ExactDivider divider(area);

    for (int y = 0; y < rows; ++y) {
        sumRows(src, yt, y, colFirst * Bpp, down);
        std::uint8_t* o = out.scanLine(outY + y) + 3 * outX;
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t* p = &down[static_cast<std::size_t>(xt.first[x] - colFirst) * Bpp];
            const std::uint32_t* w = &xt.weights[xt.weightStart[x]];
            std::uint64_t b = 0, g = 0, r = 0;
            for (int k = 0, n = xt.count[x]; k < n; ++k, p += Bpp) {
                const std::uint64_t wk = w[k];
                b += wk * p[B];
                g += wk * p[G];
                r += wk * p[R];
            }
            o[3 * x] = static_cast<std::uint8_t>(divider.divide(b + area / 2));
            o[3 * x + 1] = static_cast<std::uint8_t>(divider.divide(g + area / 2));
            o[3 * x + 2] = static_cast<std::uint8_t>(divider.divide(r + area / 2));
        }
    }
}

} // namespace

Bitmap scaleRegion(const PictureView& source, PixelSize scaled, PixelBounds region)
{
    if (region.width() <= 0 || region.height() <= 0 || scaled.width <= 0 || scaled.height <= 0 ||
        source.empty())
        return {};
    // A new bitmap is black.
    Bitmap out(region.width(), region.height(), PixelFormat::pf24bit);

    const PixelBounds inside{std::max(region.left, 0), std::max(region.top, 0),
                             std::min(region.right, scaled.width),
                             std::min(region.bottom, scaled.height)};
    if (inside.width() <= 0 || inside.height() <= 0)
        return out;
    const Taps xt = buildTaps(source.width, scaled.width, inside.left, inside.right);
    const Taps yt = buildTaps(source.height, scaled.height, inside.top, inside.bottom);
    const int outX = inside.left - region.left;
    const int outY = inside.top - region.top;

    switch (source.format) {
    case PictureFormat::bgrx32:
        scaleRows<4, 0, 1, 2>(source, xt, yt, out, outX, outY);
        break;
    case PictureFormat::rgb24:
        scaleRows<3, 2, 1, 0>(source, xt, yt, out, outX, outY);
        break;
    case PictureFormat::bgr24:
        scaleRows<3, 0, 1, 2>(source, xt, yt, out, outX, outY);
        break;
    }
    return out;
}

Bitmap scaleImage(const PictureView& source, PixelSize scaled)
{
    return scaleRegion(source, scaled, {0, 0, scaled.width, scaled.height});
}

} // namespace lw
