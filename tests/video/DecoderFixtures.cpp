/*
 * Writes the decoder tests' videos once, through get()'s static, changing one shared recipe
 * between writes.
 */
#include "DecoderFixtures.h"

namespace lw::testvideo {

DecoderFixtures::DecoderFixtures()
{
    VideoRecipe recipe;
    writeLosslessVideo(lossless, recipe);
    recipe.durationMs = 4000;
    recipe.keyframeInterval = 25;
    writeH264Video(h264, recipe);
    // Set after the H.264 write, so that file keeps 4000 ms and the two later files get 1000 ms.
    recipe.durationMs = 1000;
    writeMjpegVideo(mjpeg, recipe);
    writePortraitVideo(portrait, recipe);
}

const DecoderFixtures& DecoderFixtures::get()
{
    static const DecoderFixtures fixtures;
    return fixtures;
}

} // namespace lw::testvideo
