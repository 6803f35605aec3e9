/*
 * Picks the error-diffusion ditherer for a dither mode, each built over the same width and colour
 * lookup.
 */
#include "DithererFactory.h"

#include "FloydSteinbergDitherer.h"
#include "KernelDitherer.h"

namespace lw {

std::unique_ptr<DitherEngine> createDitherer(DitherMode mode, int width, ColorLookup& lookup)
{
    switch (mode) {
    case DitherMode::dmFloydSteinberg: return std::make_unique<FloydSteinbergDitherer>(width, lookup);
    case DitherMode::dmStucki: return std::make_unique<StuckiDitherer>(width, lookup);
    case DitherMode::dmSierra: return std::make_unique<SierraDitherer>(width, lookup);
    case DitherMode::dmJaJuNI: return std::make_unique<JarvisJudiceNinkeDitherer>(width, lookup);
    case DitherMode::dmSteveArche: return std::make_unique<StevensonArceDitherer>(width, lookup);
    case DitherMode::dmBurkes: return std::make_unique<BurkesDitherer>(width, lookup);
    case DitherMode::dmNearest: break;
    }
    // dmNearest, and any value outside the listed modes, gets the base engine, which maps each
    // pixel to its nearest entry without diffusion.
    return std::make_unique<DitherEngine>(width, lookup);
}

} // namespace lw
