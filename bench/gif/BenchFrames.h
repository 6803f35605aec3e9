#pragma once

#include "Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace lw::bench {

// A camera-like true-colour frame: smooth shading, a textured object, a few
// hard edges and sensor noise, so that nearly every pixel differs from its
// neighbours the way a scaled video frame does.
inline Bitmap cameraLikeFrame(int width, int height, unsigned seed = 7)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, 3.0);
    Bitmap b(width, height, PixelFormat::pf24bit);
    auto channel = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            double r = 60 + 120 * u + 30 * std::sin(9 * v);
            double g = 90 + 80 * v + 25 * std::sin(7 * u + 3 * v);
            double bl = 140 - 60 * u + 40 * std::cos(5 * v);
            const double dx = u - 0.55, dy = v - 0.45;
            if (dx * dx + dy * dy < 0.06) {
                const double shade = 0.5 + 0.5 * std::sin(40 * dx) * std::cos(35 * dy);
                r = 200 * shade + 40;
                g = 150 * shade + 20;
                bl = 90 * shade + 10;
            }
            if (x > width * 3 / 4 && y < height / 3) {
                r = 240;
                g = 235;
                bl = 220;
            }
            b.setPixelColor(x, y, {channel(r + noise(rng)), channel(g + noise(rng)), channel(bl + noise(rng))});
        }
    return b;
}

} // namespace lw::bench
